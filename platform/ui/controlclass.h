#pragma once

#include <QList>
#include <QString>
#include <QStringView>

class QObject;
class QWidget;

namespace skorv::ui {

/// Records on a widget or component the class name that the system's rules
/// are written against ("TSpeedButton", "TDBGrid", "TcxDateEdit"...).
void setControlClass(QObject* object, const QString& className);

/// The recorded class name; empty for Qt's own inner widgets.
QString controlClass(const QObject* object);

/// True when the recorded class is `base` or one of its descendants in the
/// original class tree (unknown classes only match themselves).
bool inheritsControlClass(const QObject* object, QStringView base);

/// True when the class descends from `base` in the original class tree.
bool classInherits(const QString& className, QStringView base);

/// True for controls that have a window of their own and can hold children
/// (edits, panels, grids); false for graphic controls (labels, speed buttons).
bool isWindowedControl(const QObject* object);

/// The controls directly inside `container`, in creation order. Qt's inner
/// widgets (viewports, stacked pages of a tab widget, inner line edits) are
/// looked through: only widgets that carry a class name count.
QList<QWidget*> childControls(const QWidget* container);

/// The nearest widget at or above `widget` that carries a class name.
QWidget* owningControl(QWidget* widget);

} // namespace skorv::ui
