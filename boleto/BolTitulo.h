#pragma once

#include "boleto/BolCedente.h"
#include "boleto/BolCobCodBar.h"
#include "boleto/BolPessoa.h"
#include "boleto/BolTipos.h"
#include "platform/core/money.h"

#include <QDate>
#include <QObject>
#include <QString>
#include <QStringList>

namespace skorv::boleto {

using skorv::money::Currency;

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
};

} // namespace skorv::boleto
