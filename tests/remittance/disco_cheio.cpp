#include "tests/remittance/disco_cheio.h"

#include <QByteArray>
#include <QDir>

#include <atomic>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <sys/syscall.h>
#include <unistd.h>

namespace {

std::atomic<bool> ativo{false};
QByteArray pastaCheia;  // with its trailing separator
long long livres = 0;

bool naPastaCheia(int fd)
{
    char ligacao[64];
    std::snprintf(ligacao, sizeof ligacao, "/proc/self/fd/%d", fd);
    char caminho[PATH_MAX];
    const ssize_t n = ::readlink(ligacao, caminho, sizeof caminho - 1);
    return n > 0 && QByteArray(caminho, n).startsWith(pastaCheia);
}

} // namespace

// Every write() of the program, Qt's and the libraries' included, comes here
// first: visible in the program's dynamic symbols, it comes before the C
// library's.
extern "C" __attribute__((visibility("default"))) ssize_t write(int fd, const void* dados, size_t tamanho)
{
    if (ativo.load() && tamanho > 0 && naPastaCheia(fd)) {
        if (livres <= 0) {
            errno = ENOSPC;
            return -1;
        }
        tamanho = size_t(std::min<long long>(livres, (long long)tamanho));
        const ssize_t gravados = ::syscall(SYS_write, fd, dados, tamanho);
        if (gravados > 0)
            livres -= gravados;
        return gravados;
    }
    return ::syscall(SYS_write, fd, dados, tamanho);
}

namespace remessa_teste {

DiscoCheio::DiscoCheio(const QString& pasta, long long bytesLivres)
{
    pastaCheia = QFile::encodeName(QDir(pasta).canonicalPath() + u'/');
    livres = bytesLivres;
    ativo = true;
}

DiscoCheio::~DiscoCheio()
{
    ativo = false;
}

} // namespace remessa_teste
