#pragma once

#include "returns/LeitorRetorno.h"

namespace skorv::retorno {

/// Safra's return of supplier payments in 400-character records. Each detail
/// line has a kind at 108 ("C" credit, "L" settlement, "K" bill...) that
/// decides where the bank put the account data, the amounts and the date paid.
class LeitorSafra400 : public LeitorRetorno {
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
};

} // namespace skorv::retorno
