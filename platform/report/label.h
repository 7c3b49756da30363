#pragma once

#include "platform/report/element.h"

namespace skorv::report {

/// Fixed text, one line. Without a width it is as wide as its text.
class Label : public Element {
public:
    explicit Label(QString text = {}, double left = 0, double top = 0, double width = 0, double height = 0);

    const QString& text() const { return text_; }
    void setText(const QString& text) { text_ = text; }

    ElementLayout layout(LayoutContext& context) override;

private:
    QString text_;
};

} // namespace skorv::report
