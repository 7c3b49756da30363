/*
 * Copies an account field by field, so a new field is carried over only once it gets a line here.
 * TBolPessoa::Assign uses this for its nested account, and the fields left out keep the target's
 * values there too.
 */
#include "boleto/BolContaBancaria.h"

namespace skorv::boleto {

void TBolContaBancaria::Assign(const TBolContaBancaria& AContaBancaria)
{
    Banco.Assign(AContaBancaria.Banco);
    CodigoAgencia = AContaBancaria.CodigoAgencia;
    DigitoAgencia = AContaBancaria.DigitoAgencia;
    PostoAgencia = AContaBancaria.PostoAgencia;
    NumeroConta = AContaBancaria.NumeroConta;
    DigitoConta = AContaBancaria.DigitoConta;
    NomeCliente = AContaBancaria.NomeCliente;
    TipoConta = AContaBancaria.TipoConta;
    UsoBanco = AContaBancaria.UsoBanco;
    TipoContrato = AContaBancaria.TipoContrato;
    NumeroContrato = AContaBancaria.NumeroContrato;
    DigitoContrato = AContaBancaria.DigitoContrato;
}

} // namespace skorv::boleto
