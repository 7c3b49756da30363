#pragma once

#include <QByteArray>
#include <QString>
#include <QVariant>

namespace skorv::report {

/// The rows a report walks: one data set seen through the calls the engine
/// needs. A report may read several pipelines; the one it iterates drives its
/// detail band, the others are read at their current row.
class Pipeline {
public:
    virtual ~Pipeline();

    /// Name by which report designs refer to the pipeline ("Q_Relatorio").
    virtual QString name() const = 0;

    /// Called once before the engine walks the rows and once after it is done,
    /// so that a data set can keep its screen controls quiet and its position.
    virtual void beginRun() {}
    virtual void endRun() {}

    virtual void first() = 0;
    virtual void next() = 0;
    /// True after next() passed the last row, and for an empty data set.
    /// The current row stays the last one.
    virtual bool eof() const = 0;

    /// An opaque mark of the current row and the way back to it; the engine
    /// uses it to print group footers with the values of the group's last row.
    virtual QVariant bookmark() const = 0;
    virtual void gotoBookmark(const QVariant& mark) = 0;

    /// True when the data set has a field of that name.
    virtual bool hasField(const QString& field) const = 0;
    /// Value of the current row; a null QVariant is a database null.
    virtual QVariant value(const QString& field) const = 0;
    /// Text the data set shows for the field (its display format applied).
    virtual QString displayText(const QString& field) const = 0;
    /// Raw bytes of a binary field (pictures).
    virtual QByteArray bytes(const QString& field) const;
};

} // namespace skorv::report
