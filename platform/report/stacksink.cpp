/*
 * Gathers the bands of a run in one list, shifting each by the height stacked so far; begin() puts
 * the title and column header first.
 */
#include "platform/report/stacksink.h"

#include "platform/report/report.h"

namespace skorv::report {

StackSink::StackSink(Report& report)
    : report_(report)
{
}

void StackSink::begin(LayoutContext& context)
{
    for (Band* band : {&report_.titleBand(), &report_.columnHeader()})
        if (auto laid = band->layout(context))
            put(std::move(*laid));
}

void StackSink::put(BandLayout layout)
{
    for (DrawnItem& item : layout.items) {
        // After a band 5 high the next one's items move down by 5.
        item.rect.translate(0, height_);
        item.line.translate(0, height_);
        items_ << item;
    }
    height_ += layout.height;
}

} // namespace skorv::report
