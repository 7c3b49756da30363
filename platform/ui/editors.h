#pragma once

#include "platform/ui/controls.h"

#include <QDate>
#include <QTime>

namespace skorv::ui {

/// The edit masks of the date and time editors, data-aware ones included.
inline const QString kDateMask = QStringLiteral("!99/99/9999;1;_");
inline const QString kTimeMask = QStringLiteral("!99:99:99;1;_");

/// The text of a date or time editor as typed: empty while it holds no digit
/// (only the mask's literals and blanks).
QString typedText(const QString& text);

/// Date editor with an empty state (an invalid date): "dd/mm/yyyy".
class DateEdit : public Edit {
    Q_OBJECT
public:
    DateEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxDateEdit"));
    /// Invalid when empty; raises EInvalidDate for a text that is no date.
    QDate date() const;
    void setDate(const QDate& date);
    /// Refuses to leave a text that is no date.
    void commitValue() override;
};

/// Time editor: "hh:mm:ss".
class TimeEdit : public Edit {
    Q_OBJECT
public:
    TimeEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxTimeEdit"));
    QTime time() const;
    void setTime(const QTime& time);
    void commitValue() override;
};

/// Numeric editor (calculator edit, numeric edit): Brazilian separators,
/// shown through a display format when it does not have the focus.
class NumEdit : public Edit {
    Q_OBJECT
public:
    NumEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxCalcEdit"));
    /// 0 when empty; raises EInvalidFloat for a text that is no number.
    double value() const;
    void setValue(double value);
    QString displayFormat = QStringLiteral(",0.00");
    void commitValue() override;

protected:
    void focusInEvent(QFocusEvent* event) override;

private:
    void showFormatted();
    double value_ = 0;
    bool empty_ = true;
    bool editing_ = false;
};

} // namespace skorv::ui
