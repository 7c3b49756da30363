#pragma once

#include "platform/core/fixedwidth.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace remessa::cnab240 {

using skorv::fixedwidth::Field;

inline constexpr int kTamanhoRegistro = 240;

/// The name of a record field as a writer sets it: a literal, whose key is
/// computed while compiling, so that finding the field is a table look-up.
/// Keys are 64 bits wide: two names of one key do not occur.
class NomeCampo {
public:
    template <std::size_t N>
    consteval NomeCampo(const char (&nome)[N]) // NOLINT: a literal stands for its field
        : nome_(nome, N - 1), chave_(Chave(std::string_view(nome, N - 1)))
    {
    }
    /// A name known only while running (tests, messages).
    static constexpr NomeCampo DeTexto(std::string_view nome) { return NomeCampo(nome, Chave(nome)); }

    constexpr std::string_view nome() const { return nome_; }
    constexpr std::uint64_t chave() const { return chave_; }

    /// FNV-1a of the name's bytes.
    static constexpr std::uint64_t Chave(std::string_view nome)
    {
        std::uint64_t h = 14695981039346656037ull;
        for (char c : nome)
            h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
        return h;
    }

private:
    constexpr NomeCampo(std::string_view nome, std::uint64_t chave) : nome_(nome), chave_(chave) {}

    std::string_view nome_;
    std::uint64_t chave_;
};

/// A record layout made ready for filling many records: the line before any
/// field is set, where each field lies, which fields must be set, and the
/// fields found by their names' keys. Built once per layout.
class Molde240 {
public:
    /// A layout of at most kMaximoCampos fields whose names have distinct
    /// keys (std::logic_error otherwise; LeiauteValido checks both).
    explicit Molde240(std::span<const Field> leiaute);

    static constexpr std::size_t kMaximoCampos = 64;

    /// Where a field's value goes.
    struct Lugar {
        std::uint8_t inicio = 0; ///< counted from 0
        std::uint8_t largura = 0;
        bool direita = false;      ///< filled on the left
        bool semSinal = false;     ///< a zero-filled number: a leading "-" is a problem
        bool exato = false;        ///< must be filled to its width
    };

    std::span<const Field> leiaute() const { return leiaute_; }
    /// The line of the layout before any field is set: its constants and fills.
    const std::array<char, kTamanhoRegistro>& vazia() const { return vazia_; }
    const Lugar& lugar(std::size_t i) const { return lugares_[i]; }
    /// One bit per field that takes a value, by its place in the layout.
    std::uint64_t exigidos() const { return exigidos_; }

    /// The field's place in the layout; -1 when the layout has no such field.
    [[gnu::always_inline]] int indice(NomeCampo campo) const
    {
        for (std::size_t s = campo.chave() % kEntradas;; s = (s + 1) % kEntradas) {
            const Entrada& e = tabela_[s];
            if (e.indice == kVazia)
                return -1;
            if (e.chave == campo.chave())
                return e.indice;
        }
    }

private:
    static constexpr std::size_t kEntradas = 2 * kMaximoCampos;
    static constexpr std::uint8_t kVazia = 0xFF;
    struct Entrada {
        std::uint64_t chave = 0;
        std::uint8_t indice = kVazia;
    };

    std::span<const Field> leiaute_;
    std::array<char, kTamanhoRegistro> vazia_;
    std::array<Lugar, kMaximoCampos> lugares_{};
    std::array<Entrada, kEntradas> tabela_{};
    std::uint64_t exigidos_ = 0;
};

} // namespace remessa::cnab240
