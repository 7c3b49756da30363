/*
 * Checks how raw bytes and whole files reach the printer port when SKORV_PRINTER_PORT names an
 * ordinary path in a temporary folder. The tests choose the port through that variable before they
 * send, and the fixture removes it afterwards so that it does not leak into the next test.
 */
#include "platform/core/errors.h"
#include "platform/textprint/printerport.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace skorv::textprint;

namespace {

struct Porta : ::testing::Test {
    QTemporaryDir pasta;
    void TearDown() override { qunsetenv("SKORV_PRINTER_PORT"); }
    void usa(const QString& caminho) { qputenv("SKORV_PRINTER_PORT", caminho.toUtf8()); }
    QByteArray conteudo(const QString& caminho)
    {
        QFile f(caminho);
        // A file that cannot be opened gives a marker text, so a comparison can tell it from an
        // empty one.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente>");
    }
};

TEST_F(Porta, DefaultsToTheParallelPort)
{
    qunsetenv("SKORV_PRINTER_PORT");
    EXPECT_EQ(printerPort(), QStringLiteral("/dev/lp0"));
}

TEST_F(Porta, AFileStandingInForThePortReceivesJobAfterJob)
{
    const QString porta = pasta.filePath(QStringLiteral("lp0"));
    usa(porta);
    sendToPrinterPort(QByteArray("um\r\n"));
    const QString arquivo = pasta.filePath(QStringLiteral("Cheque.txt"));
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray("dois\x1b\x12\r\n"));
    f.close();
    sendFileToPrinterPort(arquivo);
    // The second job is added after the first instead of replacing it, and its ESC and 0x12 bytes
    // arrive unchanged.
    EXPECT_EQ(conteudo(porta), QByteArray("um\r\ndois\x1b\x12\r\n"));
}

TEST_F(Porta, AnUnusablePortOrFileRaisesNamingThePort)
{
    const QString semPasta = pasta.filePath(QStringLiteral("nao/existe/lp0"));
    struct Caso {
        QString porta;
        QString arquivo;
    };
    const QString existente = pasta.filePath(QStringLiteral("Dup.txt"));
    QFile f(existente);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    // In order: a port that is a folder, a port below folders that do not exist, and a usable port
    // with a missing source file.
    for (const Caso& c : {Caso{pasta.path(), existente}, Caso{semPasta, existente},
                          Caso{pasta.filePath(QStringLiteral("lp1")), pasta.filePath(QStringLiteral("falta.txt"))}}) {
        SCOPED_TRACE(c.porta.toStdString());
        usa(c.porta);
        try {
            sendFileToPrinterPort(c.arquivo);
            ADD_FAILURE() << "no error";
        } catch (const skorv::Exception& e) {
            const QString prefixo = QStringLiteral("Não foi possível enviar o arquivo para a porta ") + c.porta + ": ";
            EXPECT_TRUE(e.message().startsWith(prefixo)) << e.message();
            EXPECT_GT(e.message().size(), prefixo.size()) << "the reason is missing";
        }
    }
    // A missing source has to fail before the port is opened for writing, or an empty lp1 would be
    // left behind.
    EXPECT_FALSE(QFile::exists(pasta.filePath(QStringLiteral("lp1"))));
}

} // namespace
