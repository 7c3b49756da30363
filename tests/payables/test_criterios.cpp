/*
 * Checks which payable titles the list query returns for combinations of situation, key, company,
 * creator, electronic payment and search text. The fixture holds one query and the database's
 * date; its helper closes the query, sets the parameters, applies the criteria, opens it again and
 * returns the keys found, which the tests compare with literal keys. Those keys depend on the rows
 * present after the base SetUp. The SQL must be set and its parameters prepared before the helper
 * is first called.
 */
#include "frame/U_SKORV.h"
#include "payables/CriteriosTituloPagar.h"
#include "payables/TituloPagarSql.h"
#include "platform/db/query.h"
#include "tests/payables/payablesfixture.h"

#include <set>

using namespace skorv;
using namespace skorv::payables;

namespace {

class CriteriosTitulo : public test::PayablesTest {
protected:
    void SetUp() override
    {
        PayablesTest::SetUp();
        q.setSql(SqlTituloPagar());
        PreparaParametrosTituloPagar(q);
        // The day comes from the database, not from the local clock, so a run near midnight or in
        // another time zone still agrees with the server's current_date.
        hoje = QDate::fromString(gravado(QStringLiteral("select to_char(current_date, 'YYYY-MM-DD')")), Qt::ISODate);
    }
    // The defaults leave a criterion out: with key, company and pagfor at 0, titles of several
    // companies are listed, with or without a payment item. The set drops the row order and would
    // merge a title returned twice, so callers check membership only.
    std::set<int> abre(const QString& aberto, const QString& liquidado, const QString& vencido, int chave = 0,
                       int empresa = 0, int pagfor = 0, bool criador = false, const PesquisaTitulo& pesquisa = {})
    {
        q.close();
        q.paramByName(QStringLiteral("aberto")).setAsString(aberto);
        q.paramByName(QStringLiteral("liquidado")).setAsString(liquidado);
        q.paramByName(QStringLiteral("vencido")).setAsString(vencido);
        q.paramByName(QStringLiteral("chave")).setAsInteger(chave);
        q.paramByName(QStringLiteral("empresa")).setAsInteger(empresa);
        q.paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(pagfor);
        AplicaCriteriosTituloPagar(q, criador, pesquisa, hoje, QStringLiteral(" FINANCEIRO "));
        q.open();
        std::set<int> chaves;
        for (q.first(); !q.eof(); q.next())
            chaves.insert(int(q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asInteger()));
        return chaves;
    }
    db::Query q;
    QDate hoje;
};

} // namespace

TEST_F(CriteriosTitulo, SituationBoxesTable)
{
    // Listed at all: company and local company permitted, species granted.
    // 1 open, 2 overdue, 3 settled late, 4 settled early, 5 open with payment item,
    // 6 other company, 9 other creator, 10 dollars, 11 approved, 12 visaed and overdue.
    struct Case {
        const char* aberto;
        const char* liquidado;
        const char* vencido;
        std::set<int> chaves;
    };
    // With no box ticked nothing is filtered, so N N N lists the same ten titles as S S S. The
    // boxes do not simply add up: settled alone gives 3 and 4, overdue alone 2 and 12, but both
    // together give 2, 3 and 12, because title 4 was settled early.
    const Case cases[] = {
        {"S", "N", "N", {1, 5, 6, 9, 10, 11}},
        {"S", "S", "N", {1, 3, 4, 5, 6, 9, 10, 11}},
        {"S", "N", "S", {1, 2, 5, 6, 9, 10, 11, 12}},
        {"N", "S", "N", {3, 4}},
        {"N", "S", "S", {2, 3, 12}},
        {"N", "N", "S", {2, 12}},
        {"S", "S", "S", {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
        {"N", "N", "N", {1, 2, 3, 4, 5, 6, 9, 10, 11, 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 %3").arg(QLatin1String(c.aberto), QLatin1String(c.liquidado),
                                                   QLatin1String(c.vencido)));
        EXPECT_EQ(abre(QLatin1String(c.aberto), QLatin1String(c.liquidado), QLatin1String(c.vencido)), c.chaves);
    }
}

TEST_F(CriteriosTitulo, KeyCompanyCreatorAndElectronicPayment)
{
    // Title 1 is open and only the settled box is ticked, so it can be listed only because the key
    // overrides the situation.
    EXPECT_EQ(abre(QStringLiteral("N"), QStringLiteral("S"), QStringLiteral("N"), 1), std::set<int>{1})
        << "a key gives that title whatever the situation says";
    EXPECT_EQ(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 7), std::set<int>{})
        << "not even by key a title of a company not permitted";
    EXPECT_EQ(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 2), std::set<int>{6});
    EXPECT_EQ(abre(QStringLiteral("S"), QStringLiteral("N"), QStringLiteral("S"), 0, 0, 1), std::set<int>{5});
    // Every box ticked lists ten titles; the creator restriction takes away title 9 alone, which
    // leaves nine.
    const std::set<int> doCriador = abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 0, 0, true);
    EXPECT_EQ(doCriador.count(9), 0u);
    EXPECT_EQ(doCriador.size(), 9u);
}

TEST_F(CriteriosTitulo, SearchRewritesTheOperatorAndBindsTypedValues)
{
    struct Case {
        int campo;
        const char* operador;
        const char16_t* texto;
        PesquisaTitulo::Caixa caixa;
        std::set<int> chaves;
    };
    using C = PesquisaTitulo::Caixa;
    // The comparison is case sensitive: Maiusculas turns "nf 1" into capitals and finds four
    // titles, while Minusculas keeps "nf" small and finds none. Blanks around "100" are dropped,
    // an apostrophe is ordinary text, and amounts are typed with a decimal comma.
    const Case cases[] = {
        {0, "Iniciado", u"nf 1", C::Maiusculas, {1, 2, 11, 12}},
        {0, "Contendo", u"  100  ", C::Maiusculas, {1, 2, 11}},
        {0, "Finalizado", u"02", C::Identico, {2}},
        {0, "=", u"NF 1002", C::Identico, {2}},
        {0, "Contendo", u"nf", C::Minusculas, {}},
        {4, "Contendo", u"O'BRIEN", C::Maiusculas, {}},
        {4, "Contendo", u"O'Brien", C::Identico, {6, 9}},
        {0, "Iniciado", u"O'BRIEN", C::Identico, {9}},
        {1, ">=", u"11", C::Maiusculas, {11, 12}},
        {9, ">", u"999,99", C::Maiusculas, {1, 2, 10, 11, 12}},
        {9, "=", u"820,4", C::Maiusculas, {6}},
        {2, "=", u"tit", C::Maiusculas, {3, 4, 10}},
        {10, "=", u"15", C::Maiusculas, {6, 9}},
        {3, "<>", u".", C::Maiusculas, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 %2 [%3]").arg(c.campo).arg(QLatin1String(c.operador), QString::fromUtf16(c.texto)));
        PesquisaTitulo p;
        p.campo = c.campo;
        p.operador = QLatin1String(c.operador);
        p.texto = QString::fromUtf16(c.texto);
        p.caixa = c.caixa;
        // A search changes the statement itself, so each case starts again from the base SQL;
        // otherwise the field and operator of the case before could remain in it.
        q.setSql(SqlTituloPagar());
        EXPECT_EQ(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 0, 0, false, p), c.chaves);
    }
}

TEST_F(CriteriosTitulo, DateSearchAndBadTextsRaiseTheConversionError)
{
    PesquisaTitulo p;
    p.campo = 7;
    p.operador = QStringLiteral("<");
    p.texto = hoje.toString(QStringLiteral("dd/MM/yyyy"));
    EXPECT_EQ(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 0, 0, false, p),
              (std::set<int>{2, 3, 12}));
    // The pattern is right but February has no 31st day, so opening must throw instead of
    // searching for some neighbouring date.
    p.texto = QStringLiteral("31/02/2024");
    EXPECT_THROW(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 0, 0, false, p), EInvalidDate);
    p.campo = 9;
    p.texto = QStringLiteral("dez reais");
    EXPECT_THROW(abre(QStringLiteral("S"), QStringLiteral("S"), QStringLiteral("S"), 0, 0, 0, false, p), EInvalidFloat);
}
