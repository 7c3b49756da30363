#pragma once

#include "platform/report/bandsink.h"

namespace skorv::report {

class Report;

/// Stacks the bands of a sub-report's run one below the other, from 0.
class StackSink : public BandSink {
public:
    explicit StackSink(Report& report);

    void begin(LayoutContext& context) override;
    void put(BandLayout layout) override;
    void groupStarting(const Group&, bool) override {}
    void groupEnded(const Group&) override {}
    void end(LayoutContext&) override {}

    const QList<DrawnItem>& items() const { return items_; }
    double height() const { return height_; }

private:
    Report& report_;
    QList<DrawnItem> items_;
    double height_ = 0;
};

} // namespace skorv::report
