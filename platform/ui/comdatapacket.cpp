/*
 * Cuts the stream from a serial port into packets between a start and a stop string. Received
 * bytes are added to a buffer, and one call may deliver several packets or none, with an
 * unfinished one waiting for more data.
 */
#include "platform/ui/comdatapacket.h"

#include "platform/ui/controlclass.h"

#include <utility>

namespace skorv::ui {

ComDataPacket::ComDataPacket(const QString& name, QObject* parent, const QString& className) : QObject(parent)
{
    setObjectName(name);
    setControlClass(this, className);
}

void ComDataPacket::setComPort(ComPort* port)
{
    // Without this the former port would go on feeding the same buffer.
    if (link_)
        disconnect(link_);
    port_ = port;
    buffer_.clear();
    dropping_ = false;
    if (port)
        // Readers speak ASCII; Latin-1 keeps every byte as one character.
        link_ = connect(port, &ComPort::received, this, [this](const QByteArray& b) { feed(QString::fromLatin1(b)); });
}

void ComDataPacket::feed(const QString& text)
{
    buffer_ += text;
    const Qt::CaseSensitivity cs = caseInsensitive ? Qt::CaseInsensitive : Qt::CaseSensitive;
    for (;;) {
        qsizetype begin = 0;
        if (!startString.isEmpty()) {
            const qsizetype at = buffer_.indexOf(startString, 0, cs);
            if (at < 0) {
                // Keep what may be the beginning of a start string.
                buffer_ = buffer_.right(startString.size() - 1);
                return;
            }
            // With start "S" and stop "E", "xxS12ES3" loses "xx", delivers "12" and keeps "S3" for
            // the next call.
            buffer_.remove(0, at);
            begin = startString.size();
        }
        QString packet;
        // Without a stop string, whatever has arrived after the start makes up the packet.
        if (stopString.isEmpty()) {
            if (buffer_.size() <= begin)
                return;
            packet = buffer_.mid(begin);
            buffer_.clear();
        } else {
            const qsizetype end = buffer_.indexOf(stopString, begin, cs);
            if (end < 0) {
                if (buffer_.size() > maxBufferSize) {
                    // The rest of that line, up to its stop string, goes too.
                    buffer_.clear();
                    dropping_ = true;
                }
                return;
            }
            packet = buffer_.mid(begin, end - begin);
            buffer_.remove(0, end + stopString.size());
            // Reading the flag also clears it, so an overflow discards one packet and later ones
            // are judged by size alone.
            if (std::exchange(dropping_, false) || packet.size() > maxBufferSize)
                continue;
        }
        if (OnPacket) {
            // A copy, so the handler may replace OnPacket while it runs. The packet has already
            // left the buffer by then.
            const PacketEvent handler = OnPacket;
            guard([&] { handler(this, packet); });
        }
    }
}

} // namespace skorv::ui
