/*
 * Settles one receivable title or one cheque with the open amounts of several bank credits.
 * Callers list the available credits, attach some of them through the key table CLAUSULA_IN, open
 * the title's or cheque's work row at a base date, and pass the resulting amounts to the save. The
 * attached-credits query is the shared state: its rows feed the running total, the check against
 * the net value and the split into one written row per credit. The key table and that query are
 * refreshed separately, so AbreAnexados has to follow Anexa or Remove before the totals or the
 * save reflect the change.
 */
#include "credits/DadosPorTitulo.h"

#include "credits/DadosCheques.h"
#include "credits/DadosCredito.h"
#include "credits/DadosIdentificacao.h"
#include "credits/DadosTitulos.h"
#include "credits/RateioLiquidacao.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/datasource.h"
#include "platform/ui/messages.h"

using namespace skorv;

namespace {

// The open value of a credit: its value less the cheque movements and the
// identified title receipts of its bank movement (returns are not counted).
const QString kValorAberto = QStringLiteral(
    "ROUND(CI.VALOR"
    " - NVL((SELECT SUM(MC.VALOR_LIQUIDO) FROM SKORV_FIN.MOVIMENTO_CHEQUE_PRE MC"
    " WHERE MC.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO), 0)"
    " - NVL((SELECT SUM(RT.VALOR_LIQUIDO) FROM SKORV_FIN.RECEBIMENTO_TITULO RT"
    " WHERE RT.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO"
    " AND EXISTS (SELECT 1 FROM SKORV_FIN.CREDITO_IDENTIFICADO LI"
    " WHERE LI.ID_RECEBIMENTO_TITULO = RT.ID_RECEBIMENTO_TITULO)), 0), 2)");

// Shared by the available and the attached list, so both drop a credit that has no bank movement
// or no settlement type (inner joins) and both keep one whose movement has no history (outer join,
// with a null description).
const QString kJuncaoCredito = QStringLiteral(
    "  FROM SKORV_FIN.CREDITO_INDEFINIDO CI"
    "  JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = CI.SEQUENCIAL_MOVIMENTO_BANCARIO"
    "  JOIN SKORV_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = CI.CODIGO_TIPO_BAIXA"
    "  LEFT JOIN SKORV_FIN.HISTORICO_BANCARIO HB ON HB.CODIGO_HISTORICO_BANCARIO = MB.CODIGO_HISTORICO");

// The columns of a work row that its editor fills: accounts, amounts and
// descriptions of the additions and discounts.
QString colunasDeTrabalho()
{
    // These columns do not exist in the tables; they give each opened row empty places to edit.
    // The casts fix a type and width, which a bare NULL would not give the client's fields.
    QStringList c;
    for (const char* n : {"CONTA_ACRESCIMO1", "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "CONTA_CA1",
                          "CONTA_CA2", "CONTA_CD1", "CONTA_CD2"})
        c << QStringLiteral("CAST(NULL AS VARCHAR(20)) ") + QLatin1String(n);
    // Amounts start at 0 and not at null, so sums over a row nobody has edited yet still work.
    for (const char* n : {"ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "ACRESCIMOS", "DESCONTOS"})
        c << QStringLiteral("CAST(0 AS NUMERIC) ") + QLatin1String(n);
    for (const char* n : {"DESCRICAO_CONTA_CA1", "DESCRICAO_CONTA_CA2", "DESCRICAO_CONTA_CD1", "DESCRICAO_CONTA_CD2"})
        c << QStringLiteral("CAST(NULL AS VARCHAR(100)) ") + QLatin1String(n);
    // The text ends in a comma, so the statement that embeds it must continue with another column
    // right after it.
    return QStringLiteral("       ") + c.join(QStringLiteral(", ")) + u',';
}

// Applies one number format to the money columns of either work row.
void formataValores(db::DataSet& ds, const QString& formato)
{
    // The list is the union of both work queries, and a column that a query lacks is skipped: the
    // cheque row, for example, has no VALOR_MULTA. A new money column has to be added here to be
    // shown with the format.
    for (const char* n : {"VALOR", "VALOR_ABERTO", "VALOR_ABERTO_DIA", "VALOR_BRUTO", "VALOR_LIQUIDO", "VALOR_ATUALIZADO",
                          "VALOR_MULTA", "VALOR_MORA", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2",
                          "ACRESCIMOS", "DESCONTOS"})
        if (db::Field* f = ds.findField(QLatin1String(n)))
            f->setDisplayFormat(formato);
}

// One attached credit, copied out of the list before anything is written. `valorCredito` is the
// full value and `usado` the part going to this item: a credit of 100.00 with 30.00 already
// received has 100.00 and, unless changed in the row, 70.00. The first decides the identification
// date, the second the split.
struct CreditoAnexado {
    QVariant id;
    QVariant movimento;
    QVariant tipoBaixa;
    QDateTime data;
    double valorCredito = 0;
    double usado = 0;
};

} // namespace

// Prepares the statements without opening any of them; the Abre methods bind the parameters and
// open.
DadosPorTitulo::DadosPorTitulo(QObject* dono, std::function<QVariant()> empresa)
    : qryCreditoIndefinido(new db::Query(dono)), qryCredito(new db::Query(dono)), Q_Titulo(new db::Query(dono)),
      Q_Cheque_Selecionado(new db::Query(dono)), registro_(std::make_unique<DadosCredito>(dono)),
      empresa_(std::move(empresa))
{
    // An alias of the query inside the DadosCredito held by `registro_`, not a second one:
    // opening, closing or moving it through either name affects both.
    Q_Empresa = registro_->Q_Empresa;
    // Built in the body because it works on qryCredito, which must exist by then. It gets the
    // member `empresa_`, since the constructor's parameter has already been moved from.
    Identificacao = new DadosIdentificacao(dono, qryCredito, empresa_);

    qryCreditoIndefinido->setObjectName(QStringLiteral("qryCreditoIndefinido"));
    // VALOR1 is the credit's full value and VALOR what is still open. The period is half-open,
    // DATA < DATA_FINAL + 1, so movements at any hour of the last day are included: with a final
    // day of the 31st, one at 18:00 that day still counts. The FILTRO marker is an SQL comment, so
    // the statement also runs when nothing replaces it.
    qryCreditoIndefinido->setSql({
        QStringLiteral("SELECT /*PRG # 6747*/ MB.SEQUENCIAL_CONTA_CORRENTE, MB.DATA, MB.CODIGO_HISTORICO,"),
        QStringLiteral("       MB.CODIGO_ESPECIE_MOVIMENTO, MB.DOCUMENTO, HB.DESCRICAO DESCRICAO_HISTORICO,"),
        QStringLiteral("       CC.NOME NOME_CONTA, CC.NUMERO_CONTA, AG.CODIGO_AGENCIA, AG.NOME NOME_AGENCIA,"),
        QStringLiteral("       BC.CODIGO_BANCO, BC.NOME NOME_BANCO, TB.DESCRICAO DESCRICAO_TIPO_BAIXA,"),
        QStringLiteral("       CI.ID_CREDITO_INDEFINIDO, CI.SEQUENCIAL_MOVIMENTO_BANCARIO, CI.CODIGO_TIPO_BAIXA,"),
        QStringLiteral("       ROUND(CI.VALOR, 2) VALOR1, ") + kValorAberto + QStringLiteral(" VALOR,"),
        QStringLiteral("       CI.ORIGEM, CI.DATA_IDENTIFICACAO"),
        kJuncaoCredito,
        QStringLiteral("  JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.BANCO BC ON BC.CODIGO_BANCO = AG.CODIGO_BANCO"),
        QStringLiteral(" WHERE CI.DATA_IDENTIFICACAO IS NULL"),
        // A reversed credit brought no money to settle anything with.
        QStringLiteral("   AND CI.USUARIO_ESTORNO IS NULL"),
        QStringLiteral("   AND (MB.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"),
        QStringLiteral("        OR (:SEQUENCIAL_CONTA_CORRENTE = 0 AND SKORV.PERMISSAO_EMPRESA(CC.CODIGO_EMPRESA) = 1))"),
        QStringLiteral("   AND MB.DATA >= :DATA_INICIAL AND MB.DATA < :DATA_FINAL + 1"),
        QStringLiteral("   /*FILTRO*/"),
        QStringLiteral(" ORDER BY MB.DATA, CI.ID_CREDITO_INDEFINIDO"),
    });

    // Kept before any replacement, so that the marker can be found again at each reopening.
    sqlDisponiveis_ = qryCreditoIndefinido->sql();

    qryCredito->setObjectName(QStringLiteral("qryCredito"));
    // The open value is computed in the inner query so that the outer one can sum and sort by it;
    // the window functions repeat the total and the row count on every row. Smallest open value
    // first, with the id breaking ties, gives a fixed order, and Grava splits the additions and
    // discounts over the credits in that same order.
    qryCredito->setSql({
        QStringLiteral("SELECT /*PRG # 6747*/ X.*, SUM(X.VALOR_ABERTO) OVER () TOTAL_VALOR_ABERTO,"),
        QStringLiteral("       COUNT(1) OVER () QTDE_REG"),
        QStringLiteral("  FROM (SELECT CI.ID_CREDITO_INDEFINIDO, CI.ORIGEM, CI.SEQUENCIAL_MOVIMENTO_BANCARIO,"),
        QStringLiteral("               CI.CODIGO_TIPO_BAIXA, MB.DATA, MB.DOCUMENTO, HB.DESCRICAO,"),
        QStringLiteral("               ROUND(CI.VALOR, 2) VALOR_CREDITO, ") + kValorAberto + QStringLiteral(" VALOR, ")
            + kValorAberto + QStringLiteral(" VALOR_ABERTO"),
        kJuncaoCredito,
        QStringLiteral("         WHERE CI.ID_CREDITO_INDEFINIDO IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 1)) X"),
        QStringLiteral(" ORDER BY X.VALOR_ABERTO, X.ID_CREDITO_INDEFINIDO"),
    });
    // Changes to the rows stay in memory. Grava reads VALOR_ABERTO from these rows, so an amount
    // changed there is the one used, and the credit table itself is not touched by the edit.
    qryCredito->setCachedUpdates(true);

    Q_Titulo->setObjectName(QStringLiteral("Q_Titulo"));
    // Penalty, interest, updated and open value are taken at DATA_BASE, while VALOR_BRUTO and
    // VALOR_ABERTO_DIA are taken at today's date. The net value starts as the updated value, so
    // interest and penalty are included from the outset. A title that has been settled gives no
    // row.
    Q_Titulo->setSql({
        QStringLiteral("SELECT /*PRG # 6747*/ T.SEQUENCIAL_TITULO_RECEBER, T.ABATIMENTO, T.DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.VALOR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO,"),
        colunasDeTrabalho(),
        QStringLiteral("       CAST(:DATA_BASE AS TIMESTAMP) DATA_BASE, TRUNC(SYSDATE()) DATA_DIA,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_MULTA(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MULTA,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_MORA(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_MORA,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ATUALIZADO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_ABERTO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :DATA_BASE) VALOR_LIQUIDO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE())) VALOR_BRUTO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE())) VALOR_ABERTO_DIA,"),
        QStringLiteral("       NVL(CAST(:DATA_BASE AS DATE) - CAST(T.DATA_VENCIMENTO_ORIGINAL AS DATE), 0) DIAS_ATRASO"),
        QStringLiteral("  FROM SKORV_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("   AND T.DATA_BAIXA IS NULL"),
    });
    // The work columns are computed, so edits to them can only live in the cached row.
    Q_Titulo->setCachedUpdates(true);

    Q_Cheque_Selecionado->setObjectName(QStringLiteral("Q_Cheque_Selecionado"));
    // Column names follow the title's row where the two share a meaning, hence the due date under
    // two names; the base date, however, is called DATA here and DATA_BASE there. Unlike a title,
    // the net value starts as the open value, without interest. The lateral subquery names the two
    // function results once, so that they can be reused: open 200.00 and updated 206.00 give a
    // VALOR_MORA of 6.00.
    Q_Cheque_Selecionado->setSql({
        QStringLiteral("SELECT /*PRG # 6765*/ C.SEQUENCIAL_CHEQUE_PRE, C.CODIGO_BANCO, C.CODIGO_AGENCIA, C.NUMERO_CONTA,"),
        QStringLiteral("       C.NUMERO_CHEQUE, C.VENCIMENTO, C.VENCIMENTO DATA_VENCIMENTO, C.DATA_BAIXA, C.CODIGO_CLIENTE,"),
        QStringLiteral("       C.CODIGO_EMPRESA, C.VALOR, C.VALOR_BAIXADO, C.CODIGO_TIPO_BAIXA, C.CODIGO_EMPENHO,"),
        QStringLiteral("       E.CODIGO_ESPECIE,"),
        colunasDeTrabalho(),
        QStringLiteral("       CAST(:DATA_BASE AS TIMESTAMP) DATA, TRUNC(SYSDATE()) DATA_DIA,"),
        QStringLiteral("       V.ABERTO VALOR_ABERTO, V.ABERTO VALOR_BRUTO, V.ABERTO VALOR_LIQUIDO,"),
        QStringLiteral("       SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, TRUNC(SYSDATE())) VALOR_ABERTO_DIA,"),
        QStringLiteral("       V.ATUALIZADO VALOR_ATUALIZADO, V.ATUALIZADO - V.ABERTO VALOR_MORA"),
        QStringLiteral("  FROM SKORV_FIN.CHEQUE_PRE C"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = C.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  CROSS JOIN LATERAL (SELECT SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) ABERTO,"),
        QStringLiteral("         SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) ATUALIZADO) V"),
        QStringLiteral(" WHERE C.SEQUENCIAL_CHEQUE_PRE = :CHEQUE"),
        QStringLiteral("   AND C.DATA_BAIXA IS NULL"),
    });
    Q_Cheque_Selecionado->setCachedUpdates(true);
}

// Defined here because the header only forward-declares DadosCredito, and destroying the
// unique_ptr needs the complete type.
DadosPorTitulo::~DadosPorTitulo() = default;

void DadosPorTitulo::AbreDisponiveis(double conta, const QDate& inicio, const QDate& fim, bool semAnexados)
{
    db::Query& q = *qryCreditoIndefinido;
    q.close();
    // Starts from the kept text each time; otherwise a filter put in by an earlier call would
    // remain after `semAnexados` turned false. The parameters are bound after the text is
    // complete.
    q.setSql(sqlDisponiveis_);
    if (semAnexados)
        SubstituiNoSQL(q, QStringLiteral("/*FILTRO*/"),
                       QStringLiteral("AND CI.ID_CREDITO_INDEFINIDO NOT IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 1)"));
    // Account 0 switches the statement to its second branch, which tests the permission on each
    // account's company; a specific account is not tested there.
    q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(conta);
    q.paramByName(QStringLiteral("DATA_INICIAL")).setAsDate(inicio);
    q.paramByName(QStringLiteral("DATA_FINAL")).setAsDate(fim);
    q.open();
    q.fieldByName(QStringLiteral("VALOR")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Rereads the key list and recomputes the open values, so amounts changed in the attached rows are
// lost and go back to the full open value.
void DadosPorTitulo::AbreAnexados()
{
    qryCredito->close();
    qryCredito->open();
    qryCredito->fieldByName(QStringLiteral("VALOR_ABERTO")).setDisplayFormat(QStringLiteral(",0.00"));
}

// Writes only the key table; the rows appear after AbreAnexados.
void DadosPorTitulo::Anexa(const QList<QVariant>& creditos)
{
    // Keys left from an earlier item are dropped when the list on screen has no rows. Two calls in
    // a row without AbreAnexados between them would therefore keep only the second batch, because
    // qryCredito is still empty at the second call.
    if (!qryCredito->active() || qryCredito->isEmpty())
        LimpaClausulaIn(1);
    for (const QVariant& c : creditos)
        InsereClausulaIn(1, c);
}

// Key list 2 serves as scratch space for the credits to take out, so a single DELETE removes them
// whatever their number. An empty list deletes nothing.
void DadosPorTitulo::Remove(const QList<QVariant>& creditos)
{
    // Emptied first, or keys from a previous removal would be taken out again.
    LimpaClausulaIn(2);
    for (const QVariant& c : creditos)
        InsereClausulaIn(2, c);
    db::Query q;
    q.setSql({QStringLiteral("DELETE /*PRG # 6747*/ FROM SKORV.CLAUSULA_IN"),
              QStringLiteral(" WHERE CHAVE = 1 AND NUMERO IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 2)")});
    q.execSql();
}

double DadosPorTitulo::TotalAnexado() const
{
    double total = 0;
    // Summing moves through the rows, which would disturb a row being edited. The answer in that
    // state, and while the query is closed, is 0, so a 0 does not prove that nothing is attached.
    if (qryCredito->active() && qryCredito->state() == db::DataSet::State::Browse)
        ui::forEachRecord(qryCredito, [&] { total += qryCredito->fieldByName(QStringLiteral("VALOR_ABERTO")).asFloat(); });
    return total;
}

std::optional<double> DadosPorTitulo::PesquisaTitulo(Criterio criterio, const QString& texto)
{
    // Indexed by the numeric value of Criterio, so the order must match the enum: key, number,
    // bank number (CodigoBarras). A column name cannot be a bound parameter, so it is spliced in
    // from this fixed list, while the searched text is bound.
    static const char* const kColunas[] = {"T.SEQUENCIAL_TITULO_RECEBER", "T.NUMERO_TITULO", "T.NUMERO_TITULO_BANCO"};
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG # 6747*/ T.SEQUENCIAL_TITULO_RECEBER"),
              QStringLiteral("  FROM SKORV_FIN.TITULO_RECEBER T"),
              QStringLiteral(" WHERE T.DATA_BAIXA IS NULL"),
              QStringLiteral("   AND SKORV.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1"),
              QStringLiteral("   AND %1 = :VALOR").arg(QLatin1String(kColunas[int(criterio)])),
              QStringLiteral(" ORDER BY T.SEQUENCIAL_TITULO_RECEBER")});
    // The key column is numeric; both number columns are compared as text, which keeps leading
    // zeros significant.
    if (criterio == Criterio::Chave)
        q.paramByName(QStringLiteral("VALOR")).setAsFloat(fmt::strToFloat(texto));
    else
        q.paramByName(QStringLiteral("VALOR")).setAsString(texto);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    // When several open titles share the number, the ORDER BY makes this the one with the lowest
    // key.
    return q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat();
}

// Builds the condition to suit the criterion, then binds just the parameters that condition
// contains. As with titles, the lowest key wins among several matches.
std::optional<double> DadosPorTitulo::PesquisaCheque(Criterio criterio, const QString& texto, const QString& banco,
                                                     const QString& agencia, const QString& conta) const
{
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG # 6765*/ C.SEQUENCIAL_CHEQUE_PRE"),
              QStringLiteral("  FROM SKORV_FIN.CHEQUE_PRE C"),
              QStringLiteral(" WHERE C.DATA_BAIXA IS NULL"),
              QStringLiteral("   AND C.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA")});
    switch (criterio) {
    case Criterio::Chave: q.addSql(QStringLiteral("   AND C.SEQUENCIAL_CHEQUE_PRE = :VALOR")); break;
    // A cheque number repeats between accounts, so bank, agency and account have to match as well.
    case Criterio::Numero:
        q.addSql(QStringLiteral("   AND C.NUMERO_CHEQUE = :VALOR AND C.CODIGO_AGENCIA = :AGENCIA"
                                " AND C.CODIGO_BANCO = :BANCO AND C.NUMERO_CONTA = :CONTA"));
        break;
    case Criterio::CodigoBarras: q.addSql(QStringLiteral("   AND C.CODIGO_BARRA = :VALOR")); break;
    }
    q.addSql(QStringLiteral(" ORDER BY C.SEQUENCIAL_CHEQUE_PRE"));
    // Asked at each search, so a change of company in the register takes effect at once.
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa_().toDouble());
    // A barcode is bound as text, since a floating-point number would lose its leading zeros and
    // its digits beyond about 15.
    if (criterio == Criterio::CodigoBarras) {
        q.paramByName(QStringLiteral("VALOR")).setAsString(texto);
    } else {
        q.paramByName(QStringLiteral("VALOR")).setAsFloat(fmt::strToFloat(texto));
    }
    // These parameters exist only in the statement of the number search.
    if (criterio == Criterio::Numero) {
        q.paramByName(QStringLiteral("AGENCIA")).setAsString(agencia);
        // Bank text that is not a number becomes -1 instead of stopping the search.
        q.paramByName(QStringLiteral("BANCO")).setAsFloat(fmt::strToFloatDef(banco, -1));
        q.paramByName(QStringLiteral("CONTA")).setAsString(conta);
    }
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    return q.fieldByName(QStringLiteral("SEQUENCIAL_CHEQUE_PRE")).asFloat();
}

// The quoted aliases serve as column captions. The received value is the title's value less what
// is open now: 500.00 with 200.00 open shows 300.00. Titles of value zero are left out here,
// although PesquisaTitulo can still find them.
QString DadosPorTitulo::SqlPesquisaTitulos()
{
    return QStringLiteral(
        "SELECT /*PRG # 6747*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", T.NUMERO_TITULO \"Número Título\","
        " T.NUMERO_TITULO_BANCO \"Número Título Banco\", T.VALOR \"Valor\","
        " T.VALOR - SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE()) \"Valor Recebido\","
        " T.CODIGO_CLIENTE \"Cliente\", C.RAZAO_SOCIAL \"Razão Social\", T.DATA_EMISSAO \"Data Emissão\","
        " T.DATA_VENCIMENTO \"Data Vencimento\", T.DATA_VENCIMENTO_ORIGINAL \"Vencimento Original\""
        " FROM SKORV_FIN.TITULO_RECEBER T"
        " LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
        " WHERE T.DATA_BAIXA IS NULL AND T.VALOR <> 0"
        " AND SKORV.PERMISSAO_EMPRESA(T.CODIGO_EMPRESA) = 1");
}

// Whoever runs this text must bind both parameters; DATA_BASE occurs twice and drives the open and
// the updated value.
QString DadosPorTitulo::SqlPesquisaCheques()
{
    return QStringLiteral(
        "SELECT /*PRG # 6765*/ C.SEQUENCIAL_CHEQUE_PRE \"Chave\", C.NUMERO_CHEQUE \"Cheque\","
        " C.CODIGO_BARRA \"Código Barra\", C.CODIGO_BANCO \"Banco\", C.CODIGO_AGENCIA \"Agência\","
        " C.NUMERO_CONTA \"Conta\", C.VALOR \"Valor\", C.VENCIMENTO \"Data Vencimento\", CL.RAZAO_SOCIAL \"Cliente\","
        " SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ABERTO(C.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) \"Valor Aberto\","
        " SKORV_FIN.PKG_CHEQUE_PRE_VALOR_ATUALIZADO(C.SEQUENCIAL_CHEQUE_PRE, :DATA_BASE) \"Valor Atualizado\""
        " FROM SKORV_FIN.CHEQUE_PRE C"
        " LEFT JOIN SKORV_FIN.CLIENTE CL ON CL.CODIGO_CLIENTE = C.CODIGO_CLIENTE"
        " WHERE C.DATA_BAIXA IS NULL AND C.CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA");
}

// Each opening resets the work columns to null accounts and zero amounts. A title settled in the
// meantime leaves the query open but empty, so callers must test for a row.
void DadosPorTitulo::AbreTitulo(double chave, const QDate& base)
{
    Q_Titulo->close();
    Q_Titulo->paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(chave);
    Q_Titulo->paramByName(QStringLiteral("DATA_BASE")).setAsDate(base);
    Q_Titulo->open();
    formataValores(*Q_Titulo, QStringLiteral("##,###,##0.00"));
}

// Same behaviour as AbreTitulo, including the empty result for a settled cheque; only the format
// is wider.
void DadosPorTitulo::AbreCheque(double chave, const QDate& base)
{
    Q_Cheque_Selecionado->close();
    Q_Cheque_Selecionado->paramByName(QStringLiteral("CHEQUE")).setAsFloat(chave);
    Q_Cheque_Selecionado->paramByName(QStringLiteral("DATA_BASE")).setAsDate(base);
    Q_Cheque_Selecionado->open();
    formataValores(*Q_Cheque_Selecionado, QStringLiteral("##,###,###,##0.00"));
}

// Copies the attached rows, checks the sum, splits the item over the credits and then writes.
// `chave` is the key of a cheque or of a title depending on `cheque`, which also selects the
// table, the link and the message texts.
void DadosPorTitulo::Grava(bool cheque, double chave, const LiquidacaoItem& item)
{
    QList<CreditoAnexado> creditos;
    double soma = 0;
    // Everything needed is copied in one pass, so the writing below does not depend on the query's
    // position or state.
    ui::forEachRecord(qryCredito, [&] {
        auto campo = [&](const char* n) -> db::Field& { return qryCredito->fieldByName(QLatin1String(n)); };
        creditos << CreditoAnexado{campo("ID_CREDITO_INDEFINIDO").value(), campo("SEQUENCIAL_MOVIMENTO_BANCARIO").value(),
                                   campo("CODIGO_TIPO_BAIXA").value(), campo("DATA").asDateTime(),
                                   campo("VALOR_CREDITO").asFloat(), campo("VALOR_ABERTO").asFloat()};
        soma += creditos.last().usado;
    });
    // Compared as two-decimal texts because sums of doubles carry noise: 0.10 + 0.20 is not
    // exactly 0.30, yet both print as 0.30. Both an excess and a shortfall of one cent are
    // refused.
    if (fmt::formatFloat(QStringLiteral(",0.00"), soma) != fmt::formatFloat(QStringLiteral(",0.00"), item.liquido)) {
        ui::MessageDlg(cheque ? QStringLiteral("A soma dos créditos excede ou é inferior ao valor líquido do cheque. "
                                               "Verifique!")
                              : QStringLiteral("A soma dos créditos excede ou é inferior ao valor líquido do título. "
                                               "Verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        Abort();
    }
    QList<double> usados;
    for (const CreditoAnexado& c : creditos)
        usados << c.usado;
    // The parts come back in the order of the amounts passed in, which is what lets index k pair a
    // part with its credit below. No result means the amounts cannot carry the additions.
    const auto parcelas = RateiaLiquidacao(usados, item.acrescimo1, item.acrescimo2, item.desconto1, item.desconto2);
    if (!parcelas) {
        ui::MessageDlg(QStringLiteral("A soma dos créditos não comporta os acréscimos do título. Verifique!"),
                       ui::MsgDlgType::Information, ui::mbOK);
        Abort();
    }

    // Opened only after both checks, so no message box waits for the user while a transaction is
    // held. Leaving the scope before the commit, for instance by an exception from any statement,
    // undoes the rows of all credits.
    db::TransactionScope transacao(qryCredito->database());
    for (int k = 0; k < creditos.size(); ++k) {
        const CreditoAnexado& c = creditos[k];
        const ParcelaCredito& p = (*parcelas)[k];
        db::Query q;
        // The two statements use the same parameter names for the shared values, so one block of
        // bindings serves both; only the receipt has an id of its own to bind.
        if (cheque) {
            q.setSql({QStringLiteral("INSERT INTO /*PRG # 6765*/ SKORV_FIN.MOVIMENTO_CHEQUE_PRE (SEQUENCIAL_MOVIMENTO_BANCARIO,"),
                      QStringLiteral("       SEQUENCIAL_CHEQUE_PRE, CODIGO_TIPO_BAIXA, TIPO, VALOR_BRUTO, VALOR_LIQUIDO,"),
                      QStringLiteral("       ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2, DATA, CONTA_ACRESCIMO1,"),
                      QStringLiteral("       CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)"),
                      QStringLiteral("VALUES (:MOVIMENTO, :ITEM, :CODIGO_TIPO_BAIXA, 1, :VALOR_BRUTO, :VALOR_LIQUIDO,"),
                      QStringLiteral("       :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2, :DATA, :CONTA1, :CONTA2,"),
                      QStringLiteral("       :CONTA3, :CONTA4)")});
        } else {
            q.setSql({QStringLiteral("INSERT INTO /*PRG # 6747*/ SKORV_FIN.RECEBIMENTO_TITULO (ID_RECEBIMENTO_TITULO,"),
                      QStringLiteral("       SEQUENCIAL_TITULO_RECEBER, SEQUENCIAL_MOVIMENTO_BANCARIO, CODIGO_TIPO_BAIXA, DATA,"),
                      QStringLiteral("       VALOR_BRUTO, VALOR_LIQUIDO, ACRESCIMO1, ACRESCIMO2, DESCONTO1, DESCONTO2,"),
                      QStringLiteral("       CONTA_ACRESCIMO1, CONTA_ACRESCIMO2, CONTA_DESCONTO1, CONTA_DESCONTO2)"),
                      QStringLiteral("VALUES (:ID_RECEBIMENTO_TITULO, :ITEM, :MOVIMENTO, :CODIGO_TIPO_BAIXA, :DATA,"),
                      QStringLiteral("       :VALOR_BRUTO, :VALOR_LIQUIDO, :ACRESCIMO1, :ACRESCIMO2, :DESCONTO1, :DESCONTO2,"),
                      QStringLiteral("       :CONTA1, :CONTA2, :CONTA3, :CONTA4)")});
        }
        // The id is drawn before the insert because the link written afterwards refers to it. A
        // cheque movement has no such id and is linked by its bank movement and cheque key.
        const double recebimento = cheque ? 0 : ProximoSequencial(QStringLiteral("SKORV_FIN.SQ_RECEB_TITULO"));
        if (!cheque)
            q.paramByName(QStringLiteral("ID_RECEBIMENTO_TITULO")).setAsFloat(recebimento);
        q.paramByName(QStringLiteral("ITEM")).setAsFloat(chave);
        q.paramByName(QStringLiteral("MOVIMENTO")).setValue(c.movimento);
        q.paramByName(QStringLiteral("CODIGO_TIPO_BAIXA")).setValue(c.tipoBaixa);
        // The date of the credit's bank movement, not today's date or the base date of the work
        // row.
        q.paramByName(QStringLiteral("DATA")).setAsDateTime(c.data);
        q.paramByName(QStringLiteral("VALOR_BRUTO")).setAsFloat(p.bruto);
        q.paramByName(QStringLiteral("VALOR_LIQUIDO")).setAsFloat(p.liquido);
        q.paramByName(QStringLiteral("ACRESCIMO1")).setAsFloat(p.acrescimo1);
        q.paramByName(QStringLiteral("ACRESCIMO2")).setAsFloat(p.acrescimo2);
        q.paramByName(QStringLiteral("DESCONTO1")).setAsFloat(p.desconto1);
        q.paramByName(QStringLiteral("DESCONTO2")).setAsFloat(p.desconto2);
        // CONTA1 to CONTA4 take contas[0] to contas[3], in the order first addition, second
        // addition, first discount, second discount. Filling the array in another order would post
        // amounts to the wrong accounts.
        for (int j = 0; j < 4; ++j) {
            db::Param& conta = q.paramByName(QStringLiteral("CONTA%1").arg(j + 1));
            // An unused account is null and carries no type of its own, so the parameter's type is
            // stated.
            conta.setDataType(db::FieldType::String);
            conta.setValue(item.contas[j]);
        }
        q.execSql();

        if (cheque)
            DadosCheques::LigaCheque(QStringLiteral("/*PRG # 6765*/"), c.id, c.movimento, chave);
        else
            DadosTitulos::LigaRecebimento(QStringLiteral("/*PRG # 6747*/"), c.id, recebimento);
        // Comes after the insert and the link, so the totals read there can include this credit's
        // new row. It gets the full value of the credit, not the used part: using the last 70.00
        // of a credit of 100.00 must compare 100.00 with 100.00.
        AtualizaDataCredito(c.id, c.movimento, c.valorCredito);
    }
    transacao.commit();
}

// Works from the stored rows and not from the amounts just written, so earlier receipts and cheque
// movements of the same bank movement count too.
void DadosPorTitulo::AtualizaDataCredito(const QVariant& credito, const QVariant& movimento, double valorCredito)
{
    double total = 0;
    // These queries belong to Identificacao and are only borrowed: they are left closed and bound
    // to this movement, so their next user must bind them again. The returns query is not part of
    // this sum.
    for (db::Query* q : {Identificacao->Q_Total, Identificacao->Q_Total_Cheque}) {
        q->close();
        q->paramByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).setValue(movimento);
        q->open();
        total += q->fieldByName(QStringLiteral("VALOR_TOTAL")).asFloat();
        q->close();
    }
    // With a credit of 100.00, receipts of 60.00 and cheque movements of 40.00 make it identified;
    // 60.00 alone does not. The two-decimal texts again hide floating-point noise.
    const bool identificado = fmt::formatFloat(QStringLiteral(",0.00"), total)
                              == fmt::formatFloat(QStringLiteral(",0.00"), valorCredito);
    // A partly used credit gets a null date, which keeps it among the available credits for its
    // remaining value; a date takes it off that list.
    db::Query q;
    q.setSql({QStringLiteral("UPDATE /*PRG # 6747*/ SKORV_FIN.CREDITO_INDEFINIDO"),
              identificado ? QStringLiteral("   SET DATA_IDENTIFICACAO = TRUNC(SYSDATE())")
                           : QStringLiteral("   SET DATA_IDENTIFICACAO = NULL"),
              QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO")});
    q.paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).setValue(credito);
    q.execSql();
}
