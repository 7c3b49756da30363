/*
 * Keeps the three detail lists of the bank being edited: barcode types, statement histories and
 * financial products. The constructor prepares a query and its update statements for each list,
 * and Abre then loads them for the code now in the bank row. Barcode types and histories are
 * checked before posting and stay cached until the caller applies them. Product links take another
 * path: adding or deleting one is applied and committed at once through gravaJa. Refusals show a
 * message and then abort by exception, so code after them relies on never being reached.
 */
#include "bankregister/DadosDetalheBanco.h"

#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/db/updatesql.h"
#include "platform/ui/messages.h"

using namespace skorv;

namespace {

const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

// Builds a query with cached updates and leaves it closed, since its bank parameter is only set in
// Abre. The update object is borrowed, not owned.
db::Query* novaConsulta(QObject* dono, const QString& nome, const QStringList& sql, db::UpdateSql* atualizacao)
{
    auto* q = new db::Query(dono);
    q->setObjectName(nome);
    q->setSql(sql);
    q->setCachedUpdates(true);
    q->setUpdateObject(atualizacao);
    return q;
}

// Applies a post or delete of the link rows and commits it at once: a link
// is not part of the bank editor's own save.
void gravaJa(db::DataSet& ds)
{
    // The scope covers just this one change, on the data set's own connection.
    db::TransactionScope transacao(ds.database());
    try {
        ds.applyUpdates();
        // Inside the try, so a commit that fails is undone in the same way as a statement that
        // fails.
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // Drops the pending change as well; otherwise the refused row would stay in the cache and
        // be sent again with the next link.
        ds.cancelUpdates();
        // Passed on so that the caller's operation fails too, instead of looking as if it had been
        // saved.
        throw;
    }
    // Reached only after a successful commit; it marks the cached changes as done, so they are not
    // applied a second time.
    ds.commitUpdates();
}

// Does not return: Abort throws. DescricaoHistorico depends on this, as it goes on to read the row
// without an else branch.
void recusaHistorico(const QString& mensagem)
{
    ui::MessageDlg(mensagem, ui::MsgDlgType::Information, ui::mbOK);
    Abort();
}

} // namespace

// The bank data set is borrowed and must outlive this object. The queries belong to dono, but
// their insert handlers capture this object and their update statements live in its unique_ptr
// members, so it must also exist for as long as the queries are edited or applied.
DadosDetalheBanco::DadosDetalheBanco(QObject* dono, db::DataSet* banco)
    : banco_(banco), tipos_(std::make_unique<db::UpdateSql>()), historicos_(std::make_unique<db::UpdateSql>()),
      produtos_(std::make_unique<db::UpdateSql>())
{
    Upd_TipoCodBar = tipos_.get();
    Upd_HistConcBanco = historicos_.get();
    Upd_BancoProdutoFinanceiro = produtos_.get();

    Upd_TipoCodBar->insertSql = {
        QStringLiteral("INSERT /*PRG# 3467*/ INTO SKORV_FIN.TIPO_CODBAR (ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO)"),
        QStringLiteral("VALUES (:ID_TIPO_CODBAR, :CODIGO_BANCO, :DESCRICAO, :CODIGO_BARRA_PADRAO)")};
    Upd_TipoCodBar->modifySql = {
        QStringLiteral("UPDATE /*PRG# 3467*/ SKORV_FIN.TIPO_CODBAR SET ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO,"),
        QStringLiteral("       DESCRICAO = :DESCRICAO, CODIGO_BARRA_PADRAO = :CODIGO_BARRA_PADRAO"),
        QStringLiteral(" WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR")};
    Upd_TipoCodBar->deleteSql = {
        QStringLiteral("DELETE /*PRG# 3467*/ FROM SKORV_FIN.TIPO_CODBAR WHERE ID_TIPO_CODBAR = :OLD_ID_TIPO_CODBAR")};
    Q_TipoCodBar = novaConsulta(dono, QStringLiteral("Q_TipoCodBar"),
                                {QStringLiteral("SELECT /*PRG# 3467*/ ID_TIPO_CODBAR, CODIGO_BANCO, DESCRICAO, CODIGO_BARRA_PADRAO"),
                                 QStringLiteral("  FROM SKORV_FIN.TIPO_CODBAR"),
                                 QStringLiteral(" WHERE CODIGO_BANCO = :CODIGO_BANCO"),
                                 QStringLiteral(" ORDER BY ID_TIPO_CODBAR")},
                                Upd_TipoCodBar);
    // Key and bank code are set as soon as the row is created, because the check before posting
    // needs both: the code to choose the bank and the key to leave the row itself out.
    Q_TipoCodBar->afterInsert = [this](db::DataSet& tipo) {
        tipo.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_TIPO_CODBAR")));
        tipo.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco());
        tipo.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).setValue(0);
    };
    Q_TipoCodBar->beforePost = &DadosDetalheBanco::Q_TipoCodBarBeforePost;

    const QString colunasHistorico = QStringLiteral(
        "ID_HISTOR_CONCILIACAO_EXTRATO, CODIGO_BANCO, HISTORICO_CORRESPONDENTE, CODIGO_HISTORICO_BANCARIO, "
        "CODIGO_HISTORICO_BANCARIO_DEB, FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO");
    // The column names come from the shared text but the parameters are written out, so a column
    // added to one has to be added to the other in the same position.
    Upd_HistConcBanco->insertSql = {
        QStringLiteral("INSERT /*PRG# 3467*/ INTO SKORV_FIN.HISTORICO_CONCILIACAO_EXTRATO (") + colunasHistorico + u')',
        QStringLiteral("VALUES (:ID_HISTOR_CONCILIACAO_EXTRATO, :CODIGO_BANCO, :HISTORICO_CORRESPONDENTE, :CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("        :CODIGO_HISTORICO_BANCARIO_DEB, :FORMA_BUSCA_HIST_BANCARIO, :ATUALIZA_EXTRATO)")};
    Upd_HistConcBanco->modifySql = {
        QStringLiteral("UPDATE /*PRG# 3467*/ SKORV_FIN.HISTORICO_CONCILIACAO_EXTRATO SET"),
        QStringLiteral("       CODIGO_BANCO = :CODIGO_BANCO, HISTORICO_CORRESPONDENTE = :HISTORICO_CORRESPONDENTE,"),
        QStringLiteral("       CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("       CODIGO_HISTORICO_BANCARIO_DEB = :CODIGO_HISTORICO_BANCARIO_DEB,"),
        QStringLiteral("       FORMA_BUSCA_HIST_BANCARIO = :FORMA_BUSCA_HIST_BANCARIO, ATUALIZA_EXTRATO = :ATUALIZA_EXTRATO"),
        QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")};
    Upd_HistConcBanco->deleteSql = {
        QStringLiteral("DELETE /*PRG# 3467*/ FROM SKORV_FIN.HISTORICO_CONCILIACAO_EXTRATO"),
        QStringLiteral(" WHERE ID_HISTOR_CONCILIACAO_EXTRATO = :OLD_ID_HISTOR_CONCILIACAO_EXTRATO")};
    // HISTORICO_BANCARIO is joined twice, once for the credit code and once for the debit code.
    // Both joins are LEFT, so a history with only one of the codes still appears. The joined and
    // CASE columns serve the display and are not written back.
    Q_HistConcBanco = novaConsulta(dono, QStringLiteral("Q_HistConcBanco"),
                                   {QStringLiteral("SELECT /*PRG# 3467*/ H.*, HC.DESCRICAO DESC_HIST_CRE, HD.DESCRICAO DESC_HIST_DEB,"),
                                    QStringLiteral("       CASE WHEN H.FORMA_BUSCA_HIST_BANCARIO = 1 THEN 'Texto Iniciado Por' ELSE 'Texto Exato' END DESCRICAO_FORMA_BUSCA,"),
                                    QStringLiteral("       CASE WHEN H.ATUALIZA_EXTRATO = 1 THEN 'Sim' ELSE 'Não' END DESCRICAO_ATUALIZA_EXTRATO"),
                                    QStringLiteral("  FROM SKORV_FIN.HISTORICO_CONCILIACAO_EXTRATO H"),
                                    QStringLiteral("  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HC ON HC.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO"),
                                    QStringLiteral("  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HD ON HD.CODIGO_HISTORICO_BANCARIO = H.CODIGO_HISTORICO_BANCARIO_DEB"),
                                    QStringLiteral(" WHERE H.CODIGO_BANCO = :CODIGO_BANCO"),
                                    QStringLiteral(" ORDER BY H.HISTORICO_CORRESPONDENTE")},
                                   Upd_HistConcBanco);
    Q_HistConcBanco->afterInsert = [this](db::DataSet& historico) {
        historico.fieldByName(QStringLiteral("ID_HISTOR_CONCILIACAO_EXTRATO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_HISTOR_CONCILIACAO_EXTRATO")));
        historico.fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco());
        // A new history starts with its statement update switched on ('Sim') and the search form
        // at 0 ('Texto Exato').
        historico.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).setValue(1);
        historico.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).setValue(0);
    };
    Q_HistConcBanco->beforePost = &DadosDetalheBanco::Q_HistConcBancoBeforePost;

    // There is no UPDATE for this list: a link is only added or removed. DESCRICAO comes from the
    // product table and is therefore absent from the INSERT.
    Upd_BancoProdutoFinanceiro->insertSql = {
        QStringLiteral("INSERT /*PRG# 3467*/ INTO SKORV_FIN.BANCO_PRODUTO_FINANCEIRO (ID_BANCO_PRODUTO_FINANCEIRO, ID_PRODUTO_FINANCEIRO, CODIGO_BANCO)"),
        QStringLiteral("VALUES (:ID_BANCO_PRODUTO_FINANCEIRO, :ID_PRODUTO_FINANCEIRO, :CODIGO_BANCO)")};
    Upd_BancoProdutoFinanceiro->deleteSql = {
        QStringLiteral("DELETE /*PRG# 3467*/ FROM SKORV_FIN.BANCO_PRODUTO_FINANCEIRO"),
        QStringLiteral(" WHERE ID_BANCO_PRODUTO_FINANCEIRO = :OLD_ID_BANCO_PRODUTO_FINANCEIRO")};
    Q_ProdutoFinanceiro = novaConsulta(dono, QStringLiteral("Q_ProdutoFinanceiro"),
                                       {QStringLiteral("SELECT /*PRG# 3467*/ BP.ID_BANCO_PRODUTO_FINANCEIRO, BP.ID_PRODUTO_FINANCEIRO,"),
                                        QStringLiteral("       BP.CODIGO_BANCO, P.DESCRICAO"),
                                        QStringLiteral("  FROM SKORV_FIN.BANCO_PRODUTO_FINANCEIRO BP"),
                                        QStringLiteral("  JOIN SKORV_FIN.PRODUTO_FINANCEIRO P ON P.ID_PRODUTO_FINANCEIRO = BP.ID_PRODUTO_FINANCEIRO"),
                                        QStringLiteral(" WHERE BP.CODIGO_BANCO = :CODIGO_BANCO"),
                                        QStringLiteral(" ORDER BY P.DESCRICAO")},
                                       Upd_BancoProdutoFinanceiro);
    // Only this query saves on post. The event covers additions, so ExcluiProduto has to call
    // gravaJa itself.
    Q_ProdutoFinanceiro->afterPost = gravaJa;
}

DadosDetalheBanco::~DadosDetalheBanco() = default;

// Reads the bank row on each call instead of keeping a copy, so new detail rows take the code that
// is in the editor at that moment.
QVariant DadosDetalheBanco::CodigoBanco() const
{
    return banco_->fieldByName(QStringLiteral("CODIGO_BANCO")).value();
}

// Has to be called again when the bank row changes, because the queries keep the code bound here
// until they are reopened.
void DadosDetalheBanco::Abre()
{
    for (db::Query* q : {Q_TipoCodBar, Q_ProdutoFinanceiro, Q_HistConcBanco}) {
        // Closed first so that the new parameter value takes effect with the following open.
        q->close();
        // A bank row still without a code gives 0, and the lists are then those of bank 0.
        q->paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(CodigoBanco().toDouble());
        q->open();
    }
}

bool DadosDetalheBanco::ExisteOutroTipoPadrao(const QVariant& codigoBanco, const QVariant& idTipoCodBar)
{
    db::Query q;
    // The row being saved is excluded by its key. If type 3 is the default of bank 10, saving type
    // 3 again finds nothing, while marking type 4 as default finds type 3.
    q.setSql({QStringLiteral("SELECT /*PRG# 3467*/ ID_TIPO_CODBAR FROM SKORV_FIN.TIPO_CODBAR"),
              QStringLiteral(" WHERE CODIGO_BARRA_PADRAO = 1 AND CODIGO_BANCO = :CODIGO_BANCO"),
              QStringLiteral("   AND ID_TIPO_CODBAR <> :ID_TIPO_CODBAR")});
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(codigoBanco.toDouble());
    q.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(idTipoCodBar.toDouble());
    q.open();
    return !q.isEmpty();
}

void DadosDetalheBanco::Q_TipoCodBarBeforePost(db::DataSet& tipo)
{
    db::Field& padrao = tipo.fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO"));
    // Only a row marked as default can break the rule of one default per bank; any number of
    // others may exist.
    if (padrao.asInteger() != 1)
        return;
    if (ExisteOutroTipoPadrao(tipo.fieldByName(QStringLiteral("CODIGO_BANCO")).value(),
                              tipo.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value())) {
        ui::MessageBox(QStringLiteral("Operação não permitida! Já existe um Tipo de Codigo de Barras Padrão para este Banco."),
                       QStringLiteral(".:: Informação ::."), ui::MB_OK | ui::MB_ICONINFORMATION);
        // Throws, so the row is not posted and stays out of the cache.
        Abort();
    }
    padrao.setValue(1);
}

// Clears the way for deleting the current barcode type: true means the caller may go on, false
// that there is no type or the user declined. The type row itself is not deleted here.
bool DadosDetalheBanco::ExcluiCamposDoTipo()
{
    if (!Q_TipoCodBar->active() || Q_TipoCodBar->isEmpty()) {
        ui::MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser excluído!"), kAdvertencia,
                       ui::MB_OK | ui::MB_ICONWARNING);
        return false;
    }
    const QVariant id = Q_TipoCodBar->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
    const QVariant campos = BuscaValor(QStringLiteral("SKORV_FIN.CONFIG_BOLETO"), QStringLiteral("COUNT(1)"),
                                       QStringLiteral("ID_TIPO_CODBAR"), QString(), id);
    // With no dependent boleto fields there is nothing to ask, and the caller may go straight on.
    if (campos.toInt() == 0)
        return true;
    if (ui::MessageBox(QStringLiteral("Existem registros de campos para esse tipo de CodBar.\rDeseja excluir eles para "
                                      "poder continuar?"),
                       QStringLiteral(".:: Confirmação ::."), ui::MB_YESNO | ui::MB_ICONQUESTION)
        != ui::IDYES)
        return false;
    // Runs directly instead of through the cached updates, so the dependent rows are removed
    // before the caller deletes the type they refer to.
    db::Query exclusao;
    exclusao.setSql({QStringLiteral("DELETE /*PRG# 3467*/ FROM SKORV_FIN.CONFIG_BOLETO WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR")});
    exclusao.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(id.toDouble());
    exclusao.execSql();
    return true;
}

void DadosDetalheBanco::Q_HistConcBancoBeforePost(db::DataSet& historico)
{
    // Tested before the display texts are set, so a refused row is left as the user typed it.
    if (historico.fieldByName(QStringLiteral("HISTORICO_CORRESPONDENTE")).isNull()) {
        ui::MessageDlg(QStringLiteral("Campo descrição precisa ser preenchido."), ui::MsgDlgType::Information, ui::mbOK);
        Abort();
    }
    // The grid's texts of the two switches follow the values being saved.
    historico.fieldByName(QStringLiteral("DESCRICAO_FORMA_BUSCA"))
        .setAsString(historico.fieldByName(QStringLiteral("FORMA_BUSCA_HIST_BANCARIO")).asInteger() == 1
                         ? QStringLiteral("Texto Iniciado Por")
                         : QStringLiteral("Texto Exato"));
    // These texts repeat those of the CASE expressions in the list query. Both places must change
    // together, or a row would read differently after the list is reopened.
    historico.fieldByName(QStringLiteral("DESCRICAO_ATUALIZA_EXTRATO"))
        .setAsString(historico.fieldByName(QStringLiteral("ATUALIZA_EXTRATO")).asInteger() == 1 ? QStringLiteral("Sim")
                                                                                                : QStringLiteral("Não"));
}

// Looks up a bank history and returns its description, provided its movement kind is the one asked
// for: 'C' for credit, while any other value is reported as debit.
QString DadosDetalheBanco::DescricaoHistorico(const QString& codigo, QChar tipo)
{
    // A blank code is accepted without a message, which leaves the credit and debit codes
    // optional.
    if (codigo.trimmed().isEmpty())
        return QString();
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG# 3467*/ H.DESCRICAO, E.TIPO"),
              QStringLiteral("  FROM SKORV_FIN.HISTORICO_BANCARIO H"),
              QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_MOVIMENTO E ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"),
              QStringLiteral(" WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO")});
    q.paramByName(QStringLiteral("CODIGO")).setAsString(codigo.trimmed());
    q.open();
    if (q.isEmpty())
        recusaHistorico(QStringLiteral("Histórico Bancário Inexistente."));
    // The kind comes through a LEFT JOIN, so a history without a matching movement kind is found
    // but has no TIPO, and it is refused here with the type message, not as nonexistent.
    if (q.fieldByName(QStringLiteral("TIPO")).asString() != tipo)
        recusaHistorico(tipo == u'C' ? QStringLiteral("Histórico Bancário não é do tipo 'Crédito'.")
                                     : QStringLiteral("Histórico Bancário não é do tipo 'Débito'."));
    return q.fieldByName(QStringLiteral("DESCRICAO")).asString();
}

// Builds the list of products that can still be linked to the bank. The code is written into the
// text as an integer, so whoever runs the statement has no parameter to bind; a null code becomes
// 0.
QString DadosDetalheBanco::SqlProdutosNaoVinculados() const
{
    return QStringLiteral("SELECT /*PRG# 3467*/ P.ID_PRODUTO_FINANCEIRO \"Código\", P.DESCRICAO \"Descrição\""
                          " FROM SKORV_FIN.PRODUTO_FINANCEIRO P"
                          " WHERE NOT EXISTS (SELECT 1 FROM SKORV_FIN.BANCO_PRODUTO_FINANCEIRO BP"
                          " WHERE BP.ID_PRODUTO_FINANCEIRO = P.ID_PRODUTO_FINANCEIRO AND BP.CODIGO_BANCO = %1)")
        .arg(CodigoBanco().toLongLong());
}

void DadosDetalheBanco::AdicionaProduto(const QVariant& idProduto)
{
    // Nothing was chosen, so no row is started.
    if (idProduto.isNull())
        return;
    Q_ProdutoFinanceiro->append();
    Q_ProdutoFinanceiro->fieldByName(QStringLiteral("ID_BANCO_PRODUTO_FINANCEIRO"))
        .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_BANCO_PRODUTO_FINANCEIRO")));
    Q_ProdutoFinanceiro->fieldByName(QStringLiteral("CODIGO_BANCO")).setValue(CodigoBanco());
    Q_ProdutoFinanceiro->fieldByName(QStringLiteral("ID_PRODUTO_FINANCEIRO")).setValue(idProduto);
    // Filled by hand because the list is not read again after the save; without it the new line
    // would show no description until the next Abre.
    Q_ProdutoFinanceiro->fieldByName(QStringLiteral("DESCRICAO"))
        .setValue(BuscaValor(QStringLiteral("SKORV_FIN.PRODUTO_FINANCEIRO"), QStringLiteral("DESCRICAO"),
                             QStringLiteral("ID_PRODUTO_FINANCEIRO"), QString(), idProduto));
    // Posting fires gravaJa, so every field must be set by now. If the save fails, the row is
    // dropped from the cache and the error leaves this method.
    Q_ProdutoFinanceiro->post();
}

void DadosDetalheBanco::ExcluiProduto()
{
    if (!Q_ProdutoFinanceiro->active() || Q_ProdutoFinanceiro->isEmpty())
        return;
    // Asked before anything is touched, since the deletion is committed right away and cancelling
    // the bank editor does not bring the link back.
    if (ui::MessageDlg(QStringLiteral("Deseja excluir o registro ?"), ui::MsgDlgType::Confirmation, ui::mbYesNo)
        != ui::mrYes)
        return;
    Q_ProdutoFinanceiro->deleteRecord();
    // Sends the cached deletion to the database; without this call it would wait in the cache
    // until the next link is saved.
    gravaJa(*Q_ProdutoFinanceiro);
}
