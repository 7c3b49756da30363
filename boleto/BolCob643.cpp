/*
 * Builds the boleto data for bank 643, taking the digit and the free field from TBolBanco707 and
 * laying out the printed fields itself. The printed number shows the borrowed digit, so an edit in
 * that class shows up on paper as well as in the bar code.
 */
#include "boleto/BolCob643.h"

#include "boleto/BolCob707.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco643::GetNomeBanco() { return QStringLiteral("Banco Pine S/A"); }

QString TBolBanco643::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco707::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco643::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco707::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco643::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(ced.CodigoCedente, 7);
    // The digit follows the number with no hyphen, so the last group is the width of 10 plus the
    // digit.
    ANossoNumero = N(conta.CodigoAgencia, 4) + u'/' + N(ATitulo.Carteira, 3) + u'/' + N(ATitulo.NossoNumero, 10)
                   + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    // Assigned as stored; surrounding spaces are kept.
    AUsoBanco = conta.UsoBanco;
}

bool TBolBanco643::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("643"), GetNomeBanco()); }

bool TBolBanco643::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("643"), GetNomeBanco()); }

} // namespace skorv::boleto
