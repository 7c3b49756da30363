/*
 * Copies a person field by field, leaving address and account to their own Assign, so the account
 * fields skipped there stay unchanged.
 */
#include "boleto/BolPessoa.h"

namespace skorv::boleto {

void TBolPessoa::Assign(const TBolPessoa& APessoa)
{
    TipoInscricao = APessoa.TipoInscricao;
    NumeroCPFCGC = APessoa.NumeroCPFCGC;
    Nome = APessoa.Nome;
    EnderecoCedente = APessoa.EnderecoCedente;
    RazaoSocial = APessoa.RazaoSocial;
    Endereco.Assign(APessoa.Endereco);
    ContaBancaria.Assign(APessoa.ContaBancaria);
}

} // namespace skorv::boleto
