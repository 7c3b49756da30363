/*
 * Builds the free field and the printed fields for bank 479 from the assignor code and the nosso
 * número. The digit from CalcularDigitoNossoNumero follows the number in both places, so the bar
 * code and the printed text agree on it. Agency and account stay out of the free field.
 */
#include "boleto/BolCob479.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco479::GetNomeBanco() { return QStringLiteral("Bank Boston"); }

QString TBolBanco479::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    // The digit is computed with a width of 8, while the number is placed with a width of 14.
    return Modulo11(N(ATitulo.NossoNumero, 8), 9, false);
}

QString TBolBanco479::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // Assignor 9, number 14, the digit and the fixed 8 make 25 positions.
    return N(ATitulo.Cedente.CodigoCedente, 9) + N(ATitulo.NossoNumero, 14) + CalcularDigitoNossoNumero(ATitulo)
           + u'8';
}

void TBolBanco479::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = conta.CodigoAgencia + u'/' + ced.CodigoCedente;
    ANossoNumero = B(ATitulo.NossoNumero, 14) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = A(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco479::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("479"), GetNomeBanco()); }

bool TBolBanco479::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("479"), GetNomeBanco()); }

} // namespace skorv::boleto
