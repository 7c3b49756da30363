/*
 * Reads the bank list and turns edits of its rows into INSERT, UPDATE and DELETE statements on
 * SKORV_FIN.BANCO. The constructor ties the query to its update statements and to two handlers:
 * one fills a new row, the other checks a row before it is posted. Posted rows stay cached until
 * the caller applies them, and only then do the statements run. INSERT and UPDATE are built from
 * one column list, so a column added there reaches both. Two static helpers answer questions about
 * stored banks and use no instance state.
 */
#include "bankregister/DadosBanco.h"

#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/db/params.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/messages.h"

using namespace skorv;

namespace {

// The columns that the register writes: those its screens edit and those it
// carries unchanged for the host's other screens. The boleto and collection
// columns are only read here.
const char* const kColunasGravadas[] = {
    "NOME", "HOME_PAGE", "BANCO_CORRESPONDENTE", "CODIGO_ISPB", "REMESSA_PAGAMENTO_ELETRONICO",
    "RETORNO_PAGAMENTO_ELETRONICO", "LEIAUTE_PAGFOR", "VERSAO_LEIAUTE_ARQUIVO_PAGFOR", "DENSIDADE_GRAVACAO_PAGFOR",
    "QUANTIDADE_CHEQUES", "QUANTIDADE_LINHAS", "LARGURA", "DIGITO_IMPRESSORA_CHEQUE", "IMPRESSAO_OITAVOS",
    "LINHA_VALOR", "COLUNA_VALOR", "LINHA_EXTENSO1", "COLUNA_EXTENSO1", "LINHA_EXTENSO2", "COLUNA_EXTENSO2",
    "LINHA_NOMINAL", "COLUNA_NOMINAL", "LINHA_DATA", "COLUNA_DATA", "LINHA_ANO", "COLUNA_ANO",
    "ANO_QUANTIDADE_CASAS", "LINHA_VENCIMENTO", "COLUNA_VENCIMENTO", "DESCRICAO_VENCIMENTO",
    "COLUNA_VALOR_CHEQUE2", "COLUNA_EXTENSO1_CHEQUE2", "COLUNA_EXTENSO2_CHEQUE2", "COLUNA_NOMINAL_CHEQUE2",
    "COLUNA_DATA_CHEQUE2", "COLUNA_ANO_CHEQUE2", "COLUNA_VALOR_CHEQUE3", "COLUNA_EXTENSO1_CHEQUE3",
    "COLUNA_EXTENSO2_CHEQUE3", "COLUNA_NOMINAL_CHEQUE3", "COLUNA_DATA_CHEQUE3", "COLUNA_ANO_CHEQUE3",
    "TIPO_NUMERACAO_BOLETO", "NUMERO_DOCUMENTO_BOLETO", "TAXA", "ENDERECO", "CIDADE", "CEP",
    "SEQUENCIAL_CONTA_GARANTIDA", "INCIDE_FLUXO", "SEQUENCIAL_CONTA_COBRANCA",
};

// A first remittance number left empty is written as 1.
QString valorGravado(const QString& coluna)
{
    // Backs up Q_BancoBeforePost: Oracle's NVL turns a null parameter into 1 in the statement
    // itself, so INSERT and UPDATE never store a null here.
    if (coluna == QLatin1String("NUMERO_INICIAL_REMESSA_PAGFOR"))
        return QStringLiteral("NVL(:NUMERO_INICIAL_REMESSA_PAGFOR, 1)");
    // Any other column is bound to a parameter of its own name, as in NOME and :NOME.
    return u':' + coluna;
}

QStringList colunasGravadas()
{
    // These two stand outside the constant list: the code is the row's key, and the remittance
    // number needs the special value expression.
    QStringList colunas{QStringLiteral("CODIGO_BANCO"), QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR")};
    for (const char* c : kColunasGravadas)
        colunas << QLatin1String(c);
    return colunas;
}

QStringList insercao()
{
    const QStringList colunas = colunasGravadas();
    QStringList valores;
    // Values are built in the order of the column list, which is what pairs them in the INSERT;
    // both sides must keep coming from the same list.
    for (const QString& c : colunas)
        valores << valorGravado(c);
    return {QStringLiteral("INSERT /*PRG# 3466*/ INTO SKORV_FIN.BANCO"), u'(' + colunas.join(QStringLiteral(", ")) + u')',
            QStringLiteral("VALUES"), u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

QStringList alteracao()
{
    QStringList atribuicoes;
    for (const QString& c : colunasGravadas())
        atribuicoes << c + QStringLiteral(" = ") + valorGravado(c);
    // CODIGO_BANCO is itself among the assigned columns, so the row has to be found by its old
    // code: changing 10 to 11 sets CODIGO_BANCO = 11 where it is still 10.
    return {QStringLiteral("UPDATE /*PRG# 3466*/ SKORV_FIN.BANCO SET"), atribuicoes.join(QStringLiteral(",\n")),
            QStringLiteral("WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
}

// One column of a new bank and the value it starts with.
struct Padrao {
    const char* coluna;
    QVariant valor;
};

} // namespace

DadosBanco::DadosBanco(QObject* dono)
    : Q_Banco(new db::Query(dono)), atualizacao_(std::make_unique<db::UpdateSql>())
{
    // UpdateSQL1 is only an alias; atualizacao_ owns the object, and the query receives the bare
    // pointer. This object must therefore outlive any applying of the query's updates.
    UpdateSQL1 = atualizacao_.get();
    Q_Banco->setObjectName(QStringLiteral("Q_Banco"));
    // The LEFT JOIN keeps banks that have no current account, with a null account number and name.
    // Those two joined columns are for display and are not in the written list.
    Q_Banco->setSql({
        QStringLiteral("SELECT * FROM ("),
        QStringLiteral("SELECT /*PRG# 3466*/ B.*, CC.NUMERO_CONTA, CC.NOME NOME_CONTA_CORRENTE"),
        QStringLiteral("  FROM SKORV_FIN.BANCO B"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = B.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral(") X"),
        QStringLiteral("/* Clausula ORDER BY */"),
        QStringLiteral("ORDER BY CODIGO_BANCO"),
    });
    UpdateSQL1->insertSql = insercao();
    UpdateSQL1->modifySql = alteracao();
    UpdateSQL1->deleteSql = {QStringLiteral("DELETE /*PRG# 3466*/ FROM SKORV_FIN.BANCO WHERE CODIGO_BANCO = :OLD_CODIGO_BANCO")};
    // No method of this class applies the cache; whoever saves the bank has to do it.
    Q_Banco->setCachedUpdates(true);
    Q_Banco->setUpdateObject(UpdateSQL1);
    Q_Banco->afterInsert = &DadosBanco::Q_BancoAfterInsert;
    Q_Banco->beforePost = &DadosBanco::Q_BancoBeforePost;
}

// Defined here because the header only forward-declares UpdateSql, and unique_ptr needs the
// complete type to destroy it.
DadosBanco::~DadosBanco() = default;

void DadosBanco::Q_BancoAfterInsert(db::DataSet& banco)
{
    // Column names are looked up by text, so each must exist in the query's result. The zeros give
    // the cheque positions a number from the start instead of null.
    const Padrao padroes[] = {
        {"BANCO_CORRESPONDENTE", 0},    {"TIPO_NUMERACAO_BOLETO", QStringLiteral("B")},
        {"NUMERO_DOCUMENTO_BOLETO", QStringLiteral("T")},
        {"COLUNA_VALOR_CHEQUE2", 0},    {"COLUNA_EXTENSO1_CHEQUE2", 0}, {"COLUNA_EXTENSO2_CHEQUE2", 0},
        {"COLUNA_NOMINAL_CHEQUE2", 0},  {"COLUNA_DATA_CHEQUE2", 0},     {"COLUNA_ANO_CHEQUE2", 0},
        {"COLUNA_VALOR_CHEQUE3", 0},    {"COLUNA_EXTENSO1_CHEQUE3", 0}, {"COLUNA_EXTENSO2_CHEQUE3", 0},
        {"COLUNA_NOMINAL_CHEQUE3", 0},  {"COLUNA_DATA_CHEQUE3", 0},     {"COLUNA_ANO_CHEQUE3", 0},
        {"IMPRESSAO_OITAVOS", 0},
        {"LINHA_ANO", 0},               {"COLUNA_ANO", 0},              {"LINHA_DATA", 0},
        {"COLUNA_DATA", 0},             {"LINHA_NOMINAL", 0},           {"COLUNA_NOMINAL", 0},
        {"LINHA_EXTENSO2", 0},          {"COLUNA_EXTENSO2", 0},         {"LINHA_EXTENSO1", 0},
        {"COLUNA_EXTENSO1", 0},         {"LINHA_VALOR", 0},             {"COLUNA_VALOR", 0},
        {"QUANTIDADE_CHEQUES", 0},      {"LARGURA", 0},                 {"QUANTIDADE_LINHAS", 0},
        {"ANO_QUANTIDADE_CASAS", 4},    {"DESCRICAO_VENCIMENTO", QStringLiteral("BOM PARA ")},
        {"LEIAUTE_PAGFOR", QStringLiteral("CNAB 240")}, {"NUMERO_INICIAL_REMESSA_PAGFOR", 1},
    };
    for (const Padrao& p : padroes)
        banco.fieldByName(QLatin1String(p.coluna)).setValue(p.valor);
}

void DadosBanco::Q_BancoBeforePost(db::DataSet& banco)
{
    db::Field& inicial = banco.fieldByName(QStringLiteral("NUMERO_INICIAL_REMESSA_PAGFOR"));
    // For example, 0 becomes 1 while 7 is kept.
    if (inicial.asFloat() < 1)
        inicial.setValue(1);

    // The rows that name a bank keep its code, so the code may change only
    // while none does; otherwise they would point at no bank.
    db::Field& codigo = banco.fieldByName(QStringLiteral("CODIGO_BANCO"));
    // The old value is the code as it was read, the one that other tables may still hold.
    const QVariant antigo = codigo.oldValue();
    // A new row has no old code to protect, and an unchanged code needs no query.
    if (banco.state() != db::DataSet::State::Edit || antigo.isNull() || antigo == codigo.value())
        return;
    db::Query vinculos;
    // UNION ALL adds up the linking rows of the four tables: two agencies and one barcode type
    // give 3. A further table that refers to a bank by its code needs its own branch here.
    vinculos.setSql({
        QStringLiteral("SELECT /*PRG# 3467*/ COUNT(1) QTDE FROM ("),
        QStringLiteral("  SELECT CODIGO_BANCO FROM SKORV_FIN.AGENCIA WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("  UNION ALL SELECT CODIGO_BANCO FROM SKORV_FIN.TIPO_CODBAR WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("  UNION ALL SELECT CODIGO_BANCO FROM SKORV_FIN.HISTORICO_CONCILIACAO_EXTRATO WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("  UNION ALL SELECT CODIGO_BANCO FROM SKORV_FIN.BANCO_PRODUTO_FINANCEIRO WHERE CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral(") V"),
    });
    vinculos.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(antigo.toDouble());
    vinculos.open();
    // Only a count of zero lets the new code through.
    if (vinculos.fieldByName(QStringLiteral("QTDE")).asInteger() == 0)
        return;
    ui::MessageDlg(QStringLiteral("Operação não permitida! O Banco possui agências, tipos de código de barras, "
                                  "históricos ou produtos vinculados."),
                   ui::MsgDlgType::Error, ui::mbOK);
    // Leaves by exception, so the post does not go on; the user has to be told before this point.
    Abort();
}

bool DadosBanco::ExisteHomologacaoBoleto(const QVariant& codigoBanco)
{
    db::Query q;
    // Counts accounts, not homologations: EXISTS takes an account once at most. If account 5 has
    // none but account 9 has one and names 5 as its correspondent, account 5 still counts for its
    // own bank.
    q.setSql({
        QStringLiteral("SELECT /*PRG# 3467*/ COUNT(1) QTDE"),
        QStringLiteral("  FROM SKORV_FIN.CONTA_CORRENTE CC"),
        QStringLiteral("  JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral(" WHERE AG.CODIGO_BANCO = :CODIGO_BANCO"),
        QStringLiteral("   AND (EXISTS (SELECT 1 FROM SKORV_FIN.HOMOLOGACAO_BOLETO H"),
        QStringLiteral("                 WHERE H.SEQUENCIAL_CONTA_CORRENTE = CC.SEQUENCIAL_CONTA_CORRENTE)"),
        QStringLiteral("        OR EXISTS (SELECT 1 FROM SKORV_FIN.CONTA_CORRENTE HC"),
        QStringLiteral("                     JOIN SKORV_FIN.HOMOLOGACAO_BOLETO H ON H.SEQUENCIAL_CONTA_CORRENTE = HC.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("                    WHERE HC.SEQ_CONTA_CORRESPONDENTE = CC.SEQUENCIAL_CONTA_CORRENTE))"),
    });
    // A null code converts to 0 and is searched for as bank 0.
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsFloat(codigoBanco.toDouble());
    q.open();
    return q.fieldByName(QStringLiteral("QTDE")).asInteger() > 0;
}

void DadosBanco::CopiaNomeDoBancoGravado(db::DataSet& banco)
{
    const QVariant codigo = banco.fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    std::unique_ptr<db::Params> gravado;
    // Without a code there is nothing to look up, and the empty pointer leads to the same result
    // as a code that is not found.
    if (!codigo.isNull())
        gravado = BuscaRegistro(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME, HOME_PAGE"),
                                QStringLiteral("CODIGO_BANCO"), QString(), codigo);
    // Positions follow the column list asked for above, 0 for NOME and 1 for HOME_PAGE. Both
    // fields are overwritten even when no bank was found, so texts of a previous code do not
    // linger.
    banco.fieldByName(QStringLiteral("NOME")).setAsString(gravado ? gravado->at(0).asString() : QString());
    banco.fieldByName(QStringLiteral("HOME_PAGE")).setAsString(gravado ? gravado->at(1).asString() : QString());
}
