#pragma once

#include "remittance/Texto1252.h"

#include <QByteArray>
#include <QString>

#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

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
///
/// A record made without a file only builds its line (bytes()), for a writer
/// that builds its records while it checks the items and writes them later.
class RegistroRemessa {
public:
    template <std::size_t N>
    RegistroRemessa(TArquivoRemessa& arquivo, const std::array<Campo, N>& leiaute)
        : RegistroRemessa(&arquivo, std::span<const Campo>(leiaute.data(), N))
    {
    }
    template <std::size_t N>
    explicit RegistroRemessa(const std::array<Campo, N>& leiaute)
        : RegistroRemessa(nullptr, std::span<const Campo>(leiaute.data(), N))
    {
    }
    ~RegistroRemessa();
    RegistroRemessa(const RegistroRemessa&) = delete;
    RegistroRemessa& operator=(const RegistroRemessa&) = delete;

    /// The next field's value, padded as its layout says.
    RegistroRemessa& operator()(const QString& valor);
    /// The same for a value in the file's code page: its bytes go in as they
    /// are, a text of the general path as the QString would.
    RegistroRemessa& operator()(const Texto1252& valor);
    /// Ends the record with a carriage return and a line feed. Every field of
    /// the layout must have been given (a missing field is a program error).
    void fim();
    /// The line of a record made without a file, without its line end. Every
    /// field must have been given, as for fim().
    std::string_view bytes() const;

private:
    RegistroRemessa(TArquivoRemessa* arquivo, std::span<const Campo> leiaute);
    /// The next field from bytes in the file's code page, padded unless
    /// `preenchido` (a text padded in characters before it was encoded).
    RegistroRemessa& define(const char* bytes, qsizetype n, bool preenchido);
    /// Room for at least `total` bytes, the bytes so far kept.
    void cresce(qsizetype total);
    void confereCompleto() const;

    TArquivoRemessa* arquivo_;
    std::span<const Campo> leiaute_;
    std::size_t proximo_ = 0;
    // The record's bytes are the first `usado_` at dados_: the record's own
    // room, or longo_ once a value longer than its field needs more.
    std::array<char, 1024> fixo_;
    std::string longo_;
    char* dados_ = fixo_.data();
    qsizetype capacidade_ = qsizetype(fixo_.size());
    qsizetype usado_ = 0;
    bool terminado_ = false;
};

/// The field of a layout that holds a position (for messages about a line).
const Campo* CampoNaPosicao(std::span<const Campo> leiaute, int posicao);

} // namespace remessa
