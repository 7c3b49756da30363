/*
 * Builds the bar code data and the printed fields of a boleto for bank 246. The check digit and
 * the free field come straight from TBolBanco707, so a change there reaches this bank too; only
 * the layout of the printed texts is decided here. Return and remittance files are refused with
 * the bank's code and name.
 */
#include "boleto/BolCob246.h"

#include "boleto/BolCob707.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco246::GetNomeBanco() { return QStringLiteral("ABC do Brasil"); }

QString TBolBanco246::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco707::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco246::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco707::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco246::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // The agency is asked for with a width of 5 here but 4 in the nosso número below, so the two
    // must not share one string. The assignor digit is appended as stored, with no width.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 5) + u'/' + N(ced.CodigoCedente, 8) + ced.DigitoCodigoCedente;
    ANossoNumero = N(conta.CodigoAgencia, 4) + N(conta.DigitoAgencia, 1) + u'/' + N(ATitulo.Carteira, 3) + u'/'
                   + N(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco246::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("246"), GetNomeBanco()); }

bool TBolBanco246::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("246"), GetNomeBanco()); }

} // namespace skorv::boleto
