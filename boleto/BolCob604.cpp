/*
 * Builds the boleto data for bank 604. Digit and free field are those of TBolBanco707, passed on
 * unchanged, so this bank's bar code follows that class; the printed fields are laid out here.
 * File exchange is refused in both directions.
 */
#include "boleto/BolCob604.h"

#include "boleto/BolCob707.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco604::GetNomeBanco() { return QStringLiteral("BANCO INDUSTRIAL DO BRASIL"); }

QString TBolBanco604::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco707::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco604::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    return TBolBanco707::GetCampoLivreCodigoBarra(ATitulo);
}

void TBolBanco604::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // Agency and assignor code are each followed directly by their own digit, with no hyphen, as 4
    // + 1 and 8 + 1 positions around the slash.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + N(conta.DigitoAgencia, 1) + u'/' + N(ced.CodigoCedente, 8)
                            + N(ced.DigitoCodigoCedente, 1);
    // The agency and its digit are repeated in front of carteira and number. Only the check digit
    // is set off by a hyphen.
    ANossoNumero = N(conta.CodigoAgencia, 4) + N(conta.DigitoAgencia, 1) + u'/' + N(ATitulo.Carteira, 3) + u'/'
                   + N(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco604::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("604"), GetNomeBanco()); }

bool TBolBanco604::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("604"), GetNomeBanco()); }

} // namespace skorv::boleto
