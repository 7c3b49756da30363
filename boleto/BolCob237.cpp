/*
 * Builds the check digit, the barcode free field and the printed fields for bank 237, with
 * variants chosen by the correspondent bank code held in the title's account. Digit and free field
 * each compose the nosso número for themselves, so a change to one variant has to be carried into
 * the other. The file methods only return false.
 */
#include "boleto/BolCob237.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

namespace {

// Returns a reference into the title, so it is valid only as long as the title lives.
const QString& correspondente(const TBolTitulo& t) { return t.Cedente.ContaBancaria.BancoCorrespondente; }

} // namespace

QString TBolBanco237::GetNomeBanco() { return QStringLiteral("BRADESCO S.A."); }

QString TBolBanco237::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    const QString carteira = N(ATitulo.Carteira, 2);
    // Two digits of correspondent agency and nine of nosso número take the place of the usual
    // eleven.
    if (correspondente(ATitulo) == QStringLiteral("320"))
        return DigitoRegraP(carteira + N(conta.CodigoAgenciaCorrespondente, 2) + N(ATitulo.NossoNumero, 9));
    if (correspondente(ATitulo) == QStringLiteral("422")) {
        const QString nosso = N(ATitulo.NossoNumero, 8);
        // The Safra digit is part of the number that DigitoRegraP then runs over, so it has to be
        // worked out first.
        return DigitoRegraP(carteira + AnoDoTitulo(ATitulo) + nosso + Modulo11Safra(nosso, 9, false));
    }
    return DigitoRegraP(carteira + N(ATitulo.NossoNumero, 11));
}

QString TBolBanco237::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    const QString inicio = N(conta.CodigoAgencia, 4) + N(ATitulo.Carteira, 2);
    const QString& banco = correspondente(ATitulo);
    // These two correspondents put the cedente code where the other cases put the account number.
    if (banco == QStringLiteral("229") || banco == QStringLiteral("707"))
        return inicio + N(ATitulo.NossoNumero, 11) + N(ced.CodigoCedente, 7) + u'0';
    if (banco == QStringLiteral("422")) {
        const QString nosso = N(ATitulo.NossoNumero, 8);
        return inicio + AnoDoTitulo(ATitulo) + nosso + Modulo11Safra(nosso, 9, false) + N(conta.NumeroConta, 7) + u'0';
    }
    // The widths add up to the 25 positions of the free field: 4 agency, 2 carteira, 11 nosso
    // número, 7 account and the closing 0.
    return inicio + N(ATitulo.NossoNumero, 11) + N(conta.NumeroConta, 7) + u'0';
}

void TBolBanco237::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaDigitoCodigoCedente(ced, LarguraCodigoCedente(ced));
    AEspecieDocumento = QStringLiteral("DM");
    // Worked out once for all the layouts below, from a two-digit carteira even where three digits
    // are printed.
    const QString digito = CalcularDigitoNossoNumero(ATitulo);
    // Needs both conditions: an account with a correspondent bank skips this layout even when its
    // rule is 1.
    if (correspondente(ATitulo).isEmpty() && conta.NossoNumeroRegraPadrao == 1) {
        ANossoNumero = N(ATitulo.Carteira, 3) + u'/' + N(ATitulo.NossoNumero.left(4), 4) + u'/'
                       + N(ATitulo.NossoNumero, 7) + u'-' + digito;
        ACarteira = N(ATitulo.Carteira, 3);
        UsoBancoSeteDigitos(conta, AUsoBanco);
    } else if (correspondente(ATitulo) == QStringLiteral("422")) {
        ANossoNumero = N(ATitulo.Carteira, 2) + u'/' + AnoDoTitulo(ATitulo) + N(ATitulo.NossoNumero, 8)
                       + Modulo11Safra(ATitulo.NossoNumero, 9, false) + u'-' + digito;
        ACarteira = N(ATitulo.Carteira, 2);
        AUsoBanco = conta.UsoBanco.trimmed();
        // Trimming comes first so that a value of spaces alone also gets the default text.
        if (AUsoBanco.isEmpty())
            AUsoBanco = QStringLiteral("CIP130");
    } else {
        // Also covers correspondents other than 422, and accounts without one whose rule is not 1.
        ANossoNumero = N(ATitulo.Carteira, 2) + u'/' + N(ATitulo.NossoNumero, 11) + u'-' + digito;
        ACarteira = N(ATitulo.Carteira, 2);
        AUsoBanco = conta.UsoBanco;
    }
}

bool TBolBanco237::LerRetorno(TBolCobranca&, const QStringList&) { return false; }

bool TBolBanco237::GerarRemessa(TBolCobranca&, QStringList&) { return false; }

} // namespace skorv::boleto
