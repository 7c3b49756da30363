/*
 * Keeps the occurrence history of a title and guards how its rows are added, changed and deleted.
 * The constructor prepares the query and hooks the handlers to its events, so the defaults and
 * checks run for whatever posts or deletes through that query, the dialog included. The two
 * buttons wrap the dialog: a pending title is saved first, the dialog works on the history, and
 * the title is then read again and put back in edit state. A refusal shows a message and aborts,
 * which leaves the operation undone.
 */
#include "payables/OcorrenciaTitulo.h"

#include "frame/U_SKORV.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "payables/U_Titulo_Pagar_Ocorrencia.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/dbgrid.h"

#include <memory>

namespace skorv::payables {

// The history query and the dialog are held by reference and must outlive this object. The update
// object is not kept here, but the query receives its address, so it has to stay alive as well.
OcorrenciaTitulo::OcorrenciaTitulo(db::Query& historico, db::UpdateSql& gravacao,
                                   TF_Titulo_Pagar_Detalhe_Ocorrencia& dialogo, Tela tela)
    : historico_(historico), dialogo_(dialogo), tela_(std::move(tela))
{
    // Left joins keep a history row whose kind or logistics link is missing.
    // ID_OCORRENCIA_LOGISTICA is null unless a logistics occurrence points at the row, and the
    // delete button relies on that. The observation is also selected cut to 250 characters, for
    // display.
    historico_.setSqlText(QStringLiteral(
        "SELECT H.ID_HISTORICO_OCORRENCIA, H.ID_OCORRENCIA_PAGAR, H.SEQUENCIAL_TITULO_PAGAR, H.DATA, H.USUARIO,\n"
        "       H.COMPLEMENTO, H.OBSERVACAO, H.DATA_CRIACAO, H.SEQUENCIAL_NOTA_ENTRADA, H.ORIGEM,\n"
        "       O.DESCRICAO DESCRICAO_OCORRENCIA, O.CAMPO_MODIFICACAO, SUBSTR(H.OBSERVACAO, 1, 250) OBSERVACAO_MOSTRAR,\n"
        "       L.ID_OCORRENCIA_LOGISTICA\n"
        "  FROM SKORV_FIN.HISTORICO_OCORRENCIA H\n"
        "  LEFT JOIN SKORV_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
        "  LEFT JOIN SKORV_FIN.OCORRENCIA_LOGISTICA L ON L.ID_HISTORICO_OCORRENCIA = H.ID_HISTORICO_OCORRENCIA\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
        " ORDER BY H.DATA_CRIACAO, H.SEQUENCIAL_TITULO_PAGAR"));
    historico_.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setDataType(db::FieldType::Float);
    // SEQUENCIAL_NOTA_ENTRADA and ORIGEM are read but not written here, so rows added on this
    // screen leave both to the database.
    gravacao.insertSql = {QStringLiteral(
        "INSERT INTO SKORV_FIN.HISTORICO_OCORRENCIA (ID_HISTORICO_OCORRENCIA, ID_OCORRENCIA_PAGAR, "
        "SEQUENCIAL_TITULO_PAGAR, DATA, USUARIO, COMPLEMENTO, OBSERVACAO, DATA_CRIACAO) VALUES "
        "(:ID_HISTORICO_OCORRENCIA, :ID_OCORRENCIA_PAGAR, :SEQUENCIAL_TITULO_PAGAR, :DATA, :USUARIO, :COMPLEMENTO, "
        ":OBSERVACAO, :DATA_CRIACAO)")};
    // DATA_CRIACAO is left out on purpose of order: the delete check compares creation times, and
    // an edit must not move a row in that sequence.
    gravacao.modifySql = {QStringLiteral(
        "UPDATE SKORV_FIN.HISTORICO_OCORRENCIA SET ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR, "
        "SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR, DATA = :DATA, USUARIO = :USUARIO, "
        "COMPLEMENTO = :COMPLEMENTO, OBSERVACAO = :OBSERVACAO "
        "WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")};
    gravacao.deleteSql = {QStringLiteral(
        "DELETE FROM SKORV_FIN.HISTORICO_OCORRENCIA WHERE ID_HISTORICO_OCORRENCIA = :OLD_ID_HISTORICO_OCORRENCIA")};
    historico_.setCachedUpdates(true);
    historico_.setUpdateObject(&gravacao);
    // The handlers capture this object, so it must stay at the same address, and alive, for as
    // long as the query can fire events.
    historico_.afterInsert = [this](db::DataSet& d) { Q_HistoricoOcorrenciaAfterInsert(d); };
    historico_.beforePost = [this](db::DataSet& d) { Q_HistoricoOcorrenciaBeforePost(d); };
    historico_.afterPost = [this](db::DataSet& d) { Q_HistoricoOcorrenciaAfterPost(d); };
    historico_.beforeDelete = [this](db::DataSet& d) { Q_HistoricoOcorrenciaBeforeDelete(d); };
}

// Shows the text and aborts. It does not return, so callers need no return or else after it. The
// kind travels as an int, which this function casts back to the dialog type.
void OcorrenciaTitulo::recusa(const QString& texto, int tipo)
{
    ui::MessageDlg(texto, ui::MsgDlgType(tipo), ui::mbOK);
    Abort();
}

// Loads the history of the title's current row. The query is closed first because the new
// parameter value takes effect only when it opens again.
void OcorrenciaTitulo::reabre()
{
    historico_.close();
    historico_.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(tela_.titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    historico_.open();
}

// Acts only from browse state: a title already being edited or inserted is left alone, so its
// pending values are kept.
void OcorrenciaTitulo::tituloEmEdicao()
{
    if (tela_.titulo->state() == db::DataSet::State::Browse)
        tela_.titulo->edit();
}

// The order matters: save the title, run the dialog, read the title again, then the history.
// Reading before the save would lose what the user typed.
void OcorrenciaTitulo::b_add_ocorrenciaClick(QObject*)
{
    db::DataSet& t = *tela_.titulo;
    const bool aberto = t.fieldByName(QStringLiteral("data_baixa")).isNull();
    // A new title is saved whatever its settlement date, since the history row needs a stored
    // title to refer to. An edited one is saved only while data_baixa is null.
    if ((aberto && t.state() == db::DataSet::State::Edit) || t.state() == db::DataSet::State::Insert) {
        if (tela_.gravaTitulo)
            tela_.gravaTitulo();
        tituloEmEdicao();
    }
    dialogo_.NovoRegistro(&historico_);
    // Posting an occurrence can change the title in the database, so the copy in memory is
    // refreshed before editing goes on.
    if (tela_.recarregaTitulo)
        tela_.recarregaTitulo();
    tituloEmEdicao();
    reabre();
}

// Checks run from the user to the row: the employee's general right to delete, the right over this
// kind of occurrence, then the link with logistics. The dialog is reached only when all of them
// pass.
void OcorrenciaTitulo::b_del_ocorrenciaClick(QObject*)
{
    if (!historico_.active() || historico_.isEmpty())
        return;
    const QString usuario = UsuarioBanco().trimmed();
    db::Query permissao;
    permissao.setSqlText(QStringLiteral(
        "SELECT F.PERMITE_EXCLUIR_OCORRENCIA,\n"
        "       SKORV_FIN.PKG_OCORRENCIA_PAGAR_PERMISSAO_USUARIO(:ID_OCORRENCIA_PAGAR) PERMISSAO_USUARIO\n"
        "  FROM SKORV_RH.FUNCIONARIO F WHERE F.USERNAME = :USUARIO"));
    permissao.paramByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))
        .setAsFloat(historico_.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).asFloat());
    permissao.paramByName(QStringLiteral("USUARIO")).setAsString(usuario);
    permissao.open();
    // A user without an employee record is refused just like one whose flag is 0.
    if (permissao.isEmpty() || permissao.fieldByName(QStringLiteral("PERMITE_EXCLUIR_OCORRENCIA")).asInteger() == 0)
        recusa(QStringLiteral("Usuário não possui permissão para excluir a Ocorrência !"),
               int(ui::MsgDlgType::Information));
    // This second right depends on the kind of occurrence of the current row, so the same user may
    // delete one row and not another.
    if (permissao.fieldByName(QStringLiteral("PERMISSAO_USUARIO")).asInteger() == 0)
        recusa(QStringLiteral("Operação não permitida! Usuário: \"") + usuario
                   + QStringLiteral("\", não tem permissão na Ocorrência à pagar.  Por favor, verifique!"),
               int(ui::MsgDlgType::Error));
    // Comes after the permission checks, so a user refused there does not cause the title to be
    // saved.
    db::DataSet& t = *tela_.titulo;
    if (t.fieldByName(QStringLiteral("data_baixa")).isNull() && t.state() == db::DataSet::State::Edit) {
        if (tela_.gravaTitulo)
            tela_.gravaTitulo();
        tituloEmEdicao();
    }
    // A positive number means a logistics occurrence owns this row; it has to be deleted on that
    // screen, which the message names along with the number.
    const qint64 logistica = historico_.fieldByName(QStringLiteral("id_ocorrencia_logistica")).asInteger();
    if (logistica > 0)
        recusa(QStringLiteral("Operação não permitida! A Ocorrência pertence a Ocorrência de Logística (")
                   + QString::number(logistica)
                   + QStringLiteral("). Por favor, efetue a exclusão pela tela de Ocorrência de Logística."),
               int(ui::MsgDlgType::Information));
    // The delete itself still passes through Q_HistoricoOcorrenciaBeforeDelete, which can refuse
    // it for reasons not tested here.
    dialogo_.ExcluiRegistro(&historico_);
    if (tela_.recarregaTitulo)
        tela_.recarregaTitulo();
    tituloEmEdicao();
}

void OcorrenciaTitulo::Q_HistoricoOcorrenciaAfterInsert(db::DataSet& d)
{
    // The key is drawn when the row is created rather than when it is posted, so it is already
    // there for the insert statement.
    d.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .setAsFloat(ProximoSequencial(QStringLiteral("skorv_fin.sq_historico_ocorrencia")));
    d.fieldByName(QStringLiteral("sequencial_titulo_pagar"))
        .setAsFloat(tela_.titulo->fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    d.fieldByName(QStringLiteral("usuario")).setAsString(UsuarioBanco());
    // The server's clock is read once and feeds both dates, so they cannot fall on different days
    // around midnight. At 14:35, data gets that day at 00:00 and data_criacao keeps 14:35, which
    // later decides the order of deletion.
    const QDateTime agora = DataServidor();
    d.fieldByName(QStringLiteral("data")).setAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    d.fieldByName(QStringLiteral("data_criacao")).setAsDateTime(agora);
}

// Checks the right over the chosen kind before the complement, so a user without it is not first
// asked to fill in a text.
void OcorrenciaTitulo::Q_HistoricoOcorrenciaBeforePost(db::DataSet& d)
{
    db::Query tipo;
    tipo.setSqlText(QStringLiteral(
        "SELECT TIPO_COMPLEMENTO, DESCRICAO, CAMPO_MODIFICACAO, COMPLEMENTO,\n"
        "       SKORV_FIN.PKG_OCORRENCIA_PAGAR_PERMISSAO_USUARIO(ID_OCORRENCIA_PAGAR) PERMISSAO\n"
        "  FROM SKORV_FIN.OCORRENCIA_PAGAR WHERE ID_OCORRENCIA_PAGAR = :ID_OCORRENCIA_PAGAR"));
    tipo.paramByName(QStringLiteral("ID_OCORRENCIA_PAGAR"))
        .setAsFloat(d.fieldByName(QStringLiteral("ID_OCORRENCIA_PAGAR")).asFloat());
    tipo.open();
    if (!tipo.isEmpty() && tipo.fieldByName(QStringLiteral("PERMISSAO")).asInteger() == 0) {
        // The message is shown here instead of through recusa because the focus must go back to
        // the occurrence field before Abort leaves the method.
        ui::MessageDlg(TF_Titulo_Pagar_Detalhe_Ocorrencia::SemPermissao(
                           tipo.fieldByName(QStringLiteral("DESCRICAO")).asString()),
                       ui::MsgDlgType::Error, ui::mbOK);
        dialogo_.focaOcorrencia();
        Abort();
    }
    if (d.fieldByName(QStringLiteral("COMPLEMENTO")).asString().isEmpty()) {
        ui::MessageDlg(QStringLiteral("Por Favor informe o Complemento!"), ui::MsgDlgType::Warning, ui::mbOK);
        dialogo_.focaOcorrencia();
        Abort();
    }
}

// Logs the state of the title, not of the occurrence, which is why the posted row is ignored. The
// values come from the title row in memory, without a new read. Without a log callback nothing is
// done.
void OcorrenciaTitulo::Q_HistoricoOcorrenciaAfterPost(db::DataSet&)
{
    if (!tela_.registraLog)
        return;
    db::DataSet& t = *tela_.titulo;
    // Always two decimals, with thousands grouped: 0.5 comes out with two decimal places and a
    // leading zero.
    const QString formato = QStringLiteral("###,###,##0.00");
    tela_.registraLog(QStringLiteral("Chave: ") + t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString()
                      + QStringLiteral("; Emissao: ") + t.fieldByName(QStringLiteral("DATA_EMISSAO")).asString()
                      + QStringLiteral("; Vencimento: ") + t.fieldByName(QStringLiteral("DATA_VENCIMENTO")).asString()
                      + QStringLiteral("; Valor: ")
                      + fmt::formatFloat(formato, t.fieldByName(QStringLiteral("VALOR")).asFloat())
                      + QStringLiteral("; Baixa: ") + t.fieldByName(QStringLiteral("DATA_BAIXA")).asString()
                      + QStringLiteral("; Valor Pago: ")
                      + fmt::formatFloat(formato, t.fieldByName(QStringLiteral("VALOR_PAGO")).asFloat())
                      + QStringLiteral("; Local de cobrança: ")
                      + t.fieldByName(QStringLiteral("codigo_empresa_local")).asString());
}

// Two rules can stop a deletion: rows generated by the fixed due-day rule stay, and kinds that
// update the title are removed newest first, so that each change is undone on top of the state it
// was made on.
void OcorrenciaTitulo::Q_HistoricoOcorrenciaBeforeDelete(db::DataSet& d)
{
    // All three marks must be present together; a row that merely starts with "(CVF)" but has no
    // entry note may still be deleted. The prefix is five characters long, hence left(5).
    if (!d.fieldByName(QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")).isNull()
        && d.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("A")
        && d.fieldByName(QStringLiteral("OBSERVACAO")).asString().left(5) == QLatin1String("(CVF)"))
        recusa(QStringLiteral("Operação não Permitida. A Ocorrência foi gerada automaticamente conforme Regra de "
                              "Vencimento em dias Fixo. Por favor verifique."),
               int(ui::MsgDlgType::Error));
    db::Query ultima;
    // Only kinds that update the title enter the search. The first column is their latest creation
    // time; the second is 1 when the row being deleted is one of them and null otherwise. As an
    // aggregate without grouping it returns one row even when nothing matches, so the fields can
    // be read without an empty test.
    ultima.setSqlText(QStringLiteral(
        "SELECT MAX(H.DATA_CRIACAO), MAX(CASE WHEN H.ID_HISTORICO_OCORRENCIA = :ID_HISTORICO_OCORRENCIA\n"
        "                                     THEN O.ATUALIZA_TITULO END)\n"
        "  FROM SKORV_FIN.HISTORICO_OCORRENCIA H\n"
        "  JOIN SKORV_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND O.ATUALIZA_TITULO = 1"));
    ultima.paramByName(QStringLiteral("ID_HISTORICO_OCORRENCIA"))
        .setAsFloat(d.fieldByName(QStringLiteral("ID_HISTORICO_OCORRENCIA")).asFloat());
    ultima.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(d.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    ultima.open();
    const bool atualizaTitulo = ultima.field(1).asInteger() == 1;
    // With updating rows created at 10:00 and 11:00 and a plain one at 12:00, the 11:00 row
    // passes, the 10:00 row is refused, and the 12:00 row passes because the rule does not apply
    // to it. Two updating rows with the same latest time can go in either order.
    if (atualizaTitulo && !ultima.field(0).isNull()
        && ultima.field(0).asDateTime() != d.fieldByName(QStringLiteral("DATA_CRIACAO")).asDateTime())
        recusa(QStringLiteral("Exclusão Não Permitida! As instruções que estão configuradas para atualizar dados do "
                              "titulo devem ser excluídas de acordo com a ordem de criação das mesmas, a última criada "
                              "deverá ser a primeira a ser excluída."),
               int(ui::MsgDlgType::Error));
}

void OcorrenciaTitulo::DBGrid4CellClick(ui::GridColumn*, int indice)
{
    // Clicks on other cells, or on a grid without rows, are ignored.
    if (indice != 4 || !historico_.active() || historico_.isEmpty())
        return;
    // This is the shortened field, so the viewer shows at most 250 characters of the observation.
    const QString observacao = historico_.fieldByName(QStringLiteral("OBSERVACAO_MOSTRAR")).asString();
    if (observacao.isEmpty())
        return;
    // Created before the text goes in: its creation empties the memo.
    std::unique_ptr<TF_Titulo_Pagar_Ocorrencia> visualizador(ui::Form::create<TF_Titulo_Pagar_Ocorrencia>());
    visualizador->mObservacao->appendPlainText(observacao);
    // Waits until the user closes the viewer; the smart pointer then destroys it as the method
    // ends.
    visualizador->ShowModal();
}

} // namespace skorv::payables
