#pragma once

#include "returns/LeitorCNAB240.h"

namespace skorv::retorno {

/// Real's CNAB 240 return: segment A gives the amount and the date that the
/// remittance asked for; no scheduling flag is written.
class LeitorREAL : public LeitorCNAB240 {
public:
    LeitorREAL();
    QString etiqueta() const override;

protected:
    void situacao(const CamposLinha& linha, const Registro& registro, ValoresLinha& valores,
                  EstadoTela& estado) override;
};

} // namespace skorv::retorno
