/*
 * Serves bank 212 almost wholly through the rules of other banks. The check digit and the barcode
 * free field both come from TBolBanco707, so the two stay in step, while the printed fields come
 * from TBolBanco246. Remittance and return files are refused in both directions.
 */
#include "boleto/BolCob212.h"

#include "boleto/BolCob246.h"
#include "boleto/BolCob707.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco212::GetNomeBanco() { return QStringLiteral(" Banco Original S/A"); }

QString TBolBanco212::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco707::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco212::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco707::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco212::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    TBolBanco246::FormatarBoleto(ATitulo, AAgenciaCodigoCedente, ANossoNumero, ACarteira, AEspecieDocumento,
                                 AUsoBanco);
}

// The function returns no value after this call, so RecusaRetorno must throw; the same holds for
// RecusaRemessa below.
bool TBolBanco212::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("212"), GetNomeBanco()); }

bool TBolBanco212::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("212"), GetNomeBanco()); }

} // namespace skorv::boleto
