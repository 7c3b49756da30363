#pragma once

#include "platform/ui/comport.h"

#include <QWidget>

namespace skorv::ui {

/// A lamp that shows whether a serial port is connected ("TComLed"): lit
/// green while the port is open. OnChange runs whenever the lamp changes.
class ComLed : public QWidget {
    Q_OBJECT
public:
    ComLed(const QString& name, QWidget* parent, const QString& className = QStringLiteral("TComLed"));
    void setComPort(ComPort* port);
    ComPort* comPort() const { return port_; }
    bool isOn() const { return on_; }
    QSize sizeHint() const override { return {16, 16}; }
    NotifyEvent OnChange;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void setOn(bool on);
    QPointer<ComPort> port_;
    QMetaObject::Connection link_;
    bool on_ = false;
};

} // namespace skorv::ui
