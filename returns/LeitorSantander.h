#pragma once

#include "returns/LeitorCNAB240.h"

namespace skorv::retorno {

/// Santander's CNAB 240 return: refuses a remittance file, reads the tax
/// segment I as a bill, and takes the confirmation kind from the records.
class LeitorSantander : public LeitorCNAB240 {
public:
    LeitorSantander();
    QString etiqueta() const override;
    void inicio(EstadoTela& estado) override;
    void aposLeitura(EstadoTela&) override {}
    bool leCabecalho() const override { return true; }
    bool cabecalho(const CamposLinha& linha, EstadoTela& estado) override;
    void fim(EstadoTela& estado) override;

protected:
    void registroContado(const Registro& registro, EstadoTela& estado) override;
    void situacao(const CamposLinha& linha, const Registro& registro, ValoresLinha& valores,
                  EstadoTela& estado) override;

private:
    bool pagamento_ = false;
    bool rejeitado_ = false;
};

} // namespace skorv::retorno
