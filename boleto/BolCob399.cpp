/*
 * Builds the free field and the printed fields for bank 399 in two forms, chosen by
 * CobrancaRegistrada. Registered boletos use number, agency and account; the others use the
 * assignor code, a shortened number and a Julian date. The digit rule follows the same choice, and
 * correspondent 637 changes how the account is laid out.
 */
#include "boleto/BolCob399.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// With correspondent 637 a one-character account digit gives the account six
// digits; otherwise the account has five and the digit is taken as stored.
bool conta637ComDigitoSimples(const TBolContaBancaria& conta)
{
    return conta.BancoCorrespondente == QStringLiteral("637") && conta.DigitoConta.size() == 1;
}

} // namespace

QString TBolBanco399::GetNomeBanco() { return QStringLiteral("HSBC"); }

int TBolBanco399::DataJuliano(const QDateTime& DT)
{
    const QDate data = DT.date();
    if (!data.isValid())
        return 0;
    // The year digit takes the last place: 1 February 2024 is day 32, so 32 * 10 + 4 = 324. As an
    // int it has no leading zero. An invalid date has already given 0.
    return data.dayOfYear() * 10 + data.year() % 10;
}

QString TBolBanco399::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    if (ATitulo.CobrancaRegistrada != 0)
        return Modulo11(N(ATitulo.NossoNumero, 10), 7, false);
    // Without registration the number goes in as stored, with no width applied, and with 9 in
    // place of 7.
    return Modulo11(ATitulo.NossoNumero, 9, false);
}

QString TBolBanco399::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    if (ATitulo.CobrancaRegistrada != 0) {
        QString agenciaConta;
        if (conta.BancoCorrespondente != QStringLiteral("637"))
            agenciaConta = N(conta.NumeroConta, 5) + N(conta.DigitoConta, 2);
        else if (conta637ComDigitoSimples(conta))
            agenciaConta = N(conta.NumeroConta, 6) + conta.DigitoConta;
        else
            agenciaConta = N(conta.NumeroConta, 5) + conta.DigitoConta;
        // Number 10, digit 1, agency 4, account part 7 and "001" make 25. The account part must
        // therefore be seven long, as 5 + 2 or 6 + 1; in the last branch that takes a stored digit
        // of two characters.
        return N(ATitulo.NossoNumero, 10) + CalcularDigitoNossoNumero(ATitulo) + N(conta.CodigoAgencia, 4)
               + agenciaConta + QStringLiteral("001");
    }
    // Drops the last three characters, so "12345678" becomes "12345"; a number of three or fewer
    // leaves nothing. The size is tested first because chopped requires a length within the
    // string.
    const QString semSufixo = ATitulo.NossoNumero.size() > 3 ? ATitulo.NossoNumero.chopped(3) : QString();
    return N(ced.CodigoCedente, 7) + N(semSufixo, 13) + N(ATitulo.DataJuliana, 4) + u'2';
}

void TBolBanco399::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString&, QString& AEspecieDocumento,
                                  QString& AUsoBanco)
{
    AEspecieDocumento = QString();
    // For values other than 1 only AEspecieDocumento is set, and the other outputs keep what the
    // caller passed in. The carteira output is unnamed and is never written.
    if (ATitulo.CobrancaRegistrada != 1)
        return;
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    if (conta637ComDigitoSimples(conta))
        AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(conta.NumeroConta, 6) + u'-' + conta.DigitoConta;
    else
        AAgenciaCodigoCedente = N(conta.CodigoAgencia, 4) + u'/' + N(conta.NumeroConta, 5) + u'-'
                                + N(conta.DigitoConta, 2);
    ANossoNumero = N(ATitulo.NossoNumero, 10) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco399::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("399"), GetNomeBanco()); }

bool TBolBanco399::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("399"), GetNomeBanco()); }

} // namespace skorv::boleto
