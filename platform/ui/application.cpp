/*
 * Keeps one hidden widget as owner for application-wide screens, and wraps Qt's event processing
 * and its stack of override cursors.
 */
#include "platform/ui/application.h"

#include <QApplication>
#include <QPointer>
#include <QWidget>

namespace skorv::ui {
namespace {

QPointer<QWidget>& owner()
{
    // A QPointer turns null when the widget is deleted elsewhere, so applicationOwner() then makes
    // a new one instead of returning a dangling pointer.
    static QPointer<QWidget> w;
    return w;
}

} // namespace

QWidget* applicationOwner()
{
    if (!owner()) {
        owner() = new QWidget;
        owner()->setObjectName(QStringLiteral("Application"));
        owner()->setAttribute(Qt::WA_DontShowOnScreen);
    }
    return owner();
}

void destroyApplicationOwner()
{
    delete owner().data();
    owner() = nullptr;
}

void ProcessMessages()
{
    QCoreApplication::processEvents();
}

WaitCursor::WaitCursor()
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
}

WaitCursor::~WaitCursor()
{
    QApplication::restoreOverrideCursor();
}

} // namespace skorv::ui
