/*
 * Runs one guarded UPDATE: repeating the call for the same title finds no row in state 'G' and
 * changes nothing.
 */
#include "printing/MarcaDuplicataImpressa.h"

#include "platform/db/query.h"

void MarcaDuplicataImpressa(double sequencial_titulo_receber)
{
    skorv::db::Query q;
    q.setSql({QStringLiteral("UPDATE skorv_fin.titulo_receber tr"), QStringLiteral("   SET situacao_duplicata = 'I'"),
              QStringLiteral(" WHERE tr.sequencial_titulo_receber = :p_sequencial_titulo_receber"),
              QStringLiteral("   AND tr.situacao_duplicata = 'G'")});
    // The key is bound as a double, exact for whole numbers up to 2^53.
    q.paramByName(QStringLiteral("p_sequencial_titulo_receber")).setAsFloat(sequencial_titulo_receber);
    q.execSql();
}
