/*
 * Builds the free field and the printed fields for bank 275 from the agency, the account and the
 * nosso número, keeping no state between calls. The printed number ends in the digit from
 * CalcularDigitoNossoNumero, whereas the free field carries the account's own stored digit.
 */
#include "boleto/BolCob275.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco275::GetNomeBanco() { return QStringLiteral("Banco Real S.A."); }

// The modulo 10 digit covers number, agency and account in that order, with widths 15 + 4 + 7.
// TBolBanco356 returns this same digit, so an edit here alters both banks.
QString TBolBanco275::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    return Modulo10(N(ATitulo.NossoNumero, 15) + N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 7));
}

QString TBolBanco275::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The widths 4 + 7 + 1 + 13 fill the 25 positions of a boleto's free field.
    return N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 7) + N(conta.DigitoConta, 1)
           + N(ATitulo.NossoNumero, 13);
}

void TBolBanco275::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(conta.NumeroConta, 7) + u'-' + conta.DigitoConta;
    ANossoNumero = N(ATitulo.NossoNumero, 15) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 1);
    AEspecieDocumento = QString();
    AUsoBanco = conta.UsoBanco.trimmed();
}

// There is a bool result but no return statement, so control must never come back from
// RecusaRetorno.
bool TBolBanco275::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("275"), GetNomeBanco()); }

bool TBolBanco275::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("275"), GetNomeBanco()); }

} // namespace skorv::boleto
