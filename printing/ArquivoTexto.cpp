/*
 * Writes text files through a QFile that the caller owns: CriaArquivoTexto opens it, GravaLinha
 * adds lines, FechaArquivoTexto ends it, and a failed step throws through falha.
 */
#include "printing/ArquivoTexto.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void falha(const QFile& arquivo)
{
    throw skorv::Exception(QStringLiteral("Erro de entrada/saída no arquivo ") + QFileInfo(arquivo).absoluteFilePath()
                           + QStringLiteral(": ") + arquivo.errorString());
}

} // namespace

void CriaArquivoTexto(QFile& arquivo, const QString& caminho)
{
    if (arquivo.isOpen())
        arquivo.close();
    arquivo.setFileName(caminho);
    if (!arquivo.open(QIODevice::WriteOnly | QIODevice::Truncate))
        falha(arquivo);
}

void GravaLinha(QFile& arquivo, const QByteArray& bytes)
{
    const QByteArray linha = bytes + "\r\n";
    if (arquivo.write(linha) != linha.size())
        falha(arquivo);
}

void GravaLinha(QFile& arquivo, const QString& linha)
{
    GravaLinha(arquivo, skorv::encoding::toCp1252(linha));
}

void FechaArquivoTexto(QFile& arquivo)
{
    // QFile buffers what it is given, so a write error such as a full disk may show only here;
    // close() returns no result of its own.
    if (!arquivo.flush())
        falha(arquivo);
    arquivo.close();
    if (arquivo.error() != QFileDevice::NoError)
        falha(arquivo);
}
