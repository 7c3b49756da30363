#pragma once

#include "platform/report/element.h"

namespace skorv::report {

class Group;

/// A sum or a count the engine computes over the rows its report walks.
/// In a group footer it covers the rows of that group and starts again with
/// the next group; anywhere else it covers the rows printed so far (so in the
/// summary band, all of them). A group header comes before its rows and would
/// show nothing useful; do not place one there.
class SummaryField : public Element {
public:
    enum class Kind {
        Sum,  ///< sum of the field's values; nulls count as 0
        Count ///< rows; with a field, rows where it is not null
    };

    explicit SummaryField(Kind kind = Kind::Sum, QString field = {}, double left = 0, double top = 0,
                          double width = 0, double height = 0);

    Kind kind() const { return kind_; }
    void setKind(Kind kind) { kind_ = kind; }
    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }

    /// Picture for the value ("#,0.00"); empty prints it as "#,0.00" for a
    /// sum and "0" for a count.
    const QString& displayFormat() const { return displayFormat_; }
    void setDisplayFormat(const QString& format) { displayFormat_ = format; }

    /// Text of a value as this field prints it.
    QString formatted(double value) const;

    ElementLayout layout(LayoutContext& context) override;

private:
    Kind kind_;
    QString field_;
    QString displayFormat_;
};

} // namespace skorv::report
