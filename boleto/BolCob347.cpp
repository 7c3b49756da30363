/*
 * Builds the free field and the printed fields for bank 347 around one modulo 10 digit that ties
 * number, agency and assignor code together. Both the free field and the printed agency text take
 * that digit from digitoAgenciaCedente, so they agree for the same boleto. The separate modulo 11
 * digit from CalcularDigitoNossoNumero goes into neither of them.
 */
#include "boleto/BolCob347.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

QString digitoAgenciaCedente(const TBolTitulo& t)
{
    // The number comes first here, 13 + 4 + 7, although the free field puts it last; this order
    // belongs to the digit and must not be lined up with the field.
    return Modulo10(N(t.NossoNumero, 13) + N(t.Cedente.ContaBancaria.CodigoAgencia, 4)
                    + N(t.Cedente.CodigoCedente, 7));
}

// Mercantile and service kinds share a code with their "Indicacao" variants. A kind without a case
// gives an empty string, so the printed field stays blank instead of showing a wrong code.
QString especie(TEspecieDocumento especie)
{
    switch (especie) {
    case edDuplicataMercantil:
    case edDuplicataMercantialIndicacao:
        return QStringLiteral("01");
    case edDuplicataServico:
    case edDuplicataServicoIndicacao:
        return QStringLiteral("08");
    case edNotaSeguro:
        return QStringLiteral("03");
    case edRecibo:
        return QStringLiteral("05");
    default:
        return QString();
    }
}

} // namespace

QString TBolBanco347::GetNomeBanco() { return QStringLiteral("SUDAMERIS"); }

QString TBolBanco347::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(N(ATitulo.Carteira, 2) + N(ATitulo.NossoNumero, 6), 9, false);
}

QString TBolBanco347::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // Agency 4, assignor 7, the digit and number 13 add up to 25 positions.
    return N(ATitulo.Cedente.ContaBancaria.CodigoAgencia, 4) + N(ATitulo.Cedente.CodigoCedente, 7)
           + digitoAgenciaCedente(ATitulo) + N(ATitulo.NossoNumero, 13);
}

void TBolBanco347::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'.' + N(ced.CodigoCedente, 7) + u'.'
                            + digitoAgenciaCedente(ATitulo);
    ANossoNumero = N(ATitulo.NossoNumero, 13);
    ACarteira = A(ATitulo.Carteira, 2);
    AEspecieDocumento = especie(ATitulo.EspecieDocumento);
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco347::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("347"), GetNomeBanco()); }

bool TBolBanco347::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("347"), GetNomeBanco()); }

} // namespace skorv::boleto
