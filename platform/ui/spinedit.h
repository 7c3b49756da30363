#pragma once

#include "platform/ui/controls.h"

#include <QSpinBox>

namespace skorv::ui {

/// Whole-number editor with up and down arrows ("TcxSpinEdit", "TSpinEdit").
/// MinValue and MaxValue both 0 mean no bounds; OnChange runs when the user
/// types or steps the value.
class SpinEdit : public QSpinBox, public FocusEvents {
    Q_OBJECT
public:
    SpinEdit(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TcxSpinEdit"));
    int MinValue() const { return min_; }
    int MaxValue() const { return max_; }
    void setMinValue(int value);
    void setMaxValue(int value);
    NotifyEvent OnChange;

protected:
    void stepBy(int steps) override;

private:
    void applyBounds();
    int min_ = 0;
    int max_ = 0;
};

} // namespace skorv::ui
