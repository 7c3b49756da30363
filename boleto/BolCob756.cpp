/*
 * Builds the SICOOB parts of a boleto from one title. The check digit weighs agency, payee code
 * and nosso número as one text, and goes into the free field and, if the account asks for it, onto
 * the printed number. The payee code has two forms: nine positions plus its digit for the
 * calculation, six without leading zeros for the free field and the printed code.
 */
#include "boleto/BolCob756.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// The payee code without its leading zeros, as the free field carries it.
QString codigoSemZeros(const TBolCedente& ced) { return N(RetiraZerosEsquerda(ced.CodigoCedente), 6); }

} // namespace

QString TBolBanco756::GetNomeBanco() { return QStringLiteral("SICOOB"); }

QString TBolBanco756::CalcularDigitoSicoob(const QString& agencia, const QString& codigo,
                                           const QString& nossoNumero)
{
    static constexpr int pesos[4] = {3, 1, 9, 7};
    const QString texto = agencia + codigo + nossoNumero;
    int soma = 0;
    // The weights run on across the joined parts, so each part must arrive at full width. For
    // "0001", "0000000019" and "0000021" the sum is 7 + 3 + 9 + 14 + 3 = 36, the remainder 3 and
    // the digit 8.
    for (qsizetype i = 0; i < texto.size(); ++i)
        soma += DigitoEm(texto, i) * pesos[i % 4];
    const int r = soma % 11;
    // Remainders 0 and 1 would give 11 and 10, which do not fit one digit, so both become 0.
    return QString::number(r <= 1 ? 0 : 11 - r);
}

QString TBolBanco756::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& ced = ATitulo.Cedente;
    return CalcularDigitoSicoob(N(ced.ContaBancaria.CodigoAgencia, 4),
                                N(ced.CodigoCedente, 9) + N(ced.DigitoCodigoCedente, 1),
                                N(ATitulo.NossoNumero, 7));
}

QString TBolBanco756::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& ced = ATitulo.Cedente;
    // 1 + 4 + 2 + 6 + 1 + 7 + 1 + 3 gives the 25 positions; the carteira goes in twice, with one
    // and with two digits.
    return N(ATitulo.Carteira, 1) + N(ced.ContaBancaria.CodigoAgencia, 4) + N(ATitulo.Carteira, 2)
           + codigoSemZeros(ced) + N(ced.DigitoCodigoCedente, 1) + N(ATitulo.NossoNumero, 7)
           + N(CalcularDigitoNossoNumero(ATitulo), 1) + FormatarTexto(ATitulo.Parcela, 3, true, u'0');
}

void TBolBanco756::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + codigoSemZeros(ced) + ced.DigitoCodigoCedente;
    ANossoNumero = N(ATitulo.NossoNumero, 7);
    // TBolContaBancaria::Assign does not copy this switch, so an account filled that way prints by
    // its own setting, at first 0 and without the digit.
    if (conta.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 1);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco756::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco756::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
