/*
 * Builds the free field and the printed fields for bank 422 from agency, account, assignor and
 * number. Its check digit comes from Modulo11Safra, a routine apart from the Modulo11 that other
 * banks call. The same digit ends the printed number and stands next to last in the free field.
 */
#include "boleto/BolCob422.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco422::GetNomeBanco() { return QStringLiteral("Banco Safra"); }

QString TBolBanco422::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11Safra(N(ATitulo.NossoNumero, 8), 9, false);
}

QString TBolBanco422::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // The fixed 7 and 2 frame the field: 1 + 5 + 8 + 1 + 8 + 1 + 1 = 25. The digit after the
    // account number is that of the assignor code, not conta.DigitoConta.
    return u'7' + N(conta.CodigoAgencia, 5) + N(conta.NumeroConta, 8) + N(ced.DigitoCodigoCedente, 1)
           + N(ATitulo.NossoNumero, 8) + N(CalcularDigitoNossoNumero(ATitulo), 1) + u'2';
}

void TBolBanco422::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // The printed text shows the assignor code where the bar code has the account number, though
    // both finish with the same assignor digit.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 5) + u'/' + N(ced.CodigoCedente, 8) + u'-'
                            + N(ced.DigitoCodigoCedente, 1);
    ANossoNumero = N(ATitulo.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco422::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("422"), GetNomeBanco()); }

bool TBolBanco422::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("422"), GetNomeBanco()); }

} // namespace skorv::boleto
