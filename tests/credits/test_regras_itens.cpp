// Rules of the items of a credit identification without screens: the
// spread of a title's additions and discounts over several credits, the
// additions and discounts a title is settled with, the receivable
// parameters, and the customer coherence of the titles of a credit.
#include "credits/AjusteTitulo.h"
#include "credits/CoerenciaClientes.h"
#include "credits/ParametrosReceber.h"
#include "credits/RateioLiquidacao.h"
#include "frame/U_SKORV.h"
#include "platform/core/money.h"
#include "platform/db/memdataset.h"
#include "tests/credits/itensfixture.h"

using namespace skorv;
using skorv::test::execOrDie;

namespace {

// Writes a share as the equation it must satisfy, net = gross + additions - discounts, with two
// decimals. Fixing the decimals makes the comparison one of cents and not of raw doubles.
QString texto(const ParcelaCredito& p)
{
    auto f = [](double v) { return QString::number(v, 'f', 2); };
    return QStringLiteral("%1=%2+%3+%4-%5-%6")
        .arg(f(p.liquido), f(p.bruto), f(p.acrescimo1), f(p.acrescimo2), f(p.desconto1), f(p.desconto2));
}

// One spread: the amounts used in the order of the credits, and the totals of the two additions
// and two discounts to divide among them. Each expected text has the form produced by texto().
struct CasoRateio {
    const char* nome;
    QList<double> usados;
    double a1, a2, d1, d2;
    QStringList esperado; // empty: refused
};

TEST(RateioLiquidacao, SpreadsAndCarriesSoThatTheReceiptsAddUpToTheItem)
{
    // The shares are even, rounded to cents, and the last credit takes what is left: 1000.01 over
    // two gives 500.01 and 500.00. What a credit cannot bear moves on: with 30 over 2, 50 and 60
    // the share is 10, the first bears 2, and the remaining 28 gives 14 to each of the others.
    const CasoRateio casos[] = {
        {"worked example: 40, 60, 100 with addition 10 and discount 1", {40, 60, 100}, 10, 0, 1, 0,
         {"40.00=37.00+3.33+0.00-0.33-0.00", "60.00=57.00+3.33+0.00-0.33-0.00", "100.00=97.00+3.34+0.00-0.34-0.00"}},
        {"one credit takes everything", {200}, 10, 2.5, 1, 0.75, {"200.00=189.25+10.00+2.50-1.00-0.75"}},
        {"thousands round like small amounts", {1500, 2500.5}, 1000.01, 0, 2000.03, 0,
         {"1500.00=2000.01+500.01+0.00-1000.02-0.00", "2500.50=3000.51+500.00+0.00-1000.01-0.00"}},
        {"no additions nor discounts", {10, 20}, 0, 0, 0, 0, {"10.00=10.00+0.00+0.00-0.00-0.00",
                                                            "20.00=20.00+0.00+0.00-0.00-0.00"}},
        {"the first credit cannot bear addition 1: it keeps its amount, the rest goes on evenly", {2, 50, 60}, 30, 0,
         0, 0,
         {"2.00=0.00+2.00+0.00-0.00-0.00", "50.00=36.00+14.00+0.00-0.00-0.00", "60.00=46.00+14.00+0.00-0.00-0.00"}},
        {"with a discount the capped credit's gross is its discount", {2, 50}, 10, 0, 1, 0,
         {"2.00=0.50+2.00+0.00-0.50-0.00", "50.00=42.50+8.00+0.00-0.50-0.00"}},
        {"two additions: half of the amount each, both excesses carried", {4, 100, 100}, 30, 15, 0, 0,
         {"4.00=0.00+2.00+2.00-0.00-0.00", "100.00=79.50+14.00+6.50-0.00-0.00",
          "100.00=79.50+14.00+6.50-0.00-0.00"}},
        {"two additions, one below its half: it keeps itself, the other the rest", {10, 100}, 60, 2, 0, 0,
         {"10.00=0.00+9.00+1.00-0.00-0.00", "100.00=48.00+51.00+1.00-0.00-0.00"}},
        {"an excess carried onto a credit that overflows again goes on", {1, 1, 100}, 30, 0, 0, 0,
         {"1.00=0.00+1.00+0.00-0.00-0.00", "1.00=0.00+1.00+0.00-0.00-0.00", "100.00=72.00+28.00+0.00-0.00-0.00"}},
        {"the last credit cannot bear its additions: refused", {50, 5}, 20, 0, 0, 0, {}},
        {"a single credit below its additions: refused", {5}, 6, 0, 0, 0, {}},
    };
    for (const CasoRateio& c : casos) {
        SCOPED_TRACE(c.nome);
        // With two additions each may take up to half of the credit. For 4, 100 and 100 with 30
        // and 15 the first shares are 10 and 5, cut to 2 and 2; the remaining 28 and 13 give 14
        // and 6.50 each. An addition below its half leaves the rest to the other: a credit of 10
        // with shares of 30 and 1 bears 9 and 1.
        const auto parcelas = RateiaLiquidacao(c.usados, c.a1, c.a2, c.d1, c.d2);
        // A refusal is an empty optional, not a list of partial shares, so there is nothing
        // further to add up.
        if (c.esperado.isEmpty()) {
            EXPECT_FALSE(parcelas.has_value());
            continue;
        }
        ASSERT_TRUE(parcelas.has_value());
        QStringList obtido;
        // The sums are kept in whole cents, so that adding many doubles cannot hide or invent a
        // difference of one cent.
        qint64 somas[4] = {0, 0, 0, 0};
        for (const ParcelaCredito& p : *parcelas) {
            obtido << texto(p);
            somas[0] += money::toCents(p.acrescimo1);
            somas[1] += money::toCents(p.acrescimo2);
            somas[2] += money::toCents(p.desconto1);
            somas[3] += money::toCents(p.desconto2);
            // Each receipt must balance by itself, which the totals after the loop would not show:
            // two opposite errors could cancel out there.
            EXPECT_EQ(money::toCents(p.bruto + p.acrescimo1 + p.acrescimo2 - p.desconto1 - p.desconto2),
                      money::toCents(p.liquido));
            // The additions may use up a credit entirely but must not push its gross below zero; a
            // gross of exactly 0 is allowed.
            EXPECT_GE(p.bruto, 0);
        }
        EXPECT_EQ(obtido, c.esperado);
        // Nothing may be lost or gained in rounding or carrying: the shares of each addition and
        // discount add up to the title's own figure.
        EXPECT_EQ(somas[0], money::toCents(c.a1));
        EXPECT_EQ(somas[1], money::toCents(c.a2));
        EXPECT_EQ(somas[2], money::toCents(c.d1));
        EXPECT_EQ(somas[3], money::toCents(c.d2));
    }
}

// The title's figures are given by position: open value, fine, interest, updated value, discount
// percentage, last day of the discount, rebate, and a last number above zero when the title is
// late.
struct CasoAjuste {
    const char* nome;
    FigurasTitulo titulo;
    QStringList esperado; // a1, a2, d1, d2, liquido
};

TEST(AjusteTitulo, AdditionsDiscountsAndTheUpdatedValue)
{
    // Interest in addition 1, the fine in addition 2, the punctuality
    // discount in discount 1, the rebate in discount 2.
    ParametrosReceber p;
    // Only these four switches are turned on, so each kind of figure has a single place to go and
    // a misplaced one shows up in the expected texts.
    p.mora1 = p.multa2 = p.descontoAte1 = p.abatimento2 = true;
    // A fixed day keeps the cases around the discount's last date independent of when the test
    // runs.
    const QDate hoje(2026, 5, 10);
    // The discount is a percentage of the open value, 5% of 1000 = 50, and still holds on its last
    // day. The updated value has the final word: 1045.50 against 1000 + 20 + 10 leaves 15.50, so
    // addition 1 becomes 10 + 15.50 = 25.50. With 1012 the figures are 18 too high, and discount 1
    // takes the 18.
    const CasoAjuste casos[] = {
        {"on time", {1000, 0, 0, 1000, 0, {}, 0, 0}, {"0.00", "0.00", "0.00", "0.00", "1000.00"}},
        {"late: interest and fine where the parameters put them", {1000, 20, 10, 1030, 0, {}, 0, 10},
         {"10.00", "20.00", "0.00", "0.00", "1030.00"}},
        {"not late: no fine and interest even with the switches on", {1000, 20, 10, 1000, 0, {}, 0, 0},
         {"0.00", "0.00", "0.00", "0.00", "1000.00"}},
        {"discount up to a later date, and a rebate", {1000, 0, 0, 920, 5, hoje.addDays(5), 30, 0},
         {"0.00", "0.00", "50.00", "30.00", "920.00"}},
        {"discount date on the credit's date still counts", {1000, 0, 0, 950, 5, hoje, 0, 0},
         {"0.00", "0.00", "50.00", "0.00", "950.00"}},
        {"discount date passed: the rebate alone", {1000, 0, 0, 970, 5, hoje.addDays(-1), 30, 0},
         {"0.00", "0.00", "0.00", "30.00", "970.00"}},
        {"updated value above the parameters' figure: the difference is an extra addition 1",
         {1000, 20, 10, 1045.5, 0, {}, 0, 3}, {"25.50", "20.00", "0.00", "0.00", "1045.50"}},
        {"updated value below the parameters' figure: the difference is an extra discount 1",
         {1000, 20, 10, 1012, 0, {}, 0, 3}, {"10.00", "20.00", "18.00", "0.00", "1012.00"}},
    };
    for (const CasoAjuste& c : casos) {
        SCOPED_TRACE(c.nome);
        const AjusteTitulo a = AjusteTitulo::Calcula(c.titulo, p, hoje);
        auto f = [](double v) { return QString::number(v, 'f', 2); };
        EXPECT_EQ(QStringList({f(a.acrescimo1), f(a.acrescimo2), f(a.desconto1), f(a.desconto2), f(a.liquido)}),
                  c.esperado);
        // Whatever the split, the open value with its additions and discounts must come to the
        // net, since the settlement is later checked against that net.
        EXPECT_EQ(money::toCents(c.titulo.valorAberto + a.acrescimo1 + a.acrescimo2 - a.desconto1 - a.desconto2),
                  money::toCents(a.liquido));
    }
}

using RegrasItens = skorv::test::ItensTest;

TEST_F(RegrasItens, ParametersOfACompanyAndOfOneWithout)
{
    const ParametrosReceber p = ParametrosReceber::Le(1, QStringLiteral("/*PRG # 6362*/"));
    ASSERT_TRUE(p.existe);
    // The four positions are addition 1, addition 2, discount 1 and discount 2. contas holds the
    // account as displayed and codigos its internal code, as the pair 4.1.02 and C4102 shows.
    EXPECT_EQ(QStringList(p.contas.begin(), p.contas.end()),
              QStringList({"4.1.01", "4.1.02", "3.1.03", "3.1.04"}));
    EXPECT_EQ(p.codigos[1].toString(), QStringLiteral("C4102"));
    EXPECT_TRUE(p.mora1 && p.multa2 && p.descontoAte1 && p.abatimento2);
    // The opposite switches are checked too, since reading a column into the wrong place could
    // leave the four above true.
    EXPECT_FALSE(p.multa1 || p.mora2 || p.descontoAte2 || p.abatimento1);
    EXPECT_TRUE(p.permiteConta[3] && p.permiteValor[0]);
    // A null account must come back as an empty text and a stored 0 as false, without making the
    // company's parameters count as absent.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.parametros SET rec_desconto2 = NULL, "
                                   "rec_desconto2_permite_valor = 0 WHERE codigo_empresa = 1"));
    const ParametrosReceber sem = ParametrosReceber::Le(1, QStringLiteral("/*PRG # 6362*/"));
    EXPECT_TRUE(sem.contas[3].isEmpty());
    EXPECT_FALSE(sem.permiteValor[3]);
    // A company without parameters is reported through existe and not by an error, so callers must
    // look at it before using the other fields.
    EXPECT_FALSE(ParametrosReceber::Le(2, QStringLiteral("/*PRG # 6362*/")).existe);
}

// Customers 1 and 2 are one network, 3 another, 4 has no CNPJ root, 5 is a
// factoring company that is cedente of titles of customer 3.
TEST_F(RegrasItens, CustomersOutsideTheNetworkByTypeOfCredit)
{
    // The type of credit, the two customers compared, the cedente of the title (0 for none) and
    // whether the second customer falls outside the network.
    struct Caso {
        const char* tipo;
        int a, b, c;
        bool fora;
    };
    // Customer 4 has no root to compare, so it matches itself but not customer 3. Naming cedente 5
    // does not yet relate 3 to 1, because the title that ties them is still open.
    const Caso antes[] = {
        {"A", 1, 1, 0, false}, {"A", 1, 2, 0, false}, {"A", 1, 3, 0, true}, {"A", 4, 4, 0, false},
        {"A", 4, 3, 0, true},  {"I", 1, 3, 0, true},  {"I", 1, 2, 0, false}, {"I", 3, 3, 0, false},
        {"I", 3, 1, 5, true},
    };
    for (const Caso& c : antes) {
        SCOPED_TRACE(QStringLiteral("%1: %2, %3, %4").arg(QLatin1String(c.tipo)).arg(c.a).arg(c.b).arg(c.c));
        EXPECT_EQ(CoerenciaClientes::ClienteForaDaRede(QLatin1String(c.tipo), c.a, c.b, c.c), c.fora);
    }
    // A title of customer 3 with cedente 5 settled today relates every
    // customer to 3 and to 5 on an undefined credit, not on an advance.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.titulo_receber SET data_baixa = CURRENT_DATE "
                                   "WHERE sequencial_titulo_receber = 508"));
    // The pair 3 and 1 was refused above even with the cedente given; the settled title alone
    // makes it acceptable.
    EXPECT_FALSE(CoerenciaClientes::ClienteForaDaRede(QStringLiteral("I"), 3, 1, 0));
    EXPECT_FALSE(CoerenciaClientes::ClienteForaDaRede(QStringLiteral("I"), 1, 4, 5));
    // Without cedente 5 nothing relates 1 to 4, so in the line above it was the cedente that made
    // the difference.
    EXPECT_TRUE(CoerenciaClientes::ClienteForaDaRede(QStringLiteral("I"), 1, 4, 0));
    EXPECT_TRUE(CoerenciaClientes::ClienteForaDaRede(QStringLiteral("A"), 3, 1, 5));
}

TEST_F(RegrasItens, TitlesOfKeyListTwoAgainstTheCreditsCustomer)
{
    // Settled titles: 511 of customer 3 with cedente 5 (no tie to 1);
    // customer 6 is in customer 3's network.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, cgc_matriz) "
                                   "VALUES (6, 'Padaria Estrela Filial', '33333333')"));
    // criterio tells what valor holds: 0 the title's key, 1 its number, 2 its bank number. A null
    // cliente stands for a credit without a customer, and abertos makes open titles count as well.
    struct Caso {
        const char* nome;
        int criterio;
        QVariant valor;
        QVariant cliente;
        bool abertos;
        bool valido;
    };
    const Caso casos[] = {
        {"settled title of an unrelated customer and cedente", 0, 511, 1, false, false},
        {"the same by number", 1, QStringLiteral("NF-511"), 1, false, false},
        {"the same by bank number", 2, QStringLiteral("00000000511"), 1, false, false},
        {"credit without a customer", 0, 511, QVariant(), false, true},
        {"credit of the title's customer", 0, 511, 3, false, true},
        {"credit of the title's cedente", 0, 511, 5, false, true},
        {"open title: only the check of a title being added sees it", 0, 508, 1, false, true},
        {"open title being added", 0, 508, 1, true, false},
        {"title of a customer in the credit customer's network", 0, 511, 6, false, true},
        {"a title without a cedente is not refused here", 0, 501, 3, true, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // The titles reach the check through key list 2 and not as an argument. The list outlives
        // each pass, so it is emptied first; otherwise the titles of earlier cases would be judged
        // again.
        LimpaClausulaIn(2);
        InsereClausulaIn(2, c.valor);
        EXPECT_EQ(CoerenciaClientes::ValidaClienteTitulos(c.cliente, c.criterio, c.abertos), c.valido);
    }
    // A title of customer 5 with cedente 1 ties cedente 5 to customer 1.
    execOrDie(conn, QStringLiteral("INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, "
                                   "codigo_cliente, codigo_cedente, codigo_empresa, valor) VALUES (520, 'NF-520', 5, 1, 1, 10)"));
    LimpaClausulaIn(2);
    InsereClausulaIn(2, 511);
    EXPECT_TRUE(CoerenciaClientes::ValidaClienteTitulos(1, 0, false));
}

TEST_F(RegrasItens, TitlesAlreadyIdentifiedAgainstTheFirstAndAgainstANewOne)
{
    // The check takes the titles from a dataset, so one in memory with just the customer's field
    // is enough to stand for the screen's list.
    db::MemDataSet titulos;
    titulos.addFieldDef(QStringLiteral("CODIGO_CLIENTE"), db::FieldType::Float);
    titulos.createDataSet();
    // Refills the same dataset with one row per customer and returns to the first row, so that
    // each check starts from a known position.
    auto com = [&](std::initializer_list<int> clientes) {
        titulos.emptyDataSet();
        for (int c : clientes) {
            titulos.append();
            titulos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).setAsInteger(c);
            titulos.post();
        }
        titulos.first();
    };
    const QString adto = QStringLiteral("A");
    com({});
    // An empty list has no first title to compare with and is accepted.
    EXPECT_TRUE(CoerenciaClientes::ValidaRedeTitulos(titulos, adto));
    com({1, 2, 1});
    EXPECT_TRUE(CoerenciaClientes::ValidaRedeTitulos(titulos, adto));
    com({1, 2, 3});
    // The cursor is put on the last row on purpose: the check walks through the rows but must
    // leave the user's position where it was, as the record number shows.
    titulos.last();
    EXPECT_FALSE(CoerenciaClientes::ValidaRedeTitulos(titulos, adto));
    EXPECT_EQ(titulos.recNo(), 3);
    com({3, 1});
    EXPECT_FALSE(CoerenciaClientes::ValidaRedeTitulos(titulos, QStringLiteral("I")));
    // The list still holds 3 and 1. Only the settlement of title 503 changes between the two
    // checks, and it turns the refusal into acceptance.
    execOrDie(conn, QStringLiteral("UPDATE skorv_fin.titulo_receber SET data_baixa = CURRENT_DATE "
                                   "WHERE sequencial_titulo_receber = 503"));
    EXPECT_TRUE(CoerenciaClientes::ValidaRedeTitulos(titulos, QStringLiteral("I")));

    com({1, 2});
    EXPECT_TRUE(CoerenciaClientes::ValidaClienteTituloNovo(titulos, adto, 1, 0));
    // Customer 3 is outside the network of 1 and 2, and naming cedente 5 does not help on this
    // type of credit.
    EXPECT_FALSE(CoerenciaClientes::ValidaClienteTituloNovo(titulos, adto, 3, 0));
    EXPECT_FALSE(CoerenciaClientes::ValidaClienteTituloNovo(titulos, adto, 3, 5));
    com({3});
    // The same new title passes when the list already holds customer 3: the refusal above came
    // from the other titles, not from the cedente.
    EXPECT_TRUE(CoerenciaClientes::ValidaClienteTituloNovo(titulos, adto, 3, 5));
}

} // namespace
