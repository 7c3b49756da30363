/*
 * Produces the digits, the free field and the printed fields for bank 341, and passes return and
 * remittance files on to the shared Itaú CNAB 400 routines. The digit of the nosso número depends
 * on agency, account and carteira as well as the number, so a change to one of these alters both
 * the bar code and the printed text.
 */
#include "boleto/BolCob341.h"

#include "boleto/BolCnab400Itau.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco341::GetNomeBanco() { return QStringLiteral("Banco Itaú S.A."); }

QString TBolBanco341::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The order agency, account, carteira, number, with widths 4 + 5 + 3 + 8, is part of the
    // calculation, because a modulo 10 digit depends on the position of each figure.
    return Modulo10(N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 5) + N(ATitulo.Carteira, 3)
                    + N(ATitulo.NossoNumero, 8));
}

QString TBolBanco341::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const QString agenciaConta = N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 5);
    // Two different digits go in: one over all four values, then one over agency and account
    // alone, computed here and not read from the account record. With one position for each digit,
    // 3 + 8 + 1 + 9 + 1 + 3 gives 25.
    return N(ATitulo.Carteira, 3) + N(ATitulo.NossoNumero, 8) + CalcularDigitoNossoNumero(ATitulo) + agenciaConta
           + Modulo10(agenciaConta) + QStringLiteral("000");
}

void TBolBanco341::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaCodigoCedente(ced, 5);
    ANossoNumero = N(ATitulo.Carteira, 3) + u'/' + N(ATitulo.NossoNumero, 8) + u'-'
                   + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco341::LerRetorno(TBolCobranca& ACobranca, const QStringList& Retorno)
{
    return LerRetornoCnab400Itau(QStringLiteral("341"), GetNomeBanco(), ACobranca, Retorno);
}

bool TBolBanco341::GerarRemessa(TBolCobranca& ACobranca, QStringList& Remessa)
{
    return GerarRemessaCnab400Itau(QStringLiteral("341"), GetNomeBanco(), ACobranca, Remessa);
}

} // namespace skorv::boleto
