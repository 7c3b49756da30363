/*
 * Builds the small pieces that bank rules share: check digits, the title's two-digit year, the
 * printed agency and payee code, and the refusals of collection files. The check digits start from
 * the remainder form of Modulo11 and map it by each rule's own table. Printed texts are joined
 * from fields that N fits to a fixed width. Nothing here keeps state.
 */
#include "boleto/BolRegras.h"

#include "boleto/BolCedente.h"
#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"

#include <algorithm>

namespace skorv::boleto::regras {

int DigitoEm(const QString& texto, qsizetype i)
{
    const QChar c = texto[i];
    // The index must lie inside the text; only the character found there is checked.
    if (c < u'0' || c > u'9')
        throw EInvalidInteger(QString(c));
    return c.unicode() - u'0';
}

QString AnoDoTitulo(const TBolTitulo& ATitulo)
{
    const QDate data = ATitulo.DataDocumento.isValid()       ? ATitulo.DataDocumento
                       : ATitulo.DataProcessamento.isValid() ? ATitulo.DataProcessamento
                                                             : clock::today();
    // The padding keeps two characters: 2005 gives 5, then "05".
    return QString::number(data.year() % 100).rightJustified(2, u'0');
}

QString DigitoRegraP(const QString& texto)
{
    // The remainder runs from 0 to 10, so 11 - r is one digit only from 2 up. For "6", 6 x 2 = 12
    // leaves 1 and gives "P".
    const int r = Modulo11(texto, 7, true).toInt();
    if (r == 0)
        return QStringLiteral("0");
    if (r == 1)
        return QStringLiteral("P");
    return QString::number(11 - r);
}

QString Modulo11Safra(const QString& texto, int base, bool resto)
{
    // The digit form of Modulo11 gives 0 for both r = 0 and r = 1, which must differ here, so the
    // remainder is asked for.
    const int r = Modulo11(texto, base, true).toInt();
    if (resto)
        return QString::number(r);
    if (r == 0)
        return QStringLiteral("1");
    if (r == 1)
        return QStringLiteral("0");
    return QString::number(11 - r);
}

QString AgenciaDigitoCodigoCedente(const TBolCedente& ced, int largura)
{
    const TBolContaBancaria& conta = ced.ContaBancaria;
    return N(conta.CodigoAgencia, 4) + u'-' + conta.DigitoAgencia + u'/' + N(ced.CodigoCedente, largura) + u'-'
           + ced.DigitoCodigoCedente;
}

QString AgenciaCodigoCedente(const TBolCedente& ced, int largura)
{
    return N(ced.ContaBancaria.CodigoAgencia, 4) + u'/' + N(ced.CodigoCedente, largura) + u'-'
           + ced.DigitoCodigoCedente;
}

// N drops the leftmost characters of a longer text, so a nine-character code gets width 9 and
// prints whole.
int LarguraCodigoCedente(const TBolCedente& ced) { return std::max<int>(ced.CodigoCedente.size(), 7); }

void UsoBancoSeteDigitos(const TBolContaBancaria& conta, QString& AUsoBanco)
{
    // Without this test a blank text would print as "0000000" over the caller's value.
    if (!conta.UsoBanco.trimmed().isEmpty())
        AUsoBanco = N(conta.UsoBanco, 7);
}

void RecusaRemessa(const QString& codigo, const QString& nome)
{
    throw Exception(QStringLiteral("Geração de arquivo remessa não está disponível para o banco %1 - %2")
                        .arg(codigo, nome));
}

void RecusaRetorno(const QString& codigo, const QString& nome)
{
    throw Exception(QStringLiteral("Processamento de arquivo retorno não está disponível para o banco %1 - %2")
                        .arg(codigo, nome));
}

} // namespace skorv::boleto::regras
