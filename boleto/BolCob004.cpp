/*
 * Gives the boleto rules of bank 004 around a seven-digit nosso número. The check digit is taken
 * over that number, and both the free field and the printed number get it from
 * CalcularDigitoNossoNumero, so the two agree. Return and remittance files are refused.
 */
#include "boleto/BolCob004.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco004::GetNomeBanco() { return QStringLiteral("BANCO DO NORDESTE"); }

QString TBolBanco004::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(N(ATitulo.NossoNumero, 7), 9, false);
}

QString TBolBanco004::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The parts come to 25 digits: 4 + 7 + 1 + 7 + 1 + 2 + 3. A change to one width has to be made
    // up in another.
    return N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 7) + N(conta.DigitoConta, 1)
           + N(ATitulo.NossoNumero, 7) + N(CalcularDigitoNossoNumero(ATitulo), 1) + N(ATitulo.Carteira, 2)
           + QStringLiteral("000");
}

void TBolBanco004::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, 7);
    ANossoNumero = N(ATitulo.NossoNumero, 7) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco004::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("004"), GetNomeBanco()); }

bool TBolBanco004::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("004"), GetNomeBanco()); }

} // namespace skorv::boleto
