/*
 * Builds the SICREDI parts of a boleto from one title. The digit of the nosso número covers
 * agency, posto, payee and number; the free field takes in that digit and then closes with a
 * second one over itself. Digit and free field take the payee from the same helper, so both switch
 * to the account number together when the code is all zeros.
 */
#include "boleto/BolCob748.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// The payee code, or the account when the code gives five zeros.
QString cedenteOuConta(const TBolTitulo& t)
{
    const QString codigo = N(t.Cedente.CodigoCedente, 5);
    return codigo == QStringLiteral("00000") ? N(t.Cedente.ContaBancaria.NumeroConta, 5) : codigo;
}

} // namespace

QString TBolBanco748::GetNomeBanco() { return QStringLiteral("SICREDI"); }

QString TBolBanco748::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The digit runs over 4 + 2 + 5 + 8 = 19 positions, in this order; modulo 11 weighs by
    // position, so swapping parts changes the result.
    return Modulo11(N(conta.CodigoAgencia, 4) + N(conta.PostoAgencia, 2) + cedenteOuConta(ATitulo)
                        + N(ATitulo.NossoNumero, 8),
                    9, false);
}

QString TBolBanco748::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The number and its digit are joined before they are brought to nine positions. The whole is
    // 1 + 1 + 9 + 4 + 2 + 5 + 2 = 24 long, and the closing digit makes it 25.
    const QString s = QChar(ATitulo.CobrancaRegistrada == 1 ? u'1' : u'3') + N(ATitulo.Carteira, 1)
                      + N(ATitulo.NossoNumero + CalcularDigitoNossoNumero(ATitulo), 9)
                      + N(conta.CodigoAgencia, 4) + N(conta.PostoAgencia, 2) + cedenteOuConta(ATitulo)
                      + QStringLiteral("10");
    return s + Modulo11(s, 9, false);
}

void TBolBanco748::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'.' + conta.PostoAgencia + u'.' + N(ced.CodigoCedente, 5);
    // The cuts are made in the raw text, which therefore has to hold all eight digits: "12200001"
    // prints as "12/200001-" and the digit.
    ANossoNumero = N(ATitulo.NossoNumero.left(2), 2) + u'/' + N(ATitulo.NossoNumero.mid(2, 6), 6) + u'-'
                   + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 3);
    AEspecieDocumento = QStringLiteral("DM");
    UsoBancoSeteDigitos(conta, AUsoBanco);
}

bool TBolBanco748::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco748::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
