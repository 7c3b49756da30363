#pragma once

#include "remittance/cnab240/Campos240.h"
#include "remittance/cnab240/EscritorCnab240.h"

#include <optional>

class TControleRemessa;
class TLotePagamentoEletronico;

/// The generic FEBRABAN CNAB 240 payment remittance, for any paying bank
/// whose register holds a layout version and a recording density. `lote` is
/// the address of the host's variable that holds the batch.
void GeraPagamentoEletronicoCNAB240(TLotePagamentoEletronico** lote, TControleRemessa* controle);

namespace remessa::cnab240 {

/// The records of the FEBRABAN layout as the generic writer fills them. A
/// bank that builds on them fills a record the same way and then sets the
/// fields it writes otherwise.
class EscritorCNAB240 : public EscritorCnab240 {
public:
    EscritorCNAB240(TLotePagamentoEletronico& lote, TControleRemessa& controle,
                    const QString& tagPrograma = QStringLiteral("/*PRG #7863*/"));

protected:
    QString NomeLeiaute() const override;
    bool ModalidadeEscrita(const QString& modalidade) const override;
    void VerificaItem() override;
    void CalculaValores() override;
    void HeaderArquivo() override;
    void HeaderLote() override;
    void Item() override;
    void TrailerLote() override;
    void TrailerArquivo() override;

    /// Positions 1-3 of every record.
    virtual QString CodigoBanco() const;
    /// Positions 14-16 of the lote header.
    virtual QString VersaoLote() const;

    // The checks that the run's item checks share (by their numbers).
    void VerificaBancoFornecedor(std::initializer_list<QStringView> modalidades);
    void VerificaAgenciaConta(std::initializer_list<QStringView> modalidades);
    void VerificaAgencia();
    void VerificaCarteira();
    void VerificaCodigoBarras(int minimo);
    void VerificaFatorVencimento();
    void VerificaNumeroTitulo();
    /// The checks of the banks that tell the launch form and the service
    /// type apart (341 and 033).
    void VerificaLancamento(bool validaInscricao);

    /// The paying company and its account, as both headers write them.
    void PreencheContaEmpresa(Registro240& r, const QString& convenio);
    /// The paying company's address in the lote header.
    void PreencheEnderecoEmpresa(Registro240& r);
    void PreencheHeaderArquivo(Registro240& r);
    void PreencheHeaderLote(Registro240& r);
    /// Positions 1-13 of a detail record.
    void PreencheInicio(Registro240& r);
    void PreencheSegmentoA(Registro240& r);
    void PreencheSegmentoB(Registro240& r);
    void PreencheSegmentoJ(Registro240& r);
    void PreencheSegmentoJ52(Registro240& r);
    void PreencheSacadorJ52(Registro240& r);
    void PreencheSegmentoN(Registro240& r);
    void PreencheSegmentoO(Registro240& r);
    void PreencheTrailerLote(Registro240& r);
    void PreencheTrailerArquivo(Registro240& r);

    void SegmentoN();
    virtual void SegmentoW();

    Valores240 valores_;

private:
    mutable QString codigoBanco_;
    std::optional<Texto1252> codigoBancoDetalhe_;
};

} // namespace remessa::cnab240
