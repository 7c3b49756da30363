/*
 * Prints the moment of the run at once but leaves page numbers open. A page field yields an item
 * that carries the prefix and a pageField mark, from which the number can be added later.
 */
#include "platform/report/systemfield.h"

#include "platform/report/layoutcontext.h"
#include "platform/report/textmeasure.h"

namespace skorv::report {

SystemField::SystemField(Kind kind, double left, double top, double width, double height)
    : kind_(kind)
{
    setGeometry(left, top, width, height);
}

ElementLayout SystemField::layout(LayoutContext& context)
{
    const QDateTime moment = context.printMoment();
    switch (kind_) {
    case Kind::Date:
        // Letter case matters in Qt's formats: MM is the month, mm the minutes.
        return singleLine(prefix_ + moment.toString(QStringLiteral("dd/MM/yyyy")));
    case Kind::Time:
        return singleLine(prefix_ + moment.toString(QStringLiteral("hh:mm:ss")));
    case Kind::DateTime:
        return singleLine(prefix_ + moment.toString(QStringLiteral("dd/MM/yyyy hh:mm:ss")));
    case Kind::PageNumber:
    case Kind::PageCount:
        break;
    }
    // The number is filled in once the pages are counted; until then the
    // item holds room for a four-digit number.
    ElementLayout out = singleLine(prefix_);
    // first() needs at least one item, so singleLine() has to return one even for an empty prefix.
    DrawnItem& item = out.items.first();
    if (width() <= 0)
        item.rect.setWidth(TextMeasure::width(style(), prefix_ + QStringLiteral("0000")));
    item.pageField = kind_ == Kind::PageNumber ? PageField::PageNumber : PageField::PageCount;
    item.prefix = prefix_;
    return out;
}

} // namespace skorv::report
