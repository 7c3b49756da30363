/*
 * Walks a report's pipeline row by row, decides which band prints next and hands each laid-out
 * band to a sink. run() collects the summary fields first, then goes through printBody(), or
 * prints one detail when the report has no pipeline. Sums, group keys and the current row are
 * shared state: startGroups() resets sums and stores keys, printDetail() adds the row, and
 * brokenGroup() compares the stored keys with the row after it. The run is itself the layout
 * context, so elements read fields and sums as they stand at the moment their band is laid out.
 */
#include "platform/report/bodyrun.h"

#include "platform/report/bandsink.h"
#include "platform/report/fieldvalue.h"
#include "platform/report/pipeline.h"
#include "platform/report/report.h"
#include "platform/report/stacksink.h"
#include "platform/report/subreport.h"
#include "platform/report/summaryfield.h"

namespace skorv::report {

BandSink::~BandSink() = default;

namespace {

// Ends the pipeline's run also when an event or a field raises.
class RunGuard {
public:
    explicit RunGuard(Pipeline* pipeline)
        : pipeline_(pipeline)
    {
        if (pipeline_)
            pipeline_->beginRun();
    }
    ~RunGuard()
    {
        if (pipeline_)
            pipeline_->endRun();
    }
    RunGuard(const RunGuard&) = delete;
    RunGuard& operator=(const RunGuard&) = delete;

private:
    Pipeline* pipeline_;
};

bool sameKey(const QVariant& a, const QVariant& b)
{
    // A null key equals only another null, so rows without a value form a group of their own
    // instead of joining a zero key.
    if (a.isNull() || b.isNull())
        return a.isNull() == b.isNull();
    return a == b;
}

} // namespace

BodyRun::BodyRun(Report& report, BandSink& sink, const QDateTime& moment, double bandWidth)
    : report_(report)
    , sink_(sink)
    , moment_(moment)
    , bandWidth_(bandWidth)
{
}

Pipeline* BodyRun::pipeline() const
{
    return report_.pipeline();
}

bool BodyRun::run()
{
    if (report_.beforePrint)
        report_.beforePrint(report_);
    Pipeline* data = report_.pipeline();
    // Must precede first(): for a data set, beginRun() opens it and notes the row that endRun()
    // later returns to.
    RunGuard guard(data);
    bool empty = false;
    if (data) {
        data->first();
        empty = data->eof();
    }
    // Leaves before sink_.begin(), so the sink receives nothing; the guard still ends the
    // pipeline's run.
    if (empty && !report_.printIfEmpty())
        return false;

    // Comes after beforePrint, so that summary fields added by that handler are found too.
    collectSummaries();
    sink_.begin(*this);
    if (!data)
        printDetail();
    else if (!empty)
        printBody();
    print(report_.summary());
    sink_.end(*this);
    return true;
}

void BodyRun::printBody()
{
    Pipeline& data = *report_.pipeline();
    const std::size_t groups = report_.groups().size();
    keys_.assign(groups, QVariant());
    groupStarted_.assign(groups, false);
    startGroups(0);
    for (;;) {
        printDetail();
        // The row is marked before moving on, because a break is known only once the following row
        // has been read.
        const QVariant here = groups ? data.bookmark() : QVariant();
        data.next();
        if (data.eof())
            break;
        // Example with two groups and the keys (A,1), (A,2), (B,2): the second row breaks group 1
        // alone, the third breaks group 0 and so restarts group 1 as well, although its own key
        // stayed 2.
        const int broken = brokenGroup();
        if (broken >= 0) {
            // Footers show the values of the group's last row.
            const QVariant there = data.bookmark();
            data.gotoBookmark(here);
            endGroups(std::size_t(broken));
            // Back to the new row before startGroups(), which reads the new keys and prints the
            // headers from the current row.
            data.gotoBookmark(there);
            startGroups(std::size_t(broken));
        }
    }
    endGroups(0);
}

void BodyRun::collectSummaries()
{
    // Entries hold plain pointers to elements, so the bands must keep those elements until the run
    // is over.
    accumulators_.clear();
    const auto collect = [this](const Band& band, int group) {
        for (const auto& element : band.elements())
            if (auto* field = dynamic_cast<const SummaryField*>(element.get()))
                accumulators_.push_back({field, group});
    };
    for (Band* band : {&report_.titleBand(), &report_.pageHeader(), &report_.columnHeader(), &report_.detail(),
                       &report_.summary(), &report_.pageFooter()})
        collect(*band, -1);
    for (const auto& band : report_.subDetails())
        collect(*band, -1);
    for (std::size_t i = 0; i < report_.groups().size(); ++i) {
        collect(report_.groups()[i]->header(), int(i));
        collect(report_.groups()[i]->footer(), int(i));
    }
}

void BodyRun::accumulate()
{
    Pipeline* data = report_.pipeline();
    for (Accumulator& acc : accumulators_) {
        const QString& field = acc.field->field();
        // Without a field the summary counts rows, whatever they contain.
        if (field.isEmpty()) {
            acc.count += 1;
            continue;
        }
        if (!data)
            continue;
        const QVariant value = fieldPipeline(data, *this, field).value(field);
        // Nulls add nothing: the values 5, null and 7 give a count of 2 and a sum of 12.
        if (!value.isNull())
            acc.count += 1;
        acc.sum += numericValue(value);
    }
}

double BodyRun::summaryValue(const SummaryField& field) const
{
    // Matches by the element's address; a field that was not collected reads as 0.
    for (const Accumulator& acc : accumulators_)
        if (acc.field == &field)
            return field.kind() == SummaryField::Kind::Sum ? acc.sum : acc.count;
    return 0;
}

void BodyRun::printDetail()
{
    // Adding before printing lets a detail band show a running total that includes its own row: 5
    // and then 7 print as 5 and 12.
    accumulate();
    print(report_.detail());
    for (const auto& band : report_.subDetails()) {
        Pipeline* own = band->pipeline();
        if (!own) {
            print(*band);
            continue;
        }
        // The sub-detail's pipeline starts again from its first row for each main row, inside a
        // run of its own.
        RunGuard guard(own);
        for (own->first(); !own->eof(); own->next())
            print(*band);
    }
}

void BodyRun::startGroups(std::size_t from)
{
    const auto& groups = report_.groups();
    for (std::size_t i = from; i < groups.size(); ++i) {
        // Only sums tied to this group restart; those with group -1 carry on through the whole
        // run.
        for (Accumulator& acc : accumulators_)
            if (acc.group == int(i))
                acc.sum = acc.count = 0;
        sink_.groupStarting(*groups[i], !groupStarted_[i]);
        groupStarted_[i] = true;
        keys_[i] = groupKey(i);
        print(groups[i]->header());
    }
}

void BodyRun::endGroups(std::size_t from)
{
    const auto& groups = report_.groups();
    // Innermost footer first, the reverse of the headers: with three groups and from = 1 this
    // closes 2, then 1.
    for (std::size_t i = groups.size(); i-- > from;) {
        print(groups[i]->footer());
        sink_.groupEnded(*groups[i]);
    }
}

int BodyRun::brokenGroup() const
{
    for (std::size_t i = 0; i < report_.groups().size(); ++i)
        if (!sameKey(keys_[i], groupKey(i)))
            return int(i);
    return -1;
}

QVariant BodyRun::groupKey(std::size_t index) const
{
    const Group& group = *report_.groups()[index];
    return fieldPipeline(group.pipeline(), *this, group.field()).value(group.field());
}

void BodyRun::print(Band& band)
{
    if (auto laid = band.layout(*this))
        sink_.put(std::move(*laid));
}

ElementLayout BodyRun::layoutSubReport(SubReport& subReport)
{
    // Without a width of its own it takes what is left of the band: 190 wide and placed at 10
    // leaves 180.
    const double width = subReport.width() > 0 ? subReport.width() : bandWidth_ - subReport.left();
    StackSink stack(subReport.report());
    // The child keeps its own keys and sums, so its totals do not mix with the outer run's, and it
    // shares the same print moment.
    BodyRun child(subReport.report(), stack, moment_, width);
    child.run();
    ElementLayout out;
    for (DrawnItem item : stack.items()) {
        // Items come out relative to the stack and are moved to the sub-report's place in the
        // outer band.
        item.rect.translate(subReport.left(), subReport.top());
        item.line.translate(subReport.left(), subReport.top());
        out.items << item;
    }
    out.height = qMax(subReport.height(), stack.height());
    return out;
}

} // namespace skorv::report
