/*
 * Builds the search SQL of the lookup dialogs in pieces. The caller's SQL is wrapped once and
 * closed with two marker lines; each search then swaps the text behind a marker and leaves the
 * wrapped SQL alone. condicaoPesquisa joins the column expression and the comparison into one
 * WHERE line and hands back the value separately. No state is kept here, so the caller has to bind
 * that value to ParametroPesquisa before the query runs.
 */
#include "forms/C_PesquisaGlobalBusca.h"

#include "platform/db/field.h"
#include "platform/db/query.h"
#include "platform/db/sqltext.h"
#include "platform/ui/controls.h"

#include <QRadioButton>

namespace skorv::forms {

bool comparacaoPorPadrao(const QString& operador)
{
    return operador == u"Contendo" || operador == u"Iniciado" || operador == u"Finalizado";
}

QString predicadoPesquisa(const QString& operador, const QString& valor, QString& valorLigado)
{
    const QString v = valor.trimmed();
    const QString marcador = u':' + ParametroPesquisa;
    if (operador == u"Contendo") {
        // Typing " abc " binds "%abc%". An empty text binds "%%", which matches every row whose
        // column is not null.
        valorLigado = u'%' + v + u'%';
        return QStringLiteral("LIKE ") + marcador;
    }
    if (operador == u"Iniciado") {
        valorLigado = v + u'%';
        return QStringLiteral("LIKE ") + marcador;
    }
    if (operador == u"Finalizado") {
        valorLigado = u'%' + v;
        return QStringLiteral("LIKE ") + marcador;
    }
    // Here the comparison name is itself the SQL operator and goes into the text as it stands, so
    // operador must come from a fixed list and never from typed input.
    valorLigado = v;
    return operador + u' ' + marcador;
}

QString colunaComoTexto(const QString& expressao, const db::Field* campo)
{
    if (!campo)
        return expressao;
    switch (campo->dataType()) {
    case db::FieldType::String:
    case db::FieldType::Memo:
    case db::FieldType::Unknown:
        return expressao;
    case db::FieldType::Date:
    case db::FieldType::DateTime:
        // Patterns thus work on the written date: "Contendo" with "03/2024" finds 15/03/2024.
        return QStringLiteral("TO_CHAR(") + expressao + QStringLiteral(", 'DD/MM/YYYY')");
    default:
        return QStringLiteral("CAST(") + expressao + QStringLiteral(" AS varchar)");
    }
}

QString expressaoColunaPesquisa(const QString& coluna, const db::Field* campo, CaixaPesquisa caixa, bool porPadrao)
{
    QString expressao = u'"' + coluna + u'"';
    // Only an identical-case comparison without a pattern keeps the bare column, so numbers and
    // dates are then compared by their own type.
    if (porPadrao || caixa != CaixaPesquisa::Identico)
        expressao = colunaComoTexto(expressao, campo);
    switch (caixa) {
    case CaixaPesquisa::Maiusculas: return QStringLiteral("Upper(") + expressao + u')';
    case CaixaPesquisa::Minusculas: return QStringLiteral("Lower(") + expressao + u')';
    case CaixaPesquisa::Identico: break;
    }
    return expressao;
}

QString valorNaCaixa(const QString& valor, CaixaPesquisa caixa)
{
    switch (caixa) {
    case CaixaPesquisa::Maiusculas: return valor.toUpper();
    case CaixaPesquisa::Minusculas: return valor.toLower();
    case CaixaPesquisa::Identico: break;
    }
    return valor;
}

void trocaClausulaWhere(db::Query& consulta, const QString& condicao)
{
    consulta.setSql(db::sqltext::replaceWhere(consulta.sql(), condicao));
}

void trocaClausulaOrderBy(db::Query& consulta, const QString& campo)
{
    consulta.setSql(db::sqltext::replaceOrderBy(consulta.sql(), QStringLiteral("ORDER BY \"") + campo + u'"'));
}

QStringList envolveSqlPesquisa(const QString& sql, const QString& abre, const QString& fecha)
{
    QStringList linhas{abre};
    linhas << db::sqltext::withoutFinalSemicolon(sql).split(u'\n');
    // The WHERE marker has to stand before the ORDER BY marker, because replacing the criterion
    // stops at the latter and so keeps the ordering.
    linhas << fecha << db::sqltext::whereMarker() << db::sqltext::orderByMarker();
    return linhas;
}

CaixaPesquisa caixaEscolhida(const QRadioButton* minusculas, const QRadioButton* identico)
{
    if (minusculas->isChecked())
        return CaixaPesquisa::Minusculas;
    if (identico->isChecked())
        return CaixaPesquisa::Identico;
    return CaixaPesquisa::Maiusculas;
}

QString condicaoPesquisa(db::Query& consulta, const QString& coluna, const QString& operador,
                         const QString& texto, CaixaPesquisa caixa, QString& valorLigado)
{
    const QString expressao =
        expressaoColunaPesquisa(coluna, consulta.findField(coluna), caixa, comparacaoPorPadrao(operador));
    // The value gets the same letter case as the column expression; otherwise Upper(column) would
    // be compared with lower-case text and miss.
    const QString predicado = predicadoPesquisa(operador, valorNaCaixa(texto, caixa), valorLigado);
    return QStringLiteral("WHERE ") + expressao + u' ' + predicado;
}

void concluiLocalizacao(db::Query& consulta, ui::SpeedButton* ok)
{
    // With no rows nothing happens, and the dialog stays open for another search.
    const int linhas = consulta.recordCount();
    if (linhas == 1)
        ok->Click();
    else if (linhas > 1)
        consulta.first();
}

} // namespace skorv::forms
