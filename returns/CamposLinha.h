#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <optional>

namespace skorv::retorno {

/// Order of the digit groups of a date field.
enum class FormatoData { DDMMAAAA, AAAAMMDD, DDMMAA, AAMMDD };

/// How a two-digit year becomes a year.
enum class SeculoAno {
    Dois_Mil,  ///< always 20yy
    Janela,    ///< 19yy or 20yy, whichever lies from 50 years before to 49 years after the current year
};

/// A date field as the file holds it.
struct DataCampo {
    enum class Estado { Branco, Zeros, Valida };
    Estado estado = Estado::Branco;
    QDate data;  ///< set when Valida
};

/// One line of a return file (which must outlive it) and the typed reading
/// of its fields; the texts it gives are views into the line. Positions
/// are counted from 1, as the bank manuals print them. A field that is read
/// must lie inside the line; a number or date that does not read as one is
/// an ERetornoInvalido naming the line and the field, never a silent 0.
class CamposLinha {
public:
    CamposLinha(QStringView texto, int numeroLinha) : texto_(texto), linha_(numeroLinha) {}

    int numeroLinha() const { return linha_; }
    int tamanho() const { return int(texto_.size()); }

    /// The part of positions de..ate that the line holds, untrimmed (may be
    /// empty). For telling records apart, where a short line is no error.
    QStringView trecho(int de, int ate) const;
    /// The same, trimmed of blanks.
    QStringView trechoAparado(int de, int ate) const;

    /// The field trimmed of blanks (a view into the line).
    QStringView texto(int de, int ate, const QString& campo) const;
    /// A whole number for a number column: null when blank.
    QVariant numero(int de, int ate, const QString& campo) const;
    /// The same, nothing when blank.
    std::optional<double> numeroOpcional(int de, int ate, const QString& campo) const;
    /// Digits only, never blank.
    double inteiro(int de, int ate, const QString& campo) const;
    /// An amount: digits with two implied decimals, never blank.
    double valor(int de, int ate, const QString& campo) const;
    /// A date field: blank, all zeros, or a valid date in the given order.
    DataCampo data(int de, int ate, const QString& campo, FormatoData formato,
                   SeculoAno seculo = SeculoAno::Dois_Mil) const;

    /// Raises ERetornoInvalido for this line.
    [[noreturn]] void falha(const QString& campo, int de, int ate, const QString& motivo) const;

private:
    /// The positions de..ate, which the line must hold.
    QStringView exige(int de, int ate, const QString& campo) const
    {
        if (ate > texto_.size())
            curta(de, ate, campo);
        return texto_.sliced(de - 1, ate - de + 1);
    }
    [[noreturn]] void curta(int de, int ate, const QString& campo) const;

    QStringView texto_;
    int linha_;
};

/// The text without blanks at either end.
QStringView apara(QStringView texto);
/// Whether the text is the literal: the comparison that tells every line's
/// record apart, made in place.
template <qsizetype N>
constexpr bool igual(QStringView texto, const char16_t (&literal)[N])
{
    if (texto.size() != N - 1)
        return false;
    for (qsizetype i = 0; i < N - 1; ++i)
        if (texto[i].unicode() != literal[i])
            return false;
    return true;
}
/// Whether the text is one or more of the digits 0 to 9 and nothing else.
bool soDigitos(QStringView texto);
/// A digit text without its leading zeros ("0" when all are zeros).
QString semZerosEsquerda(QStringView digitos);

} // namespace skorv::retorno
