#pragma once

#include "platform/ui/guard.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QString>
#include <functional>
#include <memory>

class QSerialPort;

namespace skorv::ui {

/// Stop bits, parity and flow control of a serial line, as a workstation's
/// peripheral settings name them.
enum class StopBits { One, OneAndHalf, Two };
enum class Parity { None, Odd, Even, Mark, Space };
enum class FlowControl { None, Hardware, Software };

/// The settings of a serial port. The port is the system's name or path of
/// the device ("ttyS1", "/dev/ttyUSB0", a pseudo-terminal).
struct SerialSettings {
    QString port = QStringLiteral("COM2");
    int baudRate = 9600;
    int dataBits = 8;
    StopBits stopBits = StopBits::One;
    Parity parity = Parity::None;
    /// Request-to-send / clear-to-send handshake, no XON/XOFF.
    FlowControl flow = FlowControl::Hardware;
    friend bool operator==(const SerialSettings&, const SerialSettings&) = default;
};

/// Asks the user for a port's settings. The library shows a dialog; tests
/// install a presenter that answers from a script.
class SerialSetupPresenter {
public:
    virtual ~SerialSetupPresenter();
    /// Offers `settings` for change; true (settings changed in place) when
    /// the user confirms, false when they cancel.
    virtual bool present(SerialSettings& settings) = 0;
};

/// Installs the presenter of the settings dialog and returns the previous
/// one; a null presenter restores the dialog.
std::shared_ptr<SerialSetupPresenter> setSerialSetupPresenter(std::shared_ptr<SerialSetupPresenter> presenter);

/// A serial port component ("TComPort"): settings, open and close, and the
/// connection state. Received bytes arrive on the user-interface thread.
class ComPort : public QObject {
    Q_OBJECT
public:
    ComPort(const QString& name, QObject* parent, const QString& className = QStringLiteral("TComPort"));
    ~ComPort() override;

    const SerialSettings& settings() const { return settings_; }
    /// New settings take effect at the next Open.
    void setSettings(const SerialSettings& settings) { settings_ = settings; }
    /// Opens the port with the settings; raises skorv::Exception with the
    /// system's reason when it cannot. An open port is closed first.
    void Open();
    /// Closes the port; nothing when it is closed.
    void Close();
    bool Connected() const;
    /// Offers the settings through the setup presenter; true when changed.
    bool ShowSetupDialog();

signals:
    /// The port opened (true) or closed (false).
    void connectionChanged(bool connected);
    /// Bytes read from the line.
    void received(const QByteArray& bytes);

private:
    void setConnected(bool on);
    SerialSettings settings_;
    QSerialPort* port_;
    bool connected_ = false;
};

} // namespace skorv::ui
