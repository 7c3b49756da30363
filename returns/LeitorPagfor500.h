#pragma once

#include "returns/LeitorRetorno.h"

namespace skorv::retorno {

/// Bradesco's return of supplier payments in 500-character records: the
/// header says whether the file confirms schedulings or payments.
class LeitorPagfor500 : public LeitorRetorno {
public:
    QString etiqueta() const override;
    bool leCabecalho() const override { return true; }
    bool cabecalho(const CamposLinha& linha, EstadoTela& estado) override;
    Acao le(const CamposLinha& linha, BuscaItem& busca) override;
    bool preenche(const CamposLinha& linha, int k, const BuscaItem& busca,
                  const ItemEncontrado* item, EstadoTela& estado, ValoresLinha& valores) override;
    void fim(EstadoTela& estado) override;

private:
    struct Registro;
    Registro registro(const CamposLinha& linha) const;

    bool rejeitado_ = false;
};

} // namespace skorv::retorno
