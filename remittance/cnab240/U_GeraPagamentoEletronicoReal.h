#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoBrasil.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 356. `lote` is the address of the
/// host's variable that holds the batch.
void GeraPagamentoEletronicoReal(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 356 writes the records of bank 001 with its own agreement code
/// (agency, account and "PG"), layout versions by modality, the amounts of
/// its manual (the value written is the gross amount less additions plus
/// deductions), segment J without J-52, and a vehicle-tax form of segment N.
class EscritorReal : public EscritorBrasil {
public:
    EscritorReal(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    bool ValidaInscricao() override;
    void VerificaItem() override;
    void CalculaValores() override;
    double ValorNoLote() const override;
    QString CodigoBanco() const override;
    QString Convenio() const override;
    QString VersaoLoteBrasil() const override;
    void HeaderArquivo() override;
    void Item() override;
    void SegmentoA() override;
    void SegmentoB() override;
    void SegmentoJ() override;
    void SegmentoO() override;
    void SegmentoNBrasil() override;
    void TrailerLote() override;

private:
    /// VALOR_BRUTO less the additions plus the deductions.
    double Valor() const;

    bool validaInscricao_ = false;
};

} // namespace remessa::cnab240
