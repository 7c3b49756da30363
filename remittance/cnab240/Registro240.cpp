#include "remittance/cnab240/Registro240.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <stdexcept>
#include <string>

namespace remessa::cnab240 {

using skorv::fixedwidth::Kind;

Registro240::Registro240(std::span<const Field> leiaute, const char* nome, Problemas* problemas)
    : leiaute_(leiaute), nome_(nome), problemas_(problemas), linha_(kTamanhoRegistro, ' ')
{
    if (leiaute.size() > definido_.size())
        throw std::logic_error(std::string("layout too large: ") + nome);
    for (const Field& f : leiaute_) {
        char* destino = linha_.data() + f.first - 1;
        if (f.kind == Kind::Constant) {
            std::fill(destino, destino + f.width, f.fill);
            std::copy(f.text.begin(), f.text.end(), destino);
        } else if (f.fill != '\0') {
            std::fill(destino, destino + f.width, f.fill);
        }
    }
}

std::size_t Registro240::indice(std::string_view campo)
{
    // Fields are mostly set in layout order: look from the last one onwards.
    const std::size_t n = leiaute_.size();
    for (std::size_t k = 0; k < n; ++k) {
        const std::size_t i = (proximo_ + k) % n;
        if (leiaute_[i].name == campo && leiaute_[i].kind != Kind::Constant) {
            proximo_ = i + 1;
            return i;
        }
    }
    throw std::logic_error(std::string(nome_) + " has no field " + std::string(campo));
}

Registro240& Registro240::operator()(std::string_view campo, const QString& valor)
{
    const std::size_t i = indice(campo);
    const Field& f = leiaute_[i];
    // Plain ASCII, which nearly every value is, goes straight into the line.
    bool ascii = true;
    for (QChar c : valor)
        if (c.unicode() >= 0x80) {
            ascii = false;
            break;
        }
    const QByteArray convertido = ascii ? QByteArray() : skorv::encoding::toCp1252(valor);
    const qsizetype tamanho = ascii ? valor.size() : convertido.size();
    const auto byte = [&](qsizetype k) { return ascii ? char(valor[k].unicode()) : convertido[k]; };

    char* destino = linha_.data() + f.first - 1;
    definido_[i] = true;
    tamanho_[i] = int(tamanho);
    falha_[i] = Falha::Nenhuma;
    if (tamanho > f.width) {
        falha_[i] = Falha::Longo;
        std::fill(destino, destino + f.width, '?');
        return *this;
    }
    if (f.kind == Kind::Right && f.fill == '0' && tamanho > 0 && byte(0) == '-')
        falha_[i] = Falha::Negativo;
    if (f.fill == '\0' && tamanho < f.width)
        falha_[i] = Falha::Incompleto;
    const qsizetype resto = f.width - tamanho;
    const char preenche = f.fill == '\0' ? ' ' : f.fill;
    char* valorEm = f.kind == Kind::Right ? destino + resto : destino;
    std::fill(f.kind == Kind::Right ? destino : destino + tamanho, f.kind == Kind::Right ? destino + resto
                                                                                         : destino + f.width,
              preenche);
    for (qsizetype k = 0; k < tamanho; ++k)
        valorEm[k] = byte(k);
    return *this;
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

QByteArray Registro240::linha() const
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
    return linha_;
}

} // namespace remessa::cnab240
