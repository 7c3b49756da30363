#pragma once

#include <QString>

#include <cstddef>
#include <cstring>
#include <string_view>

namespace remessa {

/// A text on its way to a record field, as the remittance file holds it:
/// Windows-1252, one byte per character, which is also what the field
/// widths count. The values every item brings (names, codes, digits, dates)
/// are read, cut and formatted as these bytes, without an allocation.
///
/// A text with a character that the code page lacks keeps its QString and
/// takes the writers' general path instead (every function below gives then
/// what its QString counterpart gives), so such a text comes out exactly as
/// it always did, that character as "?".
class Texto1252 {
public:
    /// Bytes built inside the value itself: a longer result takes the
    /// general path.
    static constexpr std::size_t kCapacidade = 64;

    Texto1252() = default;
    /// Bytes in the code page that outlive the value: an item column as it
    /// was read, a literal.
    static Texto1252 deBytes(std::string_view bytes)
    {
        Texto1252 t;
        t.vista_ = bytes;
        return t;
    }
    /// Bytes copied into the value (at most kCapacidade of them).
    static Texto1252 copia(std::string_view bytes);
    /// The first n bytes of a buffer of the value's own size.
    static Texto1252 doBuffer(const char (&buffer)[kCapacidade], std::size_t n)
    {
        Texto1252 t;
        t.proprio_ = true;
        t.tamanho_ = static_cast<unsigned char>(n);
        // The whole buffer: a copy of known size needs no library call.
        std::memcpy(t.buffer_, buffer, kCapacidade);
        return t;
    }
    /// A text of the general path, in bytes when the code page holds every
    /// character.
    static Texto1252 deTexto(const QString& texto);
    /// A text kept as it is, for the general path.
    static Texto1252 geral(const QString& texto);

    /// Values are copied at every step of a field: a value in bytes copies no text.
    Texto1252(const Texto1252& outro)
        : vista_(outro.vista_), geral_(outro.geral_), proprio_(outro.proprio_), tamanho_(outro.tamanho_)
    {
        if (geral_)
            texto_ = outro.texto_;
        // The whole buffer: a copy of known size needs no library call.
        if (proprio_)
            std::memcpy(buffer_, outro.buffer_, kCapacidade);
    }
    Texto1252& operator=(const Texto1252& outro);

    /// Whether the value is its bytes; otherwise only texto() tells it.
    bool emBytes() const { return !geral_; }
    /// The bytes (emBytes()).
    std::string_view bytes() const { return proprio_ ? std::string_view(buffer_, tamanho_) : vista_; }
    /// The text it stands for.
    QString texto() const;
    /// Bytes de .. de + n - 1 of a value in bytes, which must hold them: a
    /// view of the same bytes, or a copy when the value holds its own.
    Texto1252 parte(std::size_t de, std::size_t n) const;
    /// Characters, as QString::size counts them.
    qsizetype tamanho() const { return geral_ ? texto_.size() : qsizetype(bytes().size()); }
    bool vazio() const { return tamanho() == 0; }

    friend bool operator==(const Texto1252& a, std::string_view ascii)
    {
        return a.geral_ ? a.texto_ == QLatin1StringView(ascii.data(), qsizetype(ascii.size())) : a.bytes() == ascii;
    }

private:
    std::string_view vista_;
    QString texto_;
    bool geral_ = false;
    bool proprio_ = false;
    unsigned char tamanho_ = 0;
    char buffer_[kCapacidade];
};

/// QString::left: the first n characters (all of them when n is negative or
/// beyond the end).
Texto1252 Esquerda(const Texto1252& texto, qsizetype n);
/// QString::mid: n characters from position p, counted from 0 (to the end
/// when n is negative or beyond it; nothing when p is past the end).
Texto1252 Meio(const Texto1252& texto, qsizetype p, qsizetype n = -1);
/// QString::trimmed: without white space at either end.
Texto1252 Aparado(const Texto1252& texto);
/// MaiusculasAZ: the letters a to z in upper case, everything else as it is.
Texto1252 Maiusculas(const Texto1252& texto);
/// RetiraAcentos: accented and special characters replaced one for one.
Texto1252 SemAcentos(const Texto1252& texto);
/// Maiusculas(SemAcentos(Esquerda(texto, n))) in one pass: a name or free
/// text of a record.
Texto1252 MaiusculasSemAcentos(const Texto1252& texto, qsizetype n = -1);
/// The same of bytes in the code page, at most Texto1252::kCapacidade of
/// them, written to `saida` (as many bytes): for a writer that copies them
/// anyway.
void MaiusculasSemAcentos(std::string_view bytes, char* saida);
/// SomenteNumeros: the digits 0 to 9 only.
Texto1252 Numeros(const Texto1252& texto);
/// ZerosEsquerda and EspacosDireita: filled to n characters, never cut.
Texto1252 ZerosAEsquerda(const Texto1252& texto, int n);
Texto1252 BrancosADireita(const Texto1252& texto, int n);
/// FormataDigitos8 and FormataDigitos15 (largura 8 or 15): the text's
/// digits as a whole number zero-filled to the width, never cut.
Texto1252 FormataDigitos(const Texto1252& texto, int largura);
/// The two texts one after the other.
Texto1252 Junta(const Texto1252& a, const Texto1252& b);
/// A whole number's decimal digits, a negative one with its sign.
Texto1252 EmDigitos(qint64 numero);

} // namespace remessa
