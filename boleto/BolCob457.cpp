/*
 * Serves bank 457 with the digit and free field of TBolBanco329 and adds its own printed layout. A
 * change to either of those methods in bank 329 therefore changes this bank's bar codes as well.
 * No return or remittance file is handled.
 */
#include "boleto/BolCob457.h"

#include "boleto/BolCob329.h"
#include "boleto/BolRegras.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco457::GetNomeBanco() { return QStringLiteral("UY3"); }

QString TBolBanco457::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco329::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco457::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco329::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco457::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, LarguraCodigoCedente(ced));
    // The carteira stands before the number with widths 2 and 11, the same values that
    // TBolBanco329 feeds into the digit.
    ANossoNumero = N(ATitulo.Carteira, 2) + u'/' + N(ATitulo.NossoNumero, 11) + u'-'
                   + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    // Copied as stored, without the trimming other banks apply.
    AUsoBanco = conta.UsoBanco;
}

bool TBolBanco457::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco457::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
