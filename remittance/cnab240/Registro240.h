#pragma once

#include "platform/core/fixedwidth.h"
#include "remittance/Texto1252.h"
#include "remittance/cnab240/Campos240.h"
#include "remittance/cnab240/Molde240.h"
#include "remittance/cnab240/Problemas.h"

#include <QByteArray>
#include <QString>

#include <algorithm>
#include <array>
#include <charconv>
#include <cstring>
#include <cstdint>
#include <memory>
#include <span>
#include <string_view>

// One 240-character record of a FEBRABAN payment remittance, filled field by
// field by name from a layout of platform/core/fixedwidth.h. A value is never
// cut here: the writers cut where the bank's layout says so, and any other
// value that does not fit its field, or an amount that came out negative, is
// a problem of the record. While the items are checked the problems are
// collected and logged against the item; while the file is written a problem
// is an error, so a wrong line never reaches the bank.
namespace remessa::cnab240 {

/// A field that must be filled to its whole width (a check digit): a shorter
/// value is a problem instead of being padded.
constexpr Field exato(std::string_view name, int first, int width)
{
    return {name, first, width, skorv::fixedwidth::Kind::Left, '\0'};
}

/// A record layout of these writers: contiguous over 240 positions, every
/// field that takes a value named once (and found by a key of its own), and
/// small enough for the record's bookkeeping.
constexpr bool LeiauteValido(std::span<const Field> leiaute)
{
    if (leiaute.size() > Molde240::kMaximoCampos || !skorv::fixedwidth::isContiguous(leiaute, kTamanhoRegistro))
        return false;
    using skorv::fixedwidth::Kind;
    for (std::size_t i = 0; i < leiaute.size(); ++i)
        for (std::size_t j = i + 1; j < leiaute.size(); ++j)
            if (leiaute[i].kind != Kind::Constant && leiaute[j].kind != Kind::Constant
                && (leiaute[i].name == leiaute[j].name
                    || NomeCampo::Chave(leiaute[i].name) == NomeCampo::Chave(leiaute[j].name)))
                return false;
    return true;
}

/// A layout made of parts that follow each other (the common positions of a
/// segment and the block that its modality puts after them).
template <std::size_t... N>
constexpr std::array<Field, (N + ...)> junta(const std::array<Field, N>&... partes)
{
    std::array<Field, (N + ...)> r{};
    std::size_t i = 0;
    ((std::copy(partes.begin(), partes.end(), r.begin() + i), i += N), ...);
    return r;
}

class Registro240 {
public:
    /// `nome` names the record in messages ("Segmento A"). With `problemas`
    /// null a problem raises skorv::Exception when the line is taken. The
    /// layout made ready once (`molde`) must outlive the record.
    Registro240(const Molde240& molde, const char* nome, Problemas* problemas);
    /// The same for a layout made ready for this record alone.
    Registro240(std::span<const Field> leiaute, const char* nome, Problemas* problemas);

    /// Sets a field (again): encoded in Windows-1252, zero-filled on the left
    /// or blank-filled on the right as its layout says.
    Registro240& operator()(NomeCampo campo, const QString& valor);
    /// A whole number's decimal digits (a negative one with its sign).
    [[gnu::always_inline]] Registro240& operator()(NomeCampo campo, qint64 numero)
    {
        const std::size_t i = indice(campo);
        const Molde240::Lugar& l = molde_->lugar(i);
        const std::uint64_t bit = std::uint64_t(1) << i;
        // Mostly a first number that fits a field of zeros: its digits go
        // straight into place from the right, over the zeros already there.
        if (!(definidos_ & bit) && l.semSinal && numero >= 0) {
            char* const inicio = linha_.data() + l.inicio;
            char* p = inicio + l.largura;
            std::uint64_t resto = std::uint64_t(numero);
            do {
                *--p = char('0' + resto % 10);
                resto /= 10;
            } while (resto != 0 && p != inicio);
            if (resto == 0) {
                definidos_ |= bit;
                return *this;
            }
        }
        char digitos[24];
        const auto fim = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
        return define(i, digitos, fim - digitos);
    }
    /// Texto(x, n) of Campos240.h.
    Registro240& operator()(NomeCampo campo, const TextoDeCampo& texto);
    Registro240& operator()(NomeCampo campo, const TextoDeCampo1252& texto);
    /// Bytes in the file's code page go in as they are; a text of the
    /// general path as the QString would.
    [[gnu::always_inline]] Registro240& operator()(NomeCampo campo, const Texto1252& valor)
    {
        if (!valor.emBytes())
            return (*this)(campo, valor.texto());
        const std::string_view b = valor.bytes();
        return define(indice(campo), b.data(), qsizetype(b.size()));
    }

    /// The finished line, without its line end. A field that was never set is
    /// a program error (std::logic_error).
    QByteArray linha() const;
    /// The same bytes, valid while the record lives.
    std::string_view bytes() const;

    std::span<const Field> leiaute() const { return molde_->leiaute(); }

    /// Sets the number field `campo` of a finished line of `leiaute` again,
    /// as operator() would. False, and nothing changed, when the layout has
    /// no such field or the number does not fill it without a problem.
    static bool Reescreve(char* linha, std::span<const Field> leiaute, std::string_view campo, qint64 numero);

private:
    enum class Falha : std::uint8_t { Nenhuma, Longo, Negativo, Incompleto };

    /// Writes the bytes into the field's place in `linha`, padded.
    static Falha Preenche(char* linha, const Field& f, const char* bytes, qsizetype tamanho);

    [[gnu::always_inline]] std::size_t indice(NomeCampo campo) const
    {
        const int i = molde_->indice(campo);
        if (i < 0)
            Desconhecido(campo);
        return std::size_t(i);
    }
    /// A name the layout lacks: a program error (std::logic_error).
    [[noreturn]] void Desconhecido(NomeCampo campo) const;
    /// Sets field `i` to bytes already in the file's code page.
    [[gnu::always_inline]] Registro240& define(std::size_t i, const char* bytes, qsizetype tamanho)
    {
        // Mostly a first value that fits a field of blanks or zeros: the
        // empty line holds the field's fill already, so it only covers its
        // own bytes.
        const Molde240::Lugar& l = molde_->lugar(i);
        const std::uint64_t bit = std::uint64_t(1) << i;
        if ((definidos_ & bit) || tamanho > l.largura || l.exato || (l.semSinal && tamanho > 0 && bytes[0] == '-'))
            return Redefine(i, bytes, tamanho);
        if (tamanho > 0)
            std::memcpy(linha_.data() + l.inicio + (l.direita ? l.largura - tamanho : 0), bytes, size_t(tamanho));
        definidos_ |= bit;
        return *this;
    }
    /// define() of a field set before, of a value that does not fit, or of
    /// one with a problem.
    Registro240& Redefine(std::size_t i, const char* bytes, qsizetype tamanho);
    QString mensagem(std::size_t i) const;
    /// What linha() checks: every field set, and the problems reported.
    void Confere() const;
    /// The same field by field, for a record that has a problem.
    void ConfereCampos() const;

    std::shared_ptr<const Molde240> proprio_;
    const Molde240* molde_;
    const char* nome_;
    Problemas* problemas_;
    // One bit per field of the layout: set, and set with a problem (whose
    // kind and value's size are then in falha_ and tamanho_).
    std::uint64_t definidos_ = 0;
    std::uint64_t falhas_ = 0;
    std::array<char, kTamanhoRegistro> linha_;
    std::array<Falha, Molde240::kMaximoCampos> falha_;
    std::array<int, Molde240::kMaximoCampos> tamanho_;
};

} // namespace remessa::cnab240
