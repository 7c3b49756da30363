#include "remittance/ArquivoRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"

TArquivoRemessa ArquivoRemessa;

namespace {
// Bytes gathered before they are written out.
constexpr qsizetype kLote = 256 * 1024;
} // namespace
double QuantidadeTitulosRemessa = 0;
int ErroArquivoRemessa = 0;

void TArquivoRemessa::abre(const QString& caminho)
{
    if (arquivo_.isOpen())
        arquivo_.close();
    pendente_.clear();
    arquivo_.setFileName(caminho);
    if (!arquivo_.open(QIODevice::WriteOnly | QIODevice::Truncate))
        throw skorv::Exception(QStringLiteral("Não foi possível criar o arquivo %1: %2")
                                   .arg(caminho, arquivo_.errorString()));
}

void TArquivoRemessa::descarrega()
{
    const bool gravou = arquivo_.write(pendente_) == pendente_.size();
    pendente_.resize(0);
    if (!gravou)
        throw skorv::Exception(QStringLiteral("Erro ao gravar o arquivo %1: %2")
                                   .arg(arquivo_.fileName(), arquivo_.errorString()));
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
    bool gravou = true;
    try {
        descarrega();
    } catch (const skorv::Exception&) {
        gravou = false;
    }
    gravou = arquivo_.flush() && gravou;
    const QString erro = arquivo_.errorString();
    arquivo_.close();
    if (!gravou)
        throw skorv::Exception(QStringLiteral("Erro ao gravar o arquivo %1: %2").arg(arquivo_.fileName(), erro));
}
