/*
 * Gives the boleto rules of bank 033, where the size of the nosso número selects a seven-digit or
 * a twelve-digit form. The check digit and the printed number share the helper that makes this
 * choice. Return and remittance files are refused.
 */
#include "boleto/BolCob033.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// More than seven characters move the title to the 12-digit nosso número.
bool nossoNumeroLongo(const TBolTitulo& t) { return t.NossoNumero.size() > 7; }

QString nossoNumero(const TBolTitulo& t) { return N(t.NossoNumero, nossoNumeroLongo(t) ? 12 : 7); }

} // namespace

QString TBolBanco033::GetNomeBanco() { return QStringLiteral("Santander"); }

QString TBolBanco033::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(nossoNumero(ATitulo), 9, false);
}

QString TBolBanco033::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // The free field needs twelve digits in both forms, so the short number gets five zeros in
    // front. The whole is then 1 + 7 + 12 + 1 + 1 + 3 = 25 digits.
    const QString nosso = nossoNumeroLongo(ATitulo) ? QString(N(ATitulo.NossoNumero, 12))
                                                    : QString(QStringLiteral("00000") + N(ATitulo.NossoNumero, 7));
    return u'9' + N(ATitulo.Cedente.CodigoCedente, 7) + nosso + CalcularDigitoNossoNumero(ATitulo) + u'0'
           + N(ATitulo.Carteira, 3);
}

void TBolBanco033::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    // The printed payee code takes seven digits up to seven characters and nine beyond that.
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/'
                            + N(ced.CodigoCedente, ced.CodigoCedente.size() > 7 ? 9 : 7);
    ANossoNumero = nossoNumero(ATitulo) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco033::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("033"), GetNomeBanco()); }

bool TBolBanco033::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("033"), GetNomeBanco()); }

} // namespace skorv::boleto
