#pragma once

#include "returns/LeitorCNAB240.h"

namespace skorv::retorno {

/// HSBC's CNAB 240 return: the file header says whether it is a consistency
/// check of the file or a payment confirmation; lotes of service type 50
/// carry transfers between the company's own accounts.
class LeitorHSBC : public LeitorCNAB240 {
public:
    LeitorHSBC();
    QString etiqueta() const override;
    void aposLeitura(EstadoTela&) override {}
    bool leCabecalho() const override { return true; }
    bool cabecalho(const CamposLinha& linha, EstadoTela& estado) override;
    void fim(EstadoTela& estado) override;

protected:
    void leLote(const CamposLinha& linha, Lote& lote) const override;
    BuscaItem busca(const CamposLinha& linha, const Registro& registro) const override;
    void preencheColunas(const Registro& registro, const BuscaItem& busca, const ItemEncontrado& item,
                         ValoresLinha& valores) const override;
    void situacao(const CamposLinha& linha, const Registro& registro, ValoresLinha& valores,
                  EstadoTela& estado) override;

private:
    bool rejeitado_ = false;
};

} // namespace skorv::retorno
