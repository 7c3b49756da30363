#pragma once

#include "returns/LeitorRetorno.h"

#include <QChar>

#include <memory>
#include <vector>

namespace skorv::retorno {

/// The FEBRABAN CNAB 240 payment return of any bank: the generic reader,
/// which Banco do Brasil uses unchanged, and the base of the other bank
/// readers, which adjust positions and rules in their constructors and
/// through the virtual steps below.
class LeitorCNAB240 : public LeitorRetorno {
public:
    LeitorCNAB240();

    QString etiqueta() const override;
    void aposLeitura(EstadoTela& estado) override;
    Acao le(const CamposLinha& linha, BuscaItem& busca) override;
    bool preenche(const CamposLinha& linha, int k, const BuscaItem& busca,
                  const ItemEncontrado* item, EstadoTela& estado, ValoresLinha& valores) override;
    void fim(EstadoTela& estado) override;

    /// A segment J record that carries the parties of a boleto (J-52) rather
    /// than its barcode: "52" at 18-19 where a barcode has its bank code, and
    /// no currency code "9" at 21, where a barcode always has one.
    static bool ehJ52(const CamposLinha& linha);

protected:
    struct Faixa {
        int de = 0;
        int ate = 0;
        bool lida() const { return de > 0; }
    };

    /// How a segment gives the favoured party's bank data.
    enum class Favorecido {
        Conta,          ///< agency, its digit, account and its digit; account form
        Boleto,         ///< agency and account emptied, agency digit not set; bill form
        BoletoOuConta,  ///< agency and account from the barcode of one bank (account form), else emptied (bill form)
        Tributo,        ///< agency and account emptied; account form
    };

    struct Segmento {
        QChar letra;
        Faixa chave, fornecedor, banco;
        Favorecido favorecido = Favorecido::Conta;
        Faixa agencia, digitoAgencia, conta, digitoConta;
        int bancoComConta = 0;
        Faixa valorDocumento, valorPagamento, vencimento, pagamento;
    };

    struct Lote {
        QVariant forma;
        QString tipo;
        QVariant tipoServico;
        bool transferencia = false;
    };

    struct Registro {
        const Segmento* segmento = nullptr;
        const Lote* lote = nullptr;
        // Texts are views into the line, which the file keeps for the run.
        QStringView chave;
        QStringView fornecedor;
        std::optional<double> banco;
        bool comConta = false;  ///< BoletoOuConta: the barcode's bank is the one with account data
        QStringView agencia, digitoAgencia;
        std::optional<double> conta;
        QStringView digitoConta;
        double valorDocumento = 0;
        double valorPagamento = 0;
        DataCampo vencimento, pagamento;
        QStringView codigos[5];
        std::optional<double> codigoBanco;
    };

    /// The layout of a counted segment, to adjust positions.
    Segmento& segmento(QChar letra);
    void contaSegmento(const Segmento& segmento);
    void descartaSegmento(QChar letra);

    /// The key field is read as a number (it matches only when it is one)
    /// and shown as it stands; otherwise its digits are taken.
    bool chaveNumerica_ = false;
    /// Occurrence codes read and shown, from IR1.
    int codigosLidos_ = 5;

    virtual void leLote(const CamposLinha& linha, Lote& lote) const;
    virtual BuscaItem busca(const CamposLinha& linha, const Registro& registro) const;
    /// NUMERO_PAGAMENTO.
    virtual QString numeroPagamento(const Registro& registro) const;
    /// Called for each counted record before its row, matched or not.
    virtual void registroContado(const Registro&, EstadoTela&) {}
    virtual void preencheColunas(const Registro& registro, const BuscaItem& busca, const ItemEncontrado& item,
                                 ValoresLinha& linha) const;
    /// SITUACAO, DATA_PAGAMENTO and AGENDAMENTO.
    virtual void situacao(const CamposLinha& linha, const Registro& registro, ValoresLinha& valores,
                          EstadoTela& estado);

    /// The payment date of an "OK" row: a blank field is no date.
    static QDate dataPagamento(const CamposLinha& linha, const Registro& registro);

private:
    void leRegistro(const CamposLinha& linha, const Segmento& segmento, const Lote& lote, Registro& registro) const;
    const Segmento* segmentoContado(const CamposLinha& linha) const;

    std::vector<Segmento> segmentos_;
    std::vector<Lote> lotes_;
    std::vector<int> loteDoRegistro_;
    /// Each counted record as `le` read it, kept where it was put: a record
    /// is too big to be moved about as the list grows, and too small for an
    /// allocation of its own.
    Registro& novoRegistro();
    Registro& contado(int k) { return registros_[size_t(k / kPorBloco)][size_t(k % kPorBloco)]; }
    static constexpr int kPorBloco = 1024;
    std::vector<std::unique_ptr<Registro[]>> registros_;
    int contados_ = 0;
};

} // namespace skorv::retorno
