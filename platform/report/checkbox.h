#pragma once

#include "platform/report/element.h"

namespace skorv::report {

/// A ticked or empty square with a caption on its right, as report headers
/// show which options a listing was run with. The square is as high as one
/// line of the element's font (or the design height, when smaller) and
/// stands at the element's left; the caption follows after a small gap and
/// is cut at the element's width unless the element has none.
class CheckBox : public Element {
public:
    explicit CheckBox(QString caption = {}, double left = 0, double top = 0, double width = 0, double height = 0);

    const QString& caption() const { return caption_; }
    void setCaption(const QString& caption) { caption_ = caption; }
    bool checked() const { return checked_; }
    void setChecked(bool on) { checked_ = on; }

    ElementLayout layout(LayoutContext& context) override;

private:
    QString caption_;
    bool checked_ = false;
};

} // namespace skorv::report
