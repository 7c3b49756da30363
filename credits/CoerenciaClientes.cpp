/*
 * Decides, with counting queries and walks over a dataset, whether customers and titles may stand
 * under one credit. The dataset checks go through ClienteForaDaRede, which tries equality first,
 * then the titles settled today for one credit type, and last the shared CNPJ root.
 * ValidaClienteTitulos instead puts its whole test in one statement that picks the titles through
 * SKORV.CLAUSULA_IN, so the rows under key 2 must be in place before the call.
 */
#include "credits/CoerenciaClientes.h"

#include "platform/db/query.h"
#include "platform/ui/datasource.h"

using namespace skorv;

namespace {

// Null, text that is no number and 0 all become 0, which the checks below read as no customer.
double codigo(const QVariant& v)
{
    return v.isNull() ? 0 : v.toDouble();
}

// The statement must return a column QTDE; a COUNT without GROUP BY gives one row even when
// nothing matches, so the row is read unchecked.
bool existe(const QStringList& sql, const std::function<void(db::Query&)>& parametros)
{
    db::Query q;
    q.setSql(sql);
    parametros(q);
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asInteger() > 0;
}

} // namespace

bool CoerenciaClientes::MesmaRede(const QVariant& a, const QVariant& b)
{
    // A NULL root equals nothing in SQL, not even itself, so a customer without one gives false
    // here even when both codes are the same.
    return existe({QStringLiteral("SELECT /*PRG # 6359*/ COUNT(1) QTDE"),
                   QStringLiteral("  FROM SKORV_FIN.CLIENTE C1, SKORV_FIN.CLIENTE C2"),
                   QStringLiteral(" WHERE C1.CODIGO_CLIENTE = :CLIENTE_A"),
                   QStringLiteral("   AND C2.CODIGO_CLIENTE = :CLIENTE_B"),
                   QStringLiteral("   AND C1.CGC_MATRIZ = C2.CGC_MATRIZ")},
                  [&](db::Query& q) {
                      q.paramByName(QStringLiteral("CLIENTE_A")).setAsFloat(codigo(a));
                      q.paramByName(QStringLiteral("CLIENTE_B")).setAsFloat(codigo(b));
                  });
}

QString CoerenciaClientes::CondicaoVinculoCedente(const QString& cedente, const QString& parametro)
{
    // `cedente` goes into the text as it is, so it must be a column of the outer query whose alias
    // is none of VA, VCE or VC1, or the subquery would capture it.
    return QStringLiteral("EXISTS (SELECT 1 FROM SKORV_FIN.TITULO_RECEBER VA"
                          " JOIN SKORV_FIN.CLIENTE VCE ON VCE.CODIGO_CLIENTE = VA.CODIGO_CLIENTE"
                          " JOIN SKORV_FIN.CLIENTE VC1 ON VC1.CGC_MATRIZ = VCE.CGC_MATRIZ"
                          " WHERE VA.CODIGO_CLIENTE = %1"
                          " AND (VC1.CODIGO_CLIENTE = :%2 OR VA.CODIGO_CEDENTE = :%2))")
        .arg(cedente, parametro);
}

bool CoerenciaClientes::ClienteForaDaRede(const QString& tipo, const QVariant& a, const QVariant& b,
                                          const QVariant& c)
{
    // Must come first: MesmaRede fails for a customer without a root, even against itself.
    if (codigo(a) == codigo(b))
        return false;
    if (tipo == TipoIndefinido) {
        // `b` takes no part here: one title settled today for `a` or `c` is enough to relate the
        // two.
        const bool baixadoHoje =
            existe({QStringLiteral("SELECT /*PRG # 6359*/ COUNT(1) QTDE"),
                    QStringLiteral("  FROM SKORV_FIN.TITULO_RECEBER T"),
                    QStringLiteral(" WHERE TRUNC(T.DATA_BAIXA) = TRUNC(SYSDATE())"),
                    QStringLiteral("   AND (T.CODIGO_CLIENTE IN (:CLIENTE_C, :CLIENTE_A)"),
                    QStringLiteral("        OR T.CODIGO_CEDENTE IN (:CLIENTE_C, :CLIENTE_A))")},
                   [&](db::Query& q) {
                       q.paramByName(QStringLiteral("CLIENTE_A")).setAsFloat(codigo(a));
                       q.paramByName(QStringLiteral("CLIENTE_C")).setAsFloat(codigo(c));
                   });
        if (baixadoHoje)
            return false;
    }
    return !MesmaRede(a, b);
}

bool CoerenciaClientes::ValidaClienteTitulos(const QVariant& clienteCredito, int criterio, bool tambemAbertos)
{
    if (codigo(clienteCredito) == 0)
        return true;
    static const char* const kCriterios[] = {
        "T.SEQUENCIAL_TITULO_RECEBER IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 2)",
        "T.NUMERO_TITULO IN (SELECT CARACTER FROM SKORV.CLAUSULA_IN WHERE CHAVE = 2)",
        "T.NUMERO_TITULO_BANCO IN (SELECT CARACTER FROM SKORV.CLAUSULA_IN WHERE CHAVE = 2)",
    };
    // Counts the offending titles: the conditions on :CLIENTE take out the accepted ties, so a
    // single title left over makes the result false. The criterion is clamped, so -1 reads as 0
    // and 5 as 2.
    QStringList sql{QStringLiteral("SELECT /*PRG # 6359*/ COUNT(1) QTDE"),
                    QStringLiteral("  FROM SKORV_FIN.TITULO_RECEBER T"),
                    QStringLiteral(" WHERE ") + QLatin1String(kCriterios[qBound(0, criterio, 2)])};
    if (!tambemAbertos)
        sql << QStringLiteral("   AND T.DATA_BAIXA IS NOT NULL");
    sql << QStringLiteral("   AND T.CODIGO_CLIENTE <> :CLIENTE")
        << QStringLiteral("   AND T.CODIGO_CEDENTE <> :CLIENTE")
        << QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.CLIENTE C1, SKORV_FIN.CLIENTE C2")
        << QStringLiteral("                    WHERE C1.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
        << QStringLiteral("                      AND C2.CODIGO_CLIENTE = :CLIENTE")
        << QStringLiteral("                      AND C1.CGC_MATRIZ = C2.CGC_MATRIZ)")
        << QStringLiteral("   AND NOT ") + CondicaoVinculoCedente(QStringLiteral("T.CODIGO_CEDENTE"),
                                                                   QStringLiteral("CLIENTE"));
    return !existe(sql, [&](db::Query& q) {
        q.paramByName(QStringLiteral("CLIENTE")).setAsFloat(codigo(clienteCredito));
    });
}

bool CoerenciaClientes::ValidaRedeTitulos(db::DataSet& titulos, const QString& tipo)
{
    if (!titulos.active() || titulos.isEmpty())
        return true;
    QVariant primeiro;
    bool coerente = true;
    bool inicio = true;
    // The return inside the lambda ends one record, not the walk; once `coerente` is false the
    // rest pass without queries. For customers 10, 10, 20 only the third is checked, against 10.
    ui::forEachRecord(&titulos, [&] {
        const QVariant b = titulos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
        if (inicio) {
            primeiro = b;
            inicio = false;
            return;
        }
        if (coerente && codigo(b) != codigo(primeiro) && ClienteForaDaRede(tipo, primeiro, b, 0))
            coerente = false;
    });
    return coerente;
}

bool CoerenciaClientes::ValidaClienteTituloNovo(db::DataSet& titulos, const QString& tipo, const QVariant& cliente,
                                                const QVariant& cedente)
{
    bool coerente = true;
    ui::forEachRecord(&titulos, [&] {
        if (!coerente)
            return;
        const QVariant b = titulos.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value();
        // The new title's customer is the reference; the cedente changes the answer only for
        // TipoIndefinido, where its titles settled today also relate the two.
        if (codigo(cedente) != 0)
            coerente = !ClienteForaDaRede(tipo, cliente, b, cedente);
        else if (codigo(b) != codigo(cliente))
            coerente = !ClienteForaDaRede(tipo, cliente, b, 0);
    });
    return coerente;
}
