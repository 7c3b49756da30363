/*
 * Keeps the cost lines of a payable title and their totals on the detail screen. prepara() gives
 * the queries their SQL and handlers and has to run before reabre(), which binds the current
 * title's key and loads lines and totals. GeraCustoTituloPagar() has the database build the lines
 * from the entry invoice and then reloads them, while Verifica_Rateio() compares the stored sum
 * with the title's value. Both work on what is in the tables, not on edits still waiting on the
 * screen.
 */
#include "payables/CustoTitulo.h"

#include "frame/U_SKORV.h"
#include "payables/Recusa.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/formats.h"
#include "platform/db/transactionscope.h"

#include <QScopedValueRollback>

namespace skorv::payables {

CustoTitulo::CustoTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

void CustoTitulo::prepara()
{
    db::Query& c = *tela_.Q_Custo_Titulo_Pagar;
    // EMPENHO is an inner join, so a line shows up just when its empenho exists; object and
    // history are optional. The CASE keeps the object's description null for a line without one,
    // instead of building it from empty parts.
    c.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ C.ID_CUSTO_TITULO_PAGAR, C.SEQUENCIAL_TITULO_PAGAR, C.CODIGO_EMPENHO, C.CODIGO_OBJETO_CUSTO,\n"
        "       C.VALOR, C.OBSERVACAO, C.ID_HISTORICO, C.ORIGEM,\n"
        "       CASE WHEN C.CODIGO_OBJETO_CUSTO IS NULL THEN NULL\n"
        "            ELSE '(' || TRIM(C.CODIGO_OBJETO_CUSTO) || ') ' || TRIM(O.DESCRICAO) END DESCRICAO_OBJETO_CUSTO,\n"
        "       '(' || TRIM(C.CODIGO_EMPENHO) || ') ' || TRIM(E.DESCRICAO) DESCRICAO_EMPENHO,\n"
        "       H.CODIGO_HISTORICO, H.DESCRICAO DESCRICAO_HISTORICO\n"
        "  FROM SKORV_FIN.CUSTO_TITULO_PAGAR C\n"
        "  JOIN SKORV_GER.EMPENHO E ON E.CODIGO_EMPENHO = C.CODIGO_EMPENHO\n"
        "  LEFT JOIN SKORV_GER.OBJETO_CUSTO O ON O.CODIGO_OBJETO_CUSTO = C.CODIGO_OBJETO_CUSTO\n"
        "  LEFT JOIN SKORV_FIS.HISTORICO H ON H.ID_HISTORICO = C.ID_HISTORICO\n"
        " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY C.CODIGO_OBJETO_CUSTO"));
    c.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setDataType(db::FieldType::Float);
    // NVL stores a line entered without a value as 0.
    tela_.Upd_Custo_Titulo_Pagar.insertSql = {QStringLiteral(
        "INSERT /*PRG #4044*/ INTO SKORV_FIN.CUSTO_TITULO_PAGAR (ID_CUSTO_TITULO_PAGAR, SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO, VALOR, OBSERVACAO, ID_HISTORICO) VALUES (:ID_CUSTO_TITULO_PAGAR, "
        ":SEQUENCIAL_TITULO_PAGAR, :CODIGO_OBJETO_CUSTO, :CODIGO_EMPENHO, NVL(:VALOR, 0), :OBSERVACAO, :ID_HISTORICO)")};
    // The OLD_ parameter finds the row by the key it was read with.
    tela_.Upd_Custo_Titulo_Pagar.modifySql = {QStringLiteral(
        "UPDATE /*PRG #4044*/ SKORV_FIN.CUSTO_TITULO_PAGAR SET SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, "
        "CODIGO_OBJETO_CUSTO = :CODIGO_OBJETO_CUSTO, CODIGO_EMPENHO = :CODIGO_EMPENHO, VALOR = :VALOR, "
        "OBSERVACAO = :OBSERVACAO, ID_HISTORICO = :ID_HISTORICO WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    tela_.Upd_Custo_Titulo_Pagar.deleteSql = {QStringLiteral(
        "DELETE /*PRG #4044*/ FROM SKORV_FIN.CUSTO_TITULO_PAGAR WHERE ID_CUSTO_TITULO_PAGAR = :OLD_ID_CUSTO_TITULO_PAGAR")};
    // Edits wait in the dataset until they are applied. The SELECT joins four tables, so the
    // update object names the statements that write to CUSTO_TITULO_PAGAR alone.
    c.setCachedUpdates(true);
    c.setUpdateObject(&tela_.Upd_Custo_Titulo_Pagar);
    c.afterOpen = [this](db::DataSet& d) { Q_Custo_Titulo_PagarAfterOpen(d); };
    // The totals are summed in the database, so line edits still held in the cache are not in
    // them.
    c.afterScroll = [this](db::DataSet&) { reabreTotais(); };

    db::Query& t = *tela_.Q_Total_Custo;
    // A title worth 1000 with lines of 300 and 450 gives 750 distributed and 250 left. The GROUP
    // BY matters: without lines it yields no row, and Q_Total_CustoAfterOpen() relies on that
    // emptiness.
    t.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ SUM(C.VALOR) VALOR_DISTRIBUIDO, T.VALOR - SUM(C.VALOR) A_DISTRIBUIR\n"
        "  FROM SKORV_FIN.CUSTO_TITULO_PAGAR C\n"
        "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = C.SEQUENCIAL_TITULO_PAGAR\n"
        " WHERE C.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " GROUP BY T.VALOR"));
    t.afterOpen = [this](db::DataSet& d) { Q_Total_CustoAfterOpen(d); };
}

void CustoTitulo::reabre()
{
    const double chave = tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    db::Query& c = *tela_.Q_Custo_Titulo_Pagar;
    c.close();
    c.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
    c.open();
    // Called directly too, so the totals belong to this title even if opening the lines brought no
    // scroll event.
    reabreTotais();
}

void CustoTitulo::reabreTotais()
{
    db::Query& t = *tela_.Q_Total_Custo;
    t.close();
    t.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    t.open();
}

void CustoTitulo::Q_Custo_Titulo_PagarAfterOpen(db::DataSet& d)
{
    d.fieldByName(QStringLiteral("Valor")).setDisplayFormat(QStringLiteral("##,###,##0.00"));
}

void CustoTitulo::Q_Total_CustoAfterOpen(db::DataSet& d)
{
    // The totals take the mask of the title row, while the lines above have a fixed one.
    const QString mascara = tela_.Titulo().fieldByName(QStringLiteral("MASCARA")).asString();
    d.fieldByName(QStringLiteral("VALOR_DISTRIBUIDO")).setDisplayFormat(mascara);
    d.fieldByName(QStringLiteral("A_DISTRIBUIR")).setDisplayFormat(mascara);
    // Without lines the whole title value is still to be distributed.
    if (d.isEmpty()) {
        tela_.DBText12->setDataSource(tela_.DS_TituloPagar);
        tela_.DBText12->setDataField(QStringLiteral("VALOR"));
    } else {
        tela_.DBText12->setDataSource(tela_.DS_Total_Custo);
        tela_.DBText12->setDataField(QStringLiteral("A_DISTRIBUIR"));
    }
}

void CustoTitulo::Verifica_Rateio()
{
    db::Query& t = tela_.Titulo();
    // AtivaOuDesativa off or a value of zero skips the rule altogether.
    if (!tela_.AtivaOuDesativa || t.fieldByName(QStringLiteral("valor")).asFloat() == 0)
        return;
    const QVariant obrigatorio =
        BuscaValor(QStringLiteral("SKORV_FIN.ESPECIE_TITULO"), QStringLiteral("obrigatorio_rateio_custo_pagar"),
                   QStringLiteral("Codigo_Especie"), QString(), t.fieldByName(QStringLiteral("Codigo_Especie")).value());
    // The species decides whether a full distribution is required; a missing flag counts as not
    // required.
    if (obrigatorio.isNull() || obrigatorio.toDouble() != 1)
        return;
    const QString formato = QStringLiteral("##,###,###,##0.00");
    // Both amounts are compared as text with two decimals, so binary remainders do not count: 0.1
    // + 0.2 and 0.3 give the same text.
    const QString valor = fmt::formatFloat(formato, t.fieldByName(QStringLiteral("valor")).asFloat());
    // Reads the table, so the lines have to be written before this check runs. A SUM without GROUP
    // BY returns one row even without lines, hence no test for an empty result.
    db::Query soma;
    soma.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ SUM(VALOR) FROM SKORV_FIN.CUSTO_TITULO_PAGAR "
                                   "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    soma.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    soma.open();
    const QString distribuido = fmt::formatFloat(formato, soma.field(0).asFloat());
    if (distribuido == valor)
        return;
    // Back into edit before the refusal, so that the title can be corrected.
    if (!tela_.editandoTitulo())
        t.edit();
    Recusa(QStringLiteral("O total do rateio custo ( ") + distribuido + QStringLiteral(" ) não confere com o \r\n")
           + QStringLiteral("valor do título ( ") + valor + QStringLiteral(" ) !"));
}

void CustoTitulo::GeraCustoTituloPagar()
{
    // Leaving the value edit calls this again; one run at a time.
    if (gerando_)
        return;
    // Resets the flag on the early returns below and on an exception as well.
    const QScopedValueRollback<bool> gerando(gerando_, true);
    // Takes the focus off the value edit so that its exit handling is over before VALOR is read.
    // That exit calls this method again, which is why the flag is set first.
    if (tela_.ActiveControl() == tela_.DBEdit7)
        tela_.dbMultaPerc->setFocus(Qt::OtherFocusReason);
    db::Query& t = tela_.Titulo();
    const db::Field& nota = t.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA"));
    if (nota.isNull())
        return;
    const db::Field& valor = t.fieldByName(QStringLiteral("VALOR"));
    const bool semLinhas = !tela_.Q_Custo_Titulo_Pagar->active() || tela_.Q_Custo_Titulo_Pagar->isEmpty();
    // Existing lines stay while the value is unchanged: 500 before and 500 now returns, 600 now
    // goes on. A null old value counts as changed.
    if (!semLinhas && valor.asFloat() == valor.oldValue().toDouble() && !valor.oldValue().isNull())
        return;
    const QVariant dataSistema = ValorConfiguracao(QStringLiteral("Data_Sistema_Custo_NE"));
    // Without the configured start date nothing is generated. A title issued before that date is
    // left out; one issued on the day itself goes on.
    if (dataSistema.isNull() || dataSistema.toDateTime().date() > t.fieldByName(QStringLiteral("Data_Emissao")).asDate())
        return;
    const double chave = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    // The function below receives no value as an argument, so an edited one is written to the
    // title's row first.
    if (t.state() == db::DataSet::State::Edit) {
        db::Query atualiza;
        atualiza.setSqlText(QStringLiteral("UPDATE /*PRG #4044*/ SKORV_FIN.TITULO_PAGAR SET VALOR = :VALOR "
                                           "WHERE SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
        atualiza.paramByName(QStringLiteral("VALOR")).setAsFloat(valor.asFloat());
        atualiza.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
        atualiza.execSql();
        tela_.Gravar(&t);
    }
    {
        db::Query bloco;
        // Opening the SELECT is what runs the function; its result is not read.
        bloco.setSqlText(QStringLiteral(
            "SELECT /*PRG #4044*/ SKORV_MAT.PKG_NOTA_ENTRADA_CUSTO_GERA_CUSTO_TITULO_PAGAR(:SEQUENCIAL_NOTA_ENTRADA, "
            ":SEQUENCIAL_TITULO_PAGAR, :DATA_VENCIMENTO) FROM DUAL"));
        bloco.paramByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).setAsFloat(nota.asFloat());
        bloco.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
        bloco.paramByName(QStringLiteral("DATA_VENCIMENTO"))
            .setAsDateTime(t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asDateTime());
        // Its own commit only outside a save; inside one it stands or falls with it.
        db::TransactionScope transacao(bloco.database());
        bloco.open();
        // Not reached if the open throws, so a failed generation is not committed here.
        transacao.commit();
    }
    // The lines were made in the database, so the screen has to read them again.
    reabre();
}

} // namespace skorv::payables
