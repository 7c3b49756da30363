/*
 * Builds the free field and the printed fields for bank 453. The check digit is a weighted sum
 * over agency, contract and number, which Modulo10Pesos1973 reduces to a remainder and
 * CalcularDigitoNossoNumero turns into a digit. The contract fields feed the digit and the bar
 * code, while the printed agency text shows the account fields.
 */
#include "boleto/BolCob453.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

int Modulo10Pesos1973(const QString& texto)
{
    // The first weight is 0, so the first figure of the agency has no effect on the digit. The
    // free field likewise gives the agency only 3 positions.
    static const QString pesos = QStringLiteral("019731973197319731973");
    int soma = 0;
    // Both bounds are needed: a shorter text ends the sum early, and figures past the 21 weights
    // are ignored.
    for (qsizetype i = 0; i < texto.size() && i < pesos.size(); ++i)
        soma += DigitoEm(texto, i) * DigitoEm(pesos, i);
    return soma % 10;
}

QString TBolBanco453::GetNomeBanco() { return QStringLiteral("BANCO RURAL"); }

QString TBolBanco453::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const int r = Modulo10Pesos1973(N(conta.CodigoAgencia, 4) + N(conta.TipoContrato, 2)
                                    + N(conta.NumeroContrato, 7) + N(conta.DigitoContrato, 1)
                                    + N(ATitulo.NossoNumero, 7));
    // Agency 0001, a contract of zeros and number 0000015 give 7 + 7 + 15 = 29, remainder 9 and
    // digit 1. Remainder 0 is handled apart because 10 - 0 would give two characters.
    return QString::number(r == 0 ? 0 : 10 - r);
}

QString TBolBanco453::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    return u'0' + N(conta.CodigoAgencia, 3) + N(conta.TipoContrato, 2) + N(conta.NumeroContrato, 7)
           + N(conta.DigitoContrato, 1) + N(ATitulo.NossoNumero, 7) + N(CalcularDigitoNossoNumero(ATitulo), 1)
           + QStringLiteral("000");
}

void TBolBanco453::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u' ' + N(conta.TipoConta, 2) + u'.'
                            + N(conta.NumeroConta, 7) + u'-' + conta.DigitoConta;
    ANossoNumero = N(ATitulo.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = QStringLiteral("CV");
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = N(conta.UsoBanco, 10);
}

bool TBolBanco453::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("453"), GetNomeBanco()); }

bool TBolBanco453::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("453"), GetNomeBanco()); }

} // namespace skorv::boleto
