#pragma once

#include "boleto/BolContaBancaria.h"
#include "boleto/BolEndereco.h"
#include "boleto/BolTipos.h"

#include <QString>

namespace skorv::boleto {

// A person or company with its address and bank account.
class TBolPessoa {
public:
    TTipoInscricao TipoInscricao = tiPessoaFisica;
    QString NumeroCPFCGC;
    QString Nome;
    QString EnderecoCedente;
    QString RazaoSocial;
    TBolEndereco Endereco;
    TBolContaBancaria ContaBancaria;

    void Assign(const TBolPessoa& APessoa);
};

} // namespace skorv::boleto
