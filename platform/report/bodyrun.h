#pragma once

#include "platform/report/layoutcontext.h"

#include <QVariant>
#include <vector>

namespace skorv::report {

class Band;
class BandSink;
class Report;

/// One run of a report's body over its pipeline: the order in which bands
/// print, group breaks, sub-details and the sums and counts of the run.
/// Also the context its elements are laid out in.
class BodyRun : public LayoutContext {
public:
    BodyRun(Report& report, BandSink& sink, const QDateTime& moment, double bandWidth);

    /// Prints the body into the sink. False when nothing printed because the
    /// pipeline was empty and the report prints nothing then.
    bool run();

    Pipeline* pipeline() const override;
    double bandWidth() const override { return bandWidth_; }
    QDateTime printMoment() const override { return moment_; }
    double summaryValue(const SummaryField& field) const override;
    ElementLayout layoutSubReport(SubReport& subReport) override;

private:
    struct Accumulator {
        const SummaryField* field;
        int group; // index of the group it restarts with, -1 for the whole run
        double sum = 0;
        double count = 0;
    };

    void collectSummaries();
    void accumulate();
    void printDetail();
    void startGroups(std::size_t from);
    void endGroups(std::size_t from);
    int brokenGroup() const;
    QVariant groupKey(std::size_t index) const;
    void print(Band& band);
    void printBody();

    Report& report_;
    BandSink& sink_;
    QDateTime moment_;
    double bandWidth_;
    std::vector<Accumulator> accumulators_;
    std::vector<QVariant> keys_;
    std::vector<bool> groupStarted_;
};

} // namespace skorv::report
