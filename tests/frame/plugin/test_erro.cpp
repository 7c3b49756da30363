/*
 * Tests how a failure reaches the user: Translate either shows the error form with a readable text
 * or, for accounting errors, opens a list of inconsistencies instead. The fixture attaches a test
 * connection to a named database object and creates the global F_Erro that the tests call. Since
 * Translate blocks while a window is open, callbacks that inspect and close the window are set up
 * before each call expected to open one.
 */
#include "frame/plugin/U_Erro.h"
#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/ui/application.h"
#include "platform/ui/messages.h"
#include "tests/platform/ui/guitest.h"
#include "tests/support/pgtest.h"

#include <QClipboard>
#include <QTest>
#include <libpq-fe.h>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::execOrDie;
using skorv::test::scalar;
using skorv::test::whenModal;

namespace {

class ErrorForm : public ::testing::Test {
protected:
    void SetUp() override
    {
        conn = test::connectTestDatabase();
        base = std::make_unique<db::Database>(QStringLiteral("Data_Base"));
        base->attach(conn);
        F_Erro = new TF_Erro(applicationOwner());
    }
    void TearDown() override
    {
        // Teardown goes from user to used: the form before its owner, and the database object
        // before the connection it is attached to. The global is nulled so that no dangling
        // pointer remains.
        delete F_Erro;
        F_Erro = nullptr;
        destroyApplicationOwner();
        base.reset();
        PQfinish(conn);
    }
    pg_conn* conn = nullptr;
    std::unique_ptr<db::Database> base;
};

} // namespace

TEST_F(ErrorForm, TranslateSendsExactlyTheMessageAndCopiesBothTexts)
{
    // Quotes and the :1 in the first case must come back unchanged, so the message has to travel
    // as data, not as part of the SQL text.
    struct Case {
        const char* technical;
        const char* shown;
    };
    // The stand-in answers with the first line of the text, its server
    // prefix dropped, and with a sentence for known constraint errors.
    const Case cases[] = {
        {"Fornecedor 'ACME' inexistente: código :1", "Fornecedor 'ACME' inexistente: código :1"},
        {"ERRO: valor inválido\nDETAIL: linha 2", "valor inválido"},
        {"duplicate key value violates unique constraint \"pk\"", "Registro já cadastrado!"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.technical);
        whenModal(F_Erro, [&] {
            EXPECT_EQ(F_Erro->Memo1->toPlainText(), QString::fromUtf8(c.shown));
            F_Erro->Copiarinformaestcnicas1->trigger();
            QTest::keyClick(F_Erro->Memo1, Qt::Key_Return);
        });
        F_Erro->Translate(nullptr, Exception(QString::fromUtf8(c.technical)));
        EXPECT_FALSE(F_Erro->isVisible());
        // The clipboard keeps the technical text whole: in the second case the window shows only
        // "valor inválido", while the copy still has the prefix and the DETAIL line.
        EXPECT_EQ(QApplication::clipboard()->text(),
                  QStringLiteral("****** Mensagem Exibida ******\n") + QString::fromUtf8(c.shown) +
                      QStringLiteral("\n\n****** Mensagem Técnica ******\n") + QString::fromUtf8(c.technical) +
                      QStringLiteral("\n"));
    }
}

TEST_F(ErrorForm, AccountingErrorListsTheInconsistenciesAndLeavesTheTableEmpty)
{
    auto script = std::make_shared<ScriptedPresenter>();
    auto previous = setMessagePresenter(script);
    // A marker text: finding it unchanged later shows that the error form was not filled for the
    // accounting error.
    F_Erro->Memo1->setPlainText(QStringLiteral("anterior"));
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fis.inconsistencia_pendente "
                                   "(codigo_empresa, data, chave, especie, documento, descricao_erro) VALUES "
                                   "(1, '05/03/2024', 'K1', 'NF', '123', 'Conta sem centro de custo'), "
                                   "(1, '04/03/2024', 'K2', 'NF', '124', 'Histórico inexistente')"));
    QString rodape;
    // Stays at -1 if the callback never reaches the list, which differs from an empty list with 0
    // rows.
    int linhas = -1;
    bool viuErro = false;
    // A repeating timer, because the callback must watch for the error form on the way and wait
    // until the list is the active window before it reads the grid and sends Escape.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* lista = qobject_cast<TF_ProcessarContabilizacaoInconsistencia*>(QApplication::activeModalWidget());
        viuErro = viuErro || QApplication::activeModalWidget() == F_Erro;
        if (!lista || !lista->isActiveWindow())
            return;
        // Stopped before the key press, so that no further tick reads the grid while the list is
        // closing.
        timer->stop();
        linhas = lista->cxGrid1->dataModel()->rowCount();
        rodape = lista->cxGrid1DBTableView1->footerText(QStringLiteral("cxGrid1DBTableView1CODIGO_EMPRESA"));
        EXPECT_EQ(lista->cxGrid1->dataModel()->text(0, 2), QStringLiteral("K2")) << "ordered by date";
        QTest::keyClick(lista->cxGrid1->table(), Qt::Key_Escape);
    });
    timer->start();
    F_Erro->Translate(nullptr, Exception(QStringLiteral("ORA-20000: falha CTB_ONLINE na contabilização")));
    // The callback captures locals by reference, so the timer must not outlive them.
    delete timer;
    EXPECT_EQ(linhas, 2);
    EXPECT_EQ(rodape, QStringLiteral("Total:2"));
    EXPECT_FALSE(viuErro);
    EXPECT_EQ(F_Erro->Memo1->toPlainText(), QStringLiteral("anterior"));
    EXPECT_EQ(scalar(conn, QStringLiteral("select count(*) from skorv_fis.inconsistencia_contabilizacao")),
              QStringLiteral("0"));
    EXPECT_EQ(scalar(conn, QStringLiteral("select count(*) from skorv_fis.inconsistencia_pendente")),
              QStringLiteral("0"));

    // Nothing recorded: no window at all, and still an empty table.
    F_Erro->Translate(nullptr, Exception(QStringLiteral("CTB_ONLINE")));
    // No callback was registered for the call above, so a window opened there would have left
    // Translate waiting.
    EXPECT_EQ(scalar(conn, QStringLiteral("select count(*) from skorv_fis.inconsistencia_contabilizacao")),
              QStringLiteral("0"));
    // A lower-case marker is an ordinary error.
    whenModal(F_Erro, [&] { QTest::keyClick(F_Erro->Memo1, Qt::Key_Return); });
    F_Erro->Translate(nullptr, Exception(QStringLiteral("ctb_online")));
    EXPECT_EQ(F_Erro->mensagemTecnica(), QStringLiteral("ctb_online"));
    // None of the three calls asked the message presenter for anything; the previous presenter is
    // then put back for later tests.
    EXPECT_TRUE(script->requests().isEmpty());
    setMessagePresenter(previous);
}
