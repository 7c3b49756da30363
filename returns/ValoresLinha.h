#pragma once

#include "hostapi/TLinhaRetorno.h"

#include <QDate>
#include <QString>
#include <QVariant>
#include <array>

namespace skorv::retorno {

/// The columns that a reader sets on one new result row. A column can be set
/// to a value, emptied (set to null) or not set at all, in which case the
/// row keeps what the host's data set gives a new row.
class ValoresLinha {
public:
    using Coluna = TLinhaRetorno::Coluna;

    /// Sets a text column; an empty text is null.
    void texto(Coluna coluna, QStringView valor);
    void texto(Coluna coluna, QString valor);
    void numero(Coluna coluna, double valor);
    /// A number that may be null.
    void numero(Coluna coluna, const QVariant& valor);
    /// A date; an invalid date is null.
    void data(Coluna coluna, const QDate& valor);
    /// Sets the column to null.
    void esvazia(Coluna coluna);

    bool definida(Coluna coluna) const { return definidas_ & (1u << coluna); }
    /// The value set, null when emptied or not set.
    const QVariant& valor(Coluna coluna) const { return valores_[coluna]; }
    /// The column as the row shows it: a number without leading zeros, null as nothing.
    QString textoColuna(Coluna coluna) const;

    /// CAMPO_TOTAL in account form: BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE.
    void campoTotalConta();
    /// CAMPO_TOTAL in bill form: BANCO/FORNECEDOR.
    void campoTotalBoleto();

private:
    void define(Coluna coluna, QVariant valor);
    /// textoColuna appended to `texto`.
    void acrescentaColuna(QString& texto, Coluna coluna) const;

    std::array<QVariant, TLinhaRetorno::QuantidadeColunas> valores_;
    quint32 definidas_ = 0;
    static_assert(TLinhaRetorno::QuantidadeColunas <= 32);
};

} // namespace skorv::retorno
