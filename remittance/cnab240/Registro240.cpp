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

QByteArray Registro240::LinhaVazia(std::span<const Field> leiaute)
{
    QByteArray linha(kTamanhoRegistro, ' ');
    for (const Field& f : leiaute) {
        char* destino = linha.data() + f.first - 1;
        if (f.kind == Kind::Constant) {
            std::fill(destino, destino + f.width, f.fill);
            std::copy(f.text.begin(), f.text.end(), destino);
        } else if (f.fill != '\0') {
            std::fill(destino, destino + f.width, f.fill);
        }
    }
    return linha;
}

Registro240::Registro240(std::span<const Field> leiaute, const char* nome, Problemas* problemas,
                         const QByteArray& vazia)
    : leiaute_(leiaute), nome_(nome), problemas_(problemas)
{
    if (leiaute.size() > definido_.size())
        throw std::logic_error(std::string("layout too large: ") + nome);
    if (vazia.size() != kTamanhoRegistro)
        throw std::logic_error(std::string("empty line of another length: ") + nome);
    std::memcpy(linha_.data(), vazia.constData(), kTamanhoRegistro);
}

Registro240::Registro240(std::span<const Field> leiaute, const char* nome, Problemas* problemas)
    : Registro240(leiaute, nome, problemas, LinhaVazia(leiaute))
{
}

std::size_t Registro240::indice(std::string_view campo)
{
    // Fields are mostly set in layout order: look from the last one onwards,
    // past the constants between them.
    const std::size_t n = leiaute_.size();
    std::size_t i = proximo_ < n ? proximo_ : 0;
    for (std::size_t k = 0; k < n; ++k, i = i + 1 == n ? 0 : i + 1) {
        const Field& f = leiaute_[i];
        if (f.kind == Kind::Constant || f.name.size() != campo.size())
            continue;
        // The linker merges equal names, so the address mostly decides.
        if (f.name.data() == campo.data() || f.name == campo) {
            proximo_ = i + 1;
            return i;
        }
    }
    throw std::logic_error(std::string(nome_) + " has no field " + std::string(campo));
}

Registro240& Registro240::operator()(std::string_view campo, const QString& valor)
{
    // Plain ASCII, which nearly every value is, goes straight into the line.
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    const qsizetype n = valor.size();
    char ascii[kTamanhoRegistro];
    if (n <= kTamanhoRegistro) {
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
            todos |= u[k];
            ascii[k] = char(u[k]);
        }
        if (todos < 0x80)
            return define(indice(campo), ascii, n);
    }
    const QByteArray convertido = skorv::encoding::toCp1252(valor);
    return define(indice(campo), convertido.constData(), convertido.size());
}

Registro240::Falha Registro240::Preenche(char* linha, const Field& f, const char* bytes, qsizetype tamanho)
{
    char* destino = linha + f.first - 1;
    if (tamanho > f.width) {
        std::fill(destino, destino + f.width, '?');
        return Falha::Longo;
    }
    Falha falha = Falha::Nenhuma;
    if (f.kind == Kind::Right && f.fill == '0' && tamanho > 0 && bytes[0] == '-')
        falha = Falha::Negativo;
    if (f.fill == '\0' && tamanho < f.width)
        falha = Falha::Incompleto;
    // Fields are a few bytes wide: plain loops beat the library calls.
    const qsizetype resto = f.width - tamanho;
    const char preenche = f.fill == '\0' ? ' ' : f.fill;
    char* valor = f.kind == Kind::Right ? destino + resto : destino;
    char* brancos = f.kind == Kind::Right ? destino : destino + tamanho;
    for (qsizetype k = 0; k < resto; ++k)
        brancos[k] = preenche;
    for (qsizetype k = 0; k < tamanho; ++k)
        valor[k] = bytes[k];
    return falha;
}

Registro240& Registro240::define(std::size_t i, const char* bytes, qsizetype tamanho)
{
    const Field& f = leiaute_[i];
    if (definido_[i] || tamanho > f.width) {
        falha_[i] = Preenche(linha_.data(), f, bytes, tamanho);
    } else {
        // The empty line holds the field's fill already: a first value only
        // covers its own bytes.
        char* destino = linha_.data() + f.first - 1 + (f.kind == Kind::Right ? f.width - tamanho : 0);
        if (tamanho > 0)
            std::memcpy(destino, bytes, size_t(tamanho));
        Falha falha = Falha::Nenhuma;
        if (f.kind == Kind::Right && f.fill == '0' && tamanho > 0 && bytes[0] == '-')
            falha = Falha::Negativo;
        if (f.fill == '\0' && tamanho < f.width)
            falha = Falha::Incompleto;
        falha_[i] = falha;
    }
    definido_[i] = true;
    tamanho_[i] = int(tamanho);
    return *this;
}

bool Registro240::Reescreve(char* linha, std::span<const Field> leiaute, std::string_view campo, qint64 numero)
{
    for (const Field& f : leiaute) {
        if (f.kind == Kind::Constant || f.name != campo)
            continue;
        char digitos[24];
        const qsizetype n = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr - digitos;
        if (n > f.width || numero < 0 || (f.fill == '\0' && n < f.width))
            return false;
        Preenche(linha, f, digitos, n);
        return true;
    }
    return false;
}

Registro240& Registro240::operator()(std::string_view campo, const TextoDeCampo& texto)
{
    // Accents out and a to z up while copying; a character that stays
    // outside ASCII takes the text's own way.
    const char16_t* u = reinterpret_cast<const char16_t*>(texto.texto.constData());
    // As QString::left: a width beyond the text (or below zero) takes all of it.
    const qsizetype tamanho = texto.texto.size();
    const qsizetype n = size_t(texto.largura) >= size_t(tamanho) ? tamanho : texto.largura;
    char bytes[kTamanhoRegistro];
    if (n <= kTamanhoRegistro) {
        char16_t todos = 0;
        for (qsizetype k = 0; k < n; ++k) {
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

Registro240& Registro240::operator()(std::string_view campo, const Texto1252& valor)
{
    if (!valor.emBytes())
        return (*this)(campo, valor.texto());
    const std::string_view b = valor.bytes();
    return define(indice(campo), b.data(), qsizetype(b.size()));
}

Registro240& Registro240::operator()(std::string_view campo, qint64 numero)
{
    char digitos[24];
    const auto fim = std::to_chars(digitos, digitos + sizeof digitos, numero).ptr;
    return define(indice(campo), digitos, fim - digitos);
}

QString Registro240::mensagem(std::size_t i) const
{
    const Field& f = leiaute_[i];
    const QString campo = QString::fromLatin1(f.name.data(), qsizetype(f.name.size()));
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
    for (std::size_t i = 0; i < leiaute_.size(); ++i) {
        const Field& f = leiaute_[i];
        if (f.kind == Kind::Constant)
            continue;
        if (!definido_[i])
            throw std::logic_error(std::string(nome_) + ": field " + std::string(f.name) + " was not set");
        if (falha_[i] == Falha::Nenhuma)
            continue;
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

std::string_view Registro240::bytes() const
{
    Confere();
    return std::string_view(linha_.data(), kTamanhoRegistro);
}

} // namespace remessa::cnab240
