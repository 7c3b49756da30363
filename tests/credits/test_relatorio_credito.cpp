/*
 * Checks the credit report by generating its page model and comparing the drawn texts and named
 * items, once in the synthetic form and once in the analytic one. The fixture adds receipts, a
 * cheque movement and their links to the base data, then shows the register modally, because a
 * report is built on the register it is given. The report tests do their work in a callback that
 * runs while the register is open and searched. The last test only asks the print dialog which
 * report its radio buttons select.
 */
#include "credits/RelatorioIdentificacaoCredito.h"
#include "credits/U_Identificacao_Credito.h"
#include "credits/U_Rel_Identificacao_credito.h"
#include "platform/db/query.h"
#include "platform/ui/editors.h"
#include "platform/report/output.h"
#include "platform/report/pagemodel.h"
#include "tests/credits/creditofixture.h"
#include "tests/support/modais.h"

#include <QFileInfo>
#include <QImage>

using namespace skorv;
using skorv::test::execOrDie;

namespace {

// Receipts of two titles on the identified credit, a cheque movement on the
// pending one (which also has a return), nothing on the reversed ones.
const char* const kItens = R"(
INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (101, 'DM', 'Duplicata')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, codigo_cliente, sequencial_especie_titulo)
VALUES (9001, 'NF 1201/1', 1, 101), (9002, 'NF 1202/1', 1, 101) ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
  valor_bruto, acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido, usuario, data_criacao) VALUES
  (501, 9001, 1002, 120, 0, 0, 0, 0, 120, 'FINANCEIRO', CURRENT_DATE),
  (502, 9002, 1002, 75, 5, 1.5, 0, 1.5, 80, 'TESOURARIA', CURRENT_DATE);
INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo)
VALUES (1, 2, 501), (2, 2, 502);
INSERT INTO skorv_fin.cheque_pre (sequencial_cheque_pre, numero_cheque, codigo_cliente, sequencial_especie_titulo, valor)
VALUES (701, 850012, 1, 101, 30) ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, valor_bruto, acrescimo1,
  acrescimo2, desconto1, desconto2, valor_liquido, usuario, data_criacao)
VALUES (1001, 701, 30, 0, 0, 0, 0, 30, 'FINANCEIRO', CURRENT_DATE);
)";

class Relatorios : public skorv::test::CreditoTest {
protected:
    void SetUp() override
    {
        // The base SetUp has to come first: kItens refers to credit 2 and to movements 1001 and
        // 1002 without inserting them.
        CreditoTest::SetUp();
        execOrDie(conn, QString::fromUtf8(kItens));
        execOrDie(conn, QStringLiteral("SELECT skorv.pkg_skorv_set_empresa(1)"));
        rede = skorv::test::redeDeProtecao();
        registro = ui::Form::create<TF_Identificacao_Credito>();
    }
    void TearDown() override
    {
        // The fixture owns this raw pointer, so the form is deleted here, before the base fixture
        // is torn down. It starts as null, so a SetUp that stops early leaves nothing to delete.
        delete registro;
        rede.reset();
        CreditoTest::TearDown();
    }
    /// Runs `acao` with the register open on every credit of today.
    void comRegistro(const std::function<void()>& acao)
    {
        // The callback is registered before ShowModal, which blocks until the form closes. An
        // ASSERT that fails inside `acao` returns from that lambda only, so Close still runs and
        // the modal loop ends.
        skorv::test::quandoModal(QStringLiteral("F_Identificacao_Credito"), [&](QWidget*) {
            for (ui::CheckBox* c : {registro->CheckBox2, registro->CheckBox3})
                c->setChecked(true);
            // The boxes are ticked before the search runs, since the tests expect all four credits
            // in the list, the two reversed ones included.
            registro->b_executaClick(nullptr);
            acao();
            registro->Close();
        });
        registro->ShowModal();
    }
    /// Texts of every page, each line of a page in drawing order.
    static QStringList textos(const report::PageModel& paginas)
    {
        // Pages are joined into one list, so positions found in it can be compared across pages.
        // Searches in it match whole texts: looking for PEND does not stop at ESTPEND.
        QStringList t;
        for (int p = 0; p < paginas.pageCount(); ++p)
            t << paginas.page(p).texts();
        return t;
    }

    TF_Identificacao_Credito* registro = nullptr;
    std::unique_ptr<QTimer> rede;
};

TEST_F(Relatorios, SyntheticListsTheRowsOfTheListWithTheirTotals)
{
    comRegistro([&] {
        RelatorioIdentificacaoCredito relatorio(*registro, false);
        const report::PageModel paginas = relatorio.Gera();
        ASSERT_EQ(paginas.pageCount(), 1);
        const QStringList t = textos(paginas);
        EXPECT_TRUE(t.contains(QStringLiteral("Identificação de Créditos - Sintético")));
        const int empresa = int(t.indexOf(QStringLiteral("Empresa:")));
        ASSERT_GE(empresa, 0);
        // Five pairs of label and value, in drawing order. The test chooses no account, hence the
        // placeholders for account, bank and agency. The period is read from the editors
        // themselves, so the expectation holds on any day.
        EXPECT_EQ(t.mid(empresa, 10),
                  (QStringList{QStringLiteral("Empresa:"), QStringLiteral("Orvalis Alimentos Ltda"), QStringLiteral("Conta:"),
                               QStringLiteral(" - < Todas >"), QStringLiteral("Banco:"), QStringLiteral("- - -"),
                               QStringLiteral("Agência:"), QStringLiteral("- - -"), QStringLiteral("Periodo:"),
                               registro->cxDateEdit1->text() + QStringLiteral(" à ") + registro->cxDateEdit2->text()}));
        EXPECT_TRUE(t.contains(QStringLiteral("Usuário: FINANCEIRO")));
        for (const char* documento : {"PEND", "IDENT", "ESTPEND", "ESTIDENT"})
            EXPECT_TRUE(t.contains(QLatin1String(documento))) << documento;
        // Values 100 + 200 + 300 + 400; pending 100 - 30 - 40, 200 - 200, 300, 400.
        const QList<report::DrawnItem> valor = paginas.page(0).named(QStringLiteral("ppTotal_VALOR"));
        // Exactly one total is expected for the whole list; the check also makes index 0 valid for
        // the next line.
        ASSERT_EQ(valor.size(), 1);
        EXPECT_EQ(valor[0].text, QStringLiteral("1.000,00"));
        EXPECT_EQ(paginas.page(0).named(QStringLiteral("ppTotal_VL_PENDENTE"))[0].text, QStringLiteral("730,00"));
        // The detail blocks belong to the analytic form, so their heading must be absent here even
        // though the IDENT credit has titles.
        EXPECT_FALSE(t.contains(QStringLiteral("Títulos")));
    });
}

TEST_F(Relatorios, AnalyticPrintsTheBlocksOfEachCreditOnlyWhereThereAreRows)
{
    comRegistro([&] {
        RelatorioIdentificacaoCredito relatorio(*registro, true);
        const report::PageModel paginas = relatorio.Gera();
        ASSERT_GE(paginas.pageCount(), 1);
        const QStringList t = textos(paginas);
        EXPECT_TRUE(t.contains(QStringLiteral("Identificação de Créditos - Analítico")));
        // Each credit heads its group with the column heads.
        EXPECT_EQ(t.count(QStringLiteral("Histórico")), 4 + 1) << "four groups, and the returns block";
        // One heading of each kind: only IDENT has titles, and only PEND has a cheque movement and
        // a return. A block printed without rows would raise these counts.
        EXPECT_EQ(t.count(QStringLiteral("Títulos")), 1);
        EXPECT_EQ(t.count(QStringLiteral("Cheques")), 1);
        EXPECT_EQ(t.count(QStringLiteral("Devoluções Créditos")), 1);
        // Blocks follow their credit: titles under IDENT, cheques and returns under PEND.
        const int pend = int(t.indexOf(QStringLiteral("PEND")));
        const int ident = int(t.indexOf(QStringLiteral("IDENT")));
        EXPECT_GT(t.indexOf(QStringLiteral("Títulos")), ident);
        EXPECT_GT(t.indexOf(QStringLiteral("Cheques")), pend);
        // Together with the line above this places the cheque block between PEND and IDENT, that
        // is, inside the group of PEND.
        EXPECT_LT(t.indexOf(QStringLiteral("Cheques")), ident);
        EXPECT_TRUE(t.contains(QStringLiteral("NF 1202/1")));
        EXPECT_TRUE(t.contains(QStringLiteral("TESOURARIA - ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy"))));
        const report::Page& pagina = paginas.page(0);
        // Gross values of both receipts: 120 + 75 = 195.
        EXPECT_EQ(pagina.named(QStringLiteral("Títulos_Total_VALOR_BRUTO"))[0].text, QStringLiteral("195,00"));
        // Two columns are added into one figure: 0 + 0 for receipt 501 and 5 + 1.5 for receipt
        // 502.
        EXPECT_EQ(pagina.named(QStringLiteral("Títulos_Total_ACRESCIMOS"))[0].text, QStringLiteral("6,50"));
        EXPECT_EQ(pagina.named(QStringLiteral("Títulos_Total_DESCONTOS"))[0].text, QStringLiteral("1,50"));
        // 195 + 6.50 - 1.50 = 200, which is also the sum of the net values, 120 + 80. It equals
        // the whole value of the credit, so IDENT has nothing pending.
        EXPECT_EQ(pagina.named(QStringLiteral("Títulos_Total_VALOR_LIQUIDO"))[0].text, QStringLiteral("200,00"));
        EXPECT_EQ(pagina.named(QStringLiteral("Cheques_Total_VALOR_LIQUIDO"))[0].text, QStringLiteral("30,00"));
        // The same 40 that the pending total of the synthetic report subtracts: 100 - 30 - 40 =
        // 30.
        EXPECT_EQ(pagina.named(QStringLiteral("Devoluções Créditos_Total_VALOR"))[0].text, QStringLiteral("40,00"));

        // To PDF and to a picture of the first page.
        const QString pasta = QStringLiteral(SKORV_BINARY_DIR "/telas");
        const QString pdf = pasta + QStringLiteral("/Identificacao_Credito_Analitico.pdf");
        relatorio.SalvaPdf(pdf);
        // The lower bound only shows that a document was written; its contents are checked through
        // the page model above.
        EXPECT_GT(QFileInfo(pdf).size(), 1000);
        const QImage imagem = report::renderPage(paginas, 0, 100);
        EXPECT_TRUE(imagem.save(pasta + QStringLiteral("/Identificacao_Credito_Analitico.png")));
        // A second report on the same register, built while it is still open and holding its rows.
        RelatorioIdentificacaoCredito sintetico(*registro, false);
        sintetico.SalvaPdf(pasta + QStringLiteral("/Identificacao_Credito_Sintetico.pdf"));
        EXPECT_TRUE(report::renderPage(sintetico.Gera(), 0, 100).save(pasta + QStringLiteral("/Identificacao_Credito_Sintetico.png")));
    });
}

TEST_F(Relatorios, PrintDialogChoosesTheReport)
{
    // The dialog is created on the register but held by this pointer, so it is destroyed at the
    // end of the test body, before TearDown deletes the register.
    std::unique_ptr<TF_Rel_Identificacao_credito> dialogo(ui::Form::create<TF_Rel_Identificacao_credito>(registro));
    EXPECT_TRUE(dialogo->RbSintetico->isChecked());
    EXPECT_EQ(dialogo->windowTitle(), QStringLiteral("Relatório Identificação de Crédito"));
    EXPECT_EQ(dialogo->Relatorio()->objectName(), QStringLiteral("ppRelatorioSintetico"));
    dialogo->RbAnalitico->setChecked(true);
    EXPECT_EQ(dialogo->Relatorio()->objectName(), QStringLiteral("ppRelatorioAnalitico"));
}

} // namespace
