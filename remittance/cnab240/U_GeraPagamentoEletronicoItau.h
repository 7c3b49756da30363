#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 341, PIX included. `lote` is the
/// address of the host's variable that holds the batch.
void GeraPagamentoEletronicoItau(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 341: credits, PIX to a key (45) and by QR code (47), boletos, bills
/// and taxes with a typeable line (segment O) and five tax forms of segment
/// N, each followed by its segment B; the lote trailer's totals follow the
/// kind of the lote's last detail.
class EscritorItau : public EscritorCNAB240 {
public:
    EscritorItau(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    bool ValidaInscricao() override;
    void VerificaItem() override;
    void CalculaValores() override;
    double ValorNoLote() const override;
    void InicioLote() override;
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void ItemNoLote() override;
    void TrailerLote() override;
    void TrailerArquivo() override;

private:
    enum class Ultimo { Nenhum, AB, J52, O, N1, N2, N3, N5, IpvaDpvat };

    void PreencheDetalhe(Registro240& r, const char* segmento);
    void SegmentoA();
    void SegmentoB();
    void SegmentoBTributo();
    void SegmentoJ();
    void SegmentoJ52();
    void SegmentoO();
    void SegmentoN();
    /// The amount the item pays: VALOR_BRUTO for a credit or PIX, the
    /// nominal value (less additions, plus deductions) for the others.
    double ValorItem() const;
    QString ContaFavorecido() const;

    bool validaInscricao_ = false;
    Ultimo ultimo_ = Ultimo::Nenhum;
    qint64 acrescimosLote_ = 0;
    qint64 deducoesIpvaLote_ = 0;
};

} // namespace remessa::cnab240
