#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 033, written as "PG...TXT". `lote`
/// is the address of the host's variable that holds the batch.
void GeraPagamentoEletronicoSantander(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 033, identified by its agreement code: credits (A and B), transfers
/// to be identified (I), boletos (J and J-52), taxes (N and B) and bills with
/// a barcode (O).
class EscritorSantander : public EscritorCNAB240 {
public:
    EscritorSantander(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    bool ValidaInscricao() override;
    void VerificaItem() override;
    void CalculaValores() override;
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void TrailerLote() override;
    void TrailerArquivo() override;

private:
    void PreencheEmpresa(Registro240& r);
    void PreencheDetalhe(Registro240& r, const char* segmento);
    void SegmentoA();
    void SegmentoB();
    void SegmentoI();
    void SegmentoJ();
    void SegmentoN();
    void SegmentoO();
    /// VALOR_BRUTO less the additions plus the deductions.
    double Nominal() const;

    bool validaInscricao_ = false;
};

} // namespace remessa::cnab240
