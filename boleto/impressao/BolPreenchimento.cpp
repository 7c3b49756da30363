/*
 * Writes one title's data into the named components of a boleto layout. Each entry point builds a
 * short-lived filler with the Tipo of its layout and runs preenche, which first prepares the texts
 * and instruction lines the bands share, then fills the bands one by one. The kind and the bank
 * code together choose the wording, the formats and the components that are written. The barcode
 * is composed once, on first use, and the typeable line, the picture and the ASBACE key all rely
 * on that one composition.
 */
#include "boleto/impressao/BolPreenchimento.h"

#include "boleto/BolRegistro.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "boleto/impressao/BolLayout.h"
#include "boleto/impressao/Boleto.h"
#include "boleto/impressao/Boleto021.h"
#include "boleto/impressao/Boleto104.h"
#include "boleto/impressao/BoletoSemRegistro.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/pagesetup.h"

namespace skorv::boleto::impressao {
namespace {

using money::Currency;
using report::pixelsToMm;

// The date is not tested here, so a caller that wants no text for a missing date checks isValid
// first, as linhasGeradas does.
QString data(const QDate& d)
{
    return fmt::dateToStr(DataOuDiaZero(d));
}

// Groups thousands and keeps two decimals; zero still prints as a number, unlike in
// valorSePositivo.
QString valor(Currency v, const QString& formato = QStringLiteral("#,##0.00"))
{
    return fmt::formatFloat(formato, v.toDouble());
}

QString reais(Currency v)
{
    return valor(v, QStringLiteral("R$ #,##0.00"));
}

// Zero and negative amounts give an empty text, so the box stays blank.
QString valorSePositivo(Currency v)
{
    return v > Currency() ? valor(v) : QString();
}

// "CPF: " or "CNPJ: " and the number in its mask, or the number as stored.
QString inscricao(const TBolPessoa& pessoa)
{
    // The backslashes make the separators literal characters of the mask: 12345678901 becomes CPF:
    // 123.456.789-01.
    switch (pessoa.TipoInscricao) {
    case tiPessoaFisica:
        return QStringLiteral("CPF: ") + FormatarMascara(QStringLiteral("!000\\.000\\.000\\-00;0; "), pessoa.NumeroCPFCGC);
    case tiPessoaJuridica:
        return QStringLiteral("CNPJ: ")
               + FormatarMascara(QStringLiteral("!00\\.000\\.000\\/0000\\-00;0; "), pessoa.NumeroCPFCGC);
    // Leaves the switch for the return below, which gives the number without label or mask.
    case tiOutro: break;
    }
    return pessoa.NumeroCPFCGC;
}

// Where the payee's name, its address line and the caption stand, by band
// and by whether the payee has an address line: tops of name and address,
// left of the name, top of the caption, in form pixels.
struct PosicaoCedente {
    int nome, endereco, esquerda, legenda;
};

// With an address the name stands 13 pixels above it and both start at 48, just right of the
// caption, which covers x 3 to 47. Without one the name drops below the caption and starts at 8:
// on the payer's receipt the caption at 61 is 9 high and the name begins at 71. The default case
// serves that receipt.
PosicaoCedente posicaoCedente(Banda banda, bool comEndereco)
{
    switch (banda) {
    case bRegistro: return comEndereco ? PosicaoCedente{59, 72, 48, 61} : PosicaoCedente{68, 72, 8, 59};
    case bFicha: return comEndereco ? PosicaoCedente{63, 76, 48, 65} : PosicaoCedente{72, 76, 8, 61};
    default: break;
    }
    return comEndereco ? PosicaoCedente{61, 74, 48, 63} : PosicaoCedente{71, 74, 8, 61};
}

const QString kDaycoval = QStringLiteral(" / BANCO DAYCOVAL S.A");

} // namespace

// The bank code is read once here, and the bank-specific choices in the other methods compare
// against this copy.
TBolPreenchimento::TBolPreenchimento(TBolTitulo& titulo, TBolLayout& layout, Tipo tipo)
    : t_(titulo)
    , layout_(layout)
    , tipo_(tipo)
    , banco_(titulo.Cedente.ContaBancaria.Banco.Codigo())
{
}

// The filler is a temporary on purpose: instrucoes_ is only appended to and the barcode is kept,
// so reusing one object for a second title would carry the first one's lines and bars along.
void TBolPreenchimento::PreencheBoleto(TBolTitulo& ATitulo, TBoleto& ABoleto)
{
    TBolPreenchimento(ATitulo, ABoleto, Tipo::Geral).preenche();
}

void TBolPreenchimento::PreencheBoleto021(TBolTitulo& ATitulo, TBoleto021& ABoleto)
{
    TBolPreenchimento(ATitulo, ABoleto, Tipo::Banestes).preenche();
}

void TBolPreenchimento::PreencheBoleto104(TBolTitulo& ATitulo, TBoleto104& ABoleto)
{
    TBolPreenchimento(ATitulo, ABoleto, Tipo::Caixa).preenche();
}

void TBolPreenchimento::PreencheBoletoSemRegistro(TBolTitulo& ATitulo, TBoletoSemRegistro& ABoleto)
{
    TBolPreenchimento(ATitulo, ABoleto, Tipo::SemRegistro).preenche();
}

// The order matters. preparaTextos can reject the title, and at that point no component of the
// layout has been written yet.
void TBolPreenchimento::preenche()
{
    preparaTextos();
    montaInstrucoes();

    // Set before any band is filled, because the header, the logos and the payment-place caption
    // depend on it.
    nomeBanco_ = t_.Cedente.ContaBancaria.Banco.Nome();
    // The two document names differ in more than the kind: the second starts with a space and has
    // two spaces, not a dash, before the bank's name.
    if (tipo_ == Tipo::SemRegistro)
        layout_.setDocumentName(QStringLiteral("Cobrança - ") + t_.NumeroDocumento + QStringLiteral(" - ") + nomeBanco_
                                + QStringLiteral(" - Sacado: ") + t_.Sacado.Nome);
    else
        layout_.setDocumentName(QStringLiteral(" Cobrança - ") + t_.NumeroDocumento + QStringLiteral("  ") + nomeBanco_
                                + QStringLiteral(" - Sacado: ") + t_.Sacado.Nome);

    // Any setting other than aNao prints the band; a disabled band is not filled at all.
    layout_.QRBandComprovanteEntrega.setEnabled(t_.ImprimeComprovanteEntrega != aNao);
    if (layout_.QRBandComprovanteEntrega.enabled())
        preencheEntrega();

    preencheBanda(bRecibo);
    if (tipo_ == Tipo::Geral || tipo_ == Tipo::Banestes)
        linhaDigitavelRecibo();
    // Called for the receipt and the compensation band only, since the shared grid has no
    // guarantor components in the registration band and the lookup would raise.
    avalista(bRecibo);
    chaveAsbace(bRecibo);

    layout_.QRFichaRegistro.setEnabled(t_.ImprimeFichaRegistro != tNao);
    if (layout_.QRFichaRegistro.enabled()) {
        preencheBanda(bRegistro);
        chaveAsbace(bRegistro);
    }

    preencheBanda(bFicha);
    avalista(bFicha);
    chaveAsbace(bFicha);
    define("txtLinhaDigitavel", bFicha, codigoBarra().LinhaDigitavel());
    layout_.Figura(QStringLiteral("imgCodigoBarras3")).setImage(codigoBarra().Imagem());
    // The name is written out in full because 4 is not a band suffix; only this kind of layout is
    // asked for the component.
    if (tipo_ == Tipo::Caixa)
        layout_.Rotulo(QStringLiteral("txtLinhaDigitavel4")).setText(codigoBarra().LinhaDigitavel());
}

void TBolPreenchimento::preparaTextos()
{
    const TBolCedente& ced = t_.Cedente;
    const TBolContaBancaria& conta = ced.ContaBancaria;
    // These cases show the payee code alone. Otherwise agency 1234 and code 56789 give 1234/56789.
    if (tipo_ == Tipo::SemRegistro || (tipo_ == Tipo::Geral && banco_ == QStringLiteral("399")))
        AAgenciaCodigoCedente = ced.CodigoCedente;
    else
        AAgenciaCodigoCedente = conta.CodigoAgencia + u'/' + ced.CodigoCedente;

    // A nosso número that is no number at all fails in the conversion.
    if (t_.NossoNumero.isEmpty() || fmt::strToFloat(t_.NossoNumero) == 0)
        throw Exception(QStringLiteral("Nosso Número em branco ou Inválido (") + t_.NossoNumero + QStringLiteral(")!"));

    // Number 12345 with check digit 6 becomes 12345-6, but only when the account asks for it and
    // never for SemRegistro.
    if (tipo_ != Tipo::SemRegistro && conta.ImprimirDigitoBoleto == 1)
        ANossoNumero = t_.NossoNumero + u'-' + t_.CalcularDigitoNossoNumero();
    else
        ANossoNumero = t_.NossoNumero;
    ACarteira = t_.Carteira;
    AEspecieDocumento.clear();
    AUsoBanco.clear();
    CIP = conta.CIP;

    // Runs last, because it receives the defaults set above, and the bands print what these
    // members hold after it.
    FormatarBoletoDoBanco(t_, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento, AUsoBanco);
}

// Builds the one list that goes into the memos of all the lower bands, so it must be complete
// before the first of them is filled.
void TBolPreenchimento::montaInstrucoes()
{
    // On the general layout, bank 329 has the title's own lines ahead of the generated ones; in
    // the other cases they follow.
    const bool primeiro = tipo_ == Tipo::Geral && banco_ == QStringLiteral("329");
    if (primeiro)
        instrucoes_ << t_.Instrucoes;
    if (t_.GeraObsevacaoPadraoVariaveis == 1)
        linhasGeradas();
    if (!primeiro)
        instrucoes_ << t_.Instrucoes;

    // What follows is for correspondent bank 320 only: the payee's identification, preceded by the
    // assignment notice unless the kind is SemRegistro.
    if (tipo_ == Tipo::Banestes || t_.Cedente.ContaBancaria.BancoCorrespondente != QStringLiteral("320"))
        return;
    const TBolCedente& ced = t_.Cedente;
    const TBolEndereco& e = ced.Endereco;
    if (tipo_ != Tipo::SemRegistro)
        instrucoes_ << QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a ") + ced.RazaoSocial;
    instrucoes_ << ced.RazaoSocial + QStringLiteral(" CNPJ: ") + ced.NumeroCPFCGC;
    instrucoes_ << e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral(" - ") + e.CEP.texto() + u' ' + e.Bairro
                       + u' ' + e.Cidade + u' ' + e.Estado.texto();
}

// The amounts are tested for other than zero: a negative one has its line too.
void TBolPreenchimento::linhasGeradas()
{
    if (t_.DataProtesto.isValid())
        instrucoes_ << QStringLiteral("Protestar em ") + data(t_.DataProtesto);
    // A rebate without a date of its own falls back to the due date, so this line always names a
    // deadline. The discount and interest lines below drop the date phrase instead.
    if (t_.ValorAbatimento != Currency())
        instrucoes_ << QStringLiteral("Conceder abatimento de ") + reais(t_.ValorAbatimento)
                           + QStringLiteral(" para pagamento até ")
                           + data(t_.DataAbatimento.isValid() ? t_.DataAbatimento : t_.DataVencimento);
    if (t_.ValorDesconto != Currency()) {
        QString linha = QStringLiteral("Conceder desconto de ") + reais(t_.ValorDesconto);
        if (t_.DataDesconto.isValid())
            linha += QStringLiteral(" para pagamento até ") + data(t_.DataDesconto);
        instrucoes_ << linha;
    }
    if (t_.ValorMoraJuros != Currency()) {
        QString linha = QStringLiteral("Cobrar juros de ") + reais(t_.ValorMoraJuros) + QStringLiteral(" por dia de atraso");
        if (t_.DataMoraJuros.isValid())
            linha += QStringLiteral(" para pagamento a partir de ") + data(t_.DataMoraJuros);
        instrucoes_ << linha;
    }
}

// Writes only components that the delivery receipt has, which is why it does not go through
// preencheBanda.
void TBolPreenchimento::preencheEntrega()
{
    cabecalhoBanco(bEntrega);
    define("txtDataVencimento", bEntrega, data(t_.DataVencimento));
    define("txtNomeCedente", bEntrega,
           tipo_ == Tipo::Banestes ? t_.Cedente.Nome.toUpper() : nomeCedente(bEntrega));
    define("txtAgenciaCodigoCedente", bEntrega, AAgenciaCodigoCedente);
    define("txtNumeroDocumento", bEntrega, t_.NumeroDocumento);
    // The processing date is the day of printing, not a date of the title. It is printed here even
    // for SemRegistro, which leaves it blank in the lower bands.
    define("txtDataProcessamento", bEntrega, data(clock::today()));
    define("txtNossoNumero", bEntrega, ANossoNumero);
    define("txtEspecieMoeda", bEntrega, especieMoeda());
    define("txtValorDocumento", bEntrega, valor(t_.ValorDocumento));
    define("txtSacadoNome", bEntrega, t_.Sacado.Nome.toUpper());
}

// Runs once per lower band with the same base names; define adds the suffix that picks the band's
// component. Bank exceptions are tied to the general kind, so the same bank code on another layout
// does not trigger them.
void TBolPreenchimento::preencheBanda(Banda banda)
{
    const bool geral = tipo_ == Tipo::Geral;
    const bool semRegistro = tipo_ == Tipo::SemRegistro;
    const bool itauSemRegistro = geral && cobrancaItauSemRegistro();

    cabecalhoBanco(banda);
    define("txtDataVencimento", banda, data(t_.DataVencimento));
    cedente(banda);
    define("txtAgenciaCodigoCedente", banda, AAgenciaCodigoCedente);
    define("txtDataDocumento", banda, data(t_.DataDocumento));
    define("txtNumeroDocumento", banda, t_.NumeroDocumento);

    QString especie = AEspecieDocumento;
    if (semRegistro)
        especie.clear();
    else if (geral && banco_ == QStringLiteral("399"))
        especie = QStringLiteral("PD");
    define("txtEspecieDocumento", banda, especie);
    // Anything but adSim counts as not accepted and prints N; SemRegistro leaves the box empty.
    define("txtAceite", banda, semRegistro ? QString() : t_.AceiteDocumento == adSim ? QStringLiteral("S") : QStringLiteral("N"));
    define("txtDataProcessamento", banda, semRegistro ? QString() : data(clock::today()));
    define("txtNossoNumero", banda, ANossoNumero);
    define("txtUsoBanco", banda, AUsoBanco);
    // Written only for these kinds, because define raises when a layout has no such component.
    if (geral || tipo_ == Tipo::Banestes)
        define("txtCIP", banda, CIP);
    if (semRegistro)
        define("txtParcela", banda, t_.Parcela);

    // Works on a copy, so that ACarteira is still unchanged when the next band compares it with
    // 101.
    QString carteira = ACarteira;
    if (itauSemRegistro)
        carteira.clear();
    else if (geral && banco_ == QStringLiteral("033") && ACarteira == QStringLiteral("101"))
        carteira = QStringLiteral("RCR");
    define("txtCarteira", banda, carteira);
    define("txtEspecieMoeda", banda, especieMoeda());
    define("txtQuantidadeMoeda", banda, QString());
    define("txtValorMoeda", banda, QString());
    define("txtValorDocumento", banda, valor(t_.ValorDocumento));
    define("txtValorDescontoAbatimento", banda, itauSemRegistro ? QString() : valorSePositivo(t_.DescontoAbatimento));
    define("txtValorDescontoAbatimentoB", banda, QString());
    define("txtValorMoraMulta", banda, QString());
    define("txtValorMoraMultaB", banda, itauSemRegistro ? QString() : valorSePositivo(t_.ValorOutrosCreditos));
    define("txtValorCobrado", banda, itauSemRegistro ? QString() : valorSePositivo(t_.ValorCobrado));
    // Here the captions go as well as the amounts, leaving both boxes wholly blank.
    if (itauSemRegistro) {
        define("lblOutrasDeducoes", banda, QString());
        define("lblOutrosAcrescimos", banda, QString());
    }

    layout_.Memo(TBolLayout::Nome("txtInstrucoes", banda)).setLines(instrucoes_);
    define("lblInstrucoes", banda, cabecalhoInstrucoes(banda));
    sacado(banda);

    // Where a write-off code is printed, it is the formatted nosso número.
    const bool semBaixa = semRegistro || (geral && banco_ == QStringLiteral("399") && t_.CobrancaRegistrada == 0);
    define("txtCodigoBaixa", banda, semBaixa ? QString() : ANossoNumero);

    if (semRegistro && banda == bRecibo) {
        define("txtCedenteRuaNumeroComplementoBairro", banda, t_.Cedente.Endereco.Rua);
        define("txtCedenteCEPEstado", banda, t_.Cedente.Endereco.Complemento);
    }
}

// The name is written before logos runs, because logos may blank it again in favour of a picture;
// the other way round, both would print.
void TBolPreenchimento::cabecalhoBanco(Banda banda)
{
    const QString nomeBanco = TBolLayout::Nome("txtNomeBanco", banda);
    if (layout_.Tem(nomeBanco))
        layout_.Rotulo(nomeBanco).setText(nomeBanco_);
    logos(banda);
    define("txtCodigoBanco", banda, codigoBanco());
    if (tipo_ == Tipo::Geral || tipo_ == Tipo::SemRegistro)
        define("lblLocalPagamento", banda, cabecalhoLocalPagamento());

    // The general kind sets a size in either case, so bank 001's smaller 7 does not stay behind
    // for the next title. Caixa and SemRegistro keep the size the layout came with.
    report::Label& local = layout_.Rotulo(TBolLayout::Nome("txtLocalPagamento", banda));
    local.setText(localPagamento());
    if (tipo_ == Tipo::Geral)
        local.setFontSize(banco_ == QStringLiteral("001") ? 7 : 8);
    else if (tipo_ == Tipo::Banestes)
        local.setFontSize(8);
}

// Every logo of the band is cleared and the bank's own put back; the name
// label gives way to it, except where the logo stands beside the name.
void TBolPreenchimento::logos(Banda banda)
{
    const Logo* doBanco = layout_.LogoDoBanco(banco_);
    const char* nomeLogo = doBanco ? TBolLayout::NomeLogo(*doBanco, banda) : nullptr;
    // Holds the bank's picture while the loop clears every logo of the band, its own included.
    // Taking it after the loop would give an empty image.
    QImage guardada;
    if (nomeLogo)
        guardada = layout_.Figura(QString::fromLatin1(nomeLogo)).image();
    for (const Logo& logo : layout_.Logos())
        if (const char* nome = TBolLayout::NomeLogo(logo, banda))
            layout_.Figura(QString::fromLatin1(nome)).clear();

    if (nomeLogo)
        layout_.Figura(QString::fromLatin1(nomeLogo)).setImage(guardada);

    const QString nomeBanco = TBolLayout::Nome("txtNomeBanco", banda);
    if (!layout_.Tem(nomeBanco))
        return;
    report::Label& rotulo = layout_.Rotulo(nomeBanco);
    // With a logo the font size is left alone. Without one the name has to fill the box as text,
    // at 15 for bank 033 on the delivery receipt, 8 for bank 004 and 10 otherwise.
    if (nomeLogo) {
        if (!doBanco->comNome)
            rotulo.setText(QString());
    } else if (banda == bEntrega && banco_ == QStringLiteral("033")) {
        rotulo.setFontSize(15);
    } else {
        rotulo.setFontSize(banco_ == QStringLiteral("004") ? 8 : 10);
    }
}

// The general kind has fixed codes for some banks, and for 237 the correspondent bank decides. A
// 237 with neither correspondent falls through to its own code and digit.
QString TBolPreenchimento::codigoBanco() const
{
    const TBolBanco& banco = t_.Cedente.ContaBancaria.Banco;
    if (tipo_ == Tipo::Geral) {
        const QString& correspondente = t_.Cedente.ContaBancaria.BancoCorrespondente;
        if (banco_ == QStringLiteral("237") && correspondente == QStringLiteral("229"))
            return QStringLiteral("237-2");
        if (banco_ == QStringLiteral("237") && correspondente == QStringLiteral("707"))
            return QStringLiteral("237-4");
        if (banco_ == QStringLiteral("094"))
            return QStringLiteral("094-1");
        if (banco_ == QStringLiteral("748"))
            return QStringLiteral("748-X");
        if (banco_ == QStringLiteral("329"))
            return QStringLiteral("329-8");
    }
    return banco.Codigo() + u'-' + banco.Digito();
}

// The first match wins, and the closing case builds the sentence from nomeBanco_, so preenche must
// have set that name by then.
QString TBolPreenchimento::cabecalhoLocalPagamento() const
{
    const QString& correspondente = t_.Cedente.ContaBancaria.BancoCorrespondente;
    if (banco_ == QStringLiteral("341"))
        return QStringLiteral("Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)");
    if (banco_ == QStringLiteral("399"))
        return QStringLiteral("Local de Pagamento (Pagar preferencialmente em agência do HSBC)");
    if (banco_ == QStringLiteral("409"))
        return QStringLiteral("Local de Pagamento:   Até o vencimento pagável em qualquer Banco.");
    if (banco_ == QStringLiteral("001") || banco_ == QStringLiteral("329")
        || (banco_ == QStringLiteral("237")
            && (correspondente == QStringLiteral("229") || correspondente == QStringLiteral("707"))))
        return QStringLiteral("Local de Pagamento");
    return QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência ") + nomeBanco_ + u')';
}

// Bank 409 on the general layout keeps the text's own letter case.
QString TBolPreenchimento::localPagamento() const
{
    if (tipo_ == Tipo::Geral && banco_ == QStringLiteral("409"))
        return t_.LocalPagamento;
    return t_.LocalPagamento.toUpper();
}

QString TBolPreenchimento::especieMoeda() const
{
    if (tipo_ == Tipo::SemRegistro || (tipo_ == Tipo::Geral && banco_ == QStringLiteral("399")))
        return QStringLiteral("REAL");
    return QStringLiteral("R$");
}

// Only an exact capital S names the guarantor as responsible; any other value, an empty one
// included, names the payee. The band matters for Caixa alone, where the registration text has a
// full stop more.
QString TBolPreenchimento::cabecalhoInstrucoes(Banda banda) const
{
    const bool avalista = t_.Cedente.ContaBancaria.BoletoResponsabilidade == QStringLiteral("S");
    if (tipo_ == Tipo::Caixa) {
        if (!avalista)
            return QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)");
        return banda == bRegistro ? QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")
                                  : QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)");
    }
    return avalista ? QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                     "responsabilidade do Sacador/Avalista.)")
                    : QStringLiteral("Instruções (Todas as informações deste bloqueto são de exclusiva "
                                     "responsabilidade do beneficiário.)");
}

// The 707 rule comes first and returns, so such a name never gets a CNPJ as well. An empty number
// also leaves the name bare, without a dangling label.
QString TBolPreenchimento::nomeCedente(Banda banda) const
{
    const TBolCedente& ced = t_.Cedente;
    const QString& correspondente = ced.ContaBancaria.BancoCorrespondente;
    const QString nome = ced.Nome.toUpper();
    if (correspondente == QStringLiteral("707"))
        return nome + kDaycoval;
    // The delivery receipt follows only the 707 rule.
    const bool comCnpj = banda != bEntrega
                         && (tipo_ == Tipo::SemRegistro || correspondente == QStringLiteral("637"));
    if (comCnpj && !ced.NumeroCPFCGC.isEmpty())
        return nome + QStringLiteral("      CNPJ: ") + ced.NumeroCPFCGC;
    return nome;
}

void TBolPreenchimento::cedente(Banda banda)
{
    // On Banestes the registration band still follows the correspondent rules of nomeCedente.
    const bool soNome = tipo_ == Tipo::Banestes && banda != bRegistro;
    define("txtNomeCedente", banda, soNome ? t_.Cedente.Nome.toUpper() : nomeCedente(banda));
    // This kind keeps the positions its layout was built with and has no address line filled here.
    if (tipo_ == Tipo::SemRegistro)
        return;

    // The compensation band of bank 021 never prints the address line.
    const QString& endereco = t_.Cedente.EnderecoCedente;
    const bool comEndereco = !endereco.isEmpty() && !(tipo_ == Tipo::Banestes && banda == bFicha);
    const PosicaoCedente p = posicaoCedente(banda, comEndereco);
    auto& nome = layout_.Rotulo(TBolLayout::Nome("txtNomeCedente", banda));
    auto& linha = layout_.Rotulo(TBolLayout::Nome("txtEnderecoCedente", banda));
    auto& legenda = layout_.Rotulo(TBolLayout::Nome("lblNomeCedente", banda));
    report::Band& faixa = layout_.BandaDoLayout(banda);
    // The table is in form pixels and the components take millimetres: at 96 to the inch, 48
    // pixels are 12.7 mm.
    nome.setTop(pixelsToMm(p.nome));
    nome.setLeft(pixelsToMm(p.esquerda));
    linha.setTop(pixelsToMm(p.endereco));
    legenda.setTop(pixelsToMm(p.legenda));
    // Both branches set text and visibility, so a layout filled again gets its address line back
    // or loses it as the new title requires. The unused line also goes behind, since it overlaps
    // the name's place.
    if (comEndereco) {
        linha.setText(endereco);
        linha.setVisible(true);
    } else {
        linha.setText(QString());
        linha.setVisible(false);
        faixa.sendToBack(linha);
    }
}

void TBolPreenchimento::sacado(Banda banda)
{
    const TBolPessoa& s = t_.Sacado;
    const TBolEndereco& e = s.Endereco;
    define("txtSacadoNome", banda, s.Nome.toUpper());
    define("txtSacadoCPFCGC", banda, inscricao(s));
    // The separators stay when a part is empty: a street without number or complement still ends
    // in a comma and spaces.
    define("txtSacadoRuaNumeroComplemento", banda,
           (e.Rua + QStringLiteral(", ") + e.Numero + QStringLiteral("   ") + e.Complemento).toUpper());
    const QString quatro = QStringLiteral("    ");
    // The mask turns 01234567 into 01234-567; upper case is applied to the joined line.
    define("txtSacadoCEPBairroCidadeEstado", banda,
           (FormatarMascara(QStringLiteral("00000-000;0; "), e.CEP) + quatro + e.Bairro + quatro + e.Cidade + quatro
            + e.Estado.texto())
               .toUpper());
}

void TBolPreenchimento::avalista(Banda banda)
{
    const TBolPessoa& a = t_.SacadoAvalista;
    // The name alone decides: without it the caption is blanked too, and a stored number is not
    // printed.
    if (a.Nome.isEmpty()) {
        define("lblSacadoAvalista", banda, QString());
        define("txtSacadoAvalistaNome", banda, QString());
        define("txtSacadoAvalistaCPFCGC", banda, QString());
        return;
    }
    define("txtSacadoAvalistaNome", banda, a.Nome.toUpper());
    define("txtSacadoAvalistaCPFCGC", banda, inscricao(a));
}

// The receipt carries either the typeable line under a small caption or one large heading in the
// same place. Each branch sets all three labels, so the choice can change from title to title, and
// the stacking order keeps the hidden one from lying on top.
void TBolPreenchimento::linhaDigitavelRecibo()
{
    report::Band& recibo = layout_.QRSubDetail1;
    auto& linha = layout_.Rotulo(QStringLiteral("txtLinhaDigitavel"));
    auto& pequeno = layout_.Rotulo(QStringLiteral("lblReciboPagador"));
    auto& grande = layout_.Rotulo(QStringLiteral("lblReciboSacado"));
    const bool comLinha = t_.Cedente.LinhaDigitavelRecibPagador == QStringLiteral("1");
    if (comLinha) {
        linha.setText(codigoBarra().LinhaDigitavel());
        linha.setVisible(true);
        recibo.bringToFront(linha);
        pequeno.setText(QStringLiteral("Recibo Pagador"));
        pequeno.setVisible(true);
        grande.setVisible(false);
        recibo.sendToBack(grande);
    } else {
        linha.setText(QString());
        linha.setVisible(false);
        pequeno.setText(QString());
        pequeno.setVisible(false);
        grande.setVisible(true);
        recibo.bringToFront(grande);
    }
}

// Bank 021 prints its barcode's free field; the barcode is composed first,
// so the key is never printed before it exists.
void TBolPreenchimento::chaveAsbace(Banda banda)
{
    if (tipo_ != Tipo::Banestes)
        return;
    // Called for its effect on the title, so the result is dropped.
    codigoBarra();
    // The receipt's suffix is empty, yet its key label ends in 1, so that name is given in full;
    // the others come out ending in 2 and 3.
    layout_.Rotulo(banda == bRecibo ? QStringLiteral("txtChaveASBACE1") : TBolLayout::Nome("txtChaveASBACE", banda))
        .setText(QStringLiteral("CHAVE ASBACE: ") + t_.ChaveASBACE);
}

bool TBolPreenchimento::cobrancaItauSemRegistro() const
{
    return banco_ == QStringLiteral("341") && t_.CobrancaRegistrada == 0;
}

// Composes on the first call and returns the same result afterwards, so callers need not care
// which of them comes first.
const TBolCobCodBar& TBolPreenchimento::codigoBarra()
{
    if (!codigoBarra_)
        codigoBarra_ = t_.CodigoBarra();
    return *codigoBarra_;
}

// A component missing from the layout raises here rather than being skipped, so callers must test
// the kind or the band before writing a name that not every layout has.
void TBolPreenchimento::define(const char* base, Banda banda, const QString& texto)
{
    layout_.Rotulo(TBolLayout::Nome(base, banda)).setText(texto);
}

} // namespace skorv::boleto::impressao
