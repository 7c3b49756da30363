#pragma once

#include "platform/soap/remotable.h"

#include <QDateTime>
#include <QString>
#include <memory>

namespace skorv::soap {

/// An XML Schema dateTime. Keeps its text as read or assigned, so the date,
/// the time with its fraction of a second and the offset (or its absence)
/// travel unchanged.
class XSDateTime : public Remotable {
public:
    /// Raises EInvalidDate when `text` is not a dateTime such as
    /// "2024-02-29T13:45:10.125-03:00" (the offset and the fraction may be absent).
    explicit XSDateTime(const QString& text);
    ~XSDateTime() override;

    /// The value of a date and time, with its offset from UTC unless it is a
    /// local time.
    static std::unique_ptr<XSDateTime> fromDateTime(const QDateTime& value);

    const QString& dateTimeString() const { return text_; }
    /// True when the text carries an offset ("Z" or "+hh:mm").
    bool hasOffset() const;
    /// The moment: with its offset, or in local time when the text has none.
    QDateTime toDateTime() const;

private:
    QString text_;
};

} // namespace skorv::soap
