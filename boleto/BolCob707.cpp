/*
 * Builds the DAYCOVAL parts of a boleto from one title: the check digit of the nosso número, the
 * free field of the barcode and the printed texts. Both the free field and the printed number end
 * with the same computed digit, so bars and paper agree. Nothing is kept between calls.
 */
#include "boleto/BolCob707.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

QString TBolBanco707::GetNomeBanco() { return QStringLiteral("DAYCOVAL"); }

QString TBolBanco707::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    // Summed in a buffer: the digit goes into every barcode of six banks.
    QChar texto[17];
    // The pieces fill the buffer exactly, at 0 to 3, 4 to 6 and 7 to 16; a changed width must also
    // move the later offsets and the 17.
    FormatarTextoEm(texto, ATitulo.Cedente.ContaBancaria.CodigoAgencia, 4, false, u'0');
    FormatarTextoEm(texto + 4, ATitulo.Carteira, 3, false, u'0');
    FormatarTextoEm(texto + 7, ATitulo.NossoNumero, 10, false, u'0');
    return Modulo10(QStringView(texto, 17));
}

QString TBolBanco707::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    // 4 + 3 + 7 + 10 + 1 gives the 25 positions of a free field.
    return N(ATitulo.Cedente.ContaBancaria.CodigoAgencia, 4) + N(ATitulo.Carteira, 3)
           + N(ATitulo.Cedente.CodigoConvenio, 7) + N(ATitulo.NossoNumero, 10)
           + CalcularDigitoNossoNumero(ATitulo);
}

void TBolBanco707::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, 7);
    ANossoNumero = N(conta.CodigoAgencia, 4) + conta.DigitoAgencia + u'/' + N(ATitulo.Carteira, 3) + u'/'
                   + N(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco;
}

bool TBolBanco707::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

// On False TBolCobranca::GerarRemessa returns before it opens the file, so an existing one stays
// untouched.
bool TBolBanco707::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
