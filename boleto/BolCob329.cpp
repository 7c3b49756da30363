/*
 * Works out the digit, the free field and the printed fields for bank 329. Carteira and nosso
 * número, with widths 2 and 11, feed both the digit and the free field, but the free field leaves
 * the digit out. TBolBanco457 borrows both methods, so their layout serves two banks.
 */
#include "boleto/BolCob329.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco329::GetNomeBanco() { return QStringLiteral("QI SCD"); }

QString TBolBanco329::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return DigitoRegraP(N(ATitulo.Carteira, 2) + N(ATitulo.NossoNumero, 11));
}

QString TBolBanco329::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The widths 4 + 2 + 11 + 7 and the closing 0 make the 25 positions of the free field.
    return N(conta.CodigoAgencia, 4) + N(ATitulo.Carteira, 2) + N(ATitulo.NossoNumero, 11)
           + N(conta.NumeroConta, 7) + u'0';
}

void TBolBanco329::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaCodigoCedente(ced, LarguraCodigoCedente(ced));
    // left(11) keeps the first eleven characters of a longer number, before N is applied.
    ANossoNumero = N(ATitulo.NossoNumero.left(11), 11) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeteDigitos(conta, AUsoBanco);
}

// Answers false and leaves both arguments untouched, without calling RecusaRetorno as other banks
// do.
bool TBolBanco329::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco329::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
