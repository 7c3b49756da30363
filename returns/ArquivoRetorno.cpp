#include "returns/ArquivoRetorno.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skorv::retorno {

namespace {

// Larger than any bank's return; more would only exhaust the memory.
constexpr qint64 kTamanhoMaximo = qint64(2) * 1024 * 1024 * 1024;

// Reads a regular file whole. The path is opened without waiting (a FIFO
// would block the open until someone writes into it) and judged by what was
// opened, so it cannot be swapped between the look and the read; no more
// than the size it had is read, so a file that keeps growing ends too.
QByteArray leArquivoComum(const QString& caminho)
{
    const auto naoAbre = [&caminho] {
        return skorv::Exception(QStringLiteral("Não foi possível abrir o arquivo de retorno \"%1\".").arg(caminho));
    };
    if (caminho.isEmpty())
        throw naoAbre();
    const int fd = ::open(QFile::encodeName(caminho).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0)
        throw naoAbre();
    struct Fecha {
        int fd;
        ~Fecha() { ::close(fd); }
    } fecha{fd};
    struct stat info{};
    if (::fstat(fd, &info) != 0)
        throw naoAbre();
    if (!S_ISREG(info.st_mode))
        throw skorv::Exception(QStringLiteral("O arquivo de retorno não é um arquivo comum: ") + caminho);
    if (info.st_size > kTamanhoMaximo)
        throw skorv::Exception(QStringLiteral("O arquivo de retorno é grande demais: ") + caminho);
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);

    QByteArray bytes(qsizetype(info.st_size), Qt::Uninitialized);
    qsizetype lidos = 0;
    while (lidos < bytes.size()) {
        const ssize_t n = ::read(fd, bytes.data() + lidos, size_t(bytes.size() - lidos));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw skorv::Exception(QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\".").arg(caminho));
        if (n == 0)
            break;
        lidos += n;
    }
    bytes.truncate(lidos);
    return bytes;
}

} // namespace

ArquivoRetorno::ArquivoRetorno(const QString& caminho)
{
    divide(leArquivoComum(caminho));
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
