/*
 * Prints a total that the layout context supplies for this field; no running sum is kept here,
 * only the field, the kind and the format.
 */
#include "platform/report/summaryfield.h"

#include "platform/core/formats.h"
#include "platform/report/layoutcontext.h"

namespace skorv::report {

SummaryField::SummaryField(Kind kind, QString field, double left, double top, double width, double height)
    : kind_(kind)
    , field_(std::move(field))
{
    setGeometry(left, top, width, height);
}

QString SummaryField::formatted(double value) const
{
    QString picture = displayFormat_;
    // A count of 3 prints as 3, a sum of 3 with two decimals.
    if (picture.isEmpty())
        picture = kind_ == Kind::Sum ? QStringLiteral("#,0.00") : QStringLiteral("0");
    return fmt::formatFloat(picture, value);
}

ElementLayout SummaryField::layout(LayoutContext& context)
{
    return singleLine(formatted(context.summaryValue(*this)));
}

} // namespace skorv::report
