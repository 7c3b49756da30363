/*
 * Gives the boleto rules of bank 001: the nosso número with its check digit, the free field of the
 * bar code and the printed texts. The size of the agreement code decides the form of the number,
 * and the digit and the printed number take it from one helper so that they agree. Return and
 * remittance files are refused.
 */
#include "boleto/BolCob001.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// A seven-character agreement moves the title to the 17-digit nosso número.
bool convenio7(const TBolTitulo& t) { return t.Cedente.CodigoConvenio.size() == 7; }

QString nossoNumero(const TBolTitulo& t) { return N(t.NossoNumero, convenio7(t) ? 17 : 11); }

} // namespace

QString TBolBanco001::GetNomeBanco() { return QStringLiteral("Banco do Brasil SA"); }

QString TBolBanco001::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    return Modulo11(nossoNumero(ATitulo), 9, false);
}

QString TBolBanco001::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // Both forms come to 25 digits: 6 + 17 + 2 with a seven-character agreement, 11 + 4 + 8 + 2
    // without.
    if (convenio7(ATitulo))
        return QStringLiteral("000000") + N(ATitulo.NossoNumero, 17) + N(ATitulo.Carteira, 2);
    return N(ATitulo.NossoNumero, 11) + N(conta.CodigoAgencia, 4) + N(ATitulo.Cedente.CodigoCedente, 8)
           + N(ATitulo.Carteira, 2);
}

void TBolBanco001::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, 8);
    ANossoNumero = nossoNumero(ATitulo);
    // The setting touches the printed number only; the free field carries no digit of the nosso
    // número in either form.
    if (conta.ImprimirDigitoBoleto == 1)
        ANossoNumero += u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco001::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("001"), GetNomeBanco()); }

bool TBolBanco001::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("001"), GetNomeBanco()); }

} // namespace skorv::boleto
