#pragma once

#include "platform/report/element.h"

namespace skorv::report {

/// The value of a field at the current row, one line.
class DBText : public Element {
public:
    explicit DBText(QString field = {}, double left = 0, double top = 0, double width = 0, double height = 0);

    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }

    /// Pipeline read; none reads the pipeline the report walks.
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    /// Picture for numbers ("#,0.00"); empty shows the data set's text.
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    ElementLayout layout(LayoutContext& context) override;

private:
    QString field_;
    Pipeline* pipeline_ = nullptr;
    QString displayFormat_;
};

} // namespace skorv::report
