/*
 * Wraps a Qt serial port behind stored settings and a connected flag. Opening applies the settings
 * one by one and raises an exception at the first that is refused; bytes then leave through a
 * signal as they arrive. The connected flag changes in one setter, which opening, closing and a
 * lost device all use, so listeners hear each real change once. The settings dialog edits a copy
 * and touches no open line.
 */
#include "platform/ui/comport.h"

#include "platform/core/errors.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/serialsetupdialog.h"

#include <QSerialPort>

namespace skorv::ui {

SerialSetupPresenter::~SerialSetupPresenter() = default;

namespace {

std::shared_ptr<SerialSetupPresenter>& presenter()
{
    static std::shared_ptr<SerialSetupPresenter> p;
    return p;
}

QSerialPort::StopBits stopBits(StopBits s)
{
    switch (s) {
    case StopBits::One: return QSerialPort::OneStop;
    case StopBits::OneAndHalf: return QSerialPort::OneAndHalfStop;
    case StopBits::Two: return QSerialPort::TwoStop;
    }
    return QSerialPort::OneStop;
}

QSerialPort::Parity parity(Parity p)
{
    switch (p) {
    case Parity::None: return QSerialPort::NoParity;
    case Parity::Odd: return QSerialPort::OddParity;
    case Parity::Even: return QSerialPort::EvenParity;
    case Parity::Mark: return QSerialPort::MarkParity;
    case Parity::Space: return QSerialPort::SpaceParity;
    }
    return QSerialPort::NoParity;
}

QSerialPort::FlowControl flow(FlowControl f)
{
    switch (f) {
    case FlowControl::None: return QSerialPort::NoFlowControl;
    case FlowControl::Hardware: return QSerialPort::HardwareControl;
    case FlowControl::Software: return QSerialPort::SoftwareControl;
    }
    return QSerialPort::NoFlowControl;
}

} // namespace

std::shared_ptr<SerialSetupPresenter> setSerialSetupPresenter(std::shared_ptr<SerialSetupPresenter> p)
{
    // The caller gets the previous presenter back, so it can install it again when it is done.
    std::shared_ptr<SerialSetupPresenter> previous = presenter();
    presenter() = std::move(p);
    return previous;
}

ComPort::ComPort(const QString& name, QObject* parent, const QString& className)
    : QObject(parent), port_(new QSerialPort(this))
{
    setObjectName(name);
    setControlClass(this, className);
    connect(port_, &QSerialPort::readyRead, this, [this] { emit received(port_->readAll()); });
    // A device that goes away (a reader unplugged) leaves the port closed.
    connect(port_, &QSerialPort::errorOccurred, this, [this](QSerialPort::SerialPortError e) {
        // Other errors leave the port as it is. A failed open also lands here, but the port is not
        // open then, so nothing is announced.
        if (e == QSerialPort::ResourceError && port_->isOpen()) {
            port_->close();
            setConnected(false);
        }
    });
}

ComPort::~ComPort()
{
    // Closing while destroyed tells nobody: the LEDs may already be gone.
    blockSignals(true);
    port_->close();
}

void ComPort::Open()
{
    // Reopening a connected port therefore announces false first, and true once the new settings
    // are in.
    Close();
    port_->setPortName(settings_.port);
    const auto falha = [this](const QString& etapa) {
        // The reason is read before the port is closed, so that closing cannot replace it.
        const QString motivo = port_->errorString();
        if (port_->isOpen())
            port_->close();
        throw Exception(QStringLiteral("Porta %1: %2 (%3)").arg(settings_.port, etapa, motivo));
    };
    if (!port_->open(QIODevice::ReadWrite))
        falha(QStringLiteral("não abriu"));
    if (!port_->setBaudRate(settings_.baudRate))
        falha(QStringLiteral("velocidade %1").arg(settings_.baudRate));
    if (!port_->setDataBits(QSerialPort::DataBits(settings_.dataBits)))
        falha(QStringLiteral("bits de dados %1").arg(settings_.dataBits));
    if (!port_->setStopBits(stopBits(settings_.stopBits)))
        falha(QStringLiteral("bits de parada"));
    if (!port_->setParity(parity(settings_.parity)))
        falha(QStringLiteral("paridade"));
    if (!port_->setFlowControl(flow(settings_.flow)))
        falha(QStringLiteral("controle de fluxo"));
    // Reached only when each setting was accepted; a refusal has already closed the port and
    // thrown, so no listener hears true for a half-configured line.
    setConnected(true);
}

void ComPort::Close()
{
    if (!port_->isOpen())
        return;
    port_->close();
    setConnected(false);
}

bool ComPort::Connected() const
{
    return connected_;
}

bool ComPort::ShowSetupDialog()
{
    SerialSettings s = settings_;
    // This copy keeps the presenter alive while it asks, even if another one is installed
    // meanwhile.
    std::shared_ptr<SerialSetupPresenter> p = presenter();
    SerialSetupDialogPresenter dialog;
    if (!(p ? p->present(s) : dialog.present(s)))
        return false;
    settings_ = s;
    return true;
}

void ComPort::setConnected(bool on)
{
    if (connected_ == on)
        return;
    connected_ = on;
    emit connectionChanged(on);
}

} // namespace skorv::ui
