/*
 * Builds the CITIBANK parts of a boleto from one title. The digit computed over the nosso número
 * alone closes both the free field and the printed number. Reading a return or writing a
 * remittance is refused with the bank's code and name.
 */
#include "boleto/BolCob745.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco745::GetNomeBanco() { return QStringLiteral("CITIBANK"); }

QString TBolBanco745::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11Base9(N(ATitulo.NossoNumero, 11));
}

QString TBolBanco745::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // 1 + 3 + 9 + 11 + 1 gives the 25 positions of the free field.
    return u'3' + N(ATitulo.Carteira, 3) + N(ATitulo.Cedente.CodigoConvenio, 9) + N(ATitulo.NossoNumero, 11)
           + CalcularDigitoNossoNumero(ATitulo);
}

// The carteira parameter has no name because it is not set: the caller's text stays as it was.
void TBolBanco745::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString&, QString& AEspecieDocumento,
                                  QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(ced.CodigoConvenio, 9);
    ANossoNumero = N(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    // Any other kind of document leaves AEspecieDocumento with the caller's value.
    if (ATitulo.EspecieDocumento == edDuplicataMercantil)
        AEspecieDocumento = QStringLiteral("DM");
    else if (ATitulo.EspecieDocumento == edDuplicataMercantialIndicacao)
        AEspecieDocumento = QStringLiteral("DMI");
    AUsoBanco = conta.UsoBanco.trimmed();
}

// There is no return statement, so this relies on RecusaRetorno not coming back.
bool TBolBanco745::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("745"), GetNomeBanco()); }

bool TBolBanco745::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("745"), GetNomeBanco()); }

} // namespace skorv::boleto
