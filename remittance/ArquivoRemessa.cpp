#include "remittance/ArquivoRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <condition_variable>
#include <cstdio>
#include <deque>
#include <fcntl.h>
#include <mutex>
#include <optional>
#include <system_error>
#include <thread>
#include <unistd.h>
#include <utility>

TArquivoRemessa ArquivoRemessa;

namespace {
// Bytes gathered before they are written out.
constexpr qsizetype kLote = 256 * 1024;
// Blocks waiting for the file's thread; the records wait beyond that.
constexpr std::size_t kFila = 4;

// Writes all the bytes, or gives the system's reason why not. A write may
// take only part of them (a disk that fills up); the next one then answers
// with the reason.
std::optional<QString> grava(int descritor, const char* dados, qint64 resta)
{
    while (resta > 0) {
        const ssize_t gravados = ::write(descritor, dados, size_t(resta));
        if (gravados < 0 && errno == EINTR)
            continue;
        if (gravados <= 0)
            return qt_error_string(errno);
        dados += gravados;
        resta -= gravados;
    }
    return std::nullopt;
}

// A name no bank file has, beside the final one; the process number keeps
// two workstations writing into one folder apart.
QString temporario(const QString& caminho, int tentativa)
{
    return QStringLiteral("%1.%2-%3.tmp").arg(caminho).arg(QCoreApplication::applicationPid()).arg(tentativa);
}

// A rename reaches the disk only with its folder.
bool sincronizaPasta(const QString& caminho)
{
    const int pasta = ::open(QFile::encodeName(QFileInfo(caminho).absolutePath()).constData(), O_RDONLY | O_DIRECTORY);
    if (pasta < 0)
        return false;
    const bool ok = ::fsync(pasta) == 0;
    ::close(pasta);
    return ok;
}

} // namespace
double QuantidadeTitulosRemessa = 0;
int ErroArquivoRemessa = 0;

// Writes the blocks of one file on a thread of its own, in the order they
// were handed over. The first block that cannot be written stops it: the
// blocks after it are dropped and its reason is kept.
class TArquivoRemessa::Gravador {
public:
    explicit Gravador(int descritor)
        : descritor_(descritor)
        , linha_([this] { executa(); })
    {
    }
    ~Gravador() { termina(); }
    Gravador(const Gravador&) = delete;
    Gravador& operator=(const Gravador&) = delete;

    /// Queues a block, waiting while the queue is full. False, and nothing
    /// queued, once a block could not be written.
    bool entrega(QByteArray bloco)
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return fila_.size() < kFila || motivo_; });
        if (motivo_)
            return false;
        fila_.push_back(std::move(bloco));
        mudou_.notify_all();
        return true;
    }
    /// Waits until every block queued is written or one could not be; the
    /// reason of that one.
    std::optional<QString> espera()
    {
        std::unique_lock trava(mutex_);
        mudou_.wait(trava, [this] { return (fila_.empty() && !gravando_) || motivo_; });
        return motivo_;
    }
    /// espera(), then the thread ends.
    std::optional<QString> termina()
    {
        const std::optional<QString> motivo = espera();
        {
            std::lock_guard trava(mutex_);
            fim_ = true;
        }
        mudou_.notify_all();
        if (linha_.joinable())
            linha_.join();
        return motivo;
    }

private:
    void executa()
    {
        for (;;) {
            QByteArray bloco;
            {
                std::unique_lock trava(mutex_);
                mudou_.wait(trava, [this] { return fim_ || !fila_.empty(); });
                if (fila_.empty())
                    return;
                bloco = std::move(fila_.front());
                fila_.pop_front();
                gravando_ = true;
            }
            const std::optional<QString> motivo = grava(descritor_, bloco.constData(), bloco.size());
            {
                std::lock_guard trava(mutex_);
                gravando_ = false;
                if (motivo) {
                    motivo_ = motivo;
                    fila_.clear();
                }
            }
            mudou_.notify_all();
        }
    }

    const int descritor_;
    std::mutex mutex_;
    std::condition_variable mudou_;
    std::deque<QByteArray> fila_;
    bool gravando_ = false;
    bool fim_ = false;
    std::optional<QString> motivo_;
    // Last: the thread starts once everything it uses exists.
    std::thread linha_;
};

TArquivoRemessa::TArquivoRemessa() = default;

TArquivoRemessa::~TArquivoRemessa() = default;

void TArquivoRemessa::abre(const QString& caminho)
{
    terminaGravacao();
    if (arquivo_.isOpen())
        arquivo_.close();
    pendente_.clear();
    destino_ = caminho;
    for (int tentativa = 0;; ++tentativa) {
        arquivo_.setFileName(temporario(caminho, tentativa));
        // Unbuffered: the records are gathered here, and a short write then
        // comes back with the system's reason instead of being lost in a buffer.
        if (arquivo_.open(QIODevice::WriteOnly | QIODevice::NewOnly | QIODevice::Unbuffered))
            return;
        if (!arquivo_.exists() || tentativa == 99)
            throw skorv::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                       .arg(caminho, arquivo_.errorString()));
    }
}

QString TArquivoRemessa::erroGravacao(const QString& motivo) const
{
    return QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino_, motivo);
}

void TArquivoRemessa::falhaGravacao(const QString& motivo) const
{
    throw skorv::Exception(erroGravacao(motivo));
}

void TArquivoRemessa::descarrega(bool ultimo)
{
    if (pendente_.isEmpty())
        return;
    // A file whose bytes all fit in one block never needs the thread.
    if (!gravador_ && !ultimo) {
        try {
            gravador_ = std::make_unique<Gravador>(arquivo_.handle());
        } catch (const std::system_error&) {
            // No thread to be had: the bytes are written here and now.
        }
    }
    if (!gravador_) {
        const std::optional<QString> motivo = grava(arquivo_.handle(), pendente_.constData(), pendente_.size());
        pendente_.resize(0);
        if (motivo)
            falhaGravacao(*motivo);
        return;
    }
    if (!gravador_->entrega(std::exchange(pendente_, QByteArray())))
        falhaGravacao(gravador_->espera().value_or(QString()));
}

std::optional<QString> TArquivoRemessa::terminaGravacao()
{
    if (!gravador_)
        return std::nullopt;
    const std::optional<QString> motivo = gravador_->termina();
    gravador_.reset();
    return motivo;
}

void TArquivoRemessa::conclui()
{
    descarrega(true);
    if (gravador_)
        if (const std::optional<QString> motivo = gravador_->espera())
            falhaGravacao(*motivo);
}

void TArquivoRemessa::escreve(const QString& texto)
{
    if (!arquivo_.isOpen())
        throw skorv::Exception(QStringLiteral("O arquivo de remessa não está aberto."));
    pendente_ += skorv::encoding::toCp1252(texto);
}

void TArquivoRemessa::escreveBytes(const QByteArray& bytes)
{
    if (!arquivo_.isOpen())
        throw skorv::Exception(QStringLiteral("O arquivo de remessa não está aberto."));
    if (pendente_.isEmpty() && bytes.size() >= kLote) {
        // A large block goes out as it is, without a copy.
        pendente_ = bytes;
        descarrega();
        return;
    }
    pendente_ += bytes;
    if (pendente_.size() >= kLote)
        descarrega();
}

void TArquivoRemessa::escreveBytes(const char* bytes, qsizetype tamanho)
{
    if (!arquivo_.isOpen())
        throw skorv::Exception(QStringLiteral("O arquivo de remessa não está aberto."));
    pendente_.append(bytes, tamanho);
    if (pendente_.size() >= kLote)
        descarrega();
}

void TArquivoRemessa::fimDeLinha()
{
    pendente_ += "\r\n";
    if (pendente_.size() >= kLote)
        descarrega();
}

void TArquivoRemessa::fecha()
{
    if (!arquivo_.isOpen())
        return;
    QString motivo;
    try {
        descarrega(true);
    } catch (const skorv::Exception& e) {
        motivo = e.message();
    }
    // The blocks handed over before are all written first.
    if (const std::optional<QString> falha = terminaGravacao(); motivo.isEmpty() && falha)
        motivo = erroGravacao(*falha);
    // A file that is booked must be on the disk, not only in its cache.
    if (motivo.isEmpty() && ::fsync(arquivo_.handle()) != 0)
        motivo = erroGravacao(qt_error_string(errno));
    arquivo_.close();
    if (motivo.isEmpty() && arquivo_.error() != QFileDevice::NoError)
        motivo = erroGravacao(arquivo_.errorString());
    if (!motivo.isEmpty())
        throw skorv::Exception(motivo);
}

void TArquivoRemessa::publica()
{
    if (arquivo_.fileName() == destino_)
        return;
    if (!arquivo_.rename(destino_))
        throw skorv::Exception(QStringLiteral("Não foi possível dar ao arquivo gravado o nome %1: %2")
                                   .arg(destino_, arquivo_.errorString()));
    if (!sincronizaPasta(destino_))
        throw skorv::Exception(QStringLiteral("Não foi possível dar ao arquivo gravado o nome %1: %2")
                                   .arg(destino_, qt_error_string(errno)));
}

QString TArquivoRemessa::invalida()
{
    terminaGravacao();
    if (arquivo_.isOpen())
        arquivo_.close();
    pendente_.clear();
    const QString atual = arquivo_.fileName();
    if (atual.isEmpty() || destino_.isEmpty() || !QFileInfo::exists(atual))
        return {};
    const QString invalido = destino_ + QStringLiteral(".INVALIDO");
    if (atual == invalido)
        return invalido;
    // Replaces an older ".INVALIDO" of the same name in one step.
    if (std::rename(QFile::encodeName(atual).constData(), QFile::encodeName(invalido).constData()) == 0) {
        arquivo_.setFileName(invalido);
        return invalido;
    }
    if (atual == destino_) {
        QFile::remove(atual);
        return {};
    }
    return atual;
}
