#include "remittance/RegistroRemessa.h"

#include "remittance/ArquivoRemessa.h"
#include "remittance/CamposRemessa.h"

#include <stdexcept>

namespace remessa {

RegistroRemessa& RegistroRemessa::operator()(const QString& valor)
{
    if (proximo_ >= leiaute_.size())
        throw std::logic_error("record has more fields than its layout");
    const Campo& c = leiaute_[proximo_++];
    switch (c.preenche) {
    case Preenche::Zeros:
        arquivo_.escreve(ZerosEsquerda(valor, c.tamanho));
        break;
    case Preenche::Brancos:
        arquivo_.escreve(EspacosDireita(valor, c.tamanho));
        break;
    case Preenche::Nada:
        arquivo_.escreve(valor);
        break;
    }
    return *this;
}

void RegistroRemessa::fim()
{
    if (proximo_ != leiaute_.size())
        throw std::logic_error(std::string("record ended before field ") + leiaute_[proximo_].nome);
    arquivo_.fimDeLinha();
}

const Campo* CampoNaPosicao(std::span<const Campo> leiaute, int posicao)
{
    for (const Campo& c : leiaute)
        if (posicao >= c.inicio && posicao < c.inicio + c.tamanho)
            return &c;
    return nullptr;
}

} // namespace remessa
