#pragma once

#include <QString>
#include <QStringList>

class QRadioButton;
class QWidget;

namespace skorv::db {
class Field;
class Query;
} // namespace skorv::db

namespace skorv::ui {
class SpeedButton;
} // namespace skorv::ui

/// How a lookup dialog offers its search: no search panel, or the panel
/// with column, comparison, letter case and typed value.
enum pgStyle { pgSingle, pgWordSearch };

// The search machinery shared by the lookup dialogs that wrap the caller's
// SQL: the typed value always travels as a bound parameter, and the
// criterion and ordering live on lines after their comment markers.
namespace skorv::forms {

/// Name of the parameter that carries the typed search value.
inline const QString ParametroPesquisa = QStringLiteral("PVALORPESQUISA");

/// `expressao` (a column) as text, for a text function or a pattern: as it
/// is for a text field, dates as "dd/mm/yyyy", other values cast to text.
/// The original database made these conversions by itself.
QString colunaComoTexto(const QString& expressao, const db::Field* campo);

/// Letter case of the search (the three radio buttons).
enum class CaixaPesquisa { Maiusculas, Minusculas, Identico };

/// Comparison part of a search condition for a comparison name of the
/// lookup lists ("Contendo", "Iniciado", "Finalizado", "=", "<", "<=", ">",
/// ">=", "<>"): the operator and the parameter placeholder. `valor` is
/// trimmed and, for the pattern comparisons, wrapped in "%"; the result is
/// what must be bound to ParametroPesquisa.
QString predicadoPesquisa(const QString& operador, const QString& valor, QString& valorLigado);

/// True for the comparisons that match a pattern (LIKE).
bool comparacaoPorPadrao(const QString& operador);

/// The searched column as SQL: the name in double quotes, inside Upper or
/// Lower for the case-insensitive modes. A column that is not text is cast
/// to text where a text function or a pattern needs one.
QString expressaoColunaPesquisa(const QString& coluna, const db::Field* campo, CaixaPesquisa caixa,
                                bool porPadrao);

/// The typed value as the letter case mode compares it.
QString valorNaCaixa(const QString& valor, CaixaPesquisa caixa);

/// Replaces the criterion lines (from the last WHERE marker up to the
/// ORDER BY marker) by the marker and `condicao`.
void trocaClausulaWhere(db::Query& consulta, const QString& condicao);

/// Replaces everything from the last ORDER BY marker on by the marker and
/// an ascending order on `campo`.
void trocaClausulaOrderBy(db::Query& consulta, const QString& campo);

/// The caller's SQL wrapped for the search: the opening line, the SQL (a
/// final semicolon dropped), the closing line and the two markers.
QStringList envolveSqlPesquisa(const QString& sql, const QString& abre, const QString& fecha);

/// The letter case the panel's radio buttons choose: upper case unless
/// lower case or identical is checked.
CaixaPesquisa caixaEscolhida(const QRadioButton* minusculas, const QRadioButton* identico);

/// The criterion line ("WHERE ...") that searches `coluna` of `consulta`
/// with comparison `operador` for the typed `texto`; `valorLigado` gets
/// what must be bound to ParametroPesquisa.
QString condicaoPesquisa(db::Query& consulta, const QString& coluna, const QString& operador,
                         const QString& texto, CaixaPesquisa caixa, QString& valorLigado);

/// After a search: a single row answers at once through `ok`; several rows
/// put the cursor back on the first.
void concluiLocalizacao(db::Query& consulta, ui::SpeedButton* ok);

} // namespace skorv::forms
