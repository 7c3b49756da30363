/*
 * Ties a spin box to a database field through link, with empty_ telling null from 0, since both
 * are held as the value 0. Typing and stepping first ask link->markModified(), and a refusal puts
 * the field's value back. The number reaches the field in commitValue(), which does nothing unless
 * link->modified is set.
 */
#include "platform/ui/dbspinedit.h"

#include "platform/db/field.h"

#include <QLineEdit>

namespace skorv::ui {

DBSpinEdit::DBSpinEdit(const QString& name, QWidget* parent, const QString& className)
    : SpinEdit(name, parent, className), link(new FieldLink(this))
{
    link->onRefresh = [this] { show(); };
    connect(lineEdit(), &QLineEdit::textEdited, this, [this](const QString& text) {
        if (!link->markModified()) {
            show();
            return;
        }
        empty_ = text.trimmed().isEmpty();
    });
    show();
}

void DBSpinEdit::show()
{
    db::Field* f = link->field();
    empty_ = !f || f->isNull();
    const int v = empty_ ? 0 : int(f->asInteger());
    const QSignalBlocker block(this);
    setValue(v);
    lineEdit()->setText(textFromValue(v));
}

QString DBSpinEdit::textFromValue(int value) const
{
    return empty_ ? QString() : SpinEdit::textFromValue(value);
}

QValidator::State DBSpinEdit::validate(QString& input, int& pos) const
{
    if (input.trimmed().isEmpty())
        return QValidator::Acceptable;
    return SpinEdit::validate(input, pos);
}

void DBSpinEdit::stepBy(int steps)
{
    if (!link->markModified()) {
        show();
        return;
    }
    // Must come before the step: textFromValue() returns an empty text while this is true.
    empty_ = false;
    SpinEdit::stepBy(steps);
}

void DBSpinEdit::commitValue()
{
    if (!link->modified)
        return;
    db::Field* f = link->field();
    if (!f)
        return;
    interpretText();
    if (empty_)
        f->clear();
    else
        f->setAsInteger(value());
    // If storing throws, this is not reached and the edit stays pending.
    link->modified = false;
    show();
}

} // namespace skorv::ui
