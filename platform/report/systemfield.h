#pragma once

#include "platform/report/element.h"

namespace skorv::report {

/// A value the run supplies: the moment of printing or the page numbers.
/// `prefix` is printed before it ("Pag.: 3"). Page fields need a width, since
/// their text is known only when every page is laid out.
class SystemField : public Element {
public:
    enum class Kind {
        Date,       ///< "dd/mm/yyyy"
        Time,       ///< "hh:mm:ss"
        DateTime,   ///< "dd/mm/yyyy hh:mm:ss"
        PageNumber, ///< number of the page, from 1
        PageCount   ///< number of pages of the run
    };

    explicit SystemField(Kind kind = Kind::PageNumber, double left = 0, double top = 0, double width = 0, double height = 0);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    const QString& prefix() const { return prefix_; }
    void setPrefix(const QString& text) { prefix_ = text; }

    ElementLayout layout(LayoutContext& context) override;

private:
    Kind kind_;
    QString prefix_;
};

} // namespace skorv::report
