#include "returns/ArquivoRetorno.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QFile>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace skorv::retorno {

namespace {

// Larger than any bank's return; more would only exhaust the memory.
constexpr qint64 kTamanhoMaximo = qint64(2) * 1024 * 1024 * 1024;

// Larger reads gain nothing; a block this size is given back by the
// allocator from one file to the next, where a buffer for a whole large file
// would be mapped afresh and faulted in page by page each time.
constexpr qsizetype kBloco = qsizetype(4) * 1024 * 1024;

// Reads a regular file, handing its bytes over block by block. The path is
// opened without waiting (a FIFO would block the open until someone writes
// into it) and judged by what was opened, so it cannot be swapped between
// the look and the read; no more than the size it had is read, so a file
// that keeps growing ends too.
template <typename Recebe>
void leArquivoComum(const QString& caminho, Recebe&& recebe)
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

    QByteArray bloco(std::min<qsizetype>(kBloco, qsizetype(info.st_size)), Qt::Uninitialized);
    qint64 resta = info.st_size;
    while (resta > 0) {
        const ssize_t n = ::read(fd, bloco.data(), size_t(std::min<qint64>(resta, bloco.size())));
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            throw skorv::Exception(QStringLiteral("Não foi possível ler o arquivo de retorno \"%1\".").arg(caminho));
        if (n == 0)
            break;
        resta -= n;
        recebe(QByteArrayView(bloco.constData(), n));
    }
}

// Whether a byte 0x80-0x9F occurs, where the code page differs from Latin-1.
// Bank files are plain ASCII: eight bytes at a time, a word in which no byte
// has its high bit set is passed over whole.
bool temFaixaC1(QByteArrayView bytes)
{
    const auto c1 = [](char c) {
        const auto b = static_cast<unsigned char>(c);
        return b >= 0x80 && b <= 0x9F;
    };
    const char* p = bytes.data();
    const char* const fim = p + bytes.size();
    for (; fim - p >= 8; p += 8) {
        quint64 palavra;
        std::memcpy(&palavra, p, sizeof palavra);
        if ((palavra & 0x8080808080808080ULL) != 0 && std::any_of(p, p + 8, c1))
            return true;
    }
    return std::any_of(p, fim, c1);
}

} // namespace

ArquivoRetorno::ArquivoRetorno(const QString& caminho)
{
    leArquivoComum(caminho, [this](QByteArrayView bytes) { acrescenta(bytes); });
    termina();
}

ArquivoRetorno ArquivoRetorno::doConteudo(QByteArray bytes)
{
    ArquivoRetorno arquivo;
    for (qsizetype de = 0; de < bytes.size(); de += kBloco)
        arquivo.acrescenta(QByteArrayView(bytes).sliced(de, std::min(kBloco, bytes.size() - de)));
    arquivo.termina();
    return arquivo;
}

void ArquivoRetorno::acrescenta(QByteArrayView bytes)
{
    if (encerrado_)
        return;
    const qsizetype fimTexto = bytes.indexOf('\x1a');
    if (fimTexto >= 0) {
        bytes = bytes.first(fimTexto);
        encerrado_ = true;
    }
    // Whole lines are decoded now; the part of a line that goes on in the
    // next block waits for it.
    const qsizetype ultima = bytes.lastIndexOf('\n');
    if (ultima < 0) {
        resto_ += bytes;
        return;
    }
    if (resto_.isEmpty()) {
        decodifica(bytes.first(ultima + 1));
    } else {
        resto_ += bytes.first(ultima + 1);
        decodifica(resto_);
        resto_.clear();
    }
    resto_ += bytes.sliced(ultima + 1);
}

void ArquivoRetorno::termina()
{
    if (!resto_.isEmpty())
        decodifica(resto_);
    resto_ = QByteArray();
}

void ArquivoRetorno::decodifica(QByteArrayView bytes)
{
    // Outside 0x80-0x9F the code page is Latin-1, whose conversion is much
    // faster; bank files are plain ASCII, so the slow path is the exception.
    const bool soLatin1 = !temFaixaC1(bytes);
    blocos_.push_back(soLatin1 ? QString::fromLatin1(bytes)
                               : skorv::encoding::fromCp1252(QByteArray(bytes.data(), bytes.size())));
    const QStringView texto(blocos_.back());
    // A line ends at a line feed, a carriage return before it left out; the
    // text after the last one, if any, is the last line.
    qsizetype inicio = 0;
    const qsizetype total = bytes.size();
    while (inicio < total) {
        qsizetype fim = bytes.indexOf('\n', inicio);
        const qsizetype proximo = fim < 0 ? total : fim + 1;
        if (fim < 0)
            fim = total;
        if (fim > inicio && bytes[fim - 1] == '\r')
            --fim;
        linhas_.push_back(texto.sliced(inicio, fim - inicio));
        inicio = proximo;
    }
}

} // namespace skorv::retorno
