#pragma once

#include "boleto/BolPessoa.h"

#include <QString>

namespace skorv::boleto {

// The payee of a title; CodigoCedente with its digit is the payee's code at the bank.
class TBolCedente : public TBolPessoa {
public:
    QString CodigoConvenio;
    QString IdentificacaoEmpresa;
    QString CodigoEmpresaBanco;
    QString CodigoCedente;
    QString DigitoCodigoCedente;
    QString LinhaDigitavelRecibPagador;
    bool Cedente7posicoes = false;

    using TBolPessoa::Assign;
    // The person's fields, then the agreement and payee code fields;
    // IdentificacaoEmpresa and CodigoEmpresaBanco keep their values.
    void Assign(const TBolCedente& ACedente);
};

} // namespace skorv::boleto
