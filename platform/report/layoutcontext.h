#pragma once

#include <QDateTime>

namespace skorv::report {

class Pipeline;
class SubReport;
class SummaryField;
struct ElementLayout;

/// What an element may ask of the report run that lays it out.
class LayoutContext {
public:
    virtual ~LayoutContext();

    /// The pipeline the running report walks; fields without a pipeline of
    /// their own read it. May be null for a report without data.
    virtual Pipeline* pipeline() const = 0;
    /// Width of the band being laid out, in millimetres.
    virtual double bandWidth() const = 0;
    /// The moment the run started: every date field of the run shows it.
    virtual QDateTime printMoment() const = 0;
    /// Sum or count computed so far for the field (see SummaryField).
    virtual double summaryValue(const SummaryField& field) const = 0;
    /// Runs a sub-report at the current row and stacks its bands.
    virtual ElementLayout layoutSubReport(SubReport& subReport) = 0;
};

} // namespace skorv::report
