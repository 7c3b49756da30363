/*
 * Builds and runs one SELECT that brings a company's receivable parameters together with its four
 * default accounts, then copies the row into a ParametrosReceber. The statement and the copying
 * both walk the same suffix table, so the column aliases made in the first half must match the
 * names read in the second.
 */
#include "credits/ParametrosReceber.h"

#include "platform/db/query.h"

using namespace skorv;

namespace {

// The order fixes the slots of every array in the result, and kAliases must keep the same order.
const char* const kSufixos[] = {"acrescimo1", "acrescimo2", "desconto1", "desconto2"};
const char* const kAliases[] = {"CA1", "CA2", "CD1", "CD2"};

} // namespace

ParametrosReceber ParametrosReceber::Le(const QVariant& empresa, const QString& tag)
{
    QStringList sql{QStringLiteral("SELECT %1 P.REC_ACRESCIMO1_MULTA MULTA1, P.REC_ACRESCIMO1_MORA MORA1,").arg(tag),
                    QStringLiteral("       P.REC_ACRESCIMO2_MULTA MULTA2, P.REC_ACRESCIMO2_MORA MORA2,"),
                    QStringLiteral("       P.REC_DESCONTO1_DESCONTO_ATE DESCONTO_ATE1, P.REC_DESCONTO2_DESCONTO_ATE DESCONTO_ATE2,"),
                    QStringLiteral("       P.REC_DESCONTO1_ABATIMENTO ABATIMENTO1, P.REC_DESCONTO2_ABATIMENTO ABATIMENTO2,")};
    // Slot 0 yields P.REC_ACRESCIMO1_PERMITE_CONTA as PERMITE_CONTA0 and CA1.CONTA as
    // CONTA_ACRESCIMO1. The last slot leaves out its comma because FROM follows.
    for (int i = 0; i < 4; ++i)
        sql << QStringLiteral("       P.REC_%1_PERMITE_CONTA PERMITE_CONTA%2, P.REC_%1_PERMITE_VALOR PERMITE_VALOR%2,")
                   .arg(QString::fromLatin1(kSufixos[i]).toUpper())
                   .arg(i)
            << QStringLiteral("       %1.CONTA CONTA_%2, %1.CODIGO_CONTA_CONTABIL CODIGO_%2%3")
                   .arg(QLatin1String(kAliases[i]), QString::fromLatin1(kSufixos[i]).toUpper(),
                        i < 3 ? QStringLiteral(",") : QString());
    sql << QStringLiteral("  FROM SKORV_FIN.PARAMETROS P");
    // One LEFT JOIN per slot, so a parameter without an account does not lose the whole row.
    for (int i = 0; i < 4; ++i)
        sql << QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL %1 ON P.REC_%2 = %1.CODIGO_CONTA_CONTABIL")
                   .arg(QLatin1String(kAliases[i]), QString::fromLatin1(kSufixos[i]).toUpper());
    sql << QStringLiteral(" WHERE P.CODIGO_EMPRESA = :EMPRESA");

    db::Query q;
    q.setSql(sql);
    // A null company becomes 0 here and is searched for as such.
    q.paramByName(QStringLiteral("EMPRESA")).setAsFloat(empresa.toDouble());
    q.open();
    ParametrosReceber p;
    if (q.isEmpty())
        return p;
    // Only the value 1 counts as on.
    auto ligado = [&](const QString& campo) { return q.fieldByName(campo).asInteger() == 1; };
    p.existe = true;
    p.multa1 = ligado(QStringLiteral("MULTA1"));
    p.mora1 = ligado(QStringLiteral("MORA1"));
    p.multa2 = ligado(QStringLiteral("MULTA2"));
    p.mora2 = ligado(QStringLiteral("MORA2"));
    p.descontoAte1 = ligado(QStringLiteral("DESCONTO_ATE1"));
    p.descontoAte2 = ligado(QStringLiteral("DESCONTO_ATE2"));
    p.abatimento1 = ligado(QStringLiteral("ABATIMENTO1"));
    p.abatimento2 = ligado(QStringLiteral("ABATIMENTO2"));
    // The permission aliases are numbered from 0, unlike MULTA1 and the others above, which start
    // at 1.
    for (int i = 0; i < 4; ++i) {
        const QString sufixo = QString::fromLatin1(kSufixos[i]).toUpper();
        p.permiteConta[i] = ligado(QStringLiteral("PERMITE_CONTA%1").arg(i));
        p.permiteValor[i] = ligado(QStringLiteral("PERMITE_VALOR%1").arg(i));
        p.contas[i] = q.fieldByName(QStringLiteral("CONTA_") + sufixo).asString();
        p.codigos[i] = q.fieldByName(QStringLiteral("CODIGO_") + sufixo).value();
    }
    return p;
}
