/*
 * Loads, edits and checks the layout fields of one barcode type. The constructor ties a query on
 * the view to an update object that writes the table, so edits stay cached until they are applied.
 * Abre filters the query by the current row of the type's data set, which this class only points
 * to and which must outlive it. The insert hook fills the keys and the next order, and the post
 * hook refuses a name that is not a known column. The type copy at the end runs apart from this,
 * in a transaction of its own scope.
 */
#include "bankregister/DadosTipoCodBar.h"

#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/db/updatesql.h"
#include "platform/ui/messages.h"

using namespace skorv;

namespace {

// Starts at FROM so that each user puts its own select list in front. It already holds the WHERE,
// so whatever is appended must go on with AND or ORDER BY.
const QString kColunasModalidade = QStringLiteral(
    "FROM ALL_TAB_COLUMNS WHERE OWNER = 'SKORV_FIN' AND TABLE_NAME = 'TITULO_PAGAR_MODALIDADE'");

} // namespace

DadosTipoCodBar::DadosTipoCodBar(QObject* dono, db::DataSet* tipo)
    : Q_Config_Boleto(new db::Query(dono)), tipo_(tipo), atualizacao_(std::make_unique<db::UpdateSql>())
{
    Upd_Config_Boleto = atualizacao_.get();
    Upd_Config_Boleto->insertSql = {
        QStringLiteral("INSERT /*PRG# 3496*/ INTO SKORV_FIN.CONFIG_BOLETO (SEQUENCIAL_CONFIG_BOLETO, ID_TIPO_CODBAR,"),
        QStringLiteral("       CODIGO_BANCO, TIPO, ORDEM, NOME_CAMPO, DESCRICAO, POSICAO, TAMANHO)"),
        QStringLiteral("VALUES (:SEQUENCIAL_CONFIG_BOLETO, :ID_TIPO_CODBAR, :CODIGO_BANCO, :TIPO, :ORDEM, :NOME_CAMPO,"),
        QStringLiteral("        :DESCRICAO, :POSICAO, :TAMANHO)")};
    // The key is itself in the SET list, so the row is found by its OLD_ value, the one it had
    // when it was read.
    Upd_Config_Boleto->modifySql = {
        QStringLiteral("UPDATE /*PRG# 3496*/ SKORV_FIN.CONFIG_BOLETO SET SEQUENCIAL_CONFIG_BOLETO = :SEQUENCIAL_CONFIG_BOLETO,"),
        QStringLiteral("       ID_TIPO_CODBAR = :ID_TIPO_CODBAR, CODIGO_BANCO = :CODIGO_BANCO, TIPO = :TIPO, ORDEM = :ORDEM,"),
        QStringLiteral("       NOME_CAMPO = :NOME_CAMPO, DESCRICAO = :DESCRICAO, POSICAO = :POSICAO, TAMANHO = :TAMANHO"),
        QStringLiteral(" WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};
    Upd_Config_Boleto->deleteSql = {
        QStringLiteral("DELETE /*PRG# 3496*/ FROM SKORV_FIN.CONFIG_BOLETO WHERE SEQUENCIAL_CONFIG_BOLETO = :OLD_SEQUENCIAL_CONFIG_BOLETO")};

    Q_Config_Boleto->setObjectName(QStringLiteral("Q_Config_Boleto"));
    Q_Config_Boleto->setSql({QStringLiteral("SELECT /*PRG# 3467*/ * FROM SKORV_FIN.V_CONFIG_BOLETO"),
                             QStringLiteral(" WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR"),
                             QStringLiteral(" ORDER BY TIPO, ORDEM")});
    Q_Config_Boleto->setCachedUpdates(true);
    Q_Config_Boleto->setUpdateObject(Upd_Config_Boleto);
    // A new field gets its key from the sequence at once and belongs to the type that is current
    // at that moment. The order counts only rows of TIPO 0, which is why TIPO starts as 0 here.
    Q_Config_Boleto->afterInsert = [this](db::DataSet& campo) {
        const QVariant idTipo = tipo_->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
        campo.fieldByName(QStringLiteral("SEQUENCIAL_CONFIG_BOLETO"))
            .setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_CONFIG_BOLETO")));
        campo.fieldByName(QStringLiteral("ID_TIPO_CODBAR")).setValue(idTipo);
        campo.fieldByName(QStringLiteral("TIPO")).setValue(0);
        campo.fieldByName(QStringLiteral("ORDEM")).setValue(ProximaOrdem(idTipo));
    };
    Q_Config_Boleto->beforePost = &DadosTipoCodBar::Q_Config_BoletoBeforePost;
}

DadosTipoCodBar::~DadosTipoCodBar() = default;

void DadosTipoCodBar::Abre()
{
    // The parameter takes effect when the query opens, so the query is closed first and opened
    // again for the new type.
    Q_Config_Boleto->close();
    Q_Config_Boleto->paramByName(QStringLiteral("ID_TIPO_CODBAR"))
        .setAsFloat(tipo_->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asFloat());
    Q_Config_Boleto->open();
}

void DadosTipoCodBar::Q_Config_BoletoBeforePost(db::DataSet& campo)
{
    if (NomeCampoValido(campo.fieldByName(QStringLiteral("NOME_CAMPO")).asString()))
        return;
    ui::MessageDlg(QStringLiteral("Nome de Campo Inválido!"), ui::MsgDlgType::Error, ui::mbOK);
    // The message alone would let the post go on; Abort is what stops it.
    Abort();
}

bool DadosTipoCodBar::NomeCampoValido(const QString& nome)
{
    try {
        db::Query q;
        q.setSql({QStringLiteral("SELECT /*PRG# 3496*/ COLUMN_NAME ") + kColunasModalidade,
                  QStringLiteral("   AND COLUMN_NAME = :NOME_CAMPO")});
        q.paramByName(QStringLiteral("NOME_CAMPO")).setAsString(nome);
        q.open();
        return !q.isEmpty();
    } catch (const std::exception&) {
        // An error in the lookup counts as an unknown name, so the post is refused rather than let
        // through unchecked.
        return false;
    }
}

int DadosTipoCodBar::ProximaOrdem(const QVariant& idTipoCodBar)
{
    db::Query q;
    // With orders 1, 2 and 5 the result is 6. With no rows MAX is null, NVL turns it into 0 and
    // the result is 1.
    q.setSql({QStringLiteral("SELECT /*PRG# 3496*/ NVL(MAX(ORDEM), 0) + 1 ORDEM FROM SKORV_FIN.CONFIG_BOLETO"),
              QStringLiteral(" WHERE ID_TIPO_CODBAR = :ID_TIPO_CODBAR AND TIPO = 0")});
    q.paramByName(QStringLiteral("ID_TIPO_CODBAR")).setAsFloat(idTipoCodBar.toDouble());
    q.open();
    return int(q.fieldByName(QStringLiteral("ORDEM")).asInteger());
}

QString DadosTipoCodBar::SqlNomesDeCampo()
{
    return QStringLiteral("SELECT /*PRG# 3496*/ COLUMN_NAME \"Nome do Campo\" ") + kColunasModalidade
         + QStringLiteral(" ORDER BY COLUMN_NAME");
}

void CopiaConfigBoleto(const QVariant& idTipoCodBarOrigem, const QVariant& codigoBancoDestino)
{
    db::Query Q_ExecCopia;
    Q_ExecCopia.setSql({QStringLiteral("SELECT /*PRG #3564*/ SKORV_FIN.COPIA_CONFIG_BOLETO(:id_tipo_codbar_origem, "
                                       ":Codigo_Banco_Destino) FROM DUAL")});
    Q_ExecCopia.paramByName(QStringLiteral("id_tipo_codbar_origem")).setAsFloat(idTipoCodBarOrigem.toDouble());
    Q_ExecCopia.paramByName(QStringLiteral("Codigo_Banco_Destino")).setAsFloat(codigoBancoDestino.toDouble());
    // The scope is opened before the copy runs. If execSql raises, commit is never reached and
    // leaving the scope undoes the work.
    db::TransactionScope transacao(Q_ExecCopia.database());
    Q_ExecCopia.execSql();
    transacao.commit();
}
