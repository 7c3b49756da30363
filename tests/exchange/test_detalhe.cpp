/*
 * Exercises the contract editor from inside the program, against a real test database. A test
 * opens the list with abreLista, opens the editor with edita (0 for a new contract, otherwise the
 * key of a listed one), fills the editor's dataset directly and clicks its buttons. Answers to
 * questions are queued in script before the click that raises them. Afterwards gravado reads what
 * the database holds, while campo and vaiPara read the list, so both sides of a save, a cancel or
 * a delete are compared.
 */
#include "tests/exchange/contratosfixture.h"

#include "frame/U_SKORV_Controles.h"

#include <QApplication>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::execOrDie;

namespace {

class Detalhe : public ContratosTest {
protected:
    // Writes straight to the dataset fields, in the order given, so no typing or lookup in the
    // controls is involved. Field names pass through fromLatin1 and must stay within Latin-1.
    void preenche(TF_ContratoCambioDetalhe& e, std::initializer_list<std::pair<const char*, QVariant>> valores)
    {
        for (const auto& [campo, valor] : valores)
            e.Contrato().fieldByName(QString::fromLatin1(campo)).setValue(valor);
    }
};

// Each check of a new contract stops the save with its message, on its tab
// and control; the contract stays in insert and nothing is written.
TEST_F(Detalhe, EachCheckBeforeAPostFocusesItsTabAndControl)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    // A contract that lacks nothing; each case below leaves out a single field of it. Companion
    // values stay in place: without CODIGO_CONTA_CONTABIL the account text 3.1.03 is still set, so
    // the check has to look at the code and not at the text.
    const std::pair<const char*, QVariant> completo[] = {
        {"NUMERO_CONTRATO", QStringLiteral("77777777")}, {"CODIGO_BANCO", 1}, {"MOEDA", 2},
        {"DATA_CONTRATO", QDate(2024, 3, 20)}, {"VALOR_TOTAL", 1000.0}, {"VALOR_CAMBIO", 5.0},
        {"CONTA_CORRENTE", QStringLiteral("1002")}, {"SEQUENCIAL_CONTA_CORRENTE", 11},
        {"CODIGO_CONTA_CONTABIL", QStringLiteral("CT3")}, {"CONTA", QStringLiteral("3.1.03")},
        {"CODIGO_HISTORICO", 1}, {"DATA_CREDITO", QDate(2024, 3, 21)}};
    const struct {
        const char* falta;
        const char* mensagem;
        const char* controle;
    } casos[] = {
        {"CONTA_CORRENTE", "A conta corrente precisa ser informada!", "edtContaCorrente"},
        {"CODIGO_CONTA_CONTABIL", "A conta contábil precisa ser informada!", "edtContaContabil"},
        {"CODIGO_HISTORICO", "O histórico precisa ser informado!", "edtHistorico"},
        {"DATA_CREDITO", "A data do movimento bancário precisa ser informada!", "edtDataLiberacao"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.falta);
        // The message is read below as the first of the list, so those of the previous case must
        // be gone.
        script->clear();
        edita(0, [&](TF_ContratoCambioDetalhe& e) {
            // Starting on the other tab makes the later check of activePage prove that the failed
            // save changed it.
            e.PageControl1->setActivePage(e.tsGeral);
            // qstrcmp compares the names by content; comparing the pointers would depend on how
            // literals are stored.
            for (const auto& [campo, valor] : completo)
                if (qstrcmp(campo, c.falta) != 0)
                    e.Contrato().fieldByName(QString::fromLatin1(campo)).setValue(valor);
            e.B_Grava->click();
            EXPECT_TRUE(e.isVisible()) << "the editor stays open";
            EXPECT_EQ(e.Contrato().state(), db::DataSet::State::Insert);
            EXPECT_EQ(e.PageControl1->activePage(), e.tsLiberacaoCredito);
            EXPECT_EQ(QApplication::focusWidget(), e.findChild<QWidget*>(QString::fromLatin1(c.controle)));
            // The contract is still unsaved here, so leaving the editor raises the question about
            // changed data; No discards it.
            script->answer(mrNo);
        });
        // value(0) gives an empty string when no message came, which fails the comparison instead
        // of reading past the end.
        EXPECT_EQ(mensagens().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.contrato_cambio where numero_contrato = '77777777'")),
                  QStringLiteral("0"));
    }
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Neither the key, the company nor the kind of operation is filled in by the test: they have to
// come from the insert and from the list, which is opened for company 1.
TEST_F(Detalhe, ANewContractIsSavedWithItsKeyAndCompany)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    edita(0, [&](TF_ContratoCambioDetalhe& e) {
        // The key is already set before anything is posted, and the query below finds the stored
        // row by that same 101.
        EXPECT_EQ(e.Contrato().fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asInteger(), 101);
        EXPECT_EQ(e.Contrato().fieldByName(QStringLiteral("OPERACAO")).asString(), QStringLiteral("P"));
        // CONTA is left out on purpose of the data: the account code alone is enough for the save.
        preenche(e, {{"NUMERO_CONTRATO", QStringLiteral("55555555")}, {"CODIGO_BANCO", 1}, {"MOEDA", 2},
                     {"DATA_CONTRATO", QDate(2024, 3, 20)}, {"VALOR_TOTAL", 1000.0}, {"VALOR_CAMBIO", 5.0},
                     {"CONTA_CORRENTE", QStringLiteral("1002")}, {"SEQUENCIAL_CONTA_CORRENTE", 11},
                     {"CODIGO_CONTA_CONTABIL", QStringLiteral("CT3")}, {"CODIGO_HISTORICO", 1},
                     {"DATA_CREDITO", QDate(2024, 3, 21)}, {"VALOR_DESAGIO", 12.5}});
        e.B_Grava->click();
    });
    EXPECT_FALSE(editor().isVisible());
    // concat_ws skips nulls, so a column left null shortens the text and fails the comparison. The
    // amounts come back with two decimals: 1000.0 as 1000.00 and 12.5 as 12.50.
    EXPECT_EQ(gravado(QStringLiteral("select concat_ws('|', codigo_empresa, numero_contrato, operacao, valor_total, "
                                     "valor_desagio, sequencial_conta_corrente, codigo_conta_contabil) "
                                     "from skorv_fin.contrato_cambio where id_contrato_cambio = 101")),
              QStringLiteral("1|55555555|P|1000.00|12.50|11|CT3"));
    EXPECT_EQ(campo("DESCRICAO_OPERACAO"), QStringLiteral("Pronto"));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

// Contract 3 is stored with operation F, which the list already delivers as P. Saving any other
// change therefore replaces the stored F too.
TEST_F(Detalhe, AContractStoredAsClosedIsWrittenBackAsSpot)
{
    abreLista();
    edita(3, [&](TF_ContratoCambioDetalhe& e) {
        EXPECT_EQ(e.rgOperacao->itemIndex(), 0) << "the Pronto choice";
        // The remark only gives the save something to write; the operation itself is not touched.
        e.Contrato().fieldByName(QStringLiteral("OBSERVACAO")).setAsString(QStringLiteral("revisto"));
        e.B_Grava->click();
    });
    // The expected word is the operation P followed by the remark revisto. A row still holding F
    // would read Frevisto.
    EXPECT_EQ(gravado(QStringLiteral("select operacao || observacao from skorv_fin.contrato_cambio "
                                     "where id_contrato_cambio = 3")),
              QStringLiteral("Previsto"));
}

TEST_F(Detalhe, CancellingLeavesTheStoredRowIntact)
{
    abreLista();
    edita(1, [&](TF_ContratoCambioDetalhe& e) {
        e.Contrato().fieldByName(QStringLiteral("VALOR_TOTAL")).setAsFloat(1);
        e.Contrato().fieldByName(QStringLiteral("NUMERO_CONTRATO")).setAsString(QStringLiteral("ALTERADO"));
        // Queued before the click, because the question is asked and answered while B_Sair is
        // still being handled.
        script->answer(mrNo);
        e.B_Sair->click();
    });
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    EXPECT_EQ(gravado(QStringLiteral("select numero_contrato || ' ' || valor_total from skorv_fin.contrato_cambio "
                                     "where id_contrato_cambio = 1")),
              QStringLiteral("00010124 100000.00"));
    // The list must show the old number again and hold no pending change; otherwise a later save
    // could still write the cancelled values.
    ASSERT_TRUE(vaiPara(1));
    EXPECT_EQ(campo("NUMERO_CONTRATO"), QStringLiteral("00010124"));
    EXPECT_FALSE(contratos().updatesPending());
}

// A contract with links, expenses, payment-order links or titles is kept by
// the database; the error reaches the error form and nothing is lost.
TEST_F(Detalhe, DeleteIsRefusedWhileAnythingPointsToTheContract)
{
    // Frees contract 2 of its movements, making it the one case the database lets go.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.movimento_contrato_cambio WHERE id_contrato_cambio = 2"));
    abreLista();
    // The deletable contract comes last, which also shows that a delete still works after four
    // refused ones.
    const struct {
        int contrato;
        bool apaga;
    } casos[] = {{1, false}, {4, false}, {8, false}, {9, false}, {2, true}};
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contrato);
        // Each refused delete is expected to add exactly one error, so the count starts from zero
        // in every round.
        errors.clear();
        ASSERT_TRUE(vaiPara(c.contrato));
        script->answer(mrYes);
        lista->B_Exclui->click();
        EXPECT_EQ(gravado(QStringLiteral("select count(*) from skorv_fin.contrato_cambio where id_contrato_cambio = %1")
                              .arg(c.contrato)),
                  c.apaga ? QStringLiteral("0") : QStringLiteral("1"));
        EXPECT_EQ(errors.size(), c.apaga ? 0 : 1);
        if (!c.apaga)
            EXPECT_TRUE(errors.value(0).contains(QStringLiteral("foreign key"))) << errors.value(0).toStdString();
        // vaiPara tells whether the row is found: a refused contract has to be back in the list, a
        // deleted one has to be gone.
        EXPECT_EQ(vaiPara(c.contrato), !c.apaga) << "the list follows what was stored";
    }
}

} // namespace
