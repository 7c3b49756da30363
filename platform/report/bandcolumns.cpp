/*
 * Fills two bands with matching columns, a bold label on one and a data element on the other, and
 * sets both heights from a single text line. It only adds elements, so a second call on the same
 * bands would double them.
 */
#include "platform/report/bandcolumns.h"

#include "platform/report/band.h"
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/shape.h"
#include "platform/report/textmeasure.h"

namespace skorv::report {

void addBandColumns(Band& heads, Band& values, const QList<BandColumn>& columns, const BandColumnStyle& style)
{
    TextStyle text;
    if (style.fontSize > 0)
        text.pointSize = style.fontSize;
    // Measured at the size that `font` gives the elements, so a row fits one line of their text. A
    // size of 0 or less leaves the defaults on both sides.
    const double row = TextMeasure::lineHeight(text);
    const auto font = [&](Element& e) {
        if (style.fontSize > 0)
            e.setFontSize(style.fontSize);
    };
    double right = 0;
    for (const BandColumn& column : columns) {
        auto& head = heads.add<Label>(column.caption, column.left, 0.5, column.width, row);
        head.setName(style.headPrefix + column.field);
        head.setBold();
        head.setAlignment(column.headAlignment);
        font(head);
        Element* value = nullptr;
        // A wrapped column can grow beyond the row, and Band::layout makes the band taller with
        // it. It takes no display format; only the DBText branch uses that.
        if (column.wrap) {
            auto& memo = values.add<Memo>(column.left, 0.25, column.width, row);
            memo.setField(column.field);
            memo.setStretch(true);
            value = &memo;
        } else {
            auto& field = values.add<DBText>(column.field, column.left, 0.25, column.width, row);
            field.setDisplayFormat(column.displayFormat);
            value = &field;
        }
        value->setName(style.valuePrefix + column.field);
        value->setAlignment(column.alignment);
        font(*value);
        right = std::max(right, column.left + column.width);
    }
    heads.setHeight(row + 1);
    // The line runs from 0 to the rightmost column edge, whatever the column order: columns at 0
    // and 32, 30 and 20 wide, give 52.
    if (style.rule && !columns.isEmpty()) {
        heads.add<Shape>(Shape::Kind::HorizontalLine, 0, row + 1, right, 0);
        heads.setHeight(row + 1.5);
    }
    // Leaves 0.25 above and below the row.
    values.setHeight(row + 0.5);
}

} // namespace skorv::report
