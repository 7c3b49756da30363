/*
 * Prints a fixed text through singleLine(), ignoring the context, so it is the same on each row.
 */
#include "platform/report/label.h"

namespace skorv::report {

Label::Label(QString text, double left, double top, double width, double height)
    : text_(std::move(text))
{
    setGeometry(left, top, width, height);
}

ElementLayout Label::layout(LayoutContext&)
{
    return singleLine(text_);
}

} // namespace skorv::report
