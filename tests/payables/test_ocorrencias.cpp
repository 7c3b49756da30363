/*
 * Checks how occurrences are added to, viewed on and deleted from a payable title, and how the
 * title is read again afterwards. The fixture ties title 20, the occurrence history, the entry
 * dialog and the rules object together. The dialog and the rules share one history dataset, so a
 * value typed in the dialog passes through the same checks on post as one set by code. Some tests
 * call the handlers directly, while others drive modal windows from inside their event loop.
 * Outcomes are read from the database as well as from the datasets.
 */
#include "payables/OcorrenciaTitulo.h"
#include "payables/RecarregaTitulo.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "tests/payables/payablesfixture.h"
#include "tests/platform/ui/guitest.h"
#include "tests/support/leiaute.h"

#include <QApplication>
#include <QDir>
#include <QTest>

using namespace skorv;
using namespace skorv::ui;

namespace {

class Ocorrencias : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        executa(test::leDados("parte2.sql"));
        // VALOR_ATUALIZADO is always null in this query, so a number found there later must have
        // been put there by RecarregaTitulo.
        titulo.setSqlText(QStringLiteral("SELECT T.*, CAST(NULL AS NUMERIC) VALOR_ATUALIZADO FROM SKORV_FIN.TITULO_PAGAR T "
                                         "WHERE T.SEQUENCIAL_TITULO_PAGAR = 20"));
        // Kept to a single column. RecarregaTitulo receives this object, and its test expects the
        // statement to be unchanged afterwards.
        tituloGravacao.modifySql = {QStringLiteral("UPDATE SKORV_FIN.TITULO_PAGAR SET VALOR = :VALOR "
                                                   "WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
        // Edits of the title stay in memory until they are applied, which is what updatesPending
        // reports on.
        titulo.setCachedUpdates(true);
        titulo.setUpdateObject(&tituloGravacao);
        titulo.open();
        fonte = std::make_unique<DataSource>(QStringLiteral("DS_HistoricoOcorrencia"), nullptr, &historico);
        dialogo = std::make_unique<TF_Titulo_Pagar_Detalhe_Ocorrencia>(nullptr, fonte.get(), &titulo);
        payables::OcorrenciaTitulo::Tela tela;
        tela.titulo = &titulo;
        // Saving is only counted, never done, so a title value that changes in a test did not get
        // there through this callback.
        tela.gravaTitulo = [this] { ++gravacoes; };
        tela.recarregaTitulo = [this] { payables::RecarregaTitulo(titulo, tituloGravacao); };
        tela.registraLog = [this](const QString& texto) { log = texto; };
        regras = std::make_unique<payables::OcorrenciaTitulo>(historico, gravacao, *dialogo, tela);
        // Opens the history; the tests append to it or locate rows in it without opening it
        // themselves.
        regras->reabre();
    }
    // Releases users before what they use: the rules refer to the dialog, and the dialog was built
    // on the data source. All three go before the base TearDown, which the members would otherwise
    // outlive.
    void TearDown() override
    {
        regras.reset();
        dialogo.reset();
        fonte.reset();
        PayablesTest::TearDown();
    }
    // Inserts an occurrence of title 20 by SQL, past the checks made on post. The creation time is
    // a parameter because the order of deletion depends on it. extra is raw SQL for the last three
    // columns: entry note, origin and observation.
    void ocorrencia(int id, int tipo, const QString& criacao, const char* extra = "NULL, NULL, NULL")
    {
        executa(QStringLiteral("insert into skorv_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar,"
                               " sequencial_titulo_pagar, data, usuario, complemento, data_criacao,"
                               " sequencial_nota_entrada, origem, observacao) values (%1, %2, 20, current_date,"
                               " 'FINANCEIRO', '.', timestamp '%3', %4)")
                    .arg(id)
                    .arg(tipo)
                    .arg(criacao, QString::fromUtf8(extra)));
    }
    // Lists the ids in the whole table, not just those of title 20, so the comparisons assume that
    // the loaded data brings no occurrences.
    QString restantes()
    {
        return gravado(QStringLiteral("select string_agg(cast(id_historico_ocorrencia as varchar), ',' order by"
                                      " id_historico_ocorrencia) from skorv_fin.historico_ocorrencia"));
    }
    // Reads the history again first, since rows inserted by SQL are not in the open dataset.
    // Returns false if the id is not there.
    bool posiciona(int id)
    {
        regras->reabre();
        return historico.locate(QStringLiteral("ID_HISTORICO_OCORRENCIA"), id);
    }

    db::Query titulo;
    db::UpdateSql tituloGravacao;
    db::Query historico;
    db::UpdateSql gravacao;
    std::unique_ptr<DataSource> fonte;
    std::unique_ptr<TF_Titulo_Pagar_Detalhe_Ocorrencia> dialogo;
    std::unique_ptr<payables::OcorrenciaTitulo> regras;
    int gravacoes = 0;
    QString log;
};

TEST_F(Ocorrencias, RegraDoTipoAoSairDoCodigo)
{
    historico.append();
    // Set by hand because the dialog is not being opened through the rules here.
    dialogo->MainTable = &historico;
    struct Caso {
        int tipo;
        const char* complemento;
        bool habilitado;
        const char* mascara;
        const char* descricao;
    };
    // Type 99 has no description and leaves the complement free. Type 2 fills in a full stop and
    // locks the edit, type 3 proposes the title number, and type 1 expects a date. The 0 in the
    // mask's second part keeps the slashes out of the stored text.
    const Caso casos[] = {
        {99, "", true, "", ""},
        {2, ".", false, "", "Observação"},
        {3, "1234-1/3", true, "", "Número do título"},
        {1, "", true, "!99/99/0000;0;", "Prorrogação de vencimento"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.tipo);
        // Both are put back for each case; otherwise the lock left by type 2 would still be there
        // for type 3.
        dialogo->MaskEditComplemento->clear();
        dialogo->MaskEditComplemento->setEnabled(true);
        historico.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setAsInteger(c.tipo);
        dialogo->DBEdit1Exit(dialogo->DBEdit1);
        EXPECT_EQ(dialogo->MaskEditComplemento->storedText(), QLatin1String(c.complemento));
        EXPECT_EQ(dialogo->MaskEditComplemento->isEnabled(), c.habilitado);
        EXPECT_EQ(dialogo->MaskEditComplemento->editMask(), QLatin1String(c.mascara));
        EXPECT_EQ(historico.fieldByName(QStringLiteral("DESCRICAO_OCORRENCIA")).asString(), QString::fromUtf8(c.descricao));
        if (qstrlen(c.complemento) > 0)
            EXPECT_EQ(historico.fieldByName(QStringLiteral("COMPLEMENTO")).asString(), QLatin1String(c.complemento))
                << "the complement reaches the row through the edit";
    }
    const QString negada = QStringLiteral("Operação não permitida! Usuário: \"FINANCEIRO\", não tem permissão na "
                                          "oocorrencia a pagar: \"Protesto\".  Por favor, verifique!");
    historico.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setAsInteger(4);
    EXPECT_THROW(dialogo->DBEdit1Exit(dialogo->DBEdit1), EAbort) << "typed directly, not chosen in the lookup";
    EXPECT_EQ(mensagens().last(), negada);

    // The same checks before the row is written.
    historico.fieldByName(QStringLiteral("COMPLEMENTO")).setAsString(QStringLiteral("."));
    // The complement is filled in, so the missing permission is the one reason left for refusing
    // the row.
    EXPECT_THROW(historico.post(), EAbort);
    EXPECT_EQ(mensagens().last(), negada);
    // Type 3 was accepted above, which leaves the empty complement as the cause of the next
    // refusal.
    historico.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).setAsInteger(3);
    historico.fieldByName(QStringLiteral("COMPLEMENTO")).clear();
    EXPECT_THROW(historico.post(), EAbort);
    EXPECT_EQ(mensagens().last(), QStringLiteral("Por Favor informe o Complemento!"));
    historico.cancel();
}

// Goes through the whole addition as a user would: type the code, type the new due date, save. The
// title is in edit throughout and has to come out still in edit, but with the date from the
// database.
TEST_F(Ocorrencias, AdicionarProrrogacaoReleOTituloSemGravaLo)
{
    titulo.edit();
    // Registered before the click, because the click does not return until the dialog has been
    // closed.
    test::whenModal(dialogo.get(), [&] {
        EXPECT_FALSE(dialogo->DBDateEditData->isEnabled());
        dialogo->DBEdit1->setFocus();
        QTest::keyClicks(dialogo->DBEdit1, QStringLiteral("1"));
        // Moving the focus makes the code field run its exit rule, which sets the date mask. The
        // digits must not be typed before that.
        dialogo->MaskEditComplemento->setFocus();
        // Only digits are typed and only digits are stored: 15/03/2030 is kept as 15032030.
        QTest::keyClicks(dialogo->MaskEditComplemento, QStringLiteral("15032030"));
        historico.fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("Pedido do fornecedor"));
        skorv::test::confereLeiaute(dialogo.get());
        dialogo->grab().save(QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_ocorrencia.png")));
        dialogo->B_Grava->click();
    });
    regras->b_add_ocorrenciaClick(nullptr);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_EQ(gravacoes, 1) << "an unpaid title being edited is saved first";
    EXPECT_EQ(gravado(QStringLiteral("select id_ocorrencia_pagar || ' ' || complemento || ' ' || usuario || ' ' ||"
                                     " (data = current_date) from skorv_fin.historico_ocorrencia")),
              QStringLiteral("1 15032030 FINANCEIRO true"));
    EXPECT_EQ(titulo.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDate(), QDate(2030, 3, 15))
        << "the detail shows the due date the database gave";
    EXPECT_EQ(titulo.state(), db::DataSet::State::Edit);
    EXPECT_TRUE(log.startsWith(QStringLiteral("Chave: 20; Emissao: 10/01/2025"))) << log.toStdString();
    EXPECT_EQ(historico.recordCount(), 1);
}

// PostgreSQL's xmin names the transaction that wrote a row version, so it changes with every
// update, even one that alters no value. Finding it unchanged shows that reloading wrote nothing
// to the title.
TEST_F(Ocorrencias, RecarregaTituloNaoGravaOTitulo)
{
    const QStringList atualizacao = tituloGravacao.modifySql;
    const QString antes = gravado(QStringLiteral("select xmin from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 20"));
    // Changes the row behind the dataset's back, giving the reload something new to fetch.
    executa(QStringLiteral("update skorv_fin.titulo_pagar set valor_pago = 12.5 where sequencial_titulo_pagar = 20"));
    const QString depois = gravado(QStringLiteral("select xmin from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 20"));
    // Makes sure that a real update does move xmin; without this the equality below would prove
    // nothing.
    ASSERT_NE(antes, depois);
    payables::RecarregaTitulo(titulo, tituloGravacao);
    EXPECT_DOUBLE_EQ(titulo.fieldByName(QStringLiteral("VALOR_PAGO")).asFloat(), 12.5);
    EXPECT_DOUBLE_EQ(titulo.fieldByName(QStringLiteral("VALOR_ATUALIZADO")).asFloat(), 1000);
    EXPECT_EQ(gravado(QStringLiteral("select xmin from skorv_fin.titulo_pagar where sequencial_titulo_pagar = 20")), depois)
        << "no title row written";
    EXPECT_EQ(tituloGravacao.modifySql, atualizacao);
    EXPECT_FALSE(titulo.updatesPending());
}

// The cases run in order on the same rows, and each deletion changes what the next one may do.
TEST_F(Ocorrencias, RecusasDaExclusao)
{
    // Types 1 and 5 change title data, so they have to be deleted from the latest creation
    // backwards: 801 is refused while 802 exists and accepted once it is gone. Type 2 does not
    // take part, which is why 804 and 805, though created later, do not hold back 802. The
    // creation times deliberately do not follow the ids, as 803 is the oldest.
    ocorrencia(801, 1, QStringLiteral("2025-01-11 10:00:00"));
    ocorrencia(802, 5, QStringLiteral("2025-01-12 10:00:00"));
    ocorrencia(803, 2, QStringLiteral("2025-01-10 09:00:00"));
    ocorrencia(804, 2, QStringLiteral("2025-01-13 09:00:00"), "500, 'A', '(CVF) regra de dias fixos'");
    ocorrencia(805, 2, QStringLiteral("2025-01-14 09:00:00"));
    executa(QStringLiteral("insert into skorv_fin.ocorrencia_logistica (id_ocorrencia_logistica, id_historico_ocorrencia)"
                           " values (31, 805)"));
    struct Caso {
        int id;
        const char* mensagem; ///< empty: deleted
    };
    const Caso casos[] = {
        {801, "Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do titulo devem ser "
              "excluídas de acordo com a ordem de criação das mesmas, a última criada deverá ser a primeira a ser "
              "excluída."},
        {804, "Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de Vencimento em dias "
              "Fixo. Por favor verifique."},
        {805, "Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (31). Por favor, efetue a "
              "exclusão pela tela de Ocorrência de Logística."},
        {803, ""},
        {802, ""},
        {801, ""},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.id);
        ASSERT_TRUE(posiciona(c.id));
        // Confirms the deletion in advance. The clear at the end of the loop keeps an answer that
        // a refusal left unused from reaching the next case.
        script->answer(mrYes);
        guard([&] { regras->b_del_ocorrenciaClick(nullptr); });
        // Asks the database rather than the dataset, and compares whole ids after splitting the
        // list.
        const bool existe = restantes().split(u',').contains(QString::number(c.id));
        EXPECT_EQ(existe, qstrlen(c.mensagem) > 0);
        if (qstrlen(c.mensagem) > 0)
            EXPECT_TRUE(mensagens().contains(QString::fromUtf8(c.mensagem))) << mensagens().join(u'\n').toStdString();
        script->clear();
        errors.clear();
    }
    EXPECT_EQ(restantes(), QStringLiteral("804,805"));

    // A user without an employee row deletes nothing.
    executa(QStringLiteral("update skorv_rh.funcionario set username = 'OUTRO' where username = 'FINANCEIRO'"));
    ASSERT_TRUE(posiciona(804));
    // Row 804 also has a refusal of its own, so the last message shows that the missing employee
    // row is what gets reported.
    guard([&] { regras->b_del_ocorrenciaClick(nullptr); });
    EXPECT_EQ(mensagens().last(), QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"));
    EXPECT_EQ(restantes(), QStringLiteral("804,805"));
}

TEST_F(Ocorrencias, ObservacaoNaoMudaOEstadoDaOcorrencia)
{
    ocorrencia(801, 2, QStringLiteral("2025-01-11 10:00:00"), "NULL, NULL, 'Fornecedor pediu prorrogação por telefone'");
    regras->reabre();
    QString mostrado;
    bool abriu = false;
    // The window is created inside the click handler and blocks it, so there is no pointer to wait
    // on beforehand. The timer keeps firing within the modal loop and looks for the window there.
    auto* timer = new QTimer;
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [&] {
        auto* janela = qobject_cast<TF_Titulo_Pagar_Ocorrencia*>(QApplication::activeModalWidget());
        if (!janela)
            return;
        // Stopped first, so that events handled during the layout check or the grab cannot run
        // this block a second time.
        timer->stop();
        abriu = true;
        mostrado = janela->mObservacao->toPlainText();
        skorv::test::confereLeiaute(janela);
        janela->grab().save(QDir(QStringLiteral(SKORV_BINARY_DIR)).filePath(QStringLiteral("payables_observacao.png")));
        // Closing the window is what lets the click handler return.
        janela->B_Sair->click();
    });
    timer->start();
    // The timer is already running, so a window opened by mistake would be closed and reported
    // instead of hanging the test.
    regras->DBGrid4CellClick(nullptr, 3);
    EXPECT_FALSE(abriu) << "only the description cell opens it";
    regras->DBGrid4CellClick(nullptr, 4);
    // It has no parent to delete it, and its slot refers to local variables of this test.
    delete timer;
    EXPECT_TRUE(abriu);
    EXPECT_EQ(mostrado, QStringLiteral("Fornecedor pediu prorrogação por telefone"));
    // Looking at the observation must not leave the row in edit.
    EXPECT_EQ(historico.state(), db::DataSet::State::Browse);
}

} // namespace
