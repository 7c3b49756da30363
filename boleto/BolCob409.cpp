/*
 * Builds the free field and the printed fields for bank 409, both ending in two chained modulo 11
 * digits. The first digit covers the number; the second covers "1", the number and the first
 * digit, so the first must be computed before segundoDigito is called. The free field also holds
 * the due date, so a changed due date gives a new bar code.
 */
#include "boleto/BolCob409.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// "1" + nosso número + its digit, checked once more.
QString segundoDigito(const TBolTitulo& t, const QString& digito)
{
    return Modulo11(u'1' + N(t.NossoNumero, 10) + digito, 9, false);
}

// The date as "yyMMdd", written without a locale for the years of four digits.
QString aaMMdd(const QDate& data)
{
    const int ano = data.year();
    // A negative year would make ano % 100 negative and put characters other than digits in the
    // text, so such years go to Qt. An invalid QDate reports 0 for year, month and day and comes
    // out as "000000".
    if (ano < 0 || ano > 9999)
        return data.toString(QStringLiteral("yyMMdd"));
    const int partes[3] = {ano % 100, data.month(), data.day()};
    // The buffer starts uninitialized, and the loop fills it exactly: three parts of two
    // characters each. 5 March 2024 gives 24, 3, 5 and so "240305".
    QString texto(6, Qt::Uninitialized);
    QChar* o = texto.data();
    for (const int parte : partes) {
        *o++ = QChar(u'0' + parte / 10);
        *o++ = QChar(u'0' + parte % 10);
    }
    return texto;
}

} // namespace

QString TBolBanco409::GetNomeBanco() { return QStringLiteral("UNIBANCO"); }

QString TBolBanco409::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(N(ATitulo.NossoNumero, 10), 9, false);
}

QString TBolBanco409::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const QString digito = CalcularDigitoNossoNumero(ATitulo);
    // The widths are 2 + 6 + 4 + 1 + 10, and the two digits bring the total to 25.
    return QStringLiteral("04") + aaMMdd(DataOuDiaZero(ATitulo.DataVencimento))
           + N(conta.CodigoAgencia, 4) + N(conta.DigitoAgencia, 1) + N(ATitulo.NossoNumero, 10) + digito
           + segundoDigito(ATitulo, digito);
}

void TBolBanco409::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    const QString digito = CalcularDigitoNossoNumero(ATitulo);
    AAgenciaCodigoCedente = B(conta.CodigoAgencia, 4) + u'-' + N(conta.DigitoAgencia, 1) + u'/'
                            + N(ced.CodigoCedente, 6) + u'-' + N(ced.DigitoCodigoCedente, 1);
    // The printed "1/" is the same leading 1 that segundoDigito puts before the number, so the two
    // have to change together.
    ANossoNumero = QStringLiteral("1/") + N(ATitulo.NossoNumero, 10) + digito + u'/'
                   + segundoDigito(ATitulo, digito);
    ACarteira = A(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco409::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("409"), GetNomeBanco()); }

bool TBolBanco409::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("409"), GetNomeBanco()); }

} // namespace skorv::boleto
