#pragma once

#include "platform/report/band.h"

namespace skorv::report {

class Group;
class LayoutContext;

/// Where a report run sends its laid-out bands: onto pages for a report,
/// into one stack for a sub-report.
class BandSink {
public:
    virtual ~BandSink();

    /// The run starts printing: title and column header (and, on pages, the
    /// first page header before them).
    virtual void begin(LayoutContext& context) = 0;
    virtual void put(BandLayout layout) = 0;
    /// A group starts (before its header) or ends (after its footer).
    /// `first` is true for the first group of its level in the run.
    virtual void groupStarting(const Group& group, bool first) = 0;
    virtual void groupEnded(const Group& group) = 0;
    /// The run is done (after the summary).
    virtual void end(LayoutContext& context) = 0;
};

} // namespace skorv::report
