#include "remittance/RegistroRemessa.h"

#include "platform/core/encoding.h"
#include "platform/core/errors.h"
#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"

#include <algorithm>
#include <stdexcept>

namespace remessa {

RegistroRemessa::~RegistroRemessa()
{
    if (terminado_ || usado_ == 0)
        return;
    try {
        arquivo_.escreveBytes(linha_.constData(), usado_);
    } catch (...) {
        // The record is given up because of an error already on its way.
    }
}

RegistroRemessa& RegistroRemessa::operator()(const QString& valor)
{
    if (proximo_ >= leiaute_.size())
        throw std::logic_error("record has more fields than its layout");
    if (!arquivo_.aberto())
        throw skorv::Exception(QStringLiteral("O arquivo de remessa não está aberto."));
    const Campo& c = leiaute_[proximo_++];
    // Z and B pad to the width in characters, then the field is encoded.
    const qsizetype n = valor.size();
    const qsizetype falta = c.preenche == Preenche::Nada ? 0 : std::max<qsizetype>(0, c.tamanho - n);
    const qsizetype antes = usado_;
    if (antes + n + falta > linha_.size())
        linha_.resize(std::max(antes + n + falta, 2 * linha_.size()));
    usado_ = antes + n + falta;
    char* bytes = linha_.data() + antes;
    const char16_t* u = reinterpret_cast<const char16_t*>(valor.constData());
    char16_t todos = 0;
    char* valorEm = c.preenche == Preenche::Zeros ? bytes + falta : bytes;
    for (qsizetype k = 0; k < n; ++k) {
        todos |= u[k];
        valorEm[k] = char(u[k]);
    }
    std::fill_n(c.preenche == Preenche::Zeros ? bytes : bytes + n, falta, c.preenche == Preenche::Zeros ? '0' : ' ');
    if (todos >= 0x80) {
        // A character outside ASCII: the code page's own encoding.
        QByteArray convertido;
        switch (c.preenche) {
        case Preenche::Zeros:
            convertido = skorv::encoding::toCp1252(ZerosEsquerda(valor, c.tamanho));
            break;
        case Preenche::Brancos:
            convertido = skorv::encoding::toCp1252(EspacosDireita(valor, c.tamanho));
            break;
        case Preenche::Nada:
            convertido = skorv::encoding::toCp1252(valor);
            break;
        }
        linha_.truncate(antes);
        linha_ += convertido;
        usado_ = linha_.size();
    }
    return *this;
}

void RegistroRemessa::fim()
{
    if (proximo_ != leiaute_.size())
        throw std::logic_error(std::string("record ended before field ") + leiaute_[proximo_].nome);
    terminado_ = true;
    arquivo_.escreveBytes(linha_.constData(), usado_);
    arquivo_.fimDeLinha();
}

int LeiauteTamanho(std::span<const Campo> leiaute)
{
    return leiaute.empty() ? 0 : leiaute.back().inicio + leiaute.back().tamanho - 1;
}

const Campo* CampoNaPosicao(std::span<const Campo> leiaute, int posicao)
{
    for (const Campo& c : leiaute)
        if (posicao >= c.inicio && posicao < c.inicio + c.tamanho)
            return &c;
    return nullptr;
}

} // namespace remessa
