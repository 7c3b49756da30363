// The "Títulos" tab of the identification through the real export: titles
// settled at once with the additions and discounts of the parameters and the
// database's updated value, found by key, number or barcode, refused with
// their messages, changed, removed through the package; the title editor;
// and the customer checks of leaving and saving.
#include "tests/credits/exportacaoitens.h"

#include <QRadioButton>

using namespace skorv::test;

namespace {

// Same layout as the to_char pattern DD/MM/YYYY in the queries, so a date read as text compares
// directly.
const QString kHoje = QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"));

// Each case settles one title on the same credit and removes it again, so titles 502 and 503 can
// serve twice and every case starts with no receipt on movement 1020.
TEST_F(ExportacaoItens, EachTitleSettledAtOnceWithItsAdditionsDiscountsAndNetThenRemoved)
{
    // Interest in addition 1, the fine in addition 2, the punctuality
    // discount in discount 1, the rebate in discount 2; two cases leave a
    // component out of the parameters, so the updated value brings it back.
    const struct {
        const char* nome;
        // Body of an extra SET clause for the parameters; an empty text keeps the values restored
        // at the top of the loop.
        const char* parametros;
        const char* titulo;
        // Title, gross, additions 1 and 2, discounts 1 and 2, net, then the accounts of those four
        // components in the same order. Net is gross plus additions less discounts: for 502,
        // 1000.00 + 10.00 + 20.00 = 1030.00. With the fine switched off, its 20.00 lands in
        // addition 1, giving 30.00 there and the same net. A component of zero has no account.
        const char* recebimento;
    } casos[] = {
        {"on time", "", "501", "501:1000.00:0.00:0.00:0.00:0.00:1000.00:::::1"},
        {"late: interest and fine", "", "502", "502:1000.00:10.00:20.00:0.00:0.00:1030.00:C4101:C4102:::1"},
        {"discount date and rebate", "", "503", "503:1000.00:0.00:0.00:50.00:30.00:920.00:::C3103:C3104:1"},
        {"package above the parameters' figure", "rec_acrescimo2_multa = 0", "502",
         "502:1000.00:30.00:0.00:0.00:0.00:1030.00:C4101::::1"},
        {"package below the parameters' figure", "rec_desconto1_desconto_ate = 0", "503",
         "503:1000.00:0.00:0.00:50.00:30.00:920.00:::C3103:C3104:1"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        // Both switches go back to 1 on each pass; otherwise the zero set by the fourth case would
        // still hold in the fifth.
        execOrDie(conn, QStringLiteral("UPDATE skorv_fin.parametros SET rec_acrescimo2_multa = 1, "
                                       "rec_desconto1_desconto_ate = 1 WHERE codigo_empresa = 1"));
        if (*c.parametros)
            execOrDie(conn, QStringLiteral("UPDATE skorv_fin.parametros SET %1 WHERE codigo_empresa = 1")
                                .arg(QLatin1String(c.parametros)));
        naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
            pesquisa(ed, "edPesquisa", QLatin1String(c.titulo), "b_baixar");
            EXPECT_EQ(recebimentos(1020), QLatin1String(c.recebimento));
            EXPECT_TRUE(texto(ed, "edPesquisa").isEmpty());
            // The answer has to be waiting before the click, since the click itself raises the
            // question.
            caixas.responde(QStringLiteral("&Sim"));
            linhaDaGrade(ed, "DBGrid1", 0, QLatin1String(c.titulo));
            clica(ed, "b_exclui");
            EXPECT_TRUE(recebimentos(1020).isEmpty()) << "removed through the package";
        });
        EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Deseja realmente excluir este registro?")});
        // Removing the receipt must also reopen the title. An empty settlement date is what lets a
        // later case settle it again.
        EXPECT_TRUE(gravado(QStringLiteral("SELECT data_baixa FROM skorv_fin.titulo_receber "
                                           "WHERE sequencial_titulo_receber = %1").arg(QLatin1String(c.titulo))).isEmpty());
        // The texts pile up across windows, and the exact list compared above would fail in the
        // next case without this.
        caixas.limpa();
    }
}

// All four titles are settled in one opening of the window, three by barcode and one by number,
// and the search has to fall back to the whole text when the bank's layout gives no title.
TEST_F(ExportacaoItens, BarcodeWithAndWithoutTheBanksLayout)
{
    const struct {
        const char* nome;
        const char* codigo;
        const char* titulo;
    } casos[] = {
        {"the bank's identifier", "23791234567890123456789000000000503000000000", "503"},
        {"a bank without a layout: the whole text", "99912345678901234567890123", "512"},
        {"a cut identifier that names no title: the whole text", "2371234567890123456789019999", "513"},
    };
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        // Entry 2 of the combo searches by barcode and entry 1, chosen further down, by title
        // number; the other tests leave the combo alone and search by key.
        escolhe(ed, "ComboBox1", 2);
        for (const auto& c : casos) {
            SCOPED_TRACE(c.nome);
            pesquisa(ed, "edPesquisa", QLatin1String(c.codigo), "b_baixar");
        }
        escolhe(ed, "ComboBox1", 1);
        pesquisa(ed, "edPesquisa", QStringLiteral("NF-506"), "b_baixar");
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
    // Sorted by receipt key, the list shows the order of settlement as well as the titles found,
    // so a barcode that hit the wrong title shows up in its own place.
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ',' ORDER BY "
                                     "id_recebimento_titulo) FROM skorv_fin.recebimento_titulo")),
              QStringLiteral("503,512,513,506"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado WHERE id_credito_indefinido = 20")),
              QStringLiteral("4"));
}

// Every refusal is checked in three places: the grid stays empty, the message is the expected one,
// and neither a receipt nor a link is written. The last part then lets title 504 through and uses
// its receipt as the background for the refusal without parameters.
TEST_F(ExportacaoItens, EachRefusalWithItsMessageWritesNothing)
{
    const struct {
        const char* nome;
        const char* antes;
        const char* credito;
        const char* titulo;
        const char* mensagem;
    } casos[] = {
        {"a settled title", "", "GRANDE", "511", "Título receber inexistente nesta empresa!"},
        {"a title of a company the user may not work for", "", "GRANDE", "510",
         "Título receber inexistente nesta empresa!"},
        {"a title of an unauthorised invoice", "", "GRANDE", "509",
         "Atenção! Não é permitido incluir Títulos a Receber originados de Notas de Saída não autorizada!"},
        {"the limit of a new title", "", "DEP-40", "501",
         "ATENÇÃO: O Total líquido dos (Títulos, Cheques e Devoluções Créditos) ultrapassam o valor do crédito!"},
        {"another local company, answered No", "", "GRANDE", "504",
         "O Título não pertence a mesma empresa da conta seleciona.Deseja alterar a empresa local (2) para a mesma "
         "empresa da conta (1)?"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.nome);
        if (*c.antes)
            execOrDie(conn, QLatin1String(c.antes));
        naIdentificacao(QLatin1String(c.credito), [&](QWidget* ed) {
            pesquisa(ed, "edPesquisa", QLatin1String(c.titulo), "b_baixar");
            EXPECT_EQ(achar<QTableView>(ed, "DBGrid1")->model()->rowCount(), 0);
        });
        // value(0) yields an empty text when no message came up, so a missing refusal fails the
        // comparison instead of reading past the end of the list. Only the first message is
        // compared.
        EXPECT_EQ(caixas.textos().value(0), QString::fromUtf8(c.mensagem));
        EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.recebimento_titulo")), QStringLiteral("0"));
        EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado")), QStringLiteral("0"));
        caixas.limpa();
    }
    // The question about the local company was not accepted, so title 504 must still be in company
    // 2; the Yes further down turns this same value into 1.
    EXPECT_EQ(gravado(QStringLiteral("SELECT codigo_empresa_local FROM skorv_fin.titulo_receber "
                                     "WHERE sequencial_titulo_receber = 504")),
              QStringLiteral("2"));
    // An identification date before the credit's date.
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        digita(ed, "cxDateEdit1", QDate::currentDate().addDays(-1).toString(QStringLiteral("ddMMyyyy")));
        pesquisa(ed, "edPesquisa", QStringLiteral("501"), "b_baixar");
        // The refusal sends the focus back to the date, the field the user has to correct.
        EXPECT_EQ(ed->focusWidget(), achar(ed, "cxDateEdit1"));
        digita(ed, "cxDateEdit1", QDate::currentDate().toString(QStringLiteral("ddMMyyyy")));
    });
    EXPECT_EQ(caixas.textos().value(0),
              QStringLiteral("Data da Identificação não pode ser menor que a data de entrada do crédito!"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.recebimento_titulo")), QStringLiteral("0"));
    caixas.limpa();
    // Another local company answered Yes: the title moves to the account's company and is settled.
    caixas.responde(QStringLiteral("&Sim"));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) { pesquisa(ed, "edPesquisa", QStringLiteral("504"), "b_baixar"); });
    EXPECT_EQ(gravado(QStringLiteral("SELECT codigo_empresa_local FROM skorv_fin.titulo_receber "
                                     "WHERE sequencial_titulo_receber = 504")),
              QStringLiteral("1"));
    EXPECT_EQ(recebimentos(1020), QStringLiteral("504:300.00:0.00:0.00:0.00:0.00:300.00:::::1"));
    caixas.limpa();
    // With no parameters row there is nothing to compute additions and discounts from, so title
    // 501 is refused. The receipt of 504 from the step before must be the only one left on the
    // movement.
    execOrDie(conn, QStringLiteral("DELETE FROM skorv_fin.parametros"));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) { pesquisa(ed, "edPesquisa", QStringLiteral("501"), "b_baixar"); });
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Parâmetros Financeiros inexistente nesta empresa!")});
    EXPECT_EQ(recebimentos(1020), QStringLiteral("504:300.00:0.00:0.00:0.00:0.00:300.00:::::1"));
}

// Forces the link insert to fail on a duplicate key and checks that the settlement is undone as a
// whole: no receipt, no new link and no settlement date on the title.
TEST_F(ExportacaoItens, AFailureInsideTheQuickSettlementLeavesNoReceiptAndNoLink)
{
    // The next link key is taken: the link of the new receipt fails.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.credito_identificado VALUES (5001, 1, 999)"));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        pesquisa(ed, "edPesquisa", QStringLiteral("501"), "b_baixar");
        EXPECT_EQ(achar<QTableView>(ed, "DBGrid1")->model()->rowCount(), 0);
        clica(ed, "B_Sair");
    });
    // An assertion that stops the test, because first() below may not be called on an empty list.
    // The count of one also shows that leaving the window after the failure raises no second
    // message.
    ASSERT_EQ(caixas.textos().size(), 1);
    EXPECT_EQ(caixas.textos().first(), QStringLiteral("F_Erro: Registro já cadastrado!"));
    caixas.limpa();
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.recebimento_titulo")), QStringLiteral("0"));
    // The one link left is the row inserted above to occupy the key.
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_identificado")), QStringLiteral("1"));
    EXPECT_TRUE(gravado(QStringLiteral("SELECT data_baixa FROM skorv_fin.titulo_receber WHERE sequencial_titulo_receber = 501"))
                    .isEmpty());
}

// Title 506 uses up the credit exactly, which brings the pending amount to zero. The credit then
// has to carry today's date and customer 3, and the title a second collection instruction.
TEST_F(ExportacaoItens, TheRegisteredTitlePaysTheCreditInFull)
{
    naIdentificacao(QStringLiteral("REGISTRADO"), [&](QWidget* ed) {
        pesquisa(ed, "edPesquisa", QStringLiteral("506"), "b_baixar");
        EXPECT_EQ(texto(ed, "lValorPendente"), QStringLiteral("0,00"));
        salvaTela(ed, QStringLiteral("TF_Identificacao_Credito_Detalhe_Titulos"));
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
    EXPECT_EQ(gravado(QStringLiteral("SELECT concat_ws(':', to_char(data_identificacao, 'DD/MM/YYYY'), "
                                     "cliente_primeira_identificacao) FROM skorv_fin.credito_indefinido "
                                     "WHERE id_credito_indefinido = 21")),
              kHoje + QStringLiteral(":3"));
    // concat_ws drops nulls, so without coalesce an instruction not yet in a remittance would read
    // "2" and not "2:0". Instruction 1 is already in remittance 55; instruction 2 has none.
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(concat_ws(':', codigo_instrucao_cobranca, "
                                     "coalesce(sequencial_remessa, 0)), ' ' ORDER BY 1) FROM skorv_fin.instrucao_titulo "
                                     "WHERE sequencial_titulo_receber = 506")),
              QStringLiteral("1:55 2:0")) << "the withdrawal waits for the next remittance";
}

// Opens the editor three times on title 502: to settle it with typed amounts, to change an
// account, and to give up a change. The single question expected at the end covers all that
// follows the clearing of the gross amount's message, so the first two savings must finish without
// any box.
TEST_F(ExportacaoItens, TheTitleEditorInBothModes)
{
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        digita(ed, "edPesquisa", QStringLiteral("502"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Titulo"), [&](QWidget* e) {
            QTest::keyClick(e, Qt::Key_Insert);
            EXPECT_FALSE(achar(e, "B_Novo")->isVisible());
            EXPECT_FALSE(achar<QLineEdit>(e, "DBEdit1")->isReadOnly()) << "mode 0 opens the amounts";
            EXPECT_EQ(texto(e, "DBEdit11"), QStringLiteral("4.1.01"));
            EXPECT_FALSE(achar(e, "Label45")->isVisible()) << "the title's currency is the credit's";
            // A discount of 5.00 brings the net from 1030.00 to 1025.00 and fills in the account
            // of discount 1 by itself.
            digita(e, "DBEdit9", QStringLiteral("5"));
            EXPECT_EQ(texto(e, "DBEdit13"), QStringLiteral("3.1.03")) << "the default account of discount 1";
            EXPECT_EQ(texto(e, "DBEdit6"), QStringLiteral("1.025,00"));
            // From here the net is typed and the gross follows. The suggestion is the distance
            // between the net and the title's 1000.00: 1025.00 suggests an addition of 25.00, and
            // 990.00 a discount of 10.00.
            achar<QRadioButton>(e, "Radio_Liquido")->click();
            EXPECT_EQ(texto(e, "Label1"), QStringLiteral("Acréscimo Sugerido"));
            EXPECT_EQ(texto(e, "Label2"), QStringLiteral("25,00"));
            digita(e, "DBEdit6", QStringLiteral("990"));
            EXPECT_EQ(texto(e, "Label1"), QStringLiteral("Desconto Sugerido"));
            EXPECT_EQ(texto(e, "Label2"), QStringLiteral("10,00"));
            // The gross is worked back from the net: 1030.00 - 30.00 of additions + 5.00 of
            // discount = 1005.00. That is above the title's 1000.00, so saving is refused and the
            // editor stays open; a net of 1025.00 gives 1000.00 again and passes.
            digita(e, "DBEdit6", QStringLiteral("1030"));
            EXPECT_EQ(texto(e, "DBEdit1"), QStringLiteral("1.005,00"));
            clica(e, "B_Grava");
            EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Total de Valor Bruto maior que Valor do Título!")});
            caixas.limpa();
            digita(e, "DBEdit6", QStringLiteral("1025"));
            salvaTela(e, QStringLiteral("TF_Identificacao_Credito_Titulo"));
            clica(e, "B_Grava");
        });
        clica(ed, "b_baixardetalhe");
        // Accounts are typed as 3.1.03 and read back from the receipt as C3103.
        EXPECT_EQ(recebimentos(1020), QStringLiteral("502:1000.00:10.00:20.00:5.00:0.00:1025.00:C4101:C4102:C3103::1"));
        // A change reaches only the accounts, and links nothing more.
        quandoModal(QStringLiteral("F_Identificacao_Credito_Titulo"), [&](QWidget* e) {
            EXPECT_TRUE(achar<QLineEdit>(e, "DBEdit7")->isReadOnly());
            digita(e, "DBEdit13", QStringLiteral("3.1.04"));
            clica(e, "B_Grava");
        });
        clica(ed, "b_modifica");
        // Leaving without saving leaves the row as it was.
        quandoModal(QStringLiteral("F_Identificacao_Credito_Titulo"), [&](QWidget* e) {
            digita(e, "DBEdit13", QStringLiteral("3.1.03"));
            caixas.responde(QStringLiteral("&Não"));
            clica(e, "B_Sair");
        });
        clica(ed, "b_modifica");
    });
    EXPECT_EQ(caixas.textos(), QStringList{QStringLiteral("Dados alterados. Deseja gravar o registro?")});
    // C3104 proves both later openings: the saved change of account went in, and the return to
    // 3.1.03 answered with No did not. The amounts are those of the first saving.
    EXPECT_EQ(recebimentos(1020), QStringLiteral("502:1000.00:10.00:20.00:5.00:0.00:1025.00:C4101:C4102:C3104::1"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT cliente_primeira_identificacao FROM skorv_fin.credito_indefinido "
                                     "WHERE id_credito_indefinido = 20")),
              QStringLiteral("2")) << "the detailed path records the first customer too";
}

// An advance already has its customer, so the check applies from the first title on. Title 508 is
// tried by both buttons because each path has its own message; no handler is set for the editor,
// since the refusal comes before it opens.
TEST_F(ExportacaoItens, TitlesOfAnotherCustomerOnAnAdvance)
{
    // An advance of customer 1: a title of customer 3 whose cedente has no tie to 1.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET tipo = 'A', codigo_cliente = 1 "
                                   "WHERE id_credito_indefinido = 20"));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        pesquisa(ed, "edPesquisa", QStringLiteral("508"), "b_baixar");
        pesquisa(ed, "edPesquisa", QStringLiteral("508"), "b_baixardetalhe");
        pesquisa(ed, "edPesquisa", QStringLiteral("501"), "b_baixar");
        pesquisa(ed, "edPesquisa", QStringLiteral("502"), "b_baixar");
    });
    EXPECT_EQ(caixas.textos(),
              (QStringList{QStringLiteral("Atenção! Não é permitido informar títulos de clientes ou cedentes diferentes do "
                                          "cliente ou da mesma rede de cliente da Identificação de Crédito!"),
                           QStringLiteral("Atenção! Não é permitido informar títulos de clientes diferente do Cliente "
                                          "informado na Identificação de Crédito ou que não pertençam a mesma rede!")}));
    // Title 502 belongs to customer 2, as the editor's test shows, yet it passes on an advance of
    // customer 1 because both are in one network.
    EXPECT_EQ(gravado(QStringLiteral("SELECT string_agg(CAST(sequencial_titulo_receber AS text), ',' ORDER BY 1) "
                                     "FROM skorv_fin.recebimento_titulo")),
              QStringLiteral("501,502")) << "the customer's network passes";
}

// Without a customer on the credit, the first title settled sets the one the others are compared
// with. The same rule is checked on entry, on leaving and on saving, the last two with a text that
// asks for a correction before going on.
TEST_F(ExportacaoItens, TitlesOfAnotherNetworkOnAnUndefinedCredit)
{
    // The first title is of customer 1; a title of customer 3 is refused,
    // and titles put there meanwhile stop the leaving and the saving.
    naIdentificacao(QStringLiteral("SEMJUROS"), [&](QWidget* ed) {
        pesquisa(ed, "edPesquisa", QStringLiteral("507"), "b_baixar");
        pesquisa(ed, "edPesquisa", QStringLiteral("506"), "b_baixar");
    });
    EXPECT_EQ(caixas.textos(),
              QStringList{QStringLiteral("Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou "
                                         "Cedentes diferentes do Cliente ou Rede do Cliente da Identificação de Crédito! "
                                         "Por favor, verifique.")});
    caixas.limpa();
    // Plants a foreign title behind the window's back: a receipt for 503 on the credit's movement
    // 1022 and its link to credit 22. This bypasses the check made on entry, so only the checks of
    // leaving and saving can catch it.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, "
                                   "sequencial_titulo_receber, sequencial_movimento_bancario, data, valor_bruto, valor_liquido) "
                                   "VALUES (9001, 503, 1022, CURRENT_DATE - 3, 10, 10); INSERT INTO skorv_fin.credito_identificado "
                                   "VALUES (9001, 22, 9001); UPDATE skorv_fin.titulo_receber SET data_baixa = NULL "
                                   "WHERE sequencial_titulo_receber IN (503, 507)"));
    naIdentificacao(QStringLiteral("SEMJUROS"), [&](QWidget* ed) {
        clica(ed, "B_Sair");
        EXPECT_TRUE(ed->isVisible());
        clica(ed, "B_Grava");
        EXPECT_TRUE(ed->isVisible());
        // Answered only now, after both refusals, so that the Yes goes to the removal question.
        // Title 503 is expected in the first row, although its receipt was inserted after that of
        // 507.
        caixas.responde(QStringLiteral("&Sim"));
        linhaDaGrade(ed, "DBGrid1", 0, QStringLiteral("503"));
        clica(ed, "b_exclui");
    });
    const QString recusa = QStringLiteral(
        "Atenção! Operação não permitida! Os Títulos vinculados pertencem a Clientes ou Cedentes diferentes do Cliente "
        "ou Rede do Cliente da Identificação de Crédito! Por favor, efetue a correção para prosseguir!");
    // Exactly two refusals, one for leaving and one for saving. Once title 503 is removed, no
    // third one may appear.
    EXPECT_EQ(caixas.textos(), (QStringList{recusa, recusa, QStringLiteral("Deseja realmente excluir este registro?")}));
}

} // namespace

namespace {

// Reads the keys from the lookup's first column and sorts them, so the comparison does not depend
// on the grid's order. They are sorted as text, which equals numeric order here because all the
// keys have three digits. An empty grid gives an empty list.
QStringList chavesDaPesquisa(QWidget* pesquisa)
{
    QStringList chaves;
    auto* g = achar<QTableView>(pesquisa, "DBGrid1");
    for (int r = 0; r < g->model()->rowCount(); ++r)
        chaves << g->model()->index(r, 0).data().toString();
    chaves.sort();
    return chaves;
}

TEST_F(ExportacaoItens, TheTitleLookupListsOpenApprovedTitlesOfPermittedCompaniesAndOfTheCustomer)
{
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        quandoModal(QStringLiteral("F_PesquisaGlobal2"), [&](QWidget* p) {
            // The gaps match the refusals tested above: 509 comes from an unauthorised invoice,
            // 510 is of a company the user may not work for, and 511 is settled. Title 504 stays
            // in the list, since another local company only leads to a question.
            EXPECT_EQ(chavesDaPesquisa(p), QString::fromLatin1("501 502 503 504 505 506 507 508 512 513").split(u' '));
            linhaDaGrade(p, "DBGrid1", 0, QStringLiteral("503"));
            clica(p, "B_OK");
        });
        clica(ed, "b_titulos");
        // Choosing a title only fills in the search field; settling it remains a separate step.
        EXPECT_EQ(texto(ed, "edPesquisa"), QStringLiteral("503"));
    });
    // Turned into an advance of customer 1, the credit narrows the lookup from ten titles to four,
    // so titles the entry check would refuse, such as 508, are not offered.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.credito_indefinido SET tipo = 'A', codigo_cliente = 1 "
                                   "WHERE id_credito_indefinido = 22"));
    naIdentificacao(QStringLiteral("SEMJUROS"), [&](QWidget* ed) {
        quandoModal(QStringLiteral("F_PesquisaGlobal2"), [&](QWidget* p) {
            EXPECT_EQ(chavesDaPesquisa(p), QString::fromLatin1("501 502 504 507").split(u' '))
                << "the customer, its network and cedentes tied to it";
            clica(p, "B_Cancela");
        });
        clica(ed, "b_titulos");
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
}

// The editor shows the rate and the converted amount, and the receipt is written in the account's
// currency: 500.00 at a rate of 5.0000 stands for 100.00 dollars.
TEST_F(ExportacaoItens, ATitleInDollarsIsSettledInTheAccountsCurrency)
{
    execOrDie(conn, QStringLiteral("UPDATE skorv.config_skorv SET conta_moeda_internacional = 1"));
    naIdentificacao(QStringLiteral("GRANDE"), [&](QWidget* ed) {
        digita(ed, "edPesquisa", QStringLiteral("505"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Titulo"), [&](QWidget* e) {
            // Shown here because the title's currency differs from the credit's; the editor's test
            // expects the same label hidden.
            EXPECT_TRUE(achar(e, "Label45")->isVisible());
            EXPECT_EQ(texto(e, "DBText13"), QStringLiteral("5,0000"));
            EXPECT_EQ(texto(e, "DBEdit6"), QStringLiteral("500,00"));
            clica(e, "B_Grava");
        });
        clica(ed, "b_baixardetalhe");
    });
    EXPECT_EQ(recebimentos(1020), QStringLiteral("505:500.00:0.00:0.00:0.00:0.00:500.00:::::1"));
    // The receipt keeps the currency it was paid in and the rate, with six decimals where the
    // editor shows four.
    EXPECT_EQ(gravado(QStringLiteral("SELECT concat_ws(':', moeda_recebimento, valor_cotacao, tc_valor) "
                                     "FROM skorv_fin.recebimento_titulo")),
              QStringLiteral("1:5.000000:5.000000"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT concat_ws(':', chave, moeda) FROM skorv_fin.temp_moeda_liquidacao")),
              QStringLiteral("505:1"));
}

// Title 502 takes the whole 1030.00 of the credit and leaves nothing pending. Changing an account
// must not count that net a second time, or the limit would refuse a row that is already inside
// it.
TEST_F(ExportacaoItens, ChangingTheAccountsOfAFullyIdentifiedCreditPassesTheLimit)
{
    naIdentificacao(QStringLiteral("EXATO"), [&](QWidget* ed) {
        pesquisa(ed, "edPesquisa", QStringLiteral("502"), "b_baixar");
        EXPECT_EQ(texto(ed, "lValorPendente"), QStringLiteral("0,00"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Titulo"), [&](QWidget* e) {
            digita(e, "DBEdit11", QStringLiteral("4.1.02"));
            clica(e, "B_Grava");
        });
        clica(ed, "b_modifica");
    });
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
    // Only the account of addition 1 differs from the quick settlement, C4102 in place of C4101;
    // it now equals that of addition 2, and the amounts are untouched.
    EXPECT_EQ(recebimentos(1023), QStringLiteral("502:1000.00:10.00:20.00:0.00:0.00:1030.00:C4102:C4102:::1"));
    // The comparison gives t only when the date is set and is today's; a null date would yield
    // null and fail here.
    EXPECT_EQ(gravado(QStringLiteral("SELECT data_identificacao = CURRENT_DATE FROM skorv_fin.credito_indefinido "
                                     "WHERE id_credito_indefinido = 23")),
              QStringLiteral("t"));
}

} // namespace
