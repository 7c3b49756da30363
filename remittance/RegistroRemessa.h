#pragma once

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <span>

class TArquivoRemessa;

namespace remessa {

/// How a field's value is brought to its width. Values are never cut: a
/// longer value is written whole and the line comes out longer.
enum class Preenche : char {
    Zeros,   ///< "0" in front (Z)
    Brancos, ///< blanks behind (B)
    Nada,    ///< written as given (constants and values already formatted)
};

/// One field of a record layout, as the bank manual prints it.
struct Campo {
    const char* nome;
    int inicio; ///< first position, counted from 1
    int tamanho;
    Preenche preenche;
};

/// True when the fields follow each other without gap or overlap from
/// position 1 and end exactly at `total`.
template <std::size_t N>
constexpr bool LeiauteContiguo(const std::array<Campo, N>& campos, int total)
{
    int proximo = 1;
    for (const Campo& c : campos) {
        if (c.inicio != proximo || c.tamanho <= 0)
            return false;
        proximo += c.tamanho;
    }
    return proximo == total + 1;
}

/// The record length of a layout: where its last field ends.
int LeiauteTamanho(std::span<const Campo> leiaute);

/// Writes one record of a layout into the remittance file, field by field in
/// layout order, each field as soon as it is formatted: a record cut short by
/// an error leaves in the file what was formatted before it. The record's
/// bytes gather in the record and reach the file together, at its end or
/// when the error unwinds it.
class RegistroRemessa {
public:
    template <std::size_t N>
    RegistroRemessa(TArquivoRemessa& arquivo, const std::array<Campo, N>& leiaute)
        : arquivo_(arquivo), leiaute_(leiaute.data(), N)
    {
        linha_.resize(LeiauteTamanho(leiaute_) + 2);
    }
    ~RegistroRemessa();
    RegistroRemessa(const RegistroRemessa&) = delete;
    RegistroRemessa& operator=(const RegistroRemessa&) = delete;

    /// The next field's value, padded as its layout says.
    RegistroRemessa& operator()(const QString& valor);
    /// Ends the record with a carriage return and a line feed. Every field of
    /// the layout must have been given (a missing field is a program error).
    void fim();

private:
    TArquivoRemessa& arquivo_;
    std::span<const Campo> leiaute_;
    std::size_t proximo_ = 0;
    // The record's bytes are the first `usado_` of linha_, which is sized
    // once for the layout and grows only for a value longer than its field.
    QByteArray linha_;
    qsizetype usado_ = 0;
    bool terminado_ = false;
};

/// The field of a layout that holds a position (for messages about a line).
const Campo* CampoNaPosicao(std::span<const Campo> leiaute, int posicao);

} // namespace remessa
