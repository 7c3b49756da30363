// The settlement of one title by several credits as the register opens it
// through the real export: the worked example, with the title's additions
// typed in its editor and the credits attached from the available grid.
#include "tests/credits/exportacaoitens.h"

#include <QItemSelectionModel>

using namespace skorv::test;

namespace {

// Adds to the grid's selection the rows whose second column shows one of the keys; rows selected
// earlier stay so, because the flag is Select and not ClearAndSelect. A key the grid lacks is
// passed over without a failure, so the caller has to check the outcome, as the credit total does
// below.
void seleciona(QWidget* tela, const char* grade, const QStringList& chaves)
{
    auto* g = achar<QTableView>(tela, grade);
    for (int r = 0; r < g->model()->rowCount(); ++r)
        if (chaves.contains(g->model()->index(r, 1).data().toString()))
            g->selectionModel()->select(g->model()->index(r, 1),
                                        QItemSelectionModel::Select | QItemSelectionModel::Rows);
}

// Title 507 nets 191.00; 10.00 of additions less 1.00 of discount make 200.00, which credits 10,
// 11 and 12 cover with 40.00 + 60.00 + 100.00. Each modal's handler is set before the click that
// opens it, the inner one from within the outer one.
TEST_F(ExportacaoItens, TheWorkedExampleFromTheRegister)
{
    digita(registro, "Edit2", QStringLiteral("55001"));
    executa();
    quandoModal(QStringLiteral("F_Identificacao_Credito_Por_Titulo"), [&](QWidget* s) {
        EXPECT_EQ(texto(s, "lblNomeConta"), QStringLiteral("BB Movimento")) << "the register's account";
        digita(s, "edPesquisa", QStringLiteral("507"));
        EXPECT_EQ(texto(s, "lblValorLiquido"), QStringLiteral("191,00"));
        quandoModal(QStringLiteral("F_Identificacao_Credito_Por_Titulo_Detalhe"), [&](QWidget* e) {
            digita(e, "Edit3", QStringLiteral("10"));
            digita(e, "Edit7", QStringLiteral("1"));
            EXPECT_EQ(texto(e, "Edit2"), QStringLiteral("200,00"));
            salvaTela(e, QStringLiteral("TF_Identificacao_Credito_Por_Titulo_Detalhe"));
            clica(e, "B_Grava");
        });
        clica(s, "b_baixardetalhe");
        EXPECT_EQ(texto(s, "lblValorLiquido"), QStringLiteral("200,00"));
        seleciona(s, "DBGrid1", {QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")});
        clica(s, "btnAdiciona");
        EXPECT_EQ(texto(s, "lblTotalCreditos"), QStringLiteral("200,00"));
        salvaTela(s, QStringLiteral("TF_Identificacao_Credito_Por_Titulo"));
        clica(s, "SpeedButton3");
        clica(s, "B_Sair");
    });
    clica(registro, "btnPorTitulo");
    EXPECT_TRUE(caixas.textos().isEmpty()) << caixas.textos().join(u'|').toStdString();
    // Each group reads movement, net, gross, addition, discount and credit. The 10.00 splits into
    // 3.33 + 3.33 + 3.34 and the 1.00 into 0.33 + 0.33 + 0.34, the last share taking the odd cent.
    // Gross is net less addition plus discount: 40.00 - 3.33 + 0.33 = 37.00, and 37.00 + 57.00 +
    // 97.00 give back 191.00.
    EXPECT_EQ(gravado(QStringLiteral(
                  "SELECT string_agg(concat_ws(':', r.sequencial_movimento_bancario, r.valor_liquido, r.valor_bruto, "
                  "r.acrescimo1, r.desconto1, ci.id_credito_indefinido), ' ' ORDER BY 1) "
                  "FROM skorv_fin.recebimento_titulo r JOIN skorv_fin.credito_identificado ci "
                  "ON ci.id_recebimento_titulo = r.id_recebimento_titulo WHERE r.sequencial_titulo_receber = 507")),
              QStringLiteral("1011:40.00:37.00:3.33:0.33:10 1012:60.00:57.00:3.33:0.33:11 1013:100.00:97.00:3.34:0.34:12"));
    EXPECT_EQ(gravado(QStringLiteral("SELECT count(*) FROM skorv_fin.credito_indefinido WHERE id_credito_indefinido "
                                     "IN (10, 11, 12) AND data_identificacao = CURRENT_DATE")),
              QStringLiteral("3"));
    EXPECT_EQ(coluna(4).filter(QStringLiteral("DEP-")).size(), 0) << "the register's list was read again";
}

} // namespace
