#pragma once

// What the printing tests share: "Data_Base" attached to this program's
// database with a fixture loaded, the current company, a recording text
// printer, scripted messages and a second session to read what was committed.

#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/textprint/recordingoutput.h"
#include "platform/textprint/textprinter.h"
#include "platform/ui/guard.h"
#include "platform/ui/messages.h"
#include "tests/support/pgtest.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <libpq-fe.h>
#include <memory>

namespace skorv::test {

inline QByteArray lerArquivo(const QString& caminho)
{
    QFile f(caminho);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<ausente: ") + caminho.toUtf8() + '>';
}

inline QString dadosTeste(const QString& nome) { return QStringLiteral(SKORV_TEST_DATA_DIR "/") + nome; }

class ImpressaoTest : public ::testing::Test {
protected:
    /// The fixture files of data/ that SetUp loads, after emptying the tables.
    virtual QStringList fixtures() const = 0;

    void SetUp() override
    {
        conn = connectTestDatabase();
        other = connectTestDatabase();
        execOrDie(conn, QString::fromUtf8(lerArquivo(dadosTeste(QStringLiteral("limpa.sql")))));
        for (const QString& f : fixtures())
            execOrDie(conn, QString::fromUtf8(lerArquivo(dadosTeste(f))));
        execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
        base = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        base->attach(conn);
        impressora.setOutput(gravacao);
        previousPresenter = ui::setMessagePresenter(script);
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
        ui::setMessagePresenter(previousPresenter);
        base.reset();
        PQfinish(other);
        PQfinish(conn);
    }

    /// Committed state, as another session sees it.
    QString gravado(const QString& sql) { return scalar(other, sql); }
    /// The recorded printer calls that place texts.
    QStringList textos() const { return gravacao->linhas().filter(QRegularExpression(QStringLiteral("^imp "))); }

    pg_conn* conn = nullptr;
    pg_conn* other = nullptr;
    std::unique_ptr<db::Database> base;
    textprint::TextPrinter impressora;
    std::shared_ptr<textprint::RecordingOutput> gravacao = std::make_shared<textprint::RecordingOutput>();
    std::shared_ptr<ui::ScriptedPresenter> script = std::make_shared<ui::ScriptedPresenter>();
    std::shared_ptr<ui::MessagePresenter> previousPresenter;
    QTemporaryDir pasta;
    QString porta;
    QString pastaAnterior;
};

} // namespace skorv::test
