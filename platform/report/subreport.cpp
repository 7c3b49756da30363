/*
 * Owns a nested report and leaves its layout to the context, which is given this element.
 */
#include "platform/report/subreport.h"

#include "platform/report/layoutcontext.h"
#include "platform/report/report.h"

namespace skorv::report {

SubReport::SubReport(double left, double top, double width, double height)
    : report_(std::make_unique<Report>())
{
    setGeometry(left, top, width, height);
}

// Defined here because deleting the report needs its complete type.
SubReport::~SubReport() = default;

ElementLayout SubReport::layout(LayoutContext& context)
{
    return context.layoutSubReport(*this);
}

} // namespace skorv::report
