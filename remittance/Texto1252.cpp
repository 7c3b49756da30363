/*
 * Handles short code page 1252 texts as bytes, so that cutting, trimming, padding and replacing
 * need no QString. A value is either bytes, in its own buffer or viewed elsewhere, or a general
 * QString for what the bytes cannot hold. The operations work on the bytes when they can and
 * otherwise fall back to the QString functions, so both paths must give the same result. Several
 * return the value itself when nothing would change.
 */
#include "remittance/Texto1252.h"

#include "frame/Rotinas.h"
#include "platform/core/encoding.h"
#include "remittance/CamposRemessa.h"

#include <array>
#include <charconv>
#include <cstring>

namespace remessa {

namespace {

// RetiraAcentos of each byte of the code page, through the characters it
// stands for, so that both paths replace alike.
const std::array<char, 256>& tabelaSemAcento()
{
    // Built once, on first use; later calls only index it.
    static const std::array<char, 256> tabela = [] {
        std::array<char, 256> t{};
        for (int b = 0; b < 256; ++b) {
            const QString c = skorv::encoding::fromCp1252(QByteArray(1, char(b)));
            const QByteArray r = skorv::encoding::toCp1252(QString(QChar(SemAcento(c.at(0).unicode()))));
            // A replacement that is not exactly one byte in the code page is dropped and the byte
            // stands for itself, so a text never changes length.
            t[size_t(b)] = r.size() == 1 ? r.at(0) : char(b);
        }
        return t;
    }();
    return tabela;
}

// QChar::isSpace of the character a byte stands for.
bool branco(char c)
{
    const auto b = static_cast<unsigned char>(c);
    // Tab to carriage return, blank and no-break space. Byte 0x85 is left out because in this code
    // page it is an ellipsis, not the control character that Unicode counts as space.
    return b == ' ' || (b >= 0x09 && b <= 0x0D) || b == 0xA0;
}

QString doBytes(std::string_view bytes)
{
    return skorv::encoding::fromCp1252(QByteArray(bytes.data(), qsizetype(bytes.size())));
}

} // namespace

Texto1252 Texto1252::copia(std::string_view bytes)
{
    if (bytes.size() > kCapacidade)
        return geral(doBytes(bytes));
    Texto1252 t;
    t.proprio_ = true;
    // The length is kept in one unsigned byte, so kCapacidade must not exceed 255.
    t.tamanho_ = static_cast<unsigned char>(bytes.size());
    if (!bytes.empty())
        std::memcpy(t.buffer_, bytes.data(), bytes.size());
    return t;
}

Texto1252 Texto1252::deTexto(const QString& texto)
{
    const qsizetype n = texto.size();
    if (std::size_t(n) <= kCapacidade) {
        char bytes[kCapacidade];
        const char16_t* u = reinterpret_cast<const char16_t*>(texto.constData());
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
            // Collects the bits of all characters, so one comparison after the loop tells whether
            // the whole text is ASCII and the narrowed bytes are already right.
            todos |= u[k];
            bytes[k] = char(u[k]);
        }
        if (todos < 0x80)
            return doBuffer(bytes, size_t(n));
        const QByteArray convertido = skorv::encoding::toCp1252(texto);
        // The round trip must give the same text back. "José" does, as four bytes; a character the
        // code page lacks, such as a Greek omega, does not, and the text stays a QString instead
        // of losing it.
        if (convertido.size() == n && doBytes(std::string_view(convertido.constData(), size_t(n))) == texto)
            return copia(std::string_view(convertido.constData(), size_t(n)));
    }
    return geral(texto);
}

Texto1252 Texto1252::geral(const QString& texto)
{
    Texto1252 t;
    t.geral_ = true;
    t.texto_ = texto;
    return t;
}

Texto1252& Texto1252::operator=(const Texto1252& outro)
{
    if (this == &outro)
        return *this;
    vista_ = outro.vista_;
    // A value in bytes has no text: most copies have nothing to share.
    if (geral_ || outro.geral_)
        texto_ = outro.texto_;
    geral_ = outro.geral_;
    proprio_ = outro.proprio_;
    tamanho_ = outro.tamanho_;
    // The whole buffer: a copy of known size needs no library call.
    if (proprio_)
        std::memcpy(buffer_, outro.buffer_, kCapacidade);
    return *this;
}

QString Texto1252::texto() const
{
    return geral_ ? texto_ : doBytes(bytes());
}

// For values in bytes only; `de` must not lie beyond the end, or substr throws. A slice of an
// owned value is copied because its bytes lie inside this object and would go with it.
Texto1252 Texto1252::parte(std::size_t de, std::size_t n) const
{
    const std::string_view b = bytes().substr(de, n);
    return proprio_ ? copia(b) : deBytes(b);
}

Texto1252 Esquerda(const Texto1252& texto, qsizetype n)
{
    if (!texto.emBytes())
        return Texto1252::geral(texto.texto().left(n));
    const std::size_t tamanho = texto.bytes().size();
    // A negative n gives the whole text, as QString::left does.
    if (n < 0 || std::size_t(n) >= tamanho)
        return texto;
    return texto.parte(0, std::size_t(n));
}

Texto1252 Meio(const Texto1252& texto, qsizetype p, qsizetype n)
{
    if (!texto.emBytes() || p < 0)
        return Texto1252::geral(texto.texto().mid(p, n));
    const std::size_t tamanho = texto.bytes().size();
    if (std::size_t(p) >= tamanho)
        return Texto1252();
    const std::size_t resto = tamanho - std::size_t(p);
    // From "ABCDEF", position 4 and length 5 leave 2 bytes and give "EF"; a negative length also
    // takes the rest.
    return texto.parte(std::size_t(p), n < 0 || std::size_t(n) > resto ? resto : std::size_t(n));
}

Texto1252 Aparado(const Texto1252& texto)
{
    if (!texto.emBytes())
        return Texto1252::geral(texto.texto().trimmed());
    const std::string_view b = texto.bytes();
    std::size_t de = 0;
    std::size_t ate = b.size();
    while (de < ate && branco(b[de]))
        ++de;
    // For an all-blank text the first loop has already moved `de` to the end, so this one does not
    // run and the result is empty.
    while (ate > de && branco(b[ate - 1]))
        --ate;
    if (de == 0 && ate == b.size())
        return texto;
    return texto.parte(de, ate - de);
}

namespace {

// Each byte through `troca`; the value itself when nothing changes.
template <typename Troca>
Texto1252 porByte(const Texto1252& texto, Troca troca, QString (*geral)(const QString&))
{
    if (!texto.emBytes())
        return Texto1252::geral(geral(texto.texto()));
    const std::string_view b = texto.bytes();
    std::size_t i = 0;
    // Looks for the first byte that would change, so a text already in its final form is returned
    // without filling a buffer, whatever its length.
    while (i < b.size() && troca(b[i]) == b[i])
        ++i;
    if (i == b.size())
        return texto;
    if (b.size() > Texto1252::kCapacidade)
        return Texto1252::geral(geral(texto.texto()));
    char saida[Texto1252::kCapacidade];
    for (std::size_t k = 0; k < b.size(); ++k)
        saida[k] = troca(b[k]);
    return Texto1252::doBuffer(saida, b.size());
}

char maiuscula(char c)
{
    // Accented letters are left as they are, so accents have to be removed first if those letters
    // are to become capitals too.
    return c >= 'a' && c <= 'z' ? char(c - ('a' - 'A')) : c;
}

QString semAcentosGeral(const QString& texto)
{
    return RetiraAcentos(texto);
}

} // namespace

Texto1252 Maiusculas(const Texto1252& texto)
{
    return porByte(texto, maiuscula, &MaiusculasAZ);
}

Texto1252 SemAcentos(const Texto1252& texto)
{
    const auto& tabela = tabelaSemAcento();
    return porByte(texto, [&tabela](char c) { return tabela[static_cast<unsigned char>(c)]; }, &semAcentosGeral);
}

namespace {

// Each byte's replacement, then a to z up, as the two passes give.
const std::array<char, 256>& tabelaMaiusculaSemAcento()
{
    static const std::array<char, 256> tabela = [] {
        std::array<char, 256> t{};
        // Accents go first: the other order would leave a lower-case letter wherever the
        // replacement of an accented one is lower-case.
        for (int c = 0; c < 256; ++c)
            t[size_t(c)] = maiuscula(tabelaSemAcento()[size_t(c)]);
        return t;
    }();
    return tabela;
}

} // namespace

// Writes exactly bytes.size() characters and no terminator; `saida` must have room for them.
void MaiusculasSemAcentos(std::string_view bytes, char* saida)
{
    const auto& tabela = tabelaMaiusculaSemAcento();
    for (std::size_t k = 0; k < bytes.size(); ++k)
        saida[k] = tabela[static_cast<unsigned char>(bytes[k])];
}

Texto1252 MaiusculasSemAcentos(const Texto1252& texto, qsizetype n)
{
    if (texto.emBytes()) {
        std::string_view b = texto.bytes();
        // Cutting before the size test lets a value longer than the buffer take the byte path when
        // its first n bytes fit.
        if (n >= 0 && std::size_t(n) < b.size())
            b = b.substr(0, std::size_t(n));
        if (b.size() <= Texto1252::kCapacidade) {
            char saida[Texto1252::kCapacidade];
            MaiusculasSemAcentos(b, saida);
            // Nothing to replace: Esquerda returns the value itself or a slice of it.
            if (std::memcmp(saida, b.data(), b.size()) == 0)
                return Esquerda(texto, n);
            return Texto1252::doBuffer(saida, b.size());
        }
    }
    return Maiusculas(SemAcentos(Esquerda(texto, n)));
}

Texto1252 Numeros(const Texto1252& texto)
{
    if (!texto.emBytes())
        return Texto1252::geral(SomenteNumeros(texto.texto()));
    const std::string_view b = texto.bytes();
    std::size_t i = 0;
    // For "12.345-6" this stops at the first point, and the loop below gathers "123456". A text
    // without digits gives an empty value.
    while (i < b.size() && b[i] >= '0' && b[i] <= '9')
        ++i;
    if (i == b.size())
        return texto;
    if (b.size() > Texto1252::kCapacidade)
        return Texto1252::geral(SomenteNumeros(texto.texto()));
    char saida[Texto1252::kCapacidade];
    std::size_t n = 0;
    for (char c : b)
        if (c >= '0' && c <= '9')
            saida[n++] = c;
    return Texto1252::doBuffer(saida, n);
}

namespace {

Texto1252 preenche(const Texto1252& texto, int n, char com, bool aEsquerda)
{
    const qsizetype tamanho = texto.tamanho();
    // Never cuts: a text of the full width or more comes back whole. This also keeps a zero or
    // negative n away from the unsigned arithmetic below.
    if (tamanho >= n)
        return texto;
    // The fallback picks its function by `aEsquerda` and ignores `com`, so callers must pair '0'
    // with true and a blank with false.
    if (!texto.emBytes() || std::size_t(n) > Texto1252::kCapacidade)
        return Texto1252::deTexto(aEsquerda ? ZerosEsquerda(texto.texto(), n) : EspacosDireita(texto.texto(), n));
    char saida[Texto1252::kCapacidade];
    const std::string_view b = texto.bytes();
    const std::size_t falta = std::size_t(n) - b.size();
    // "42" to width 5 lacks 3: on the left that gives "00042", on the right "42" and three blanks.
    char* valor = aEsquerda ? saida + falta : saida;
    std::memset(aEsquerda ? saida : saida + b.size(), com, falta);
    if (!b.empty())
        std::memcpy(valor, b.data(), b.size());
    return Texto1252::doBuffer(saida, size_t(n));
}

} // namespace

Texto1252 ZerosAEsquerda(const Texto1252& texto, int n)
{
    return preenche(texto, n, '0', true);
}

Texto1252 BrancosADireita(const Texto1252& texto, int n)
{
    return preenche(texto, n, ' ', false);
}

Texto1252 FormataDigitos(const Texto1252& texto, int largura)
{
    // The byte path knows widths 8 and 15 only; here any other width is formatted by
    // FormataDigitos8.
    if (!texto.emBytes() || (largura != 8 && largura != 15) || texto.bytes().size() > Texto1252::kCapacidade)
        return Texto1252::deTexto(largura == 15 ? FormataDigitos15(texto.texto()) : FormataDigitos8(texto.texto()));
    // The digits without leading zeros ("0" for none), zero-filled to the
    // width, never cut.
    char digitos[Texto1252::kCapacidade];
    std::size_t n = 0;
    for (char c : texto.bytes())
        if (c >= '0' && c <= '9' && (n > 0 || c != '0'))
            digitos[n++] = c;
    if (n == 0)
        digitos[n++] = '0';
    if (n >= std::size_t(largura))
        return Texto1252::doBuffer(digitos, n);
    char saida[Texto1252::kCapacidade];
    const std::size_t zeros = std::size_t(largura) - n;
    std::memset(saida, '0', zeros);
    std::memcpy(saida + zeros, digitos, n);
    return Texto1252::doBuffer(saida, std::size_t(largura));
}

Texto1252 Junta(const Texto1252& a, const Texto1252& b)
{
    // The combined length decides, so two short values can still end up as a general one.
    if (!a.emBytes() || !b.emBytes() || a.bytes().size() + b.bytes().size() > Texto1252::kCapacidade)
        return Texto1252::deTexto(a.texto() + b.texto());
    if (b.vazio())
        return a;
    if (a.vazio())
        return b;
    char saida[Texto1252::kCapacidade];
    const std::string_view x = a.bytes();
    const std::string_view y = b.bytes();
    std::memcpy(saida, x.data(), x.size());
    std::memcpy(saida + x.size(), y.data(), y.size());
    return Texto1252::doBuffer(saida, x.size() + y.size());
}

Texto1252 EmDigitos(qint64 numero)
{
    // Holds the longest qint64, 20 characters with its sign. The array is local, hence the copy
    // into the value's own buffer.
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
    return Texto1252::copia(std::string_view(digitos, size_t(fim - digitos)));
}

} // namespace remessa
