#pragma once

// What the printing tests share: the shared database fixture with the
// tables emptied and the test's fixture files loaded, company 1 current, a
// recording text printer, and a folder of its own as the working folder and
// the printer port.

#include "platform/textprint/recordingoutput.h"
#include "platform/textprint/textprinter.h"
#include "tests/support/databasetest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <memory>

namespace skorv::test {

inline QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente: ") + caminho.toUtf8() + '>';
}

inline QString dadosTeste(const QString& nome) { return QStringLiteral(SKORV_TEST_DATA_DIR "/") + nome; }

class ImpressaoTest : public DataBaseTest {
protected:
    /// The fixture files of data/ that SetUp loads, after emptying the tables.
    virtual QStringList fixtures() const = 0;

    QStringList dadosDoTeste() const override
    {
        QStringList dados{QString::fromUtf8(lerArquivo(dadosTeste(QStringLiteral("limpa.sql"))))};
        for (const QString& f : fixtures())
            dados << QString::fromUtf8(lerArquivo(dadosTeste(f)));
        dados << QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)");
        return dados;
    }

    void SetUp() override
    {
        DataBaseTest::SetUp();
        impressora.setOutput(gravacao);
        textprint::setSetupQuestion({});
        ASSERT_TRUE(pasta.isValid());
        porta = pasta.filePath(QStringLiteral("lp0"));
        qputenv("SKORV_PRINTER_PORT", porta.toUtf8());
        pastaAnterior = QDir::currentPath();
        QDir::setCurrent(pasta.path());
    }
    void TearDown() override
    {
        QDir::setCurrent(pastaAnterior);
        qunsetenv("SKORV_PRINTER_PORT");
        DataBaseTest::TearDown();
    }

    /// The recorded printer calls that place texts.
    QStringList textos() const { return gravacao->linhas().filter(QRegularExpression(QStringLiteral("^imp "))); }

    textprint::TextPrinter impressora;
    std::shared_ptr<textprint::RecordingOutput> gravacao = std::make_shared<textprint::RecordingOutput>();
    QTemporaryDir pasta;
    QString porta;
    QString pastaAnterior;
};

} // namespace skorv::test
