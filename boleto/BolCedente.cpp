/*
 * Copies a payee by letting the base class take the person's part and then assigning five of this
 * class's own fields.
 */
#include "boleto/BolCedente.h"

namespace skorv::boleto {

void TBolCedente::Assign(const TBolCedente& ACedente)
{
    TBolPessoa::Assign(ACedente);
    CodigoConvenio = ACedente.CodigoConvenio;
    CodigoCedente = ACedente.CodigoCedente;
    DigitoCodigoCedente = ACedente.DigitoCodigoCedente;
    LinhaDigitavelRecibPagador = ACedente.LinhaDigitavelRecibPagador;
    Cedente7posicoes = ACedente.Cedente7posicoes;
}

} // namespace skorv::boleto
