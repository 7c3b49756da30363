#pragma once

#include "returns/LeitorCNAB240.h"

namespace skorv::retorno {

/// Itaú's CNAB 240 return: the records say whether the file confirms
/// payments (some code "00") or schedulings, and the process button follows.
class LeitorItau : public LeitorCNAB240 {
public:
    LeitorItau();
    QString etiqueta() const override;
    void inicio(EstadoTela& estado) override;
    void aposLeitura(EstadoTela&) override {}
    void fim(EstadoTela& estado) override;

protected:
    void registroContado(const Registro& registro, EstadoTela& estado) override;
    void situacao(const CamposLinha& linha, const Registro& registro, ValoresLinha& valores,
                  EstadoTela& estado) override;

    bool pagamento_ = false;
    bool rejeitado_ = false;
};

/// The end state shared by the readers that take the confirmation kind from
/// the records: payments when one record carried "00", else schedulings, with
/// the process button enabled only when a scheduling was rejected.
void fimPorRegistros(EstadoTela& estado, bool pagamento, bool rejeitado);

} // namespace skorv::retorno
