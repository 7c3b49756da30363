/*
 * Gives the boleto rules of bank 021, whose free field ends in two check digits of its own. These
 * come from the Asbace functions, while the nosso número has another pair, taken by modulo 11
 * twice. Return and remittance files are refused.
 */
#include "boleto/BolCob021.h"

#include "boleto/BolRegras.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"

namespace skorv::boleto {

using namespace regras;

// Weights 2 and 1 from the right, a product above 9 less 9: modulo 10.
QString PrimeiroDigitoAsbace(const QString& texto) { return Modulo10(texto); }

QString SegundoDigitoAsbace(const QString& texto, int& primeiroDigito)
{
    for (;;) {
        const int r = Modulo11(QString(texto + QString::number(primeiroDigito)), 7, true).toInt();
        // Passing over 1 keeps the result to one digit: 0 stays 0 and remainders 2 to 10 give 9 to
        // 1, while 1 would give 10.
        if (r != 1)
            return QString::number(r == 0 ? 0 : 11 - r);
        // Raising the first digit moves the remainder to 3 (or 5 from 9 to 0),
        // so this runs at most twice.
        primeiroDigito = (primeiroDigito + 1) % 10;
    }
}

QString DuploDigitoAsbace(const QString& texto)
{
    int d1 = PrimeiroDigitoAsbace(texto).toInt();
    // This call may change d1, so the digits are joined only after it.
    const QString d2 = SegundoDigitoAsbace(texto, d1);
    return QString::number(d1) + d2;
}

QString TBolBanco021::GetNomeBanco() { return QStringLiteral("BANESTES"); }

QString TBolBanco021::CalcularDigitoNossoNumero(const TBolTitulo& ATitulo)
{
    const QString nosso = N(ATitulo.NossoNumero, 8);
    const QString d1 = Modulo11(nosso, 9, false);
    // The second digit covers the first as well, and its base is 10 instead of 9.
    return d1 + Modulo11(QString(nosso + d1), 10, false);
}

QString TBolBanco021::GetCampoLivreCodigoBarra(const TBolTitulo& ATitulo)
{
    const auto& conta = ATitulo.Cedente.ContaBancaria;
    // The key is 8 + 11 + 4 = 23 digits, and the double digit brings it to 25. left keeps the
    // first eleven characters of account and digit together.
    const QString chave = N(ATitulo.NossoNumero, 8) + N(QString(conta.NumeroConta + conta.DigitoConta).left(11), 11)
                          + QStringLiteral("4021");
    return chave + DuploDigitoAsbace(chave);
}

void TBolBanco021::FormatarBoleto(const TBolTitulo& ATitulo, QString& AAgenciaCodigoCedente,
                                  QString& ANossoNumero, QString& ACarteira,
                                  QString& AEspecieDocumento, QString& AUsoBanco)
{
    const auto& ced = ATitulo.Cedente;
    const auto& conta = ced.ContaBancaria;
    AAgenciaCodigoCedente = AgenciaCodigoCedente(ced, 11);
    ANossoNumero = N(ATitulo.NossoNumero, 8) + u'-' + CalcularDigitoNossoNumero(ATitulo);
    ACarteira = N(ATitulo.Carteira, 2);
    AEspecieDocumento = QStringLiteral("DM");
    AUsoBanco = conta.UsoBanco.trimmed();
}

bool TBolBanco021::LerRetorno(TBolCobranca&, const QStringList&) { RecusaRetorno(QStringLiteral("021"), GetNomeBanco()); }

bool TBolBanco021::GerarRemessa(TBolCobranca&, QStringList&) { RecusaRemessa(QStringLiteral("021"), GetNomeBanco()); }

} // namespace skorv::boleto
