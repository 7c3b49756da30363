/*
 * Loads, filters and saves the credits received on bank accounts, along with the checks and side
 * steps of a save. The constructor installs one large list query; AlternaBlocos picks its
 * situation filter and Parametros binds its range, both before it is opened. A save is framed by
 * AntesDeGravar, which validates and may create the bank movement of a return, and DepoisDeGravar,
 * which passes the bank movement's details to the database. A flag shared with
 * EsqueceMovimentoDevolucao records whether the current save created a return movement. Reversal
 * bypasses the dataset and updates the table directly.
 */
#include "credits/DadosCredito.h"

#include "credits/ContaCorrente.h"
#include "credits/HistoricoBancario.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/dberror.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"

using namespace skorv;

namespace {

// The outer select lets conditions and ordering use calculated columns. Each total has its own
// lateral subquery, so titles do not multiply cheques; a sum over no rows is null, hence NVL:
// 1000.00 less 400.00 in titles and 250.00 in cheques leaves VL_PENDENTE 350.00. Titles count only
// when linked in CREDITO_IDENTIFICADO. In SITUACAO a reversal outranks an identification. Account
// or key 0 means no restriction, and DATA_FINAL + 1 with "<" takes in the whole last day. The (R)
// blocks are comments, hence inactive, until AlternaBlocos switches one on.
const QStringList kLista = {
    QStringLiteral("SELECT * FROM ("),
    QStringLiteral("SELECT /*PRG # 6359*/ CI.ID_CREDITO_INDEFINIDO, CI.SEQUENCIAL_MOVIMENTO_BANCARIO, CI.CODIGO_TIPO_BAIXA,"),
    QStringLiteral("       ROUND(CI.VALOR, 2) VALOR, CI.ORIGEM, CI.TIPO, CI.TIPO_CRIACAO, CI.DATA_ALTERACAO_TIPO,"),
    QStringLiteral("       CI.CODIGO_CLIENTE, NVL(CI.CLIENTE_PRIMEIRA_IDENTIFICACAO, 0) CLIENTE_PRIMEIRA_IDENTIFICACAO,"),
    QStringLiteral("       CI.DATA_IDENTIFICACAO, CI.USUARIO_ESTORNO, CI.HISTORICO_BANCARIO_DEVOLUCAO,"),
    QStringLiteral("       CI.ESPECIE_MOVIMENTO_DEVOLUCAO, CI.DOCUMENTO_DEVOLUCAO, CI.DATA_DEVOLUCAO,"),
    QStringLiteral("       CI.SEQUENCIAL_MOVIMENTO_DEVOLUCAO,"),
    QStringLiteral("       DECODE(CI.ORIGEM, 'M', 'Manual', 'Recebimento') DESCRICAO_ORIGEM,"),
    QStringLiteral("       MB.SEQUENCIAL_CONTA_CORRENTE, MB.DATA, MB.CODIGO_HISTORICO, MB.CODIGO_ESPECIE_MOVIMENTO,"),
    QStringLiteral("       MB.DOCUMENTO, MB.ID_ORDEM_PAGAMENTO_ITEM, HB.DESCRICAO DESCRICAO_HISTORICO,"),
    QStringLiteral("       CC.NOME NOME_CONTA, CC.NUMERO_CONTA, CC.CODIGO_INDICE, IND.DESCRICAO DESCRICAO_INDICE,"),
    QStringLiteral("       AG.SEQUENCIAL_AGENCIA, AG.CODIGO_AGENCIA, AG.NOME NOME_AGENCIA, BC.CODIGO_BANCO, BC.NOME NOME_BANCO,"),
    QStringLiteral("       TB.DESCRICAO DESCRICAO_TIPO_BAIXA, CL.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
    QStringLiteral("       TR.VL_TOTAL_REC_TITULO, TC.VL_TOTAL_CHEQUE, TD.VL_TOTAL_DEVOLUCAO,"),
    QStringLiteral("       ROUND(ROUND(CI.VALOR, 2) - NVL(TR.VL_TOTAL_REC_TITULO, 0) - NVL(TC.VL_TOTAL_CHEQUE, 0)"),
    QStringLiteral("             - NVL(TD.VL_TOTAL_DEVOLUCAO, 0), 2) VL_PENDENTE,"),
    QStringLiteral("       CASE WHEN CI.USUARIO_ESTORNO IS NOT NULL THEN 'ESTORNADO'"),
    QStringLiteral("            WHEN CI.DATA_IDENTIFICACAO IS NOT NULL THEN 'IDENTIFICADO'"),
    QStringLiteral("            ELSE 'PENDENTE' END SITUACAO"),
    QStringLiteral("  FROM SKORV_FIN.CREDITO_INDEFINIDO CI"),
    QStringLiteral("  JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO"),
    QStringLiteral("  JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
    QStringLiteral("  JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
    QStringLiteral("  JOIN SKORV_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO"),
    QStringLiteral("  JOIN SKORV_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = CI.CODIGO_TIPO_BAIXA"),
    QStringLiteral("  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO"),
    QStringLiteral("  LEFT JOIN SKORV_FIN.INDICE IND ON IND.CODIGO_INDICE = CC.CODIGO_INDICE"),
    QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = CI.CODIGO_CLIENTE"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT SUM(RT.VALOR_LIQUIDO) VL_TOTAL_REC_TITULO FROM SKORV_FIN.RECEBIMENTO_TITULO RT"),
    QStringLiteral("        WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO"),
    QStringLiteral("          AND EXISTS (SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO LI"),
    QStringLiteral("                       WHERE LI.ID_RECEBIMENTO_TITULO = RT.ID_RECEBIMENTO_TITULO)) TR ON TRUE"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT SUM(MC.VALOR_LIQUIDO) VL_TOTAL_CHEQUE FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE MC"),
    QStringLiteral("        WHERE MC.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO) TC ON TRUE"),
    QStringLiteral("  LEFT JOIN LATERAL (SELECT SUM(MD.VALOR) VL_TOTAL_DEVOLUCAO FROM SKORV_FIN.CREDITO_IDENTIFICADO_DEVOLUCAO D"),
    QStringLiteral("         JOIN SKORV_FIN.MOVIMENTO_BANCARIO MD ON MD.SEQUENCIAL_MOVIMENTO_BANCARIO = D.SEQUENCIAL_MOVIMENTO_BANCARIO"),
    QStringLiteral("        WHERE D.ID_CREDITO_INDEFINIDO = CI.ID_CREDITO_INDEFINIDO) TD ON TRUE"),
    QStringLiteral(" WHERE (MB.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE OR :SEQUENCIAL_CONTA_CORRENTE = 0)"),
    QStringLiteral("   AND MB.DATA >= :DATA_INICIAL AND MB.DATA < :DATA_FINAL + 1"),
    QStringLiteral("   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"),
    QStringLiteral("   AND (CI.ID_CREDITO_INDEFINIDO = :CHAVE OR :CHAVE = 0)"),
    QStringLiteral("   /*PENDENTE(R) AND CI.DATA_IDENTIFICACAO IS NULL AND CI.USUARIO_ESTORNO IS NULL PENDENTE(R)*/"),
    QStringLiteral("   /*IDENTIFICADO(R) AND CI.DATA_IDENTIFICACAO IS NOT NULL AND CI.USUARIO_ESTORNO IS NULL IDENTIFICADO(R)*/"),
    QStringLiteral("   /*ESTORNADO(R) AND CI.USUARIO_ESTORNO IS NOT NULL ESTORNADO(R)*/"),
    QStringLiteral("   /*PEND_IDENT(R) AND CI.USUARIO_ESTORNO IS NULL PEND_IDENT(R)*/"),
    QStringLiteral("   /*PEND_ESTOR(R) AND (CI.USUARIO_ESTORNO IS NOT NULL OR CI.DATA_IDENTIFICACAO IS NULL) PEND_ESTOR(R)*/"),
    QStringLiteral("   /*IDENT_ESTOR(R) AND (CI.USUARIO_ESTORNO IS NOT NULL OR CI.DATA_IDENTIFICACAO IS NOT NULL) IDENT_ESTOR(R)*/"),
    QStringLiteral(") X"),
    QStringLiteral("/* Clausula WHERE */"),
    QStringLiteral("/* Clausula ORDER BY */"),
    QStringLiteral("ORDER BY DATA, ID_CREDITO_INDEFINIDO"),
};

// The columns that a save writes, for insert and update alike. The joined and calculated columns
// of the list are left out because they do not belong to CREDITO_INDEFINIDO. USUARIO_ESTORNO does
// belong to it but is absent too: Estorna writes it with its own statement.
const char* const kColunasGravadas[] = {
    "ID_CREDITO_INDEFINIDO", "CODIGO_TIPO_BAIXA", "VALOR", "ORIGEM", "TIPO", "CODIGO_CLIENTE",
    "HISTORICO_BANCARIO_DEVOLUCAO", "ESPECIE_MOVIMENTO_DEVOLUCAO", "DOCUMENTO_DEVOLUCAO", "DATA_DEVOLUCAO",
    "SEQUENCIAL_MOVIMENTO_DEVOLUCAO", "DATA_ALTERACAO_TIPO", "CLIENTE_PRIMEIRA_IDENTIFICACAO",
};

// Names and parameters are collected in the same pass, so each value stands at the position of its
// column.
QStringList insercao()
{
    QStringList colunas, valores;
    for (const char* c : kColunasGravadas) {
        colunas << QLatin1String(c);
        valores << u':' + QLatin1String(c);
    }
    return {QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
            u'(' + colunas.join(QStringLiteral(", ")) + u')', QStringLiteral("VALUES"),
            u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

// Yields one assignment per column, such as "VALOR = :VALOR". The key is among them, which is why
// the row is searched by its OLD_ value and not by the one being written.
QStringList alteracao()
{
    QStringList atribuicoes;
    for (const char* c : kColunasGravadas)
        atribuicoes << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    return {QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO SET"), atribuicoes.join(QStringLiteral(",\n")),
            QStringLiteral("WHERE ID_CREDITO_INDEFINIDO = :OLD_ID_CREDITO_INDEFINIDO")};
}

// Runs a statement for its effect and reads no result, which also suits the selects that merely
// call a database function. Without a callback the std::function is empty and tests false, so no
// parameters are bound. Database errors pass through to the caller.
void executa(const QStringList& sql, const std::function<void(db::Query&)>& parametros = {})
{
    db::Query q;
    q.setSql(sql);
    if (parametros)
        parametros(q);
    q.execSql();
}

// The return movement of a credit that goes back to its payer, with the
// commitment and cost object of its history; false when the history is
// missing or the insert fails.
bool geraMovimentoDevolucao(db::DataSet& credito, double sequencial, const QVariant& empresa)
{
    // The insert takes its row from the history table, so without a history code there is nothing
    // to insert.
    if (credito.fieldByName(QStringLiteral("HISTORICO_BANCARIO_DEVOLUCAO")).isNull())
        return false;
    db::Query Q_GeraMovimento;
    // Insert from select: commitment and cost object are copied from the history row, the rest
    // comes from the credit. If the code matches no history, the statement succeeds but inserts
    // zero rows.
    Q_GeraMovimento.setSql({
        QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.MOVIMENTO_BANCARIO (SEQUENCIAL_MOVIMENTO_BANCARIO,"),
        QStringLiteral("       SEQUENCIAL_CONTA_CORRENTE, DATA, CODIGO_HISTORICO, CODIGO_ESPECIE_MOVIMENTO, DOCUMENTO, VALOR,"),
        QStringLiteral("       ORIGEM, CODIGO_EMPRESA, CODIGO_EMPENHO, CODIGO_OBJETO_CUSTO, COMPLEMENTO)"),
        QStringLiteral("SELECT :SEQUENCIAL_MOVIMENTO_BANCARIO, :SEQUENCIAL_CONTA_CORRENTE, :DATA, H.CODIGO_HISTORICO_BANCARIO,"),
        QStringLiteral("       :CODIGO_ESPECIE_MOVIMENTO, :DOCUMENTO, :VALOR, 'B', :CODIGO_EMPRESA, H.CODIGO_EMPENHO,"),
        QStringLiteral("       H.CODIGO_OBJETO_CUSTO, 'Crédito Indevido'"),
        QStringLiteral("  FROM SKORV_FIN.HISTORICO_BANCARIO H"),
        QStringLiteral(" WHERE H.CODIGO_HISTORICO_BANCARIO = :CODIGO_HISTORICO"),
    });
    auto& p = Q_GeraMovimento.params();
    p.byName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setAsFloat(sequencial);
    p.byName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE"))
        .setAsFloat(credito.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat());
    // The movement carries the return date, not the date on which the credit came in.
    p.byName(QStringLiteral("DATA")).setAsDate(credito.fieldByName(QStringLiteral("DATA_DEVOLUCAO")).asDate());
    p.byName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO"))
        .setAsString(credito.fieldByName(QStringLiteral("ESPECIE_MOVIMENTO_DEVOLUCAO")).asString());
    p.byName(QStringLiteral("DOCUMENTO")).setAsString(credito.fieldByName(QStringLiteral("DOCUMENTO_DEVOLUCAO")).asString());
    // The full value of the credit goes back, not the pending remainder.
    p.byName(QStringLiteral("VALOR")).setAsFloat(credito.fieldByName(QStringLiteral("VALOR")).asFloat());
    p.byName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    p.byName(QStringLiteral("CODIGO_HISTORICO"))
        .setAsFloat(credito.fieldByName(QStringLiteral("HISTORICO_BANCARIO_DEVOLUCAO")).asFloat());
    // A database error becomes false, so that AntesDeGravar can answer with its own message. Other
    // exceptions are not caught here.
    try {
        Q_GeraMovimento.execSql();
    } catch (const db::DatabaseError&) {
        return false;
    }
    // Also catches the history code that does not exist, where no error is raised but the count is
    // 0.
    return Q_GeraMovimento.rowsAffected() == 1;
}

} // namespace

// These names must match the markers inside kLista and the results of BlocoSituacao; a new
// situation has to be added in all three places.
const QStringList DadosCredito::BlocosSituacao = {
    QStringLiteral("PENDENTE"),   QStringLiteral("IDENTIFICADO"), QStringLiteral("ESTORNADO"),
    QStringLiteral("PEND_IDENT"), QStringLiteral("PEND_ESTOR"),   QStringLiteral("IDENT_ESTOR"),
};

DadosCredito::DadosCredito(QObject* dono)
    : Q_Empresa(new db::Query(dono)), Q_Identificao_Credito(new db::Query(dono)),
      atualizacao_(std::make_unique<db::UpdateSql>())
{
    UpdateSQL1 = atualizacao_.get();
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // Lists only companies for which the permission function returns 1. Sorting by column 3, the
    // description, follows the company code because that is padded to two digits: 7 becomes "(07)"
    // and comes before "(12)".
    Q_Empresa->setSql({QStringLiteral("SELECT /*PRG # 6359*/ CODIGO_EMPRESA, RAZAO_SOCIAL,"),
                       QStringLiteral("       '(' || TO_CHAR(CODIGO_EMPRESA, 'FM00') || ') ' || RAZAO_SOCIAL DESCRICAO"),
                       QStringLiteral("  FROM SKORV_FIS.EMPRESA"),
                       QStringLiteral(" WHERE SKORV.PERMISSAO_EMPRESA(CODIGO_EMPRESA) = 1"),
                       QStringLiteral(" ORDER BY 3")});

    Q_Identificao_Credito->setObjectName(QStringLiteral("Q_Identificao_Credito"));
    Q_Identificao_Credito->setSql(kLista);
    UpdateSQL1->insertSql = insercao();
    UpdateSQL1->modifySql = alteracao();
    UpdateSQL1->deleteSql = {QStringLiteral("DELETE FROM /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
                             QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :OLD_ID_CREDITO_INDEFINIDO")};
    // The list is a join with totals, so edits are cached and written back through the three
    // statements above, which touch CREDITO_INDEFINIDO alone.
    Q_Identificao_Credito->setCachedUpdates(true);
    Q_Identificao_Credito->setUpdateObject(UpdateSQL1);
    // Starts with the key condition switched off.
    Q_Identificao_Credito->paramByName(QStringLiteral("CHAVE")).setAsFloat(0);
}

DadosCredito::~DadosCredito() = default;

// Turns the ticked boxes into the name of one filter block; an empty name means that all
// situations are wanted and no filter is needed. The order matters: the triple comes before the
// pairs and the pairs before the single boxes, otherwise pending plus reversed would stop at
// ESTORNADO instead of giving PEND_ESTOR. With no box ticked the result is PENDENTE.
QString DadosCredito::BlocoSituacao(const CaixasSituacao& c)
{
    if (c.pendentes && c.identificados && c.estornados)
        return QString();
    if (c.pendentes && c.identificados)
        return QStringLiteral("PEND_IDENT");
    if (c.pendentes && c.estornados)
        return QStringLiteral("PEND_ESTOR");
    if (c.identificados && c.estornados)
        return QStringLiteral("IDENT_ESTOR");
    if (c.identificados)
        return QStringLiteral("IDENTIFICADO");
    if (c.estornados)
        return QStringLiteral("ESTORNADO");
    return QStringLiteral("PENDENTE");
}

void DadosCredito::AlternaBlocos(const CaixasSituacao& caixas)
{
    ::AlternaBlocosSQL(*Q_Identificao_Credito, BlocosSituacao, false);
    // All blocks were switched off just before, because active blocks are joined by AND: a
    // leftover PENDENTE together with IDENTIFICADO would ask for an identification date that is
    // both null and not null, and the list would be empty.
    const QString bloco = BlocoSituacao(caixas);
    if (!bloco.isEmpty())
        ::AlternaBlocosSQL(*Q_Identificao_Credito, {bloco}, true);
}

// Keeps at least one box ticked. When the last one is cleared, another takes over: index 0 stands
// for the pending box and is replaced by the identified one, while clearing either of the others
// brings back pending. The box just cleared is thus not ticked again.
void DadosCredito::CliqueCheck(CaixasSituacao& caixas, int desmarcada)
{
    if (caixas.pendentes || caixas.identificados || caixas.estornados)
        return;
    if (desmarcada == 0)
        caixas.identificados = true;
    else
        caixas.pendentes = true;
}

// Binds the list's range but does not open it. An account of 0 selects all accounts of the
// company, and the last day is included in full.
void DadosCredito::Parametros(double contaCorrente, const QDate& inicio, const QDate& fim, const QVariant& empresa)
{
    auto& p = Q_Identificao_Credito->params();
    p.byName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(contaCorrente);
    p.byName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
    p.byName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    // Drops a key left from an earlier search, which would otherwise still narrow the list to one
    // credit.
    p.byName(QStringLiteral("CHAVE")).setAsFloat(0);
    p.byName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
}

// Fills a fresh row with the account's details and the starting values. The names of account,
// bank, agency and currency come from joins in the list, so a row not yet read from the database
// has to receive them by hand. TIPO_CRIACAO is not set here, and while it is null the type change
// check in AntesDeGravar does not apply.
void DadosCredito::NovoCredito(db::DataSet& credito, const ContaCorrente& conta, const QString& numeroConta)
{
    const QDateTime agora = DataServidor();
    auto campo = [&](const char* nome) -> db::Field& { return credito.fieldByName(QLatin1String(nome)); };
    campo("SEQUENCIAL_CONTA_CORRENTE").setAsFloat(conta.sequencial);
    // The credit's date gets midnight as its time, while DATA_DEVOLUCAO below keeps the server's
    // time of day.
    campo("DATA").setAsDateTime(QDateTime(agora.date(), QTime(0, 0)));
    campo("NUMERO_CONTA").setAsString(numeroConta);
    campo("NOME_CONTA").setAsString(conta.nome);
    campo("CODIGO_BANCO").setAsString(conta.codigoBanco);
    campo("NOME_BANCO").setAsString(conta.nomeBanco);
    campo("CODIGO_AGENCIA").setAsString(conta.codigoAgencia);
    campo("NOME_AGENCIA").setAsString(conta.nomeAgencia);
    campo("CODIGO_INDICE").setAsInteger(conta.indice);
    campo("DESCRICAO_INDICE").setAsString(conta.descricaoIndice);
    campo("SEQUENCIAL_AGENCIA").setAsFloat(conta.sequencialAgencia);
    // The key is drawn now, before the row is saved; an abandoned entry leaves a gap in the
    // sequence.
    campo("ID_CREDITO_INDEFINIDO").setAsFloat(ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_CREDITO_INDEFINIDO")));
    campo("VALOR").setAsFloat(0);
    // "M" marks a credit entered by hand: the list shows it as "Manual", and PodeExcluir allows
    // deletion for this origin alone.
    campo("ORIGEM").setAsString(QStringLiteral("M"));
    campo("TIPO").setAsString(QStringLiteral("I"));
    campo("DATA_DEVOLUCAO").setAsDateTime(agora);
    campo("CODIGO_CLIENTE").clear();
}

// Runs the steps before a save in a fixed order: reset, return movement, type change check, checks
// for new rows, callback. It relies on RecusaCredito not returning; if it did, the number of a
// return movement that failed would be stored in the credit.
void DadosCredito::AntesDeGravar(db::DataSet& credito, const QVariant& empresa,
                                 const std::function<void()>& atualizaDataIdentificacao)
{
    // Reset at the start so that the flag speaks for this save and not for an earlier one.
    movimentoDevolucaoCriado_ = false;
    auto campo = [&](const char* nome) -> db::Field& { return credito.fieldByName(QLatin1String(nome)); };
    executa({QStringLiteral("SELECT SKORV_FIN.PKG_CREDITO_INDEFINIDO_CLEAR_MOVIMENTO_BANCARIO() FROM DUAL")});

    // Type "V" gets a return movement once; when the number is already filled in, saving again
    // creates no second one.
    if (campo("TIPO").asString() == QLatin1String("V") && campo("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").isNull()) {
        // The number is drawn beforehand because the movement and the credit must both carry it.
        const double sequencial = ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_MOVIMENTO_BANCARIO"));
        if (!geraMovimentoDevolucao(credito, sequencial, empresa))
            RecusaCredito(QStringLiteral("Não foi possível gerar o movimento bancário da devolução, verifique se "
                                         "todos os campos estão preenchidos!"));
        campo("SEQUENCIAL_MOVIMENTO_DEVOLUCAO").setAsFloat(sequencial);
        // Lets EsqueceMovimentoDevolucao tell a number set by this save from one that was already
        // in the row.
        movimentoDevolucaoCriado_ = true;
    }

    // Compares with the type the credit was created with, not the one last saved. Created as "I"
    // and now "V" needs a change date; set back to "I" it needs none. A credit without a recorded
    // creation type is exempt.
    if (campo("TIPO").asString() != campo("TIPO_CRIACAO").asString() && !campo("TIPO_CRIACAO").isNull()
        && campo("DATA_ALTERACAO_TIPO").isNull())
        RecusaCredito(QStringLiteral("Houve alteração no tipo de identificação Crédito, é necessário informar a data "
                                     "de alteração!"));

    // These checks apply to new credits alone; editing an existing one does not repeat them.
    if (credito.state() == db::DataSet::State::Insert) {
        const HistoricoBancario historico = HistoricoBancario::Le(campo("CODIGO_HISTORICO").value());
        // A history that does not exist is refused with the same message as one that is not of
        // type "C".
        if (!historico.existe || historico.tipoEspecie != QLatin1String("C"))
            RecusaCredito(QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com Histórico Bancário do "
                                         "tipo \"DÉBITO\" "));
        RecusaHistoricoReservado(historico);
        const auto tipoEspecie = HistoricoBancario::TipoDaEspecie(campo("CODIGO_ESPECIE_MOVIMENTO").value());
        // More lenient than the history check: when no type is found for the kind of movement, the
        // credit passes, and only a known type other than "C" is refused.
        if (tipoEspecie && *tipoEspecie != QLatin1String("C"))
            RecusaCredito(QStringLiteral("ATENÇÃO: Não é pemitido lançar crédito indefinido com espécie do tipo "
                                         "\"DÉBITO\" "));
    }

    // The callback is optional and comes last, so it runs only once the checks have passed.
    if (atualizaDataIdentificacao)
        atualizaDataIdentificacao();
}

// Hands account, date, history, kind, document and company to a database function. Apart from the
// company, which the caller supplies, these are read from columns of the list that
// kColunasGravadas does not write, so a save through the update object alone would lose them.
void DadosCredito::DepoisDeGravar(db::DataSet& credito, const QVariant& empresa)
{
    executa({QStringLiteral("SELECT SKORV_FIN.PKG_CREDITO_INDEFINIDO_SET_MOVIMENTO_BANCARIO(:sequencial_conta_corrente, "
                            ":data, :codigo_historico, :codigo_especie_movimento, :documento, :codigo_empresa) FROM DUAL")},
            [&](db::Query& q) {
                auto& p = q.params();
                p.byName(QStringLiteral("sequencial_conta_corrente"))
                    .setAsFloat(credito.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat());
                p.byName(QStringLiteral("data")).setAsDate(credito.fieldByName(QStringLiteral("DATA")).asDate());
                const db::Field& historico = credito.fieldByName(QStringLiteral("CODIGO_HISTORICO"));
                // The type is declared before the value because an empty QVariant carries none.
                // This way a missing history travels as null instead of being turned into code 0.
                p.byName(QStringLiteral("codigo_historico")).setDataType(db::FieldType::Float);
                p.byName(QStringLiteral("codigo_historico")).setValue(historico.isNull() ? QVariant() : historico.value());
                p.byName(QStringLiteral("codigo_especie_movimento"))
                    .setAsString(credito.fieldByName(QStringLiteral("CODIGO_ESPECIE_MOVIMENTO")).asString());
                p.byName(QStringLiteral("documento")).setAsString(credito.fieldByName(QStringLiteral("DOCUMENTO")).asString());
                p.byName(QStringLiteral("codigo_empresa")).setAsFloat(empresa.toDouble());
            });
}

// Removes the number of a return movement that the current save had put into the row, so that the
// next save creates a new one. Without the flag it would also wipe a number that came from an
// earlier, completed save.
void DadosCredito::EsqueceMovimentoDevolucao(db::DataSet& credito)
{
    if (!movimentoDevolucaoCriado_)
        return;
    movimentoDevolucaoCriado_ = false;
    const auto estado = credito.state();
    // The field is changed only while the row is being edited or inserted; in other states the
    // flag is cleared and the row stays as it is.
    if (estado == db::DataSet::State::Edit || estado == db::DataSet::State::Insert)
        credito.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_DEVOLUCAO")).clear();
}

// Reverses a credit or undoes its reversal, and returns true only if exactly one row changed. The
// conditions sit in the UPDATE itself, so a credit that was identified, linked or reversed after
// the screen read it matches no row and gives false. Undoing also stamps DATA_ESTORNO, so
// USUARIO_ESTORNO, not the date, tells whether a credit is reversed.
bool DadosCredito::Estorna(const QVariant& idCredito, bool estornar)
{
    db::Query q;
    if (estornar)
        q.setSql({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
                  QStringLiteral("   SET DATA_ESTORNO = SYSDATE(), USUARIO_ESTORNO = USER"),
                  QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO"),
                  QStringLiteral("   AND USUARIO_ESTORNO IS NULL AND DATA_IDENTIFICACAO IS NULL"),
                  QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO I"),
                  QStringLiteral("                    WHERE I.ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO)"),
                  QStringLiteral("   AND NOT EXISTS (SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO_CHEQUE C"),
                  QStringLiteral("                    WHERE C.ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO)")});
    else
        q.setSql({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
                  QStringLiteral("   SET DATA_ESTORNO = SYSDATE(), USUARIO_ESTORNO = NULL"),
                  QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO"),
                  QStringLiteral("   AND USUARIO_ESTORNO IS NOT NULL")});
    q.paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).setAsFloat(idCredito.toDouble());
    q.execSql();
    return q.rowsAffected() == 1;
}

// Works out caption, width and availability of the reversal button for the current row. The early
// returns leave the remaining members at their defaults.
EstadoEstorno DadosCredito::EstadoDoEstorno(db::DataSet& credito)
{
    EstadoEstorno e;
    if (!credito.active() || credito.isEmpty()) {
        e.legenda = QStringLiteral("Estornar");
        return e;
    }
    if (!credito.fieldByName(QStringLiteral("USUARIO_ESTORNO")).isNull()) {
        e.legenda = QStringLiteral("Desfazer Estorno");
        e.largura = 120;
        e.habilitado = true;
        // The button now undoes, which corresponds to calling Estorna with false; the longer
        // caption gets its own width.
        e.estornar = false;
        return e;
    }
    e.legenda = QStringLiteral("Estornar");
    if (!credito.fieldByName(QStringLiteral("DATA_IDENTIFICACAO")).isNull())
        return e;
    // Applies the rule that Estorna enforces in its UPDATE: a credit linked to a title or a cheque
    // cannot be reversed. Two titles and one cheque count 3 and disable the button. Both places
    // must change together, or the button would offer what the update then refuses.
    db::Query q_VerificaCredito;
    q_VerificaCredito.setSql({QStringLiteral("SELECT /*PRG # 6359*/ COUNT(1) QTDE FROM ("),
                              QStringLiteral("  SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO"),
                              QStringLiteral("   WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO"),
                              QStringLiteral("  UNION ALL"),
                              QStringLiteral("  SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO_CHEQUE"),
                              QStringLiteral("   WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO) V")});
    q_VerificaCredito.paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
        .setAsFloat(credito.fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
    q_VerificaCredito.open();
    // COUNT yields a row even when nothing matches, so the field can be read without testing for
    // an empty result.
    e.habilitado = q_VerificaCredito.fieldByName(QStringLiteral("QTDE")).asInteger() == 0;
    return e;
}

bool DadosCredito::PodeExcluir(db::DataSet& credito, bool semDireitoDeExcluir)
{
    // The order of the tests matters: the origin is read only after the dataset is known to be
    // open and to hold a row.
    return !semDireitoDeExcluir && credito.active() && !credito.isEmpty()
        && credito.fieldByName(QStringLiteral("ORIGEM")).asString() == QLatin1String("M");
}

// Expects the SITUACAO text produced by the list. Red is the fallback, so it covers PENDENTE and
// any other text as well.
QColor DadosCredito::CorDaSituacao(const QString& situacao)
{
    if (situacao == QLatin1String("ESTORNADO"))
        return QColor(105, 105, 105);
    if (situacao == QLatin1String("IDENTIFICADO"))
        return QColor(Qt::blue);
    return QColor(Qt::red);
}
