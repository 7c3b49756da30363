#pragma once

#include <QDate>
#include <QString>
#include <QStringList>

namespace skorv::db {
class Query;
}

// The criteria step that runs before every open of the title query: the
// situation, company, creator and electronic-payment blocks, the single
// title by key, and the search panel's field, operator and text.
namespace skorv::payables {

/// What the list's search panel asks for.
struct PesquisaTitulo {
    enum class Caixa { Maiusculas, Minusculas, Identico };
    /// Index of the field in CamposPesquisaTitulo().
    int campo = 0;
    /// One of the operator list's texts ("Contendo", "=", "<=" ...).
    QString operador;
    /// The text typed; empty means no search.
    QString texto;
    Caixa caixa = Caixa::Maiusculas;
};

/// The 14 searchable fields as the field combo lists them.
QStringList CamposPesquisaTitulo();
/// The operators offered for a field: comparisons only for the key, the
/// dates and the value, else the text operators first.
QStringList OperadoresPesquisaTitulo(int campo);

/// Gives every parameter of the title query its type, with no value, so that
/// an open before any caller set them sends typed nulls.
void PreparaParametrosTituloPagar(db::Query& Q_TituloPagar);

/// Switches the query's blocks for this open and binds HOJE, USUARIO and the
/// searched value. Reads `chave`, `empresa`, `RETORNO_PAGFOR`, `aberto`,
/// `liquidado` and `vencido` from the query's parameters. A search text that
/// is no valid date or number for a date or number field raises the
/// conversion error before anything is changed.
void AplicaCriteriosTituloPagar(db::Query& Q_TituloPagar, bool restringeAoCriador, const PesquisaTitulo& pesquisa,
                                const QDate& hoje, const QString& usuario);

} // namespace skorv::payables
