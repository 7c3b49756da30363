/*
 * Prepares the datasets and statements that tie cheques to a bank movement and to a credit. The
 * constructor sets up two queries: one lists the cheque movements and hands its edits to a
 * dedicated update object, the other works out the figures of a single cheque at a chosen date.
 * The two open methods only rebind and reopen these queries, so their parameter names must stay in
 * step with the SQL set in the constructor. The static methods share none of that state: they run
 * a short-lived query of their own, return SQL text or look up one value.
 */
#include "credits/DadosCheques.h"

#include "frame/U_SKORV.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"

using namespace skorv;

namespace {

// One list feeds both halves of the insert, so a column added here gets its parameter as well. The
// names must be columns of MOVIMENTO_CHEQUE_PRE, which Q_Cheque brings into its rows through M.*.
const char* const kColunasMovimento[] = {
    "SEQUENCIAL_MOVIMENTO_BANCARIO", "SEQUENCIAL_CHEQUE_PRE", "CODIGO_TIPO_BAIXA", "TIPO", "VALOR_BRUTO",
    "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "DATA", "CONTA_ACRESCIMO1",
    "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2",
};

// Both numbers are needed to find a row: one bank movement can hold several cheques, so its number
// alone would change or delete all of them.
const QString kPeloMovimento = QStringLiteral(
    " WHERE SEQUENCIAL_MOVIMENTO_BANCARIO = :OLD_SEQUENCIAL_MOVIMENTO_BANCARIO"
    "   AND SEQUENCIAL_CHEQUE_PRE = :OLD_SEQUENCIAL_CHEQUE_PRE");

// Walks the column list once and fills names and parameters side by side, so the two lists cannot
// drift apart: TIPO, VALOR_BRUTO on one side becomes :TIPO, :VALOR_BRUTO at the same positions on
// the other.
QStringList insercao()
{
    QStringList colunas, valores;
    for (const char* c : kColunasMovimento) {
        colunas << QLatin1String(c);
        valores << u':' + QLatin1String(c);
    }
    return {QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.MOVIMENTO_CHEQUE_PRE"),
            u'(' + colunas.join(QStringLiteral(", ")) + u')', QStringLiteral("VALUES"),
            u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

} // namespace

DadosCheques::DadosCheques(QObject* dono)
    : Q_Cheque(new db::Query(dono)), Q_Cheque_Selecionado(new db::Query(dono)),
      atualizacao_(std::make_unique<db::UpdateSql>())
{
    // A plain pointer to the object that atualizacao_ owns; code that uses it must not delete it.
    Upd_Cheque_Aberto = atualizacao_.get();
    Q_Cheque->setObjectName(QStringLiteral("Q_Cheque"));
    // The left joins keep a movement in the list when it has no client, document kind or
    // adjustment account. The open value is worked out twice, at the movement's own date
    // (VALOR_ABERTO) and at today's date without time (VALOR_ABERTO_DIA). NVL lets one missing
    // part count as zero: discounts of 5 and null give DESCONTOS 5, not null.
    Q_Cheque->setSql({
        QStringLiteral("SELECT /*PRG # 6359*/ M.*, CP.NUMERO_CHEQUE, CP.VALOR, CP.VENCIMENTO, CP.CODIGO_EMPRESA_LOCAL,"),
        QStringLiteral("       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       C.NOME_FANTASIA NOME_FANTASIA_CLIENTE, E.CODIGO_ESPECIE,"),
        QStringLiteral("       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,"),
        QStringLiteral("       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO DESCRICAO_CONTA_CA2,"),
        QStringLiteral("       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO DESCRICAO_CONTA_CD2,"),
        QStringLiteral("       TRUNC(SYSDATE()) DATA_DIA, NVL(M.DESCONTO1, 0) + NVL(M.DESCONTO2, 0) DESCONTOS,"),
        QStringLiteral("       NVL(M.ACRESCIMO1, 0) + NVL(M.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(M.SEQUENCIAL_CHEQUE_PRE, M.DATA) VALOR_ABERTO,"),
        QStringLiteral("       SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(M.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE())) VALOR_ABERTO_DIA,"),
        QStringLiteral("       SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ATUALIZADO(M.SEQUENCIAL_CHEQUE_PRE, M.DATA) VALOR_ATUALIZADO"),
        QStringLiteral("  FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE M"),
        QStringLiteral("  JOIN SKORV_FIN.CHEQUE_PRE CP ON CP.SEQUENCIAL_CHEQUE_PRE = M.SEQUENCIAL_CHEQUE_PRE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CP.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = CP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = M.CONTA_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = M.CONTA_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = M.CONTA_DESCONTO1"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = M.CONTA_DESCONTO2"),
        QStringLiteral(" WHERE M.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario"),
        QStringLiteral(" ORDER BY M.DATA_CRIACAO, M.SEQUENCIAL_CHEQUE_PRE"),
    });
    Upd_Cheque_Aberto->insertSql = insercao();
    // An existing row gets just its four adjustment accounts rewritten. A change to its amounts,
    // date or settlement type in the dataset does not reach the table through this statement;
    // those are written by the insert alone.
    Upd_Cheque_Aberto->modifySql = {
        QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.MOVIMENTO_CHEQUE_PRE"),
        QStringLiteral("   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"),
        QStringLiteral("       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"), kPeloMovimento};
    Upd_Cheque_Aberto->deleteSql = {QStringLiteral("DELETE FROM /*PRG # 6359*/ SKORV_FIN.MOVIMENTO_CHEQUE_PRE"),
                                    kPeloMovimento};
    // The select joins several tables and adds calculated columns, so the dataset needs these
    // explicit statements to write its cached edits back to the one table behind them.
    Q_Cheque->setCachedUpdates(true);
    Q_Cheque->setUpdateObject(Upd_Cheque_Aberto);

    Q_Cheque_Selecionado->setObjectName(QStringLiteral("Q_Cheque_Selecionado"));
    // The lateral subquery computes the open and updated values once per cheque, so that
    // VALOR_MORA can be their difference: 100.00 open and 103.50 updated give 3.50. The base date
    // is also returned as the column DATA, and the cast gives that column a definite type, which a
    // bare parameter lacks.
    Q_Cheque_Selecionado->setSql({
        QStringLiteral("SELECT /*PRG # 6359*/ CP.SEQUENCIAL_CHEQUE_PRE, CP.CODIGO_BANCO, CP.CODIGO_AGENCIA, CP.NUMERO_CONTA,"),
        QStringLiteral("       CP.NUMERO_CHEQUE, CP.VENCIMENTO, CP.DATA_BAIXA, CP.CODIGO_CLIENTE, CP.CODIGO_EMPRESA, CP.VALOR,"),
        QStringLiteral("       CP.VALOR_BAIXADO, CP.CODIGO_TIPO_BAIXA, E.CODIGO_ESPECIE, CP.CODIGO_EMPENHO, CP.CODIGO_INDICE,"),
        QStringLiteral("       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE, C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE,"),
        QStringLiteral("       C.NOME_FANTASIA NOME_FANTASIA_CLIENTE, CAST(:DATA_BASE AS TIMESTAMP) DATA,"),
        QStringLiteral("       TRUNC(SYSDATE()) DATA_DIA, V.ABERTO VALOR_ABERTO, V.ATUALIZADO VALOR_ATUALIZADO,"),
        QStringLiteral("       SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(CP.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE())) VALOR_ABERTO_DIA,"),
        QStringLiteral("       V.ATUALIZADO - V.ABERTO VALOR_MORA"),
        QStringLiteral("  FROM SKORV_FIN.CHEQUE_PRE CP"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CP.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = CP.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(CP.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) ABERTO,"),
        QStringLiteral("         SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ATUALIZADO(CP.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) ATUALIZADO) V"),
        QStringLiteral(" WHERE CP.SEQUENCIAL_CHEQUE_PRE = :CHEQUE"),
    });
}

// Defined here because destroying atualizacao_ needs the complete UpdateSql, while the header only
// declares that class.
DadosCheques::~DadosCheques() = default;

void DadosCheques::AbreCheques(const QVariant& movimento)
{
    // Closed first so that the new number takes effect at the next open. A null movement converts
    // to 0 and is looked up as movement 0.
    Q_Cheque->close();
    Q_Cheque->paramByName(QStringLiteral("sequencial_movimento_bancario")).setAsFloat(movimento.toDouble());
    Q_Cheque->open();
}

void DadosCheques::AbreChequeSelecionado(double cheque, const QDate& base)
{
    Q_Cheque_Selecionado->close();
    Q_Cheque_Selecionado->paramByName(QStringLiteral("CHEQUE")).setAsFloat(cheque);
    // One assignment serves each place where :DATA_BASE stands in the query: the DATA column and
    // both value functions.
    Q_Cheque_Selecionado->paramByName(QStringLiteral("DATA_BASE")).setAsDate(base);
    Q_Cheque_Selecionado->open();
}

// Builds one query whose conditions depend on the criterion and returns its first row, or nullopt
// when no open cheque fits. The company is compared with CODIGO_EMPRESA_LOCAL, not with the
// cheque's CODIGO_EMPRESA. Bank, agency and account are used by the number search alone and
// ignored otherwise.
std::optional<DadosCheques::ChequeEncontrado> DadosCheques::Localiza(Criterio criterio, const QString& texto,
                                                                     const QString& banco, const QString& agencia,
                                                                     const QString& conta, const QVariant& empresa)
{
    // Zero switches a condition off in the SQL below. Searching number 1234 binds CHAVE 0 and
    // NUMERO 1234, so the key test accepts each row and the number test does the filtering. A
    // barcode search leaves both at 0 and relies on its own added condition.
    const double chave = criterio == Chave ? fmt::strToFloat(texto) : 0;
    const double numero = criterio == Numero ? fmt::strToFloat(texto) : 0;
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ SEQUENCIAL_CHEQUE_PRE CHAVE, CODIGO_INDICE, CODIGO_CLIENTE"),
              QStringLiteral("  FROM SKORV_FIN.CHEQUE_PRE"),
              QStringLiteral(" WHERE CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA"),
              QStringLiteral("   AND DATA_BAIXA IS NULL"),
              QStringLiteral("   AND (SEQUENCIAL_CHEQUE_PRE = :CHAVE OR :CHAVE = 0)"),
              QStringLiteral("   AND (NUMERO_CHEQUE = :NUMERO OR :NUMERO = 0)")});
    if (criterio == Numero)
        q.addSql(QStringLiteral("   AND CODIGO_AGENCIA = :AGENCIA AND CODIGO_BANCO = :BANCO AND NUMERO_CONTA = :CONTA"));
    if (criterio == CodigoBarra)
        q.addSql(QStringLiteral("   AND CODIGO_BARRA = :CODIGO_BARRA"));
    // Several cheques may fit, and only the first row is read; the order makes that the one with
    // the lowest key each time.
    q.addSql(QStringLiteral(" ORDER BY SEQUENCIAL_CHEQUE_PRE"));
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    q.paramByName(QStringLiteral("CHAVE")).setAsFloat(chave);
    q.paramByName(QStringLiteral("NUMERO")).setAsFloat(numero);
    // These parameters exist only when the matching condition was added above, so the tests here
    // must mirror those.
    if (criterio == Numero) {
        q.paramByName(QStringLiteral("AGENCIA")).setAsString(agencia);
        // A bank text that cannot be read as a number is bound as -1.
        q.paramByName(QStringLiteral("BANCO")).setAsFloat(fmt::strToFloatDef(banco, -1));
        q.paramByName(QStringLiteral("CONTA")).setAsString(conta);
    }
    if (criterio == CodigoBarra)
        q.paramByName(QStringLiteral("CODIGO_BARRA")).setAsString(texto);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return ChequeEncontrado{q.fieldByName(QStringLiteral("CHAVE")).asFloat(),
                            int(q.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger()),
                            q.fieldByName(QStringLiteral("CODIGO_CLIENTE")).value()};
}

// The quoted aliases become the column names of the result, accents and spaces included, so code
// that reads a column such as "Chave" depends on this exact spelling. The left joins keep cheques
// without a client or currency row. No order is set here.
QString DadosCheques::SqlPesquisa()
{
    return QStringLiteral(
        "SELECT /*PRG # 6359*/ CP.SEQUENCIAL_CHEQUE_PRE \"Chave\", CP.NUMERO_CHEQUE \"Cheque\","
        " CP.CODIGO_BARRA \"Código Barra\", CP.CODIGO_BANCO \"Banco\", CP.CODIGO_AGENCIA \"Agência\","
        " CP.NUMERO_CONTA \"Conta\", I.CIFRA \"Moeda\", CP.VALOR \"Valor\", CP.VENCIMENTO \"Data Vencimento\","
        " C.RAZAO_SOCIAL \"Cliente\","
        " SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(CP.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) \"Valor Aberto\","
        " SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ATUALIZADO(CP.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) \"Valor Atualizado\""
        " FROM SKORV_FIN.CHEQUE_PRE CP"
        " LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = CP.CODIGO_CLIENTE"
        " LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CP.CODIGO_INDICE"
        " WHERE CP.DATA_BAIXA IS NULL AND CP.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA"
        " AND CP.CODIGO_INDICE = :CODIGO_INDICE");
}

void DadosCheques::LigaCheque(const QString& tag, const QVariant& credito, const QVariant& movimento,
                              const QVariant& cheque)
{
    db::Query q;
    q.setSql({QStringLiteral("INSERT INTO %1 skorv_fin.credito_identificado_cheque").arg(tag),
              QStringLiteral("  (id_credito_identificado_cheque, id_credito_indefinido, sequencial_movimento_bancario,"),
              QStringLiteral("   sequencial_cheque_pre)"),
              QStringLiteral("VALUES (NEXTVAL('skorv_fin.sq_credito_identificado_cheque'), :id_credito_indefinido,"),
              QStringLiteral("        :movimento, :cheque)")});
    q.paramByName(QStringLiteral("id_credito_indefinido")).setAsFloat(credito.toDouble());
    q.paramByName(QStringLiteral("movimento")).setAsFloat(movimento.toDouble());
    q.paramByName(QStringLiteral("cheque")).setAsFloat(cheque.toDouble());
    q.execSql();
}

// Finds the link by movement and cheque, without the credit. The number of deleted rows is not
// looked at, so a missing link passes silently.
void DadosCheques::DesligaCheque(const QVariant& movimento, const QVariant& cheque)
{
    db::Query q;
    q.setSql({QStringLiteral("DELETE /*PRG # 6359*/ FROM skorv_fin.credito_identificado_cheque"),
              QStringLiteral(" WHERE sequencial_movimento_bancario = :movimento AND sequencial_cheque_pre = :cheque")});
    q.paramByName(QStringLiteral("movimento")).setAsFloat(movimento.toDouble());
    q.paramByName(QStringLiteral("cheque")).setAsFloat(cheque.toDouble());
    q.execSql();
}

// Reads the flag from the settlement type's row. A null result converts to 0 and therefore means
// no interest.
bool DadosCheques::CalculaJuro(const QVariant& tipoBaixa)
{
    return BuscaValor(QStringLiteral("skorv_fin.tipo_baixa"), QStringLiteral("calcular_juro"),
                      QStringLiteral("codigo_tipo_baixa"), QString(), tipoBaixa)
               .toInt()
           == 1;
}
