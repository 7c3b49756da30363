/*
 * Takes the check digit and the barcode free field of bank 224 from TBolBanco707, but lays out the
 * printed fields itself. File exchange is not offered: both file methods just report false.
 */
#include "boleto/BolCob224.h"

#include "boleto/BolCob707.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco224::GetNomeBanco() { return QStringLiteral("BANCO FIBRA"); }

QString TBolBanco224::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco707::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco224::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco707::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco224::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // The cedente digit follows the code with no separator: agency 1234, code 123456789 and digit
    // 0 print as 1234/1234567890.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(ced.CodigoCedente, 9) + ced.DigitoCodigoCedente;
    ANossoNumero = N(conta.CodigoAgencia, 4) + u'/' + N(ATitulo.Carteira, 3) + u'/' + N(ATitulo.NossoNumero, 10) + u'-'
                   + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco;
}

// The arguments are left untouched and nothing is thrown, so the caller learns of the refusal only
// from the result.
bool TBolBanco224::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco224::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
