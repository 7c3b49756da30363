#pragma once

#include "boleto/BolCedente.h"
#include "boleto/BolCobCodBar.h"
#include "boleto/BolPessoa.h"
#include "boleto/BolTipos.h"
#include "platform/core/money.h"

#include <QDate>
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>

#include <memory>

namespace skorv::boleto {

using skorv::money::Currency;

class TBolTitulo;

// Shows, prints and draws a title's boleto. The engine only declares it: the
// page layouts live in their own target, outside the file core, and each
// library's start-up registers them.
class IBolImpressaoTitulo {
public:
    virtual ~IBolImpressaoTitulo() = default;
    virtual void Visualizar(TBolTitulo& ATitulo) const = 0;
    virtual void Imprimir(TBolTitulo& ATitulo) const = 0;
    virtual QString GerarPDF(TBolTitulo& ATitulo, const QString& Operacao, const QString& OrigemGeracao,
                             QStringList& MensagemInstrucao) const = 0;
    virtual QImage ImagemBoleto(TBolTitulo& ATitulo) const = 0;
    virtual QImage ImagemFichaCompensacao(TBolTitulo& ATitulo) const = 0;
};

// One collection title (boleto). Money is fixed-point with four decimals, a
// date that is not set is a null QDate. Everything that depends on the bank
// is asked from the rules of the payee account's bank.
class TBolTitulo : public QObject {
    Q_OBJECT

public:
    explicit TBolTitulo(QObject* AOwner = nullptr);
    ~TBolTitulo() override;

    TTipoOcorrencia TipoOcorrencia = toRemessaRegistrar;
    QString OcorrenciaOriginal;
    QString MotivoRejeicaoComando;
    QString LocalPagamento = QStringLiteral("PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO");
    TBolCedente Cedente;
    TBolPessoa Sacado;
    TBolPessoa SacadoAvalista;
    QString SeuNumero;
    QString NossoNumero;
    QString NumeroDocumento;
    QString Carteira;
    TAceiteDocumento AceiteDocumento = adNao;
    TImprimeComprovanteEntrega ImprimeComprovanteEntrega = aNao;
    TImprimeFichaRegistro ImprimeFichaRegistro = tNao;
    TEspecieDocumento EspecieDocumento = edRecibo;
    QDate DataProcessamento;
    QDate DataDocumento;
    QDate DataVencimento;
    QDate DataOcorrencia;
    QDate DataCredito;
    QDate DataAbatimento;
    QDate DataDesconto;
    QDate DataMoraJuros;
    QDate DataProtesto;
    QDate DataBaixa;
    Currency ValorDocumento;
    Currency ValorDespesaCobranca;
    Currency ValorAbatimento;
    Currency ValorDesconto;
    Currency ValorMoraJuros;
    Currency ValorIOF;
    Currency ValorOutrasDespesas;
    Currency ValorOutrosCreditos;
    QStringList Instrucoes;
    TEmissaoBoleto EmissaoBoleto = ebClienteEmite;
    Currency DescontoAbatimento;
    Currency ValorCobrado;
    QString Parcela;
    int TipoIdentificadorBoleto = 4;
    int CobrancaRegistrada = 1;
    QString DataJuliana;
    // The free field of the last barcode composed for a title of bank 021;
    // empty for every other bank.
    QString ChaveASBACE;
    int GeraObsevacaoPadraoVariaveis = 0;

    // Copies every property but DataJuliana and ChaveASBACE.
    void Assign(const TBolTitulo& ATitulo);

    // The 44-digit barcode; also sets ChaveASBACE. Raises when the bank has
    // no rules, a field that enters a check digit holds a non-digit, the
    // bank's free field is not 25 characters long or the amount does not fit
    // its ten digits of cents (100.000.000,00 or more).
    TBolCobCodBar CodigoBarra();
    QString CalcularDigitoNossoNumero() const;
    QString DigitoNossoNumero() const { return CalcularDigitoNossoNumero(); }

    // The three decimal texts added up, written back as decimal text.
    QString ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const;

    // The payee account's bank code fitted to three digits, 229 served by 237.
    QString CodigoBancoRegras() const;

    // The boleto in a modal preview window; returns when it is closed.
    void Visualizar();
    // Prints the boleto on its layout's printer.
    void Imprimir();
    // Writes the boleto as a PDF file into the temporary folder and returns
    // its path; "I" as the first character of Operacao then prints it, "V"
    // previews it. MensagemInstrucao receives the printed instruction lines.
    QString GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao);
    // The first page of the general layout in black and white, and its
    // compensation band.
    QImage ImagemBoleto();
    QImage ImagemFichaCompensacao();

    // The layouts that serve the five operations above; each library's
    // start-up registers them once. Until then the operations raise.
    static void RegistraImpressao(std::shared_ptr<const IBolImpressaoTitulo> AImpressao);
};

} // namespace skorv::boleto
