#include "tests/exchange/contratosfixture.h"

#include "platform/ui/gridview.h"

using namespace skorv;
using namespace skorv::ui;
using skorv::test::ContratosTest;
using skorv::test::execOrDie;

namespace {

QList<int> chaves(db::DataSet& d)
{
    QList<int> out;
    forEachRecord(&d, [&] { out << int(d.fieldByName(QStringLiteral("ID_CONTRATO_CAMBIO")).asInteger()); });
    std::sort(out.begin(), out.end());
    return out;
}

class Lista : public ContratosTest {};

TEST_F(Lista, PeriodCompanyAndKindOfDateChooseTheContracts)
{
    const struct {
        const char* caso;
        QDate inicio;
        QDate fim;
        int empresa;
        bool vencimento;
        QList<int> esperado;
    } casos[] = {
        // 5 has a currency missing from the index register, 6 a company the
        // user may not see, 7 a contract date in February.
        {"March, all companies", {2024, 3, 1}, {2024, 3, 31}, 0, false, {1, 2, 3, 4, 8, 9}},
        {"company 2", {2024, 3, 1}, {2024, 3, 31}, 2, false, {4}},
        {"both ends inclusive", {2024, 3, 10}, {2024, 3, 12}, 1, false, {2, 3}},
        // Contracts without a due date never appear by due date.
        {"due dates in March", {2024, 3, 1}, {2024, 3, 31}, 0, true, {3, 7}},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caso);
        abreLista(c.inicio, c.fim, c.empresa, c.vencimento);
        EXPECT_EQ(chaves(contratos()), c.esperado);
    }
}

TEST_F(Lista, BalancesOfEachContract)
{
    // Contract 10 has one link received twice; 11 adds an open link to one
    // received twice.
    execOrDie(conn, QStringLiteral(
        "INSERT INTO skorv_fin.contrato_cambio (id_contrato_cambio, codigo_empresa, numero_contrato, codigo_banco,"
        "    moeda, operacao, data_contrato, valor_total, valor_cambio, valor_desagio) VALUES"
        "  (10, 1, '00011024', 1, 2, 'C', '2024-03-21', 1000, 5, 0),"
        "  (11, 1, '00011124', 1, 2, 'C', '2024-03-22', 10000, 5, 0);"
        "INSERT INTO skorv_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio,"
        "    id_invoice, codigo_empresa, data_movimento, valor) VALUES"
        "  (7, 10, 3, 1, '2024-03-21', 100), (8, 11, 3, 1, '2024-03-22', 4000), (9, 11, 2, 1, '2024-03-22', 1000);"
        "INSERT INTO skorv_fin.recebimento_fatura (id_recebimento_fatura, id_movimento_contrato_cambio,"
        "    sequencial_titulo_receber, data, valor) VALUES"
        "  (2, 7, 1, '2024-04-01', 60), (3, 7, 1, '2024-04-10', 40),"
        "  (4, 8, 1, '2024-04-01', 3000), (5, 8, 1, '2024-04-10', 1000);"));
    abreLista();
    const struct {
        int contrato;
        const char* operacao;
        const char* descricao;
        double aplicado, despesa, saldo, vinculado, liquidado, saldoVincular, saldoLiquidar, conversao, liquidoCC;
    } casos[] = {
        // Expenses 1 000 + 300 at rate 5; links of 60 000 (with a receipt) and 30 000.
        {1, "C", "ACC", 90000, 260, 9740, 90000, 60000, 10000, 30000, 500000, 499500},
        // No links: all of the value is still to be linked, nothing to settle.
        {2, "P", "Pronto", 0, 0, 50000, 0, 0, 50000, 0, 50000, 50000},
        // Stored as "F"; links beyond the value never make a negative balance.
        {3, "P", "Pronto", 23000, 0, -3000, 23000, 0, 0, 23000, 102000, 102000},
        // A rate of 0 divides nothing: the expense counts as it is.
        {4, "E", "ACE", 0, 100, 9900, 0, 0, 10000, 0, 0, 0},
        // A link counts once in the linked value whatever its receipts; the
        // settled value counts each receipt, and a link received at all
        // leaves nothing to settle.
        {10, "C", "ACC", 100, 0, 900, 100, 200, 900, 0, 5000, 5000},
        // The open link is all there is to settle.
        {11, "C", "ACC", 5000, 0, 5000, 5000, 8000, 5000, 1000, 50000, 50000},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.contrato);
        ASSERT_TRUE(vaiPara(c.contrato));
        EXPECT_EQ(campo("OPERACAO"), QLatin1String(c.operacao));
        EXPECT_EQ(campo("DESCRICAO_OPERACAO"), QLatin1String(c.descricao));
        auto valor = [&](const char* f) { return contratos().fieldByName(QString::fromLatin1(f)).asFloat(); };
        EXPECT_DOUBLE_EQ(valor("VALOR_APLICADO"), c.aplicado);
        EXPECT_DOUBLE_EQ(valor("VALOR_DESPESA"), c.despesa);
        EXPECT_DOUBLE_EQ(valor("SALDO"), c.saldo);
        EXPECT_DOUBLE_EQ(valor("VALOR_VINCULADO"), c.vinculado);
        EXPECT_DOUBLE_EQ(valor("VALOR_LIQUIDACAO"), c.liquidado);
        EXPECT_DOUBLE_EQ(valor("SALDO_VINCULAR"), c.saldoVincular);
        EXPECT_DOUBLE_EQ(valor("SALDO_LIQUIDAR"), c.saldoLiquidar);
        EXPECT_DOUBLE_EQ(valor("VALOR_TOTAL_CONVERSAO"), c.conversao);
        EXPECT_DOUBLE_EQ(valor("VALOR_LIQUIDO_CONTRATO_CC"), c.liquidoCC);
    }
    ASSERT_TRUE(vaiPara(1));
    EXPECT_EQ(contratos().fieldByName(QStringLiteral("VALOR_TOTAL")).displayText(), QStringLiteral("100.000,00"));
    EXPECT_EQ(contratos().fieldByName(QStringLiteral("VALOR_CAMBIO")).displayText(), QStringLiteral("5,0000"));
    EXPECT_EQ(campo("BANCO"), QStringLiteral("Banco do Brasil S.A."));
    EXPECT_EQ(campo("INDICE"), QStringLiteral("Dólar Americano"));
    EXPECT_EQ(campo("CONTA_CORRENTE"), QStringLiteral("1002"));
    EXPECT_EQ(campo("CIFRA_CC"), QStringLiteral("US$"));
    EXPECT_EQ(campo("PRODUTO_FINANCEIRO"), QStringLiteral("ACC BB"));
    EXPECT_EQ(campo("DESC_HISTORICO"), QStringLiteral("Liberação de Câmbio"));
}

TEST_F(Lista, TheFirstListedCompanyGivesTheContractNumberItsMask)
{
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 1);
    EXPECT_EQ(contratos().fieldByName(QStringLiteral("NUMERO_CONTRATO")).editMask(), QStringLiteral("999999/99;0"));
    // A company without export parameters leaves the number without a mask.
    abreLista(QDate(2024, 3, 1), QDate(2024, 3, 31), 2);
    EXPECT_EQ(contratos().fieldByName(QStringLiteral("NUMERO_CONTRATO")).editMask(), QString());
}

TEST_F(Lista, NewOnAllCompaniesIsRefusedBeforeTheEditorOpens)
{
    abreLista();
    const int linhas = contratos().recordCount();
    lista->B_Novo->click();
    EXPECT_EQ(mensagens(), QStringList{QStringLiteral(
                               "A Empresa precisa ser informada! Por favor escolha uma empresa diferente de (00) "
                               "Todas.")});
    EXPECT_FALSE(editor().isVisible());
    EXPECT_EQ(contratos().state(), db::DataSet::State::Browse);
    EXPECT_EQ(contratos().recordCount(), linhas);
    EXPECT_FALSE(contratos().updatesPending());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(u'\n').toStdString();
}

} // namespace
