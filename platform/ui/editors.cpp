/*
 * Editors that keep a date, a time or a number as text and convert it when read. The date and time
 * editors parse their masked text on each read, and a text without digits gives an invalid QDate
 * or QTime. The number editor shows plain text while editing_ and displayFormat otherwise, with
 * value_ and empty_ keeping the last value set or committed.
 */
#include "platform/ui/editors.h"

#include "platform/core/errors.h"
#include "platform/core/formats.h"

#include <QFocusEvent>

namespace skorv::ui {

// An untouched mask still shows its separators, so a text counts as typed only once it has a
// digit.
QString typedText(const QString& text)
{
    for (QChar c : text)
        if (c.isDigit())
            return text;
    return {};
}

DateEdit::DateEdit(const QString& name, QWidget* parent, const QString& className) : Edit(name, parent, className)
{
    setEditMask(kDateMask);
}

QDate DateEdit::date() const
{
    const QString t = typedText(text());
    if (t.isEmpty())
        return {};
    return fmt::strToDate(t);
}

void DateEdit::setDate(const QDate& date)
{
    setText(date.isValid() ? fmt::dateToStr(date) : QString());
}

void DateEdit::commitValue()
{
    (void)date();
}

TimeEdit::TimeEdit(const QString& name, QWidget* parent, const QString& className) : Edit(name, parent, className)
{
    setEditMask(kTimeMask);
}

QTime TimeEdit::time() const
{
    const QString t = typedText(text());
    if (t.isEmpty())
        return {};
    const QTime v = QTime::fromString(t, QStringLiteral("HH:mm:ss"));
    if (!v.isValid())
        throw EConvertError(QStringLiteral("'%1' is not a valid time").arg(t));
    return v;
}

void TimeEdit::setTime(const QTime& time)
{
    setText(time.isValid() ? time.toString(QStringLiteral("HH:mm:ss")) : QString());
}

// Reading the time is the check: a partial entry such as "12:3" throws EConvertError, while an
// empty one passes.
void TimeEdit::commitValue()
{
    (void)this->time();
}

NumEdit::NumEdit(const QString& name, QWidget* parent, const QString& className) : Edit(name, parent, className)
{
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
}

double NumEdit::value() const
{
    if (editing_) {
        const QString t = text().trimmed();
        return t.isEmpty() ? 0.0 : fmt::strToFloat(t);
    }
    return empty_ ? 0.0 : value_;
}

void NumEdit::setValue(double value)
{
    value_ = value;
    empty_ = false;
    if (editing_)
        setText(fmt::floatToStr(value));
    else
        showFormatted();
}

void NumEdit::commitValue()
{
    if (!editing_)
        return;
    const QString t = text().trimmed();
    // Converted before any member changes, so if this throws, the editor stays in editing with the
    // typed text intact.
    const double v = t.isEmpty() ? 0.0 : fmt::strToFloat(t);
    value_ = v;
    empty_ = t.isEmpty();
    editing_ = false;
    showFormatted();
}

void NumEdit::focusInEvent(QFocusEvent* event)
{
    // When focus returns during an unfinished edit, the typed text is kept instead of being
    // overwritten from value_.
    if (!editing_) {
        editing_ = true;
        setText(empty_ ? QString() : fmt::floatToStr(value_));
    }
    Edit::focusInEvent(event);
}

void NumEdit::showFormatted()
{
    setText(empty_ ? QString() : fmt::formatFloat(displayFormat, value_));
}

} // namespace skorv::ui
