/*
 * Builds the free field and the printed fields for bank 356. CalcularDigitoNossoNumero is borrowed
 * from TBolBanco275, but the other two methods don't use it: each computes its own modulo 10 digit
 * over the number followed by agency and account.
 */
#include "boleto/BolCob356.h"

#include "boleto/BolCob275.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco356::GetNomeBanco() { return QStringLiteral("Banco Real ABN AMRO"); }

QString TBolBanco356::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return TBolBanco275::CalcularDigitoNossoNumero(ATitulo);
}

QString TBolBanco356::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const QString agenciaConta = N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 7);
    // The digit is taken with the number in front, 13 + 11 positions, yet it stands between the
    // account and the number in the result: 11 + 1 + 13 = 25.
    return agenciaConta + Modulo10(N(ATitulo.NossoNumero, 13) + agenciaConta) + N(ATitulo.NossoNumero, 13);
}

void TBolBanco356::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const QString agenciaConta = N(conta.CodigoAgencia, 4) + N(conta.NumeroConta, 7);
    // The digit after the account covers the number with a width of 7, the same width that is
    // printed below, and not the 13 of the free field.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(conta.NumeroConta, 7) + u'-'
                            + Modulo10(N(ATitulo.NossoNumero, 7) + agenciaConta);
    ANossoNumero = N(ATitulo.NossoNumero, 7);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco356::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("356"), GetNomeBanco()); }

bool TBolBanco356::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("356"), GetNomeBanco()); }

} // namespace skorv::boleto
