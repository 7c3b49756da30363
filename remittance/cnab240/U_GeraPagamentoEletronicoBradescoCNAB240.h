#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 237, PIX included. `lote` is the
/// address of the host's variable that holds the batch.
void GeraPagamentoEletronicoBradescoCNAB240(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 237 on the FEBRABAN records: its own checks, a clearing code per
/// modality, PIX items (45 to a key, 47 by QR code) in four records (A, B, J
/// without barcode, J-52), and the state-tax forms of segment N.
class EscritorBradescoCNAB240 : public EscritorCNAB240 {
public:
    EscritorBradescoCNAB240(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    void VerificaItem() override;
    QString CodigoBanco() const override;
    QString VersaoLote() const override;
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void SegmentoW() override;

private:
    bool Pix() const;
    void SegmentoA();
    void SegmentoB();
    void SegmentoJ();
    void SegmentoJ52();
    void SegmentoNEstadual();
};

} // namespace remessa::cnab240
