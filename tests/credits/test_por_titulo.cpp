// The settlement of one title or cheque by several credits, driven on its
// screen as the register opens it: account 55001, the last 30 days, company
// 1, the credits 40, 60 and 100 of the fixture; and its two item editors.
#include "credits/U_Identificacao_Credito_Por_Cheque_Detalhe.h"
#include "credits/U_Identificacao_Credito_Por_Titulo.h"
#include "credits/U_Identificacao_Credito_Por_Titulo_Detalhe.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/editors.h"
#include "tests/credits/telasfixture.h"
#include "tests/support/leiaute.h"

#include <QRadioButton>

using namespace skorv;
using namespace skorv::ui;
using skorv::test::execOrDie;
using skorv::test::whenModal;

namespace {

// Each test starts from a screen that has already run its search, acts on it through the helpers
// below and then reads back the screen's datasets, the messages and the database rows. The helpers
// share the cursors of the two grids' datasets, so the order of calls matters: a title or cheque
// is chosen, credits are attached, and only then can an amount be used or the settlement saved.
class PorTitulo : public skorv::test::TelasTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the screen's form and its queries are built on what
        // it prepares.
        TelasTest::SetUp();
        // The day comes from DataServidor() and not from the local clock; the period, the base
        // date and the identification dates expected later are derived from this one value.
        hoje = DataServidor().date();
        // The register is replaced by two callbacks: the first answers 1, the second counts its
        // calls. It captures this, so the screen must not outlive the fixture.
        tela = Form::create<TF_Identificacao_Credito_Por_Titulo>(
            nullptr, RegistroCreditos{[] { return QVariant(1); }, [this] { ++execucoesRegistro; }});
        tela->Edit1->setText(QStringLiteral("55001"));
        tela->DataInicial->setDate(hoje.addDays(-30));
        tela->DataFinal->setDate(hoje);
        tela->EscolheEmpresa(1);
        tela->SetData_Base(hoje);
        tela->show();
        // Setting the text from code moves no focus, so the exit handler is called by hand before
        // the search handler runs on the account.
        tela->Edit1Exit(tela->Edit1);
        tela->b_executaClick(tela->b_executa);
    }
    void TearDown() override
    {
        // The screen is deleted while the things set up by the base class still exist; the reverse
        // order would leave it holding them after their end.
        delete tela;
        TelasTest::TearDown();
    }

    // Both accessors return the screen's own live datasets, not copies: a locate made through them
    // moves the row on which the attach and remove buttons act.
    db::Query& disponiveis() { return *tela->Dados.qryCreditoIndefinido; }
    db::Query& anexados() { return *tela->Dados.qryCredito; }
    // Collects the keys in the dataset's current order, so comparing the result checks the sorting
    // of the list as well as its content.
    QStringList chaves(db::DataSet& ds)
    {
        QStringList out;
        forEachRecord(&ds, [&] { out << ds.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asString(); });
        return out;
    }
    // Attaches one credit per click by first placing the cursor on it. The credit must still be in
    // the available list, so naming the same one twice would fail the locate. The order given here
    // does not decide the order of the attached list.
    void anexa(std::initializer_list<int> creditos)
    {
        for (int c : creditos) {
            ASSERT_TRUE(disponiveis().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), c)) << c;
            tela->btnAdiciona->click();
        }
    }
    // Searches by the criterion that ComboBox1 currently holds. A test that wants another
    // criterion must set the combo before calling this.
    void escolheTitulo(const QString& chave)
    {
        tela->PageControl1->setActivePage(tela->TabSheet1);
        escreve(tela->edPesquisa, chave);
        tela->b_baixar->click();
    }
    /// Opens the title editor on the chosen title and acts in it.
    void noEditorDoTitulo(const std::function<void(TF_Identificacao_Credito_Por_Titulo_Detalhe*)>& acao)
    {
        auto* e = tela->F_Identificacao_Credito_Por_Titulo_Detalhe;
        // The action is registered before the click, because the click does not return until the
        // modal editor closes. The action therefore has to close the editor itself, by saving or
        // with Escape.
        whenModal(e, [e, acao] { acao(e); });
        tela->b_baixardetalhe->click();
    }
    /// Used amount of the attached credit typed in the grid's "Valor" column.
    void usa(int credito, const QString& valor)
    {
        // The locate is skipped when the cursor is already on the credit. That is the case after a
        // refused amount, when the record is still being edited and must not be left.
        if (anexados().fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asInteger() != credito)
            ASSERT_TRUE(anexados().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), credito));
        // The value goes through the grid's model, as typing in the cell would. recNo() counts
        // from 1 and model rows from 0, hence the minus one; 5 is the index of the "Valor" column.
        DataSetModel* m = tela->DBGrid2->dataModel();
        ASSERT_TRUE(m->setData(m->index(anexados().recNo() - 1, 5), valor, Qt::EditRole));
        // The amount is checked when the grid is left, so the exit handler is called here; guard()
        // takes what it raises, and the test then looks at the messages or the state.
        guard([&] { tela->DBGrid2Exit(tela->DBGrid2); });
    }
    // Gives one group per receipt in the form sequence:net:gross:addition 1:discount
    // 1:account:account:credit. concat_ws skips nulls, so coalesce keeps an absent account as an
    // empty place: "C4101::10" means no discount account. The left join would still list a receipt
    // that has no credit tied to it. With no receipts the aggregate is null and the tests expect
    // an empty text.
    QString receitas()
    {
        return gravado(QStringLiteral(
            "SELECT string_agg(concat_ws(':', r.sequencial_movimento_bancario, r.valor_liquido, r.valor_bruto, "
            "r.acrescimo1, r.desconto1, coalesce(r.conta_acrescimo1, ''), coalesce(r.conta_desconto1, ''), "
            "ci.id_credito_indefinido), ' ' "
            "ORDER BY r.sequencial_movimento_bancario) FROM skorv_fin.recebimento_titulo r "
            "LEFT JOIN skorv_fin.credito_identificado ci ON ci.id_recebimento_titulo = r.id_recebimento_titulo"));
    }
    // Lists the identification date of each credit from key 10 up, with "-" for one not yet
    // identified; without the coalesce the null would drop that credit from the text. The limit
    // leaves out the fixture's lower keys, such as 1 and 5.
    QString datasIdentificacao()
    {
        return gravado(QStringLiteral(
            "SELECT string_agg(id_credito_indefinido || '=' || coalesce(to_char(data_identificacao, 'DD/MM/YYYY'), '-'),"
            " ' ' ORDER BY id_credito_indefinido) FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido >= 10"));
    }

    QDate hoje;
    TF_Identificacao_Credito_Por_Titulo* tela = nullptr;
    // Stays at 0 until the screen calls the register's second callback, so it tells a finished
    // settlement from a refused or failed one.
    int execucoesRegistro = 0;
};

TEST_F(PorTitulo, OpensOnThePendingCreditsOfTheAccountAndPeriod)
{
    EXPECT_EQ(tela->lblNomeConta->text(), QStringLiteral("BB Movimento"));
    EXPECT_EQ(tela->lblNomeBanco->text(), QStringLiteral("Banco do Brasil S.A."));
    // Identified (2), reversed (3, 4, on another account) and other accounts' credits stay out.
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1", "10", "11", "12"}));
    // The search alone attaches nothing: the total is zero, and neither saving nor looking up a
    // title is possible yet.
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(tela->SpeedButton3->isEnabled());
    EXPECT_FALSE(tela->b_baixar->isEnabled());
    // An unknown account is reported and also resets the previous one: the key becomes -1 and the
    // name "-", so the earlier account 55001 cannot stay in force behind the new text.
    tela->Edit1->setText(QStringLiteral("99999"));
    tela->b_executa->click();
    EXPECT_EQ(novasMensagens(), QStringList({"Número de Conta Corrente Inválido !"}));
    EXPECT_EQ(tela->sequencial_conta_corrente, -1);
    EXPECT_EQ(tela->lblNomeConta->text(), QStringLiteral("-"));
    // A blank account is not an error like the unknown one; it stands for no restriction by
    // account, and the search runs.
    tela->Edit1->clear();
    tela->b_executa->click();
    EXPECT_EQ(tela->lblNomeConta->text(), QStringLiteral("< Todas >"));
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1", "10", "11", "12"}));
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

TEST_F(PorTitulo, AttachAndRemoveThroughTheKeyLists)
{
    // Two selected rows attach together.
    ASSERT_TRUE(disponiveis().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 12));
    // The rows are selected as 12 and then 10, yet the attached list below reads 10, 12: the
    // selection order is not kept.
    tela->DBGrid1->selectRow(disponiveis().recNo() - 1);
    ASSERT_TRUE(disponiveis().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 10));
    tela->DBGrid1->selectRow(disponiveis().recNo() - 1);
    tela->btnAdiciona->click();
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "12"}));
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1", "11"}));
    // The total follows the attached credits: 40 + 100 = 140, and 200 once the credit of 60 joins
    // them.
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("140,00"));
    EXPECT_TRUE(tela->SpeedButton3->isEnabled());
    anexa({11});
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "11", "12"}));
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("200,00"));

    // Removing works on the attached grid's current row, so the cursor is placed first. The credit
    // then reappears in the available list at its sorted place.
    ASSERT_TRUE(anexados().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), 11));
    tela->btnRemove->click();
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "12"}));
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1", "11"}));
    // A blank row in the attached grid is discarded: the list is read from key list 1.
    EXPECT_THROW(anexados().append(), EAbort);
    EXPECT_EQ(anexados().state(), db::DataSet::State::Browse);
    // The macro keeps processing events until the list matches or time runs out, so a refresh that
    // comes only after control returns to the event loop is also accepted.
    QTRY_COMPARE(chaves(anexados()), QStringList({"10", "12"}));

    // Taking out the last credit must bring back the opening state: save disabled, total at zero
    // and the five credits in their first order.
    for (int c : {10, 12}) {
        ASSERT_TRUE(anexados().locate(QStringLiteral("ID_CREDITO_INDEFINIDO"), c));
        tela->btnRemove->click();
    }
    EXPECT_TRUE(anexados().isEmpty());
    EXPECT_FALSE(tela->SpeedButton3->isEnabled());
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1", "10", "11", "12"}));
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("0,00"));
}

TEST_F(PorTitulo, UsedAmountNeverAboveTheCreditsOpenValue)
{
    anexa({12});
    // One cent above the open value of 100.00 is the smallest amount that must be refused. The
    // record stays in edit, so the typed figure can be corrected in place.
    usa(12, QStringLiteral("100,01"));
    EXPECT_EQ(novasMensagens(),
              QStringList({"O valor digitado é maior que o valor em aberto do crédito, favor corrigir."}));
    EXPECT_EQ(anexados().state(), db::DataSet::State::Edit);
    // Corrects the same record without leaving it: 37,5 is accepted and the total shows it with
    // two decimals.
    usa(12, QStringLiteral("37,5"));
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("37,50"));
    // The limit is inclusive: the full open value is accepted without a message.
    usa(12, QStringLiteral("100"));
    EXPECT_TRUE(novasMensagens().isEmpty());
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("100,00"));
}

// Three credits of 40.00, 60.00 and 100.00 settle a title whose net is 200.00
// with an addition 1 of 10.00 and a discount 1 of 1.00.
TEST_F(PorTitulo, TheWorkedExample)
{
    escolheTitulo(QStringLiteral("507"));
    // Before the editor is used the net equals the open value of 191.00. The figures typed next
    // give 191 + 10 - 1 = 200.
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblValorLiquido"))->text(), QStringLiteral("191,00"));
    noEditorDoTitulo([&](TF_Identificacao_Credito_Por_Titulo_Detalhe* e) {
        // Positions 0 to 3 of the editor's arrays are addition 1, addition 2, discount 1 and
        // discount 2. Typing an amount fills in the account of the same position.
        digita(e->EditValores[0], QStringLiteral("10"));
        digita(e->EditValores[2], QStringLiteral("1"));
        EXPECT_EQ(e->EditContas[0]->text(), QStringLiteral("4.1.01"));
        EXPECT_EQ(e->EditContas[2]->text(), QStringLiteral("3.1.03"));
        e->B_Grava->click();
    });
    // Saving in the editor hands the new net to the screen, and this is the value that the sum of
    // the credits must equal.
    EXPECT_EQ(tela->valor_liquido_titulo, 200);
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblAcrescimo"))->text(), QStringLiteral("10,00"));
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblDesconto"))->text(), QStringLiteral("1,00"));
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblValorLiquido"))->text(), QStringLiteral("200,00"));
    // The credits are attached out of order on purpose; the receipts still follow the grid, so
    // credit 10 gets the first sequence number.
    anexa({12, 10, 11});
    tela->SpeedButton3->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    EXPECT_TRUE(novasMensagens().isEmpty());
    // The addition of 10 is split as 3.33, 3.33 and 3.34 and the discount of 1 as 0.33, 0.33 and
    // 0.34, the last credit taking the odd cent. The gross is what remains: 40 - 3.33 + 0.33 = 37.
    // The three gross values add up to 191, the title's open value.
    EXPECT_EQ(receitas(), QStringLiteral("1011:40.00:37.00:3.33:0.33:C4101:C3103:10 "
                                         "1012:60.00:57.00:3.33:0.33:C4101:C3103:11 "
                                         "1013:100.00:97.00:3.34:0.34:C4101:C3103:12"));
    const QString d = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    // A single arg() replaces each occurrence of %1, so the three credits are expected with the
    // same date.
    EXPECT_EQ(datasIdentificacao(), QStringLiteral("10=%1 11=%1 12=%1").arg(d));
    EXPECT_FALSE(gravado(QStringLiteral("SELECT data_baixa FROM skorv_fin.titulo_receber WHERE sequencial_titulo_receber = 507")).isEmpty());
    // The screen is ready for the next item with the same account and period.
    EXPECT_EQ(execucoesRegistro, 1);
    EXPECT_TRUE(tela->edPesquisa->text().isEmpty());
    EXPECT_TRUE(tela->findChild<Label*>(QStringLiteral("lblValorLiquido"))->text().isEmpty());
    // The attached list is closed, not merely emptied, so nothing of the settled title can be
    // carried into the next one.
    EXPECT_FALSE(anexados().active());
    EXPECT_FALSE(tela->SpeedButton3->isEnabled());
    EXPECT_EQ(chaves(disponiveis()), QStringList({"5", "1"}));
}

TEST_F(PorTitulo, ASumOneCentOffIsRefusedAndNothingIsWritten)
{
    escolheTitulo(QStringLiteral("999"));
    // A key that matches no title only gives a message, while text that is no number raises an
    // error. The two are told apart through the message list and the error list.
    EXPECT_EQ(novasMensagens(), QStringList({"Título não encontrado."}));
    escolheTitulo(QStringLiteral("NF-507"));
    EXPECT_EQ(errors.size(), 1) << "\"Chave\" reads the text as a number";
    // The expected error is cleared so that it is not mistaken for one raised by the steps that
    // follow.
    errors.clear();
    // Index 1 searches by the title's number, where the same text "NF-507" is found and leads to
    // key 507.
    escolhe(tela->ComboBox1, 1);
    escolheTitulo(QStringLiteral("NF-507"));
    EXPECT_EQ(tela->tituloEscolhido, 507);
    anexa({10, 11, 12});
    // 40 + 60 + 90.99 = 190.99 against a net of 191.00: one cent short is enough for the refusal,
    // so the comparison has no tolerance.
    usa(12, QStringLiteral("90,99"));
    EXPECT_EQ(tela->lblTotalCreditos->text(), QStringLiteral("190,99"));
    tela->SpeedButton3->click();
    EXPECT_EQ(novasMensagens(),
              QStringList({"A soma dos créditos excede ou é inferior ao valor líquido do título. Verifique!"}));
    EXPECT_EQ(script->requests().last().icon, MessageIcon::Information);
    // Both the receipts and the credits are read back, since a settlement writes to the two sides.
    EXPECT_TRUE(receitas().isEmpty());
    EXPECT_EQ(datasIdentificacao(), QStringLiteral("10=- 11=- 12=-"));
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "11", "12"})) << "the screen keeps its state";
}

// A title of 20.00 with an addition of 180.00 paid by 40, 60 and 100: the
// credits that cannot bear their share keep their amount and carry the
// rest; with the largest credit first the last one cannot bear it at all.
TEST_F(PorTitulo, TheCarryRuleAndItsRefusal)
{
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                                   "codigo_cliente, codigo_empresa, codigo_empresa_local, codigo_indice, data_vencimento, "
                                   "valor) VALUES (530, 'NF-530', 1, 1, 1, 1, CURRENT_DATE + 5, 20)"));
    escolheTitulo(QStringLiteral("530"));
    noEditorDoTitulo([&](TF_Identificacao_Credito_Por_Titulo_Detalhe* e) {
        // The net becomes 20 + 180 = 200, the exact sum of the credits, so the check of the sum
        // passes and only the spread can refuse.
        digita(e->EditValores[0], QStringLiteral("180"));
        e->B_Grava->click();
    });
    anexa({10, 11, 12});
    // "Valor" ascending, then descending: 100, 60, 40.
    GridColumn* valor = tela->DBGrid2->column(5);
    // The first click sorts ascending and the next one turns the order round; the grid's order is
    // the order in which the spread visits the credits.
    tela->DBGrid2TitleClick(valor);
    tela->DBGrid2TitleClick(valor);
    EXPECT_EQ(chaves(anexados()), QStringList({"12", "11", "10"}));
    // Each credit should bear 180 / 3 = 60. The 100 and the 60 can, but the last one, of 40,
    // cannot, and no credit follows to take the excess.
    tela->SpeedButton3->click();
    EXPECT_EQ(novasMensagens(), QStringList({"A soma dos créditos não comporta os acréscimos do título. Verifique!"}));
    EXPECT_TRUE(receitas().isEmpty());

    // A third click returns to ascending order. The refusal left the screen usable, so the same
    // title and credits are saved just by changing the order.
    tela->DBGrid2TitleClick(valor);
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "11", "12"}));
    tela->SpeedButton3->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The 40 bears 40, leaving 140 for two. The share of 70 exceeds the 60, which bears 60, and
    // the last credit takes 80. The gross values are 0, 0 and 20, which is the title's value.
    EXPECT_EQ(receitas(), QStringLiteral("1011:40.00:0.00:40.00:0.00:C4101::10 "
                                         "1012:60.00:0.00:60.00:0.00:C4101::11 "
                                         "1013:100.00:20.00:80.00:0.00:C4101::12"));
}

TEST_F(PorTitulo, AFailureAtTheSecondCreditLeavesNothingWritten)
{
    // The second receipt's key is taken.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo) VALUES (5002)"));
    escolheTitulo(QStringLiteral("507"));
    noEditorDoTitulo([&](TF_Identificacao_Credito_Por_Titulo_Detalhe* e) {
        // 191 + 9 = 200, so the sum is right and the save reaches the writing of receipts before
        // it fails.
        digita(e->EditValores[0], QStringLiteral("9"));
        e->B_Grava->click();
    });
    anexa({10, 11, 12});
    tela->SpeedButton3->click();
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.first().contains(QStringLiteral("duplicate key"))) << errors.first().toStdString();
    // The one row left is the row planted above: the receipt of the first credit was undone
    // together with the failed second one.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.recebimento_titulo")), QStringLiteral("1"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado")), QStringLiteral("0"));
    EXPECT_EQ(datasIdentificacao(), QStringLiteral("10=- 11=- 12=-"));
    // The register must not be told of a settlement that failed, and the title, the credits and
    // the net stay on screen for another try.
    EXPECT_EQ(execucoesRegistro, 0);
    EXPECT_EQ(chaves(anexados()), QStringList({"10", "11", "12"}));
    EXPECT_EQ(tela->tituloEscolhido, 507);
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblValorLiquido"))->text(), QStringLiteral("200,00"));
    // Once the key is free again, the same screen saves.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.recebimento_titulo WHERE id_recebimento_titulo = 5002"));
    tela->SpeedButton3->click();
    // The count is taken over the whole table, so 3 also shows that the failed attempt left no
    // link behind.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado")), QStringLiteral("3"));
}

TEST_F(PorTitulo, ACheqeSettledByTwoCredits)
{
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, "
                                   "numero_conta, numero_cheque, codigo_barra, vencimento, codigo_cliente, codigo_empresa, "
                                   "codigo_empresa_local, valor, sequencial_especie_titulo, codigo_indice) VALUES "
                                   "(707, 1, '1234', '445566', 120034, 'CB-707', CURRENT_DATE + 3, 1, 1, 1, 100, 102, 1)"));
    tela->PageControl1->setActivePage(tela->TabSheet2);
    // Index 1 searches by bank, branch, account and cheque number together, which is why the extra
    // fields appear beside the cheque field.
    escolhe(tela->ComboBox2, 1);
    EXPECT_TRUE(tela->edBanco->isVisible());
    EXPECT_EQ(tela->ePesqCheque->width(), 90);
    escreve(tela->edBanco, QStringLiteral("1"));
    escreve(tela->edAgencia, QStringLiteral("1234"));
    // Only the account differs from the inserted cheque, 000000 instead of 445566, so the refusal
    // shows that this field takes part in the search. The typed number is cleared afterwards.
    escreve(tela->edConta, QStringLiteral("000000"));
    escreve(tela->ePesqCheque, QStringLiteral("120034"));
    tela->b_baixarCh->click();
    EXPECT_EQ(novasMensagens(), QStringList({"Cheque Inexistente nesta empresa!"}));
    EXPECT_TRUE(tela->ePesqCheque->text().isEmpty());
    // Index 2 searches by bar code alone: the bank fields disappear and one text identifies the
    // cheque.
    escolhe(tela->ComboBox2, 2);
    EXPECT_FALSE(tela->edBanco->isVisible());
    escreve(tela->ePesqCheque, QStringLiteral("CB-707"));
    tela->b_baixarCh->click();
    EXPECT_EQ(tela->chequeEscolhido, 707);
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblVrLiquidoCh"))->text(), QStringLiteral("100,00"));
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblVrAcrescimoCh"))->text(), QStringLiteral("0,00"));
    // 40 + 60 matches the cheque's 100.00 with no additions, so each movement has equal gross and
    // net. Credit 12 is left out and must stay unidentified.
    anexa({10, 11});
    tela->SpeedButton3->click();
    ASSERT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
    // The link is joined on both the bank movement and the cheque, so a movement appears only if
    // it is tied to the right credit.
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT string_agg(concat_ws(':', m.sequencial_movimento_bancario, m.tipo, m.valor_bruto, "
                  "m.valor_liquido, to_char(m.data, 'DD/MM/YYYY'), l.id_credito_indefinido), ' ' ORDER BY 1) "
                  "FROM skorv_fin.movimento_cheque_pre m JOIN skorv_fin.credito_identificado_cheque l "
                  "ON l.sequencial_movimento_bancario = m.sequencial_movimento_bancario "
                  "AND l.sequencial_cheque_pre = m.sequencial_cheque_pre WHERE m.sequencial_cheque_pre = 707")),
              QStringLiteral("1011:1:40.00:40.00:%1:10 1012:1:60.00:60.00:%1:11").arg(hoje.toString("dd/MM/yyyy")));
    EXPECT_EQ(datasIdentificacao(), QStringLiteral("10=%1 11=%1 12=-").arg(hoje.toString("dd/MM/yyyy")));
    EXPECT_FALSE(gravado(QStringLiteral("SELECT data_baixa FROM skorv_fin.cheque_pre WHERE sequencial_cheque_pre = 707")).isEmpty());
}

TEST_F(PorTitulo, TitleEditorGrossCheckDecimalsAccountsSuggestionAndEscape)
{
    escolheTitulo(QStringLiteral("502"));
    // Late: interest 10.00 in addition 1, fine 20.00 in addition 2.
    EXPECT_EQ(tela->valor_liquido_titulo, 1030);
    noEditorDoTitulo([&](TF_Identificacao_Credito_Por_Titulo_Detalhe* e) {
        QTest::keyClick(e, Qt::Key_Insert);
        EXPECT_FALSE(e->B_Novo->isVisible());
        // One cent above the open value of 1000.00 is refused and the focus stays in the field;
        // the exact value passes below.
        digita(e->EditBruto, QStringLiteral("1000,01"));
        EXPECT_EQ(novasMensagens(), QStringList({"O valor bruto não pode ser maior que o valor em aberto do título."}));
        EXPECT_TRUE(e->EditBruto->hasFocus());
        digita(e->EditBruto, QStringLiteral("1000"));
        EXPECT_TRUE(novasMensagens().isEmpty());
        digita(e->EditValores[3], QStringLiteral("2,5"));
        EXPECT_EQ(e->EditValores[3]->text(), QStringLiteral("2,50"));
        // 1000 - 2,50 = 997,50: the interest and the fine no longer count once a new entry has
        // begun with Insert.
        EXPECT_EQ(e->EditLiquido->text(), QStringLiteral("997,50"));
        EXPECT_EQ(e->EditContas[3]->text(), QStringLiteral("3.1.04"));
        EXPECT_EQ(tela->Dados.Q_Titulo->fieldByName(QStringLiteral("DESCRICAO_CONTA_CD2")).asString(),
                  QStringLiteral("Abatimentos"));
        // The editor shows the account as 3.1.04 while the record keeps its internal code, C3104.
        EXPECT_EQ(tela->Dados.Q_Titulo->fieldByName(QStringLiteral("CONTA_DESCONTO2")).asString(), QStringLiteral("C3104"));
        // An amount of zero takes its account away again, so no account is left without a value.
        digita(e->EditValores[3], QStringLiteral("0"));
        EXPECT_TRUE(e->EditContas[3]->text().isEmpty());
        // The radio button swaps which of the two totals can be typed. With a gross of 1000 and a
        // net of 1030, the difference of 30 is offered as an addition.
        e->Radio_Liquido->click();
        EXPECT_TRUE(e->EditLiquido->isEnabled());
        EXPECT_FALSE(e->EditBruto->isEnabled());
        digita(e->EditLiquido, QStringLiteral("1030"));
        EXPECT_EQ(e->LegendaSugestao->text(), QStringLiteral("Acréscimo Sugerido"));
        EXPECT_EQ(e->ValorSugestao->text(), QStringLiteral("30,00"));
        // The layout check and the picture have to be made inside the action, while the modal
        // editor is still open.
        skorv::test::confereLeiaute(e);
        e->grab().save(QStringLiteral(SKORV_BINARY_DIR "/F_Identificacao_Credito_Por_Titulo_Detalhe.png"));
        QTest::keyClick(e, Qt::Key_Escape);
    });
    EXPECT_TRUE(novasMensagens().isEmpty()) << "leaving asks nothing";
    // Escape does not pass the editor's figures on: the net used for settling is still 1030,
    // although the record now holds a gross of 1000 and no addition 1.
    EXPECT_EQ(tela->valor_liquido_titulo, 1030);
    EXPECT_EQ(tela->Dados.Q_Titulo->fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat(), 1000);
    EXPECT_EQ(tela->Dados.Q_Titulo->fieldByName(QStringLiteral("ACRESCIMO1")).asFloat(), 0);
    // An inactive account is refused as in the identification.
    noEditorDoTitulo([&](TF_Identificacao_Credito_Por_Titulo_Detalhe* e) {
        digita(e->EditValores[0], QStringLiteral("5"));
        digita(e->EditContas[0], QStringLiteral("3.1.09"));
        // A refused save keeps the editor open, so the Escape below is needed to end the modal
        // call.
        e->B_Grava->click();
        EXPECT_EQ(novasMensagens(), QStringList({"A conta acréscimo 1 não está ativa !"}));
        EXPECT_TRUE(e->isVisible());
        QTest::keyClick(e, Qt::Key_Escape);
    });
    EXPECT_EQ(tela->valor_liquido_titulo, 1030);
}

TEST_F(PorTitulo, ChequeEditorNeedsAnAccountForEachAmount)
{
    tela->PageControl1->setActivePage(tela->TabSheet2);
    // The combo is left at its first criterion, in which the text is the cheque's key.
    escreve(tela->ePesqCheque, QStringLiteral("703"));
    tela->b_baixarCh->click();
    EXPECT_EQ(tela->valor_liquido_cheque, 600);
    auto* e = tela->F_Identificacao_Credito_Por_Cheque_Detalhe;
    whenModal(e, [&] {
        EXPECT_FALSE(e->B_Novo->isEnabled());
        digita(e->EditValores[1], QStringLiteral("6"));
        EXPECT_EQ(e->EditContas[1]->text(), QStringLiteral("4.1.02"));
        // Takes away the suggested account while the amount of 6 remains, which is the combination
        // the save must refuse.
        escreve(e->EditContas[1], QString());
        e->B_Grava->click();
        EXPECT_EQ(novasMensagens(), QStringList({"Falta Conta Acréscimo 2 !"}));
        digita(e->EditContas[1], QStringLiteral("4.1.02"));
        skorv::test::confereLeiaute(e);
        e->grab().save(QStringLiteral(SKORV_BINARY_DIR "/F_Identificacao_Credito_Por_Cheque_Detalhe.png"));
        // With the account back the save closes the editor, and the click that opened it can
        // return.
        e->B_Grava->click();
    });
    tela->b_baixardetalheCh->click();
    EXPECT_FALSE(e->isVisible());
    EXPECT_EQ(tela->valor_liquido_cheque, 606);
    // The figures wait in the screen's liquidacao, with the account at index 1 for addition 2, and
    // the net is 600 + 6 = 606.
    EXPECT_EQ(tela->liquidacao.acrescimo2, 6);
    EXPECT_EQ(tela->liquidacao.contas[1].toString(), QStringLiteral("C4102"));
    EXPECT_EQ(tela->findChild<Label*>(QStringLiteral("lblVrAcrescimoCh"))->text(), QStringLiteral("6,00"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.movimento_cheque_pre")), QStringLiteral("0"))
        << "the editor writes nothing";
}

TEST_F(PorTitulo, Screenshot)
{
    escolheTitulo(QStringLiteral("502"));
    // Credits are attached as well, so that both grids have rows when the layout is checked and
    // the picture taken.
    anexa({10, 11});
    skorv::test::confereLeiaute(tela);
    tela->grab().save(QStringLiteral(SKORV_BINARY_DIR "/F_Identificacao_Credito_Por_Titulo.png"));
    EXPECT_TRUE(errors.isEmpty());
}

} // namespace
