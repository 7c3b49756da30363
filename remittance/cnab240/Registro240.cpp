/*
 * Fills one fixed-width record and checks it when the line is taken. Each setter turns its value
 * into bytes of the file's code page and hands them to define(), which copies simple first values
 * over the empty line and leaves the rest to Redefine. A value that does not suit its field is not
 * refused at once: it sets a bit in falhas_, with its kind and size kept beside it. linha() and
 * bytes() go through Confere, which compares the bit masks and reports what is wrong, so fields
 * may be set in any order before that.
 */
#include "remittance/cnab240/Registro240.h"

#include "platform/core/encoding.h"
#include "frame/Rotinas.h"
#include "platform/core/errors.h"

#include <charconv>
#include <cstring>
#include <stdexcept>
#include <string>

namespace remessa::cnab240 {

using skorv::fixedwidth::Kind;

Registro240::Registro240(const Molde240& molde, const char* nome, Problemas* problemas)
    : molde_(&molde), nome_(nome), problemas_(problemas), linha_(molde.vazia())
{
}

// proprio_ is declared before molde_ and so is built first, which the next initialisers rely on.
// Being shared, it also keeps molde_ valid in copies of the record.
Registro240::Registro240(std::span<const Field> leiaute, const char* nome, Problemas* problemas)
    : proprio_(std::make_shared<const Molde240>(leiaute))
    , molde_(proprio_.get())
    , nome_(nome)
    , problemas_(problemas)
    , linha_(molde_->vazia())
{
}

void Registro240::Desconhecido(NomeCampo campo) const
{
    throw std::logic_error(std::string(nome_) + " has no field " + std::string(campo.nome()));
}

Registro240& Registro240::operator()(NomeCampo campo, const QString& valor)
{
    // Plain ASCII, which nearly every value is, goes straight into the line.
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    const qsizetype n = valor.size();
    char ascii[kTamanhoRegistro];
    if (n <= kTamanhoRegistro) {
        // The code units are OR-ed together, so one test after the loop tells whether any of them
        // was outside ASCII.
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
            todos |= u[k];
            ascii[k] = char(u[k]);
        }
        if (todos < 0x80)
            return define(indice(campo), ascii, n);
    }
    // A value of more than 240 characters also comes this way; define() then finds it too long for
    // its field and has it recorded as a problem.
    const QByteArray convertido = skorv::encoding::toCp1252(valor);
    return define(indice(campo), convertido.constData(), convertido.size());
}

Registro240::Falha Registro240::Preenche(char* linha, const Field& f, const char* bytes, qsizetype tamanho)
{
    char* destino = linha + f.first - 1;
    // Nothing is cut to fit: the whole field becomes question marks, and the neighbouring fields
    // stay untouched.
    if (tamanho > f.width) {
        std::fill(destino, destino + f.width, '?');
        return Falha::Longo;
    }
    Falha falha = Falha::Nenhuma;
    // The negative value is still written below; the result merely marks it as a problem.
    if (f.kind == Kind::Right && f.fill == '0' && tamanho > 0 && bytes[0] == '-')
        falha = Falha::Negativo;
    if (f.fill == '\0' && tamanho < f.width)
        falha = Falha::Incompleto;
    // Fields are a few bytes wide: plain loops beat the library calls.
    const qsizetype resto = f.width - tamanho;
    const char preenche = f.fill == '\0' ? ' ' : f.fill;
    // "123" in a zero-filled right field of width 5 has a resto of 2: the value starts two places
    // in, the fill takes the first two, and the field reads 00123. A left field has its value
    // first and the fill after it.
    char* valor = f.kind == Kind::Right ? destino + resto : destino;
    char* brancos = f.kind == Kind::Right ? destino : destino + tamanho;
    for (qsizetype k = 0; k < resto; ++k)
        brancos[k] = preenche;
    for (qsizetype k = 0; k < tamanho; ++k)
        valor[k] = bytes[k];
    return falha;
}

Registro240& Registro240::Redefine(std::size_t i, const char* bytes, qsizetype tamanho)
{
    const Molde240::Lugar& l = molde_->lugar(i);
    const std::uint64_t bit = std::uint64_t(1) << i;
    Falha falha = Falha::Nenhuma;
    // A field set before needs its fill again, as the old value may be longer: 7 laid over 12345
    // without it would read 12347 instead of 00007.
    if ((definidos_ & bit) || tamanho > l.largura) {
        falha = Preenche(linha_.data(), leiaute()[i], bytes, tamanho);
    } else {
        // The empty line holds the field's fill already: a first value only
        // covers its own bytes.
        char* destino = linha_.data() + l.inicio + (l.direita ? l.largura - tamanho : 0);
        if (tamanho > 0)
            std::memcpy(destino, bytes, size_t(tamanho));
        if (l.semSinal && tamanho > 0 && bytes[0] == '-')
            falha = Falha::Negativo;
        if (l.exato && tamanho < l.largura)
            falha = Falha::Incompleto;
    }
    definidos_ |= bit;
    // A good value set later clears the problem of an earlier one. falha_ and tamanho_ keep their
    // old contents then, so they may be read only while the field's bit is set.
    if (falha == Falha::Nenhuma) {
        falhas_ &= ~bit;
    } else {
        falhas_ |= bit;
        falha_[i] = falha;
        tamanho_[i] = int(tamanho);
    }
    return *this;
}

bool Registro240::Reescreve(char* linha, std::span<const Field> leiaute, std::string_view campo, qint64 numero)
{
    for (const Field& f : leiaute) {
        if (f.kind == Kind::Constant || f.name != campo)
            continue;
        char digitos[24];
        const qsizetype n = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr - digitos;
        // Everything that Preenche would object to is tested beforehand, because it writes into
        // the line even when it reports a problem.
        if (n > f.width || numero < 0 || (f.fill == '\0' && n < f.width))
            return false;
        Preenche(linha, f, digitos, n);
        return true;
    }
    return false;
}

Registro240& Registro240::operator()(NomeCampo campo, const TextoDeCampo& texto)
{
    // Accents out and a to z up while copying; a character that stays
    // outside ASCII takes the text's own way.
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.texto.constData());
    // As QString::left: a width beyond the text (or below zero) takes all of it.
    const qsizetype tamanho = texto.texto.size();
    // A negative width turns into a huge unsigned number, so the one comparison covers both cases:
    // width -1 or 50 on a text of 10 gives 10, and width 4 gives 4.
    const qsizetype n = size_t(texto.largura) >= size_t(tamanho) ? tamanho : texto.largura;
    char bytes[kTamanhoRegistro];
    if (n <= kTamanhoRegistro) {
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
            // The accent goes before the case is changed, so the range test for a to z also
            // catches letters that had one.
            char16_t c = SemAcento(u[k]);
            if (c >= u'a' && c <= u'z')
                c = char16_t(c - (u'a' - u'A'));
            todos |= c;
            bytes[k] = char(c);
        }
        if (todos < 0x80)
            return define(indice(campo), bytes, n);
    }
    return (*this)(campo, QString(texto));
}

Registro240& Registro240::operator()(NomeCampo campo, const TextoDeCampo1252& texto)
{
    // The bytes go in unaccented and upper-cased as they are copied.
    if (texto.texto.emBytes()) {
        std::string_view b = texto.texto.bytes();
        // The cut comes before the capacity test, so a long text with a small width still takes
        // the direct copy.
        if (texto.largura >= 0 && std::size_t(texto.largura) < b.size())
            b = b.substr(0, std::size_t(texto.largura));
        if (b.size() <= Texto1252::kCapacidade) {
            char bytes[Texto1252::kCapacidade];
            MaiusculasSemAcentos(b, bytes);
            return define(indice(campo), bytes, qsizetype(b.size()));
        }
    }
    return (*this)(campo, Texto1252(texto));
}

QString Registro240::mensagem(std::size_t i) const
{
    const Field& f = leiaute()[i];
    const QString campo = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
    // The last position is first + width - 1: a field at 18 of width 3 is told as positions 18 to
    // 20.
    const QString onde = f.width == 1
                             ? QStringLiteral("%1, posição %2").arg(QString::fromLatin1(nome_)).arg(f.first)
                             : QStringLiteral("%1, posições %2 a %3")
                                   .arg(QString::fromLatin1(nome_))
                                   .arg(f.first)
                                   .arg(f.first + f.width - 1);
    switch (falha_[i]) {
    case Falha::Longo:
        return QStringLiteral("O campo %1 tem %2 caracteres e o leiaute do banco comporta %3 (%4)!")
            .arg(campo)
            .arg(tamanho_[i])
            .arg(f.width)
            .arg(onde);
    case Falha::Negativo:
        return QStringLiteral("O valor do campo %1 ficou negativo (%2)! Verifique valor, descontos, abatimento, multa "
                              "e juros do título!")
            .arg(campo, onde);
    case Falha::Incompleto:
        return QStringLiteral("O campo %1 não está preenchido (%2)!").arg(campo, onde);
    case Falha::Nenhuma:
        break;
    }
    return {};
}

void Registro240::Confere() const
{
    // Two mask tests settle the usual case; the walk over the fields is needed only when one is
    // unset or has a problem.
    if ((definidos_ & molde_->exigidos()) != molde_->exigidos() || falhas_ != 0)
        ConfereCampos();
}

void Registro240::ConfereCampos() const
{
    const auto leiaute = this->leiaute();
    for (std::size_t i = 0; i < leiaute.size(); ++i) {
        const std::uint64_t bit = std::uint64_t(1) << i;
        if (!(molde_->exigidos() & bit))
            continue;
        // A field left unset throws even when problems are being collected, since no change to the
        // item's data could cure it.
        if (!(definidos_ & bit))
            throw std::logic_error(std::string(nome_) + ": field " + std::string(leiaute[i].name) + " was not set");
        if (!(falhas_ & bit))
            continue;
        // Without a collector the first problem in layout order ends the check. With one, the walk
        // goes on through the remaining fields, and the caller still receives the line, question
        // marks included.
        if (!problemas_)
            throw skorv::Exception(mensagem(i));
        problemas_->adiciona(mensagem(i));
    }
}

QByteArray Registro240::linha() const
{
    Confere();
    return QByteArray(linha_.data(), kTamanhoRegistro);
}

// Unlike linha(), this makes no copy: setting a field afterwards changes the bytes behind a view
// already handed out.
std::string_view Registro240::bytes() const
{
    Confere();
    return std::string_view(linha_.data(), kTamanhoRegistro);
}

} // namespace remessa::cnab240
