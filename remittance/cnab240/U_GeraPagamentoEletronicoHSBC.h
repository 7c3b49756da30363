#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 399. `lote` is the address of the
/// host's variable that holds the batch.
void GeraPagamentoEletronicoHSBC(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 399: boleto lotes (modalities 30 and 31) carry one segment J per
/// item, every other lote segments A and B, and a segment D for the federal
/// taxes of modality 34; all records of an item carry the item's number.
class EscritorHSBC : public EscritorCNAB240 {
public:
    EscritorHSBC(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    bool ValidaInscricao() override;
    void VerificaItem() override;
    void CalculaValores() override;
    double ValorNoLote() const override;
    bool SequenciaPorRegistro() const override { return false; }
    bool VerificaAposErro() const override { return false; }
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void TrailerLote() override;
    void TrailerArquivo() override;

private:
    void PreencheEmpresa(Registro240& r);
    void PreencheInicioHSBC(Registro240& r);
    void SegmentoA();
    void SegmentoB();
    void SegmentoD();
    void SegmentoJ();
    bool LoteDeBoletos() const;

    bool validaInscricao_ = false;
    ValoresItem partes_;
};

} // namespace remessa::cnab240
