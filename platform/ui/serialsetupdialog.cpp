/*
 * Lets the user edit a set of serial port settings in a modal form. A static table describes the
 * controls, the screen builder turns it into widgets on a form that lives for one call, and the
 * presenter fills them from the caller's settings, shows the form and reads them back. The
 * settings are written only after OK, so any other way of closing leaves them as they were.
 */
#include "platform/ui/serialsetupdialog.h"

#include "platform/ui/form.h"
#include "platform/ui/screenbuilder.h"

#include <QSerialPortInfo>

namespace skorv::ui {
namespace {

// Item order matters here: speed, stop bits, parity and flow control are read back by index, so
// reordering a list changes what gets stored. Only the port and the data bits are read as text.
// The nameless row in pnlBotoes takes the spare width and pushes both buttons to the right.
constexpr Control kDialogo[] = {
    {.name = "pnlConfiguracao", .cls = "TPanel", .dock = Align::Client, .layout = Layout::Grid, .margin = 8},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Porta", .cell = {0, 0}},
    {.name = "cbPorta", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {0, 1}, .stretch = 1},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Velocidade", .cell = {1, 0}},
    {.name = "cbVelocidade", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {1, 1},
     .items = {{"2400"}, {"4800"}, {"9600"}, {"14400"}, {"19200"}, {"38400"}}},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Bits de dados", .cell = {2, 0}},
    {.name = "cbBitsDados", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {2, 1},
     .items = {{"5"}, {"6"}, {"7"}, {"8"}}},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Bits de parada", .cell = {3, 0}},
    {.name = "cbBitsParada", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {3, 1},
     .items = {{"1"}, {"1,5"}, {"2"}}},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Paridade", .cell = {4, 0}},
    {.name = "cbParidade", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {4, 1},
     .items = {{"Nenhum"}, {"Ímpar"}, {"Par"}, {"Marca"}, {"Espaço"}}},
    {.cls = "TLabel", .parent = "pnlConfiguracao", .caption = "Controle de fluxo", .cell = {5, 0}},
    {.name = "cbFluxo", .cls = "TComboBox", .parent = "pnlConfiguracao", .cell = {5, 1},
     .items = {{"Nenhum"}, {"Hardware"}, {"Software"}}},
    {.name = "pnlBotoes", .cls = "TPanel", .dock = Align::Bottom, .at = {.height = 40}, .layout = Layout::Row},
    {.parent = "pnlBotoes", .stretch = 1},
    {.name = "btnOK", .cls = "TButton", .parent = "pnlBotoes", .caption = "&OK", .modalResult = mrOk},
    {.name = "btnCancela", .cls = "TButton", .parent = "pnlBotoes", .caption = "&Cancela", .modalResult = mrCancel},
};

// Runs parallel to the items of cbVelocidade: index 2 is "9600" there and 9600 here. Change both
// together.
constexpr int kVelocidades[] = {2400, 4800, 9600, 14400, 19200, 38400};

} // namespace

bool SerialSetupDialogPresenter::present(SerialSettings& settings)
{
    Form dialogo;
    const ScreenControls c = buildScreen(&dialogo, kDialogo);
    setUpWindow(&dialogo, {.name = "F_ConfiguraPorta", .cls = "TComSetupFrm", .caption = "Configuração da Porta",
                           .width = 300, .height = 260});
    auto* porta = c.get<ComboBox>(QStringLiteral("cbPorta"));
    porta->setEditable(true);
    for (const QSerialPortInfo& i : QSerialPortInfo::availablePorts())
        porta->addItem(i.portName());
    // Comes after the loop because adding the first item to an empty combo selects it and replaces
    // the text. An editable combo also shows a configured port that is not among those present
    // now.
    porta->setEditText(settings.port);
    auto* velocidade = c.get<ComboBox>(QStringLiteral("cbVelocidade"));
    velocidade->setCurrentText(QString::number(settings.baudRate));
    auto* bits = c.get<ComboBox>(QStringLiteral("cbBitsDados"));
    bits->setCurrentText(QString::number(settings.dataBits));
    auto* parada = c.get<ComboBox>(QStringLiteral("cbBitsParada"));
    // The enumerator's number serves as the list index, so "1,5" at index 1 stands for the
    // StopBits value 1; parity and flow control work alike.
    parada->setCurrentIndex(int(settings.stopBits));
    auto* paridade = c.get<ComboBox>(QStringLiteral("cbParidade"));
    paridade->setCurrentIndex(int(settings.parity));
    auto* fluxo = c.get<ComboBox>(QStringLiteral("cbFluxo"));
    fluxo->setCurrentIndex(int(settings.flow));
    if (dialogo.ShowModal() != mrOk)
        return false;
    settings.port = porta->currentText().trimmed();
    // With nothing selected the index is -1, which qMax raises to 0, giving 2400.
    settings.baudRate = kVelocidades[qMax(0, velocidade->currentIndex())];
    settings.dataBits = bits->currentText().toInt();
    settings.stopBits = StopBits(qMax(0, parada->currentIndex()));
    settings.parity = Parity(qMax(0, paridade->currentIndex()));
    settings.flow = FlowControl(qMax(0, fluxo->currentIndex()));
    return true;
}

} // namespace skorv::ui
