/*
 * Draws a small round lamp that follows the port it is attached to. The port's signal and the
 * attach step both go through one setter, which repaints and tells the handler only when the state
 * differs.
 */
#include "platform/ui/comled.h"

#include "platform/ui/controlclass.h"

#include <QPainter>

namespace skorv::ui {

ComLed::ComLed(const QString& name, QWidget* parent, const QString& className) : QWidget(parent)
{
    setObjectName(name);
    setControlClass(this, className);
    setFixedSize(16, 16);
}

void ComLed::setComPort(ComPort* port)
{
    // The old link goes first, so a lamp moved to another port no longer follows the previous one.
    if (link_)
        disconnect(link_);
    port_ = port;
    if (port)
        link_ = connect(port, &ComPort::connectionChanged, this, &ComLed::setOn);
    setOn(port && port->Connected());
}

void ComLed::setOn(bool on)
{
    if (on_ == on)
        return;
    on_ = on;
    update();
    if (OnChange) {
        const NotifyEvent handler = OnChange;
        guard([&] { handler(this); });
    }
}

void ComLed::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QColor(0, 64, 0));
    p.setBrush(on_ ? QColor(0, 220, 0) : QColor(0, 90, 0));
    p.drawEllipse(rect().adjusted(2, 2, -2, -2));
}

} // namespace skorv::ui
