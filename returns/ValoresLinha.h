#pragma once

#include "hostapi/TLinhaRetorno.h"

#include <QDate>
#include <QString>
#include <QVarLengthArray>
#include <QVariant>
#include <array>
#include <optional>

namespace skorv::retorno {

/// The columns that a reader sets on one new result row. A column can be set
/// to a value, emptied (set to null) or not set at all, in which case the
/// row keeps what the host's data set gives a new row.
///
/// A row is built for every matched record of a file, so each column keeps
/// its value as the plain type it has (a number, a text, a date) and becomes
/// a variant only when the row is written into the data set.
class ValoresLinha {
public:
    using Coluna = TLinhaRetorno::Coluna;

    /// Sets a text column; an empty text is null.
    void texto(Coluna coluna, QStringView valor);
    void texto(Coluna coluna, QString valor);
    void numero(Coluna coluna, double valor)
    {
        numeros_[coluna] = valor;
        define(coluna, Tipo::Numero);
    }
    /// A number that may be null.
    void numero(Coluna coluna, const QVariant& valor);
    void numero(Coluna coluna, std::optional<double> valor)
    {
        if (valor)
            numero(coluna, *valor);
        else
            esvazia(coluna);
    }
    /// A date; an invalid date is null.
    void data(Coluna coluna, const QDate& valor);
    /// Sets the column to null.
    void esvazia(Coluna coluna) { define(coluna, Tipo::Nulo); }
    /// Back to no column set.
    void limpa()
    {
        tipos_.fill(Tipo::Nulo);
        definidas_ = 0;
    }

    bool definida(Coluna coluna) const { return definidas_ & (1u << coluna); }
    /// Whether the column was emptied (or never set).
    bool nula(Coluna coluna) const { return tipos_[coluna] == Tipo::Nulo; }
    /// The value set, null when emptied or not set: a double, a QString or a QDate.
    QVariant valor(Coluna coluna) const;
    /// The column as the row shows it: a number without leading zeros, null as nothing.
    QString textoColuna(Coluna coluna) const;

    /// CAMPO_TOTAL in account form: BANCO/AGENCIA-DIGITO_AGENCIA/CONTA_CORRENTE-DIGITO_CONTA_CORRENTE.
    void campoTotalConta();
    /// CAMPO_TOTAL in bill form: BANCO/FORNECEDOR.
    void campoTotalBoleto();

private:
    enum class Tipo : quint8 { Nulo, Numero, Texto, Data };

    void define(Coluna coluna, Tipo tipo)
    {
        tipos_[coluna] = tipo;
        definidas_ |= 1u << coluna;
    }
    /// A text being put together, before it becomes a QString.
    using Montagem = QVarLengthArray<QChar, 128>;
    /// textoColuna appended to `texto`.
    void acrescentaColuna(Montagem& texto, Coluna coluna) const;

    static constexpr int N = TLinhaRetorno::QuantidadeColunas;
    std::array<Tipo, N> tipos_{};
    std::array<double, N> numeros_{};
    std::array<QString, N> textos_;
    std::array<QDate, N> datas_;
    quint32 definidas_ = 0;
    static_assert(N <= 32);
};

} // namespace skorv::retorno
