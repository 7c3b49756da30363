/*
 * Gives the boleto rules of bank 094: a check digit by DigitoRegraP, the free field and the
 * printed texts. Return and remittance calls answer false without raising and leave their
 * arguments untouched.
 */
#include "boleto/BolCob094.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco094::GetNomeBanco() { return QStringLiteral("Banco FINAXIS"); }

QString TBolBanco094::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    // The digit covers the two-digit carteira as well, so the same nosso número can have another
    // digit in another carteira.
    return DigitoRegraP(N(ATitulo.Carteira, 2) + N(ATitulo.NossoNumero, 10));
}

QString TBolBanco094::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // The parts come to 25 digits: 12 + 10 + 2 and the closing 3.
    return N(ATitulo.Cedente.CodigoCedente, 12) + N(ATitulo.NossoNumero, 10) + N(ATitulo.Carteira, 2)
           + u'3';
}

void TBolBanco094::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, LarguraCodigoCedente(ced));
    ANossoNumero = N(ATitulo.NossoNumero.left(10), 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeteDigitos(conta, AUsoBanco);
}

bool TBolBanco094::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco094::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
