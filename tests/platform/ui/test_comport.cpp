/*
 * Follows barcode reader input from the serial port to the screen: the port passes received text
 * to a packet cutter, which calls a handler once per complete packet, while a led shows whether
 * the port is open. The first tests feed the cutter by hand, the next ones cover the settings
 * dialog and a port that cannot open, and the last joins all three controls over a pseudo-terminal
 * pair. There the handlers and the stop string are set before the port opens, so nothing is
 * missed.
 */
#include "platform/core/errors.h"
#include "platform/ui/comdatapacket.h"
#include "platform/ui/comled.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "tests/platform/ui/guitest.h"
#include "tests/support/ptypair.h"

#include <QApplication>
#include <QComboBox>
#include <QSignalSpy>
#include <QTest>
#include <QThread>
#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::ui;

namespace {

TEST(ComDataPacket, CutsTheReceivedTextAtTheStopString)
{
    // `partes` are the pieces in the order they arrive, `pacotes` the packets that must come out
    // of them.
    struct Caso {
        const char* nome;
        QStringList partes;
        QStringList pacotes;
    };
    // Six characters more than the 1024 that the last case shows to be accepted.
    const QString longo(1030, u'7');
    // The pieces need not match the packets: "341", "91\r" and "\n8" give "34191" even though the
    // stop string itself is split, and the "8" waits for a later stop. The stop string is never
    // part of the packet.
    const Caso casos[] = {
        {"one reading", {QStringLiteral("34191\r\n")}, {QStringLiteral("34191")}},
        {"split across arrivals", {QStringLiteral("341"), QStringLiteral("91\r"), QStringLiteral("\n8")},
         {QStringLiteral("34191")}},
        {"two readings at once", {QStringLiteral("1\r\n22\r\n")}, {QStringLiteral("1"), QStringLiteral("22")}},
        {"a bare CR is part of the text", {QStringLiteral("1\r2\r\n")}, {QStringLiteral("1\r2")}},
        {"an empty line", {QStringLiteral("\r\n")}, {QString()}},
        {"a line past the buffer is dropped", {longo, QStringLiteral("\r\n9\r\n")}, {QStringLiteral("9")}},
        {"exactly the buffer", {QString(1024, u'5') + QStringLiteral("\r\n")}, {QString(1024, u'5')}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        ComDataPacket pacote(QStringLiteral("ComDataPacketLeitor"), nullptr);
        pacote.stopString = QStringLiteral("\r\n");
        QStringList recebidos;
        pacote.OnPacket = [&](QObject* s, const QString& p) {
            EXPECT_EQ(s, &pacote);
            recebidos << p;
        };
        for (const QString& parte : c.partes)
            pacote.feed(parte);
        EXPECT_EQ(recebidos, c.pacotes);
    }
}

TEST(ComDataPacket, AStartStringMarksWhereAPacketBegins)
{
    ComDataPacket pacote(QStringLiteral("p"), nullptr);
    pacote.startString = QStringLiteral("[");
    pacote.stopString = QStringLiteral("]");
    QStringList recebidos;
    pacote.OnPacket = [&](QObject*, const QString& p) { recebidos << p; };
    // Text outside the marks is dropped, here "lixo" and "x", while the open "[3" is kept until
    // "4]" completes it as "34".
    pacote.feed(QStringLiteral("lixo[12]x[3"));
    pacote.feed(QStringLiteral("4]"));
    EXPECT_EQ(recebidos, (QStringList{QStringLiteral("12"), QStringLiteral("34")}));
}

// The settings dialog answered as a test answers the message service.
struct Respostas : SerialSetupPresenter {
    bool confirma = true;
    SerialSettings novas;
    int perguntas = 0;
    // Replaces the settings only when confirming, and returns false otherwise, like a dialog that
    // was cancelled.
    bool present(SerialSettings& s) override
    {
        ++perguntas;
        if (confirma)
            s = novas;
        return confirma;
    }
};

TEST(ComPort, TheSetupDialogGoesThroughItsService)
{
    auto respostas = std::make_shared<Respostas>();
    // The presenter is global, so the previous one is kept and put back at the end for the tests
    // that need the real dialog.
    auto anterior = setSerialSetupPresenter(respostas);
    ComPort porta(QStringLiteral("ComPortLeitor"), nullptr);
    respostas->novas.port = QStringLiteral("ttyUSB3");
    respostas->novas.baudRate = 19200;
    respostas->novas.parity = Parity::Even;
    EXPECT_TRUE(porta.ShowSetupDialog());
    EXPECT_EQ(porta.settings(), respostas->novas);
    respostas->confirma = false;
    respostas->novas.port = QStringLiteral("outra");
    EXPECT_FALSE(porta.ShowSetupDialog());
    EXPECT_EQ(porta.settings().port, QStringLiteral("ttyUSB3")) << "cancelled: the settings stay";
    EXPECT_EQ(respostas->perguntas, 2);
    setSerialSetupPresenter(anterior);
}

TEST(ComPort, TheSettingsDialogIsBuiltFromItsTable)
{
    ComPort porta(QStringLiteral("ComPortLeitor"), nullptr);
    SerialSettings s;
    s.port = QStringLiteral("ttyS7");
    s.stopBits = StopBits::Two;
    porta.setSettings(s);
    bool visto = false;
    QTimer vigia;
    vigia.setInterval(5);
    // ShowSetupDialog does not return while the dialog is open, so the timer does the checking and
    // clicking from inside the dialog's own event loop.
    QObject::connect(&vigia, &QTimer::timeout, [&] {
        QWidget* w = QApplication::activeModalWidget();
        // Ticks that come before the dialog is up, or while another modal window is active, are
        // passed over.
        if (!w || w->objectName() != QStringLiteral("F_ConfiguraPorta"))
            return;
        // Stopped before the click, so that no further tick acts on the dialog while it closes.
        vigia.stop();
        visto = true;
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cbPorta"))->currentText(), QStringLiteral("ttyS7"));
        EXPECT_EQ(w->findChild<QComboBox*>(QStringLiteral("cbBitsParada"))->currentIndex(), 2);
        // Only the speed is changed. Entry 5 is 38400, and the port and stop bits must come back
        // as they were given.
        w->findChild<QComboBox*>(QStringLiteral("cbVelocidade"))->setCurrentIndex(5);
        QTest::mouseClick(w->findChild<QWidget*>(QStringLiteral("btnOK")), Qt::LeftButton);
    });
    vigia.start();
    EXPECT_TRUE(porta.ShowSetupDialog());
    // Shows that the dialog really opened, since the checks inside the timer would otherwise be
    // skipped unnoticed.
    EXPECT_TRUE(visto);
    EXPECT_EQ(porta.settings().baudRate, 38400);
    EXPECT_EQ(porta.settings().port, QStringLiteral("ttyS7"));
    EXPECT_EQ(porta.settings().stopBits, StopBits::Two);
}

TEST(ComPort, ABadPortIsReportedAndStaysClosed)
{
    ComPort porta(QStringLiteral("ComPortLeitor"), nullptr);
    QSignalSpy estado(&porta, &ComPort::connectionChanged);
    SerialSettings s;
    s.port = QStringLiteral("/dev/nao-existe-leitor");
    porta.setSettings(s);
    EXPECT_THROW(porta.Open(), Exception);
    EXPECT_FALSE(porta.Connected());
    // A failed opening must not announce a change of connection, or a led linked to the port would
    // react to it.
    EXPECT_EQ(estado.count(), 0);
}

// A reader at the other end of a pseudo-terminal pair.
TEST(ComPort, ReadingsArriveAsPacketsOnTheUserInterfaceThreadAndTheLedFollows)
{
    test::PtyPair par;
    ASSERT_TRUE(par.ok()) << "socat did not start";
    QWidget tela;
    static constexpr Control kTabela[] = {
        {.name = "ComPortLeitor", .cls = "TComPort"},
        {.name = "ComDataPacketLeitor", .cls = "TComDataPacket", .link = "ComPortLeitor"},
        {.name = "ComLed1", .cls = "TComLed", .link = "ComPortLeitor"},
    };
    const ScreenControls c = buildScreen(&tela, kTabela);
    auto* porta = c.get<ComPort>(QStringLiteral("ComPortLeitor"));
    auto* pacote = c.get<ComDataPacket>(QStringLiteral("ComDataPacketLeitor"));
    auto* led = c.get<ComLed>(QStringLiteral("ComLed1"));
    EXPECT_EQ(controlClass(led), QStringLiteral("TComLed"));
    EXPECT_EQ(controlClass(porta), QStringLiteral("TComPort"));
    EXPECT_EQ(pacote->comPort(), porta);
    pacote->stopString = QStringLiteral("\r\n");
    QStringList lidos;
    bool naThreadDaTela = true;
    bindEvent(&tela, "ComDataPacketLeitor", Event::Packet, PacketEvent([&](QObject*, const QString& p) {
                  // The earlier result is kept in the condition, so a single packet on a wrong
                  // thread leaves the flag false for good.
                  naThreadDaTela = naThreadDaTela && QThread::currentThread() == qApp->thread();
                  lidos << p;
              }));
    QList<bool> acesas;
    // Bound before the port opens, so the list also catches the first change of the led.
    bindEvent(&tela, "ComLed1", Event::Change, NotifyEvent([&](QObject*) { acesas << led->isOn(); }));
    nameHandler(&tela, "ComLed1", Event::Change, "ComLed1Change");
    EXPECT_EQ(handlerName(led, Event::Change), QStringLiteral("ComLed1Change"));

    SerialSettings s;
    s.port = par.porta();
    s.flow = FlowControl::None;
    porta->setSettings(s);
    porta->Open();
    EXPECT_TRUE(porta->Connected());
    EXPECT_TRUE(led->isOn());
    // One whole reading and the beginning of the next arrive together. Only the first may be
    // delivered now; "0010" stays in the buffer until the line end sent below.
    par.envia("23793381286000782713695000063305975520000370000\r\n0010");
    // The data arrives asynchronously, so the event loop is kept running for up to five seconds
    // until the packet is there.
    QTRY_COMPARE_WITH_TIMEOUT(lidos.size(), 1, 5000);
    EXPECT_EQ(lidos[0], QStringLiteral("23793381286000782713695000063305975520000370000"));
    par.envia("\r\n");
    QTRY_COMPARE_WITH_TIMEOUT(lidos.size(), 2, 5000);
    EXPECT_EQ(lidos[1], QStringLiteral("0010"));
    EXPECT_TRUE(naThreadDaTela);
    porta->Close();
    EXPECT_FALSE(led->isOn());
    // Exactly one change for opening and one for closing; the readings in between do not touch the
    // led.
    EXPECT_EQ(acesas, (QList<bool>{true, false}));
}

} // namespace
