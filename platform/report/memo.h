#pragma once

#include "platform/report/element.h"

#include <QStringList>

namespace skorv::report {

/// Several lines of text, wrapped at the element's width: fixed lines, or the
/// text of a field when a field is set. A stretching memo grows downwards to
/// show every line and pushes what lies below it; a fixed one shows only the
/// lines that fit its height.
class Memo : public Element {
public:
    explicit Memo(double left = 0, double top = 0, double width = 0, double height = 0);

    QStringList lines() const { return lines_; }
    void setLines(const QStringList& lines) { lines_ = lines; }
    void setText(const QString& text);
    void clear() { lines_.clear(); }
    void append(const QString& line) { lines_ << line; }

    /// Reads the field's text instead of the fixed lines.
    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    bool stretch() const { return stretch_; }
    void setStretch(bool on) { stretch_ = on; }
    bool wordWrap() const { return wordWrap_; }
    void setWordWrap(bool on) { wordWrap_ = on; }

    bool stretches() const override { return stretch_; }
    double designHeight() const override { return effectiveHeight(); }
    ElementLayout layout(LayoutContext& context) override;

private:
    QStringList lines_;
    QString field_;
    Pipeline* pipeline_ = nullptr;
    bool stretch_ = false;
    bool wordWrap_ = true;
};

} // namespace skorv::report
