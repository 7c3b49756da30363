#pragma once

#include "platform/report/band.h"

namespace skorv::report {

/// A group break on the value of a field: the header prints before the first
/// row of each run of equal values, the footer after its last row (showing
/// that row's values). Groups nest in the order they were added to the report,
/// the first outermost; a break of an outer group breaks the inner ones too.
class Group {
public:
    explicit Group(QString field, Pipeline* pipeline = nullptr);

    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    /// Pipeline the field is read from; none reads the report's pipeline.
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    Band& header() { return header_; }
    Band& footer() { return footer_; }
    const Band& header() const { return header_; }
    const Band& footer() const { return footer_; }

    /// Every group after the first starts on a new page.
    bool newPage() const { return newPage_; }
    void setNewPage(bool on) { newPage_ = on; }
    /// The group moves to the next page whole when it does not fit the rest
    /// of the current one (it is still split when it does not fit a page).
    bool keepTogether() const { return keepTogether_; }
    void setKeepTogether(bool on) { keepTogether_ = on; }

private:
    QString field_;
    Pipeline* pipeline_;
    Band header_;
    Band footer_;
    bool newPage_ = false;
    bool keepTogether_ = false;
};

} // namespace skorv::report
