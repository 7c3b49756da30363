/*
 * Looks up bank histories and movement species, opening a new query on each call and keeping
 * nothing between calls. Le gathers a history's description, species and reserving switches into
 * one object, and RecusaHistoricoReservado judges that object without going back to the database.
 * A refusal goes through RecusaCredito, which leaves by Abort, so control does not return to the
 * line after it.
 */
#include "credits/HistoricoBancario.h"

#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/ui/messages.h"

using namespace skorv;

HistoricoBancario HistoricoBancario::Le(const QVariant& codigo)
{
    HistoricoBancario h;
    // A null or blank code returns with existe false and no query run.
    if (codigo.isNull() || codigo.toString().trimmed().isEmpty())
        return h;
    db::Query q;
    // The LEFT JOIN keeps a history whose species is missing, so it is still found; an inner join
    // would make it look nonexistent.
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ H.DESCRICAO, H.CODIGO_ESPECIE_MOVIMENTO, E.TIPO,"),
              QStringLiteral("       NVL(H.GERA_CREDITO_INDEFINIDO, 0) GERA_CREDITO_INDEFINIDO,"),
              QStringLiteral("       NVL(H.TRANSFERENCIA, 0) TRANSFERENCIA, NVL(H.TRANSFERENCIA_AUTOMATICA, 0) TRANSFERENCIA_AUTOMATICA"),
              QStringLiteral("  FROM SKORV_FIN.HISTORICO_BANCARIO H"),
              QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"),
              QStringLiteral(" WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO")});
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.toString().trimmed());
    q.open();
    if (q.isEmpty())
        return h;
    h.existe = true;
    h.descricao = q.fieldByName(QStringLiteral("DESCRICAO")).asString();
    h.especie = q.fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).asString();
    h.tipoEspecie = q.fieldByName(QStringLiteral("TIPO")).asString();
    h.geraCreditoIndefinido = q.fieldByName(QStringLiteral("GERA_CREDITO_INDEFINIDO")).asInteger() == 1;
    // Either switch, manual or automatic transfer, reserves the history.
    h.transferencia = q.fieldByName(QStringLiteral("TRANSFERENCIA")).asInteger() == 1
                   || q.fieldByName(QStringLiteral("TRANSFERENCIA_AUTOMATICA")).asInteger() == 1;
    return h;
}

std::optional<QString> HistoricoBancario::TipoDaEspecie(const QVariant& especie)
{
    // Unlike Le, nothing is trimmed here: a code of spaces alone still reaches the query.
    if (especie.isNull() || especie.toString().isEmpty())
        return std::nullopt;
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ TIPO FROM SKORV_FIN.ESPECIE_MOVIMENTO"),
              QStringLiteral(" WHERE CODIGO_ESPECIE_MOVIMENTO = :CODIGO_ESPECIE_MOVIMENTO")});
    q.paramByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).setAsString(especie.toString());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName(QStringLiteral("TIPO")).asString();
}

// A history that was not found has both switches false and passes, so existe needs its own check.
// With both switches set, only the first message appears.
void RecusaHistoricoReservado(const HistoricoBancario& historico)
{
    if (historico.geraCreditoIndefinido)
        RecusaCredito(QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para gerar crédito "
                                     "indefinido \re só poderá ser usado a partir do extrato bancário. \rPor favor, "
                                     "informe um outro histórico."));
    if (historico.transferencia)
        RecusaCredito(QStringLiteral("ATENÇÃO: O histórico bancário informado está configurado para transferencia "
                                     "\rPor favor, informe um outro histórico."));
}

void RecusaCredito(const QString& mensagem)
{
    ui::MessageDlg(mensagem, ui::MsgDlgType::Error, ui::mbOK);
    Abort();
}

QString HistoricoBancario::SqlPesquisa(QChar tipoEspecie)
{
    // The inner join drops histories without a species. WordSearch stays a parameter for whoever
    // runs the statement, and its pattern must be upper case because it is compared with
    // UPPER(H.DESCRICAO).
    return QStringLiteral("SELECT /*PRG # 6359*/ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\","
                          " H.CODIGO_ESPECIE_MOVIMENTO \"Espécie Movimento\""
                          " FROM SKORV_FIN.HISTORICO_BANCARIO H JOIN SKORV_FIN.ESPECIE_MOVIMENTO E"
                          " ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
                          " WHERE NVL(H.TRANSFERENCIA, 0) = 0 AND NVL(H.GERA_CREDITO_INDEFINIDO, 0) = 0"
                          " AND NVL(H.TRANSFERENCIA_AUTOMATICA, 0) = 0 AND E.TIPO = '%1'"
                          " AND UPPER(H.DESCRICAO) LIKE :WordSearch ORDER BY H.DESCRICAO")
        .arg(tipoEspecie);
}
