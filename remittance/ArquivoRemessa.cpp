#include "remittance/ArquivoRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

#include <QCoreApplication>
#include <QFileInfo>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

TArquivoRemessa ArquivoRemessa;

namespace {
// Bytes gathered before they are written out.
constexpr qsizetype kLote = 256 * 1024;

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

void TArquivoRemessa::abre(const QString& caminho)
{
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

void TArquivoRemessa::falhaGravacao(const QString& motivo) const
{
    throw skorv::Exception(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino_, motivo));
}

void TArquivoRemessa::descarrega()
{
    const char* dados = pendente_.constData();
    qint64 resta = pendente_.size();
    // A write may take only part of the bytes (a disk that fills up); the
    // next one then answers with the reason.
    while (resta > 0) {
        const qint64 gravados = arquivo_.write(dados, resta);
        if (gravados <= 0) {
            const QString motivo = arquivo_.errorString();
            pendente_.resize(0);
            falhaGravacao(motivo);
        }
        dados += gravados;
        resta -= gravados;
    }
    pendente_.resize(0);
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
        descarrega();
    } catch (const skorv::Exception& e) {
        motivo = e.message();
    }
    // A file that is booked must be on the disk, not only in its cache.
    if (motivo.isEmpty() && ::fsync(arquivo_.handle()) != 0)
        motivo = QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino_, qt_error_string(errno));
    arquivo_.close();
    if (motivo.isEmpty() && arquivo_.error() != QFileDevice::NoError)
        motivo = QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(destino_, arquivo_.errorString());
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
