#pragma once

#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"

class TControleRemessa;
class TLotePagamentoEletronico;

/// The CNAB 240 payment remittance of bank 001. `lote` is the address of the
/// host's variable that holds the batch.
void GeraPagamentoEletronicoBrasil(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// Bank 001: the agreement code followed by "0126", the lote's purpose as
/// its service type, a clearing code chosen per item, segment J always
/// followed by J-52, segment O by W for FGTS, and five tax forms of segment N.
class EscritorBrasil : public EscritorCNAB240 {
public:
    EscritorBrasil(TLotePagamentoEletronico& lote, TControleRemessa& controle);

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    void VerificaItem() override;
    QString CodigoBanco() const override;
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void TrailerLote() override;
    void TrailerArquivo() override;
    void SegmentoW() override;

    /// Positions 33-52 of both headers.
    virtual QString Convenio() const;
    virtual QString VersaoLoteBrasil() const;
    virtual void SegmentoA();
    virtual void SegmentoB();
    virtual void SegmentoJ();
    virtual void SegmentoO();
    virtual void SegmentoNBrasil();

    void PreencheHeaderArquivoBrasil(Registro240& r);
    void PreencheHeaderLoteBrasil(Registro240& r);
    void PreencheSegmentoABrasil(Registro240& r);
    void PreencheSegmentoBBrasil(Registro240& r);
    void PreencheSegmentoJBrasil(Registro240& r);
    void PreencheSegmentoOBrasil(Registro240& r);
    void PreencheTrailerLoteBrasil(Registro240& r);
    /// Positions 1-134 of segment N, the tax's code included; `valor` is the
    /// amount the segment pays.
    void PreencheSegmentoNBrasil(Registro240& r, double valor);

    /// Positions 18-20 of segment A.
    QString CompensacaoBrasil() const;
};

} // namespace remessa::cnab240
