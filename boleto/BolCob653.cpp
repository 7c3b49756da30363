/*
 * Builds the free field and the printed fields for bank 653 and hands its return and remittance
 * files to the same Itaú CNAB 400 routines as bank 341. The modulo 10 digit covers the number
 * alone and appears in neither the free field nor the printed number.
 */
#include "boleto/BolCob653.h"

#include "boleto/BolCnab400Itau.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco653::GetNomeBanco() { return QStringLiteral("Banco Indusval S. A. - Voiter"); }

QString TBolBanco653::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo10(N(ATitulo.NossoNumero, 8));
}

QString TBolBanco653::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // The bank's company code identifies the assignor here, not agency or account. The parts add
    // up to 5 + 8 + 8 + 4 = 25.
    return QStringLiteral("30000") + N(ATitulo.NossoNumero, 8) + N(ATitulo.Cedente.CodigoEmpresaBanco, 8)
           + QStringLiteral("0000");
}

void TBolBanco653::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaCodigoCedente(ced, 9);
    ANossoNumero = N(ATitulo.NossoNumero, 8);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco653::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    // The code and name passed in are what tells the shared routine which bank it is working for.
    return LerRetornoCnab400Itau(QStringLiteral("653"), GetNomeBanco(), ACobranca, Retorno);
}

bool TBolBanco653::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa)
{
    return GerarRemessaCnab400Itau(QStringLiteral("653"), GetNomeBanco(), ACobranca, Remessa);
}

} // namespace skorv::boleto
