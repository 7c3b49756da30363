#pragma once

#include "platform/ui/comport.h"

namespace skorv::ui {

/// Handler of a complete packet: the text between the start and stop strings.
using PacketEvent = std::function<void(QObject* Sender, const QString& Str)>;

/// Cuts what a port receives into packets ("TComDataPacket"): text from the
/// start string (or from the first character when there is none) up to the
/// stop string, neither included. A line that grows past `maxBufferSize`
/// without its stop string is dropped whole, so it never blocks the next one. Packets are handed over on the user-interface thread, under
/// the guard.
class ComDataPacket : public QObject {
    Q_OBJECT
public:
    ComDataPacket(const QString& name, QObject* parent, const QString& className = QStringLiteral("TComDataPacket"));
    void setComPort(ComPort* port);
    ComPort* comPort() const { return port_; }
    QString startString;
    QString stopString;
    int maxBufferSize = 1024;
    bool caseInsensitive = false;
    PacketEvent OnPacket;
    /// Takes text as if the port had received it.
    void feed(const QString& text);

private:
    QPointer<ComPort> port_;
    QMetaObject::Connection link_;
    QString buffer_;
    bool dropping_ = false;
};

} // namespace skorv::ui
