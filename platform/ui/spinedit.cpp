/*
 * Keeps a number box in step with bounds that are set one at a time, and reports changes by the
 * user, typed or stepped, but not those made through setValue.
 */
#include "platform/ui/spinedit.h"

#include "platform/ui/controlclass.h"

#include <QLineEdit>
#include <climits>

namespace skorv::ui {

SpinEdit::SpinEdit(const QString& name, QWidget* parent, const QString& className) : QSpinBox(parent)
{
    setObjectName(name);
    setControlClass(this, className);
    setControlColor(this, colorWindow());
    applyBounds();
    QSpinBox::setValue(0);
    connect(lineEdit(), &QLineEdit::textEdited, this, [this] {
        if (OnChange)
            guard([this] { OnChange(this); });
    });
}

void SpinEdit::setMinValue(int value)
{
    min_ = value;
    applyBounds();
}

void SpinEdit::setMaxValue(int value)
{
    max_ = value;
    applyBounds();
}

void SpinEdit::applyBounds()
{
    // While the maximum is still 0, a minimum of 10 gives the range 10 to 10.
    if (min_ == 0 && max_ == 0)
        setRange(INT_MIN, INT_MAX);
    else
        setRange(min_, qMax(min_, max_));
}

void SpinEdit::stepBy(int steps)
{
    // A step stopped by a bound changes nothing, so it raises no event.
    const int before = value();
    QSpinBox::stepBy(steps);
    if (value() != before && OnChange)
        guard([this] { OnChange(this); });
}

} // namespace skorv::ui
