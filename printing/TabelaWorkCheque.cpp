/*
 * Guards and rebuilds a user's cheque work table with plain SQL. The lock is separate from the
 * table: creating and dropping do not check it, so a caller reserves first, then creates, and
 * releases only after dropping.
 */
#include "printing/TabelaWorkCheque.h"

#include "platform/db/query.h"

namespace {

namespace db = skorv::db;

void executa(const QStringList& linhas)
{
    skorv::db::Query q;
    q.setSql(linhas);
    q.execSql();
}

bool consultaLogica(const QString& sql)
{
    skorv::db::Query q;
    q.setSql({sql});
    q.open();
    return q.field(0).asBoolean();
}

} // namespace

// The try form answers at once instead of waiting. PostgreSQL counts repeated locks of one
// session, so each successful call needs its own release.
bool ReservaWorkCheque()
{
    return consultaLogica(
        QStringLiteral("SELECT pg_try_advisory_lock(hashtext('work_cheque'), hashtext(current_user)) reservada"));
}

void LiberaWorkCheque()
{
    // The unlock runs only for a row of pg_locks that belongs to this session, because unlocking a
    // lock not held raises a warning. The hashes are cast to oid to match the type of the columns
    // there.
    consultaLogica(QStringLiteral("SELECT pg_advisory_unlock(hashtext('work_cheque'), hashtext(current_user)) liberada "
                                  "FROM pg_locks WHERE locktype = 'advisory' AND pid = pg_backend_pid() "
                                  "AND classid = CAST(hashtext('work_cheque') AS oid) "
                                  "AND objid = CAST(hashtext(current_user) AS oid) LIMIT 1"));
}

void CriaWorkCheque()
{
    // A leftover table would make the CREATE fail.
    DescartaWorkCheque();
    executa({QStringLiteral("CREATE table work_cheque"),
             QStringLiteral("( documento VARCHAR(10) NOT NULL, nominal VARCHAR(40), valor NUMERIC(12,2) NOT NULL,"),
             QStringLiteral("  imprime NUMERIC(1), recibo NUMERIC(1), sequencial_movimento_bancario NUMERIC NOT NULL, "
                            "sequencial_conta_corrente NUMERIC NOT NULL, DATA timestamp(0) )")});
    executa({QStringLiteral("CREATE INDEX AK_WORK_CHEQUE_DOCUMENTO ON WORK_CHEQUE(DOCUMENTO) ")});
    // A document of '-' selects the unprinted cheques, and the constant 1 fills IMPRIME.
    executa({QStringLiteral("INSERT INTO work_cheque (SEQUENCIAL_MOVIMENTO_BANCARIO,SEQUENCIAL_CONTA_CORRENTE,DOCUMENTO,"
                            "NOMINAL,VALOR,IMPRIME,RECIBO,DATA)"),
             QStringLiteral("SELECT sequencial_movimento_bancario,sequencial_conta_corrente,documento,nominal,valor,1,"
                            "imprime_recibo,data"),
             QStringLiteral("FROM skorv_fin.movimento_bancario"),
             QStringLiteral("WHERE (codigo_especie_movimento = 'CHE' and documento = '-' )"),
             QStringLiteral("order by documento, nominal, sequencial_movimento_bancario")});
}

void DescartaWorkCheque()
{
    // Asked first, so that the usual case (no table) sends no notice to the
    // host's connection.
    db::Query existe;
    // to_regclass gives NULL for an unknown name instead of an error.
    existe.setSql({QStringLiteral("SELECT to_regclass('work_cheque') IS NOT NULL existe")});
    existe.open();
    if (existe.field(0).asBoolean())
        executa({QStringLiteral("DROP table IF EXISTS work_cheque")});
}
