#include "returns/ArquivoRetorno.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace skorv::retorno {

ArquivoRetorno::ArquivoRetorno(const QString& caminho)
{
    QFile arquivo(caminho);
    if (caminho.isEmpty() || QFileInfo(caminho).isDir() || !arquivo.open(QIODevice::ReadOnly))
        throw skorv::Exception(QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\".").arg(caminho));
    QByteArray bytes = arquivo.readAll();
    if (arquivo.error() != QFileDevice::NoError)
        throw skorv::Exception(QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\".").arg(caminho));
    divide(std::move(bytes));
}

ArquivoRetorno ArquivoRetorno::doConteudo(QByteArray bytes)
{
    ArquivoRetorno arquivo;
    arquivo.divide(std::move(bytes));
    return arquivo;
}

void ArquivoRetorno::divide(QByteArray bytes)
{
    const qsizetype fimTexto = bytes.indexOf('\x1a');
    if (fimTexto >= 0)
        bytes.truncate(fimTexto);
    // Outside 0x80-0x9F the code page is Latin-1, whose conversion is much
    // faster; bank files are plain ASCII, so the slow path is the exception.
    soLatin1_ = std::none_of(bytes.cbegin(), bytes.cend(), [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F;
    });
    bytes_ = std::move(bytes);

    qsizetype inicio = 0;
    const qsizetype total = bytes_.size();
    while (inicio < total) {
        qsizetype fim = bytes_.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? total : fim + 1;
        if (fim < 0)
            fim = total;
        if (fim > inicio && bytes_[fim - 1] == '\r')
            --fim;
        linhas_.emplace_back(inicio, fim - inicio);
        inicio = proximo;
    }
}

QString ArquivoRetorno::linha(int indice) const
{
    const auto& [inicio, tamanho] = linhas_[size_t(indice)];
    if (soLatin1_)
        return QString::fromLatin1(bytes_.constData() + inicio, tamanho);
    return skorv::encoding::fromCp1252(bytes_.mid(inicio, tamanho));
}

} // namespace skorv::retorno
