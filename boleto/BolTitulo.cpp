/*
 * Composes a title's barcode and passes its other bank-dependent and printing work on.
 * CodigoBancoRegras picks the bank whose rules apply; CodigoBarra and CalcularDigitoNossoNumero
 * look up that bank's operation and call it with the title. CodigoBarra then joins bank, due-date
 * factor, amount and free field and inserts the check digit. Showing, printing and drawing go to
 * one layout object shared by all titles, which must be registered before the first such call.
 */
#include "boleto/BolTitulo.h"

#include "boleto/BolRegistro.h"
#include "boleto/BolRotinas.h"
#include "platform/core/duedate.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"

#include <QVarLengthArray>

namespace skorv::boleto {

namespace {

// The 44 digits less 3 for the bank, 1 for the "9", 1 check digit, 4 for the factor and 10 for the
// amount leave 25.
constexpr int kTamanhoCampoLivre = 25;
// Ten digits of cents: 100.000.000,00 no longer fits.
constexpr qint64 kLimiteCentavos = 10'000'000'000;

// Writes the number zero-filled to at least `largura` digits at `destino`;
// returns the number of characters written.
qsizetype escreveNumero(char16_t* destino, qint64 numero, int largura)
{
    // Digits come out lowest first and are written back in reverse: 1234 in width 10 gives
    // "0000001234". The number must not be negative. Zero still yields one digit because the loop
    // runs at least once, and a number wider than the width is written whole, not cut. A qint64
    // has at most 19 digits, so 20 places suffice.
    char16_t digitos[20];
    int n = 0;
    do {
        digitos[n++] = char16_t(u'0' + numero % 10);
        numero /= 10;
    } while (numero > 0);
    qsizetype k = 0;
    for (int i = n; i < largura; ++i)
        destino[k++] = u'0';
    while (n > 0)
        destino[k++] = digitos[--n];
    return k;
}

qsizetype copia(char16_t* destino, QStringView texto)
{
    // Writes no terminator and checks no room; the returned length moves the caller's position on.
    for (qsizetype i = 0; i < texto.size(); ++i)
        destino[i] = texto[i].unicode();
    return texto.size();
}

std::shared_ptr<const IBolImpressaoTitulo>& impressaoRegistrada()
{
    // Created empty on first use, which spares it any dependence on the order in which static
    // objects are built.
    static std::shared_ptr<const IBolImpressaoTitulo> impressao;
    return impressao;
}

const IBolImpressaoTitulo& impressao()
{
    const auto& registrada = impressaoRegistrada();
    if (!registrada)
        throw Exception(QStringLiteral("A impressão de boletos não está disponível"));
    return *registrada;
}

} // namespace

TBolTitulo::TBolTitulo(QObject* AOwner) : QObject(AOwner) {}

TBolTitulo::~TBolTitulo() = default;

void TBolTitulo::Assign(const TBolTitulo& ATitulo)
{
    // A QObject cannot be copied, so each property is listed by hand; a new one is lost in copies
    // until it is added here. The payee and the two persons copy themselves through their own
    // Assign.
    OcorrenciaOriginal = ATitulo.OcorrenciaOriginal;
    TipoOcorrencia = ATitulo.TipoOcorrencia;
    MotivoRejeicaoComando = ATitulo.MotivoRejeicaoComando;
    Cedente.Assign(ATitulo.Cedente);
    Sacado.Assign(ATitulo.Sacado);
    SacadoAvalista.Assign(ATitulo.SacadoAvalista);
    LocalPagamento = ATitulo.LocalPagamento;
    SeuNumero = ATitulo.SeuNumero;
    NossoNumero = ATitulo.NossoNumero;
    NumeroDocumento = ATitulo.NumeroDocumento;
    Carteira = ATitulo.Carteira;
    AceiteDocumento = ATitulo.AceiteDocumento;
    ImprimeComprovanteEntrega = ATitulo.ImprimeComprovanteEntrega;
    ImprimeFichaRegistro = ATitulo.ImprimeFichaRegistro;
    EspecieDocumento = ATitulo.EspecieDocumento;
    DataProcessamento = ATitulo.DataProcessamento;
    DataDocumento = ATitulo.DataDocumento;
    DataVencimento = ATitulo.DataVencimento;
    DataOcorrencia = ATitulo.DataOcorrencia;
    DataCredito = ATitulo.DataCredito;
    DataAbatimento = ATitulo.DataAbatimento;
    DataDesconto = ATitulo.DataDesconto;
    DataMoraJuros = ATitulo.DataMoraJuros;
    DataProtesto = ATitulo.DataProtesto;
    DataBaixa = ATitulo.DataBaixa;
    ValorDocumento = ATitulo.ValorDocumento;
    ValorDespesaCobranca = ATitulo.ValorDespesaCobranca;
    ValorAbatimento = ATitulo.ValorAbatimento;
    ValorDesconto = ATitulo.ValorDesconto;
    ValorMoraJuros = ATitulo.ValorMoraJuros;
    ValorIOF = ATitulo.ValorIOF;
    ValorOutrasDespesas = ATitulo.ValorOutrasDespesas;
    ValorOutrosCreditos = ATitulo.ValorOutrosCreditos;
    Instrucoes = ATitulo.Instrucoes;
    EmissaoBoleto = ATitulo.EmissaoBoleto;
    DescontoAbatimento = ATitulo.DescontoAbatimento;
    ValorCobrado = ATitulo.ValorCobrado;
    Parcela = ATitulo.Parcela;
    TipoIdentificadorBoleto = ATitulo.TipoIdentificadorBoleto;
    CobrancaRegistrada = ATitulo.CobrancaRegistrada;
    GeraObsevacaoPadraoVariaveis = ATitulo.GeraObsevacaoPadraoVariaveis;
}

QString TBolTitulo::CodigoBancoRegras() const
{
    // "1" becomes "001", so short codes find their class too. The result also enters the barcode,
    // so a title of 229 carries 237 in its first three digits.
    const QString codigo = FormatarTexto(Cedente.ContaBancaria.Banco.Codigo(), 3, false, u'0');
    return codigo == QStringLiteral("229") ? QStringLiteral("237") : codigo;
}

TBolCobCodBar TBolTitulo::CodigoBarra()
{
    const QString banco = CodigoBancoRegras();
    const auto campoLivre = OperacaoBanco(
        banco, &TBolBancoClasse::GetCampoLivreCodigoBarra,
        QStringLiteral("Os boletos para o banco %1 não estão disponíveis"),
        QStringLiteral("A geração de código de barras para títulos do banco %1 não está disponível"));
    // The rules are looked up and the free field is checked before the title changes, so a failure
    // up to the amount check leaves ChaveASBACE as it was.
    const QString livre = campoLivre(*this);
    // Every piece has its place in the 44 digits: a free field or an amount
    // of another width would shift the rest, and a bank would read another
    // title out of the barcode.
    if (livre.size() != kTamanhoCampoLivre)
        throw Exception(QStringLiteral("Campo livre do banco %1 com %2 posições (esperado %3).")
                            .arg(banco)
                            .arg(livre.size())
                            .arg(kTamanhoCampoLivre));

    // Composed in place: a batch of boletos reads thousands of barcodes.
    QString fator;
    // A negative factor goes in as text: -5 becomes "00-5", and the minus sign makes the
    // check-digit sum raise instead of producing a barcode.
    const int dias = dueDateFactor(DataVencimento);
    if (dias < 0)
        fator = FormatarTexto(FatorVencimento(DataVencimento), 4, false, u'0');
    QString centavosNegativos;
    const qint64 centavos = ValorDocumento.cents();
    // The largest amount that fits is 99.999.999,99, or 9999999999 cents; one cent more needs an
    // eleventh digit.
    if (centavos >= kLimiteCentavos)
        throw Exception(QStringLiteral("Valor do título acima do limite do código de barras."));
    // The padding never cuts, so the minus sign stays: -1,50 gives "000000-150", which the
    // check-digit sum refuses.
    if (centavos < 0)
        centavosNegativos = QString::number(centavos).rightJustified(10, u'0');

    // Room for bank and "9", factor, amount, free field and one spare. The 20 for the amount hold
    // even the longest negative qint64, and with 25 for the free field the total of 54 stays
    // within the 64 inline places, without a heap allocation.
    QVarLengthArray<char16_t, 64> texto(4 + 4 + 20 + livre.size() + 1);
    char16_t* p = texto.data();
    qsizetype n = copia(p, banco);
    p[n++] = u'9';
    n += dias >= 0 ? escreveNumero(p + n, dias, 4) : copia(p + n, fator);
    n += centavos >= 0 ? escreveNumero(p + n, centavos, 10) : copia(p + n, centavosNegativos);
    n += copia(p + n, livre);

    // Compared without a temporary, and a key that is already null is not
    // written again.
    const QString& codigoBanco = Cedente.ContaBancaria.Banco.Codigo();
    const bool asbace = codigoBanco.size() == 3 && codigoBanco[0] == u'0' && codigoBanco[1] == u'2'
                        && codigoBanco[2] == u'1';
    if (asbace)
        ChaveASBACE = livre;
    else if (!ChaveASBACE.isNull())
        ChaveASBACE = QString();

    // The sum runs over the 43 digits written so far, without the check digit's own place.
    // Remainders 0 and 1 both come back as 0 and are printed as 1, so this position never holds 0;
    // a remainder of 5 gives 6.
    int digito = DigitoModulo11(QStringView(p, n), 9, false);
    if (digito == 0)
        digito = 1;

    TBolCobCodBar codigoBarras;
    codigoBarras.Codigo = QString(n + 1, Qt::Uninitialized);
    char16_t* codigo = reinterpret_cast<char16_t*>(codigoBarras.Codigo.data());
    // The check digit is the fifth character: bank and "9" stay in front and the other 39 digits
    // move one place right. The string was created uninitialized, so these steps must fill all n +
    // 1 places.
    for (qsizetype i = 0; i < 4; ++i)
        codigo[i] = p[i];
    codigo[4] = char16_t(u'0' + digito);
    for (qsizetype i = 4; i < n; ++i)
        codigo[i + 1] = p[i];
    return codigoBarras;
}

QString TBolTitulo::CalcularDigitoNossoNumero() const
{
    // Resolves the bank at each call, so a changed account takes effect at once. A bank without a
    // class and a class without this operation raise different messages.
    const auto digito = OperacaoBanco(
        CodigoBancoRegras(), &TBolBancoClasse::CalcularDigitoNossoNumero,
        QStringLiteral("Os boletos para o banco %1 não estão disponíveis"),
        QStringLiteral("O cálculo do dígito do nosso número para o banco %1 não está disponível"));
    return digito(*this);
}

void TBolTitulo::Visualizar()
{
    // This and the four operations below hand the title to the registered layouts, and raise
    // before doing any work when there are none.
    impressao().Visualizar(*this);
}

void TBolTitulo::Imprimir()
{
    impressao().Imprimir(*this);
}

QString TBolTitulo::GerarPDF(const QString& Operacao, const QString& OrigemGeracao, QStringList& MensagemInstrucao)
{
    return impressao().GerarPDF(*this, Operacao, OrigemGeracao, MensagemInstrucao);
}

QImage TBolTitulo::ImagemBoleto()
{
    return impressao().ImagemBoleto(*this);
}

QImage TBolTitulo::ImagemFichaCompensacao()
{
    return impressao().ImagemFichaCompensacao(*this);
}

void TBolTitulo::RegistraImpressao(std::shared_ptr<const IBolImpressaoTitulo> AImpressao)
{
    // A later call replaces the earlier layouts for all titles; a null pointer makes the
    // operations raise again.
    impressaoRegistrada() = std::move(AImpressao);
}

QString TBolTitulo::ModuloHsbc(const QString& Valor1, const QString& Valor2, const QString& Valor3) const
{
    // The texts are added as numbers, not joined: "1", "2" and "3" sum to 6. Nothing of the title
    // enters the result.
    return fmt::floatToStr(fmt::strToFloat(Valor1) + fmt::strToFloat(Valor2) + fmt::strToFloat(Valor3));
}

} // namespace skorv::boleto
