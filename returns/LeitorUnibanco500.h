#pragma once

#include "returns/LeitorRetorno.h"

namespace skorv::retorno {

/// Unibanco's return in 500-character records. Records of type "1" and "2"
/// are payments; a type "2" record is a payment to an account, a bill or a
/// tax by its position 65. The bank's answer code marks the records that
/// the host is to process (column PROCESSAR).
class LeitorUnibanco500 : public LeitorRetorno {
public:
    QString etiqueta() const override;
    bool leCabecalho() const override { return true; }
    bool cabecalho(const CamposLinha&, EstadoTela&) override { return true; }
    Acao le(const CamposLinha& linha, BuscaItem& busca) override;
    bool preenche(const CamposLinha& linha, int k, const BuscaItem& busca,
                  const ItemEncontrado* item, EstadoTela& estado, ValoresLinha& valores) override;
    void fim(EstadoTela& estado) override;

private:
    enum class Especie { Tipo1, Conta, Boleto, Tributo, Outra };
    struct Registro;
    Registro registro(const CamposLinha& linha) const;
};

} // namespace skorv::retorno
