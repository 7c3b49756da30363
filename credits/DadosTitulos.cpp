/*
 * Loads the receipts already identified for a bank movement, computes the figures of a title about
 * to be added, finds open titles from typed or scanned text, and runs the database calls around a
 * settlement. The constructor writes the SQL of two long-lived queries once; the two Abre methods
 * then just rebind parameters and reopen them. The remaining lookups and commands use a
 * short-lived query of their own and share no state with those two. Status, customer and cedente
 * lookups go through Localiza first, so they accept the same search text and the same permitted
 * companies. No statement here commits, so the caller decides when the transaction ends.
 */
#include "credits/DadosTitulos.h"

#include "credits/CoerenciaClientes.h"
#include "frame/U_SKORV.h"
#include "platform/core/formats.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"

using namespace skorv;

namespace {

// The columns of a receipt that a new title row writes.
const char* const kColunasRecebimento[] = {
    "ID_RECEBIMENTO_TITULO", "SEQUENCIAL_TITULO_RECEBER", "SEQUENCIAL_MOVIMENTO_BANCARIO", "CODIGO_TIPO_BAIXA", "DATA",
    "VALOR_BRUTO", "VALOR_LIQUIDO", "ACRESCIMO1", "ACRESCIMO2", "DESCONTO1", "DESCONTO2", "CONTA_ACRESCIMO1",
    "CONTA_ACRESCIMO2", "CONTA_DESCONTO1", "CONTA_DESCONTO2", "MOEDA_RECEBIMENTO", "VALOR_COTACAO", "VALOR_BRUTO2",
    "TC_VALOR",
};

// The sales order of a title: the highest order of the invoices its
// containers were shipped on.
const QString kOrdemVenda = QStringLiteral(
    "(SELECT MAX(I.ID_ORDEM_VENDA) FROM SKORV_FIN.RELACIONAMENTO_TITULO_RECEBER RT"
    " JOIN SKORV_VEN.CONTAINER_PRODUTO CP ON CP.ID_CONTAINER_PRODUTO = RT.ID_CONTAINER_PRODUTO"
    " JOIN SKORV_VEN.CONTAINER CO ON CO.ID_CONTAINER = CP.ID_CONTAINER"
    " JOIN SKORV_VEN.INVOICE I ON I.ID_INVOICE = CO.ID_INVOICE"
    " WHERE RT.SEQUENCIAL_TITULO_RECEBER = T.SEQUENCIAL_TITULO_RECEBER)");

// Builds the column list and the bind list in one loop, so the two cannot get out of step. Each
// bind has the name of its column, and each of those names is also a field of the Q_Titulo select,
// which is where the values of a new row come from. A column added to kColunasRecebimento
// therefore has to be added to that select as well.
QStringList insercao()
{
    QStringList colunas, valores;
    for (const char* c : kColunasRecebimento) {
        colunas << QLatin1String(c);
        // The first pass gives ID_RECEBIMENTO_TITULO in the columns and :ID_RECEBIMENTO_TITULO in
        // the values.
        valores << u':' + QLatin1String(c);
    }
    return {QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.RECEBIMENTO_TITULO"),
            u'(' + colunas.join(QStringLiteral(", ")) + u')', QStringLiteral("VALUES"),
            u'(' + valores.join(QStringLiteral(", ")) + u')'};
}

// The search of a title by criterion: the column and the value to bind.
std::pair<QString, QVariant> criterioDeBusca(DadosTitulos::Criterio criterio, const QString& texto)
{
    // The key is turned into a number because it is compared with a numeric column, while a title
    // number stays text exactly as typed. The bank identifier is the one value trimmed here.
    switch (criterio) {
    case DadosTitulos::Chave: return {QStringLiteral("T.SEQUENCIAL_TITULO_RECEBER"), fmt::strToFloat(texto)};
    case DadosTitulos::Numero: return {QStringLiteral("T.NUMERO_TITULO"), texto};
    case DadosTitulos::CodigoBarras: break;
    }
    return {QStringLiteral("T.NUMERO_TITULO_BANCO"), texto.trimmed()};
}

// The first open title of the permitted companies by a column and value.
std::optional<DadosTitulos::TituloEncontrado> primeiroAberto(const QString& coluna, const QVariant& valor)
{
    // Approval status is deliberately no part of this filter: SituacaoAprovacaoTitulo has to be
    // able to find a title that is still waiting. A settled title, one with a DATA_BAIXA, is not
    // found.
    db::Query q;
    // The column name goes into the text because a column cannot be a bind parameter, so pass just
    // fixed names such as those in this file. The searched value is bound. Title numbers can
    // repeat, and the ORDER BY makes the choice stable: with open titles 85 and 120 under one
    // number, 85 is returned.
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ sequencial_titulo_receber, codigo_empresa_local"),
              QStringLiteral("  FROM skorv_fin.titulo_receber T"),
              QStringLiteral(" WHERE T.data_baixa IS NULL"),
              QStringLiteral("   AND T.codigo_empresa IN (SELECT codigo_empresa FROM skorv.empresas_permitidas)"),
              QStringLiteral("   AND %1 = :VALOR").arg(coluna),
              QStringLiteral(" ORDER BY T.sequencial_titulo_receber")});
    // Set without a fixed type, since the key search passes a number and the other searches pass
    // text.
    q.paramByName(QStringLiteral("VALOR")).setValue(valor);
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    // The local company stays a QVariant instead of being converted to a number; just the key is
    // read as one.
    return DadosTitulos::TituloEncontrado{q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).asFloat(),
                                          q.fieldByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).value()};
}

// Runs one statement whose result nobody reads. The callback binds the parameters, which keeps
// each command below down to its text and its values. It also serves the SELECT statements that
// exist to call a database function: their work is the function's effect, and the returned row is
// dropped.
void executa(const QStringList& sql, const std::function<void(db::Query&)>& parametros)
{
    db::Query q;
    q.setSql(sql);
    // Binding comes after setSql because the parameters are looked up by the names that occur in
    // the text.
    parametros(q);
    q.execSql();
}

} // namespace

// Both queries are created with dono as their owner, and this class does not delete them. The
// update object belongs to atualizacao_ and goes with this instance. The credit dataset is
// borrowed: it must outlive this object, and its current row is read when
// GravaClientePrimeiraIdentificacao runs, not here.
DadosTitulos::DadosTitulos(QObject* dono, db::DataSet* credito)
    : Q_Titulo(new db::Query(dono)), Q_Titulo_Selecionado(new db::Query(dono)), credito_(credito),
      atualizacao_(std::make_unique<db::UpdateSql>())
{
    // The public pointer is a plain alias of the owned object and has to be set before the
    // statements below are written through it.
    Upd_Titulo_Aberto = atualizacao_.get();
    Q_Titulo->setObjectName(QStringLiteral("Q_Titulo"));
    // The inner join to CREDITO_IDENTIFICADO leaves out receipts of the movement that identify no
    // credit, and a missing approval status counts as approved. Cedente, kind, the four accounts
    // and the sales order are optional, hence the left joins: an inner join would hide a receipt
    // that has, say, no second discount account. The CAST columns have no table behind them; they
    // give the row typed fields that can be filled in memory. kOrdemVenda refers to the title as
    // T, so that alias must stay.
    Q_Titulo->setSql({
        QStringLiteral("SELECT /*PRG # 6359*/ T.NUMERO_TITULO, T.VALOR, T.DATA_VENCIMENTO, T.CODIGO_INDICE, T.CODIGO_BANCO,"),
        QStringLiteral("       T.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       SUBSTR(SKORV_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) FAVORECIDO,"),
        QStringLiteral("       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE, T.CODIGO_CLIENTE,"),
        QStringLiteral("       C.RAZAO_SOCIAL RAZAO_SOCIAL_CLIENTE, C.NOME_FANTASIA NOME_FANTASIA_CLIENTE,"),
        QStringLiteral("       CE.NOME_FANTASIA NOME_FANTASIA_CEDENTE, E.CODIGO_ESPECIE,"),
        QStringLiteral("       CA1.CONTA CONTA_CA1, CA2.CONTA CONTA_CA2, CD1.CONTA CONTA_CD1, CD2.CONTA CONTA_CD2,"),
        QStringLiteral("       CA1.DESCRICAO DESCRICAO_CONTA_CA1, CA2.DESCRICAO DESCRICAO_CONTA_CA2,"),
        QStringLiteral("       CD1.DESCRICAO DESCRICAO_CONTA_CD1, CD2.DESCRICAO DESCRICAO_CONTA_CD2,"),
        QStringLiteral("       NVL(R.DESCONTO1, 0) + NVL(R.DESCONTO2, 0) DESCONTOS,"),
        QStringLiteral("       NVL(R.ACRESCIMO1, 0) + NVL(R.ACRESCIMO2, 0) ACRESCIMOS,"),
        QStringLiteral("       R.ID_RECEBIMENTO_TITULO, R.SEQUENCIAL_MOVIMENTO_BANCARIO, R.CODIGO_TIPO_BAIXA, R.DATA,"),
        QStringLiteral("       R.VALOR_BRUTO, R.VALOR_LIQUIDO, R.ACRESCIMO1, R.ACRESCIMO2, R.DESCONTO1, R.DESCONTO2,"),
        QStringLiteral("       R.CONTA_ACRESCIMO1, R.CONTA_ACRESCIMO2, R.CONTA_DESCONTO1, R.CONTA_DESCONTO2,"),
        QStringLiteral("       R.MOEDA_RECEBIMENTO, R.VALOR_COTACAO, R.VALOR_BRUTO2, R.TC_VALOR, CI.ID_CREDITO_IDENTIFICADO,"),
        QStringLiteral("       CAST(NULL AS NUMERIC) VALOR_ABERTO, CAST(0 AS NUMERIC) VALOR_ABERTO_DIA,"),
        QStringLiteral("       CAST(NULL AS TIMESTAMP) DATA_DIA, CAST(NULL AS TIMESTAMP) DATA_BASE,"),
        QStringLiteral("       OV.ID_ORDEM_VENDA ORDEM_VENDA, OV.NUMERO_REFERENCIA_FRIGORIFICO, OV.NUMERO_REFERENCIA_CLIENTE"),
        QStringLiteral("  FROM SKORV_FIN.RECEBIMENTO_TITULO R"),
        QStringLiteral("  JOIN SKORV_FIN.CREDITO_IDENTIFICADO CI ON CI.ID_RECEBIMENTO_TITULO = R.ID_RECEBIMENTO_TITULO"),
        QStringLiteral("  JOIN SKORV_FIN.TITULO_RECEBER T ON T.SEQUENCIAL_TITULO_RECEBER = R.SEQUENCIAL_TITULO_RECEBER"),
        QStringLiteral("  JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE CE ON CE.CODIGO_CLIENTE = T.CODIGO_CEDENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CA1 ON CA1.CODIGO_CONTA_CONTABIL = R.CONTA_ACRESCIMO1"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CA2 ON CA2.CODIGO_CONTA_CONTABIL = R.CONTA_ACRESCIMO2"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CD1 ON CD1.CODIGO_CONTA_CONTABIL = R.CONTA_DESCONTO1"),
        QStringLiteral("  LEFT JOIN SKORV_FIS.CONTA_CONTABIL CD2 ON CD2.CODIGO_CONTA_CONTABIL = R.CONTA_DESCONTO2"),
        QStringLiteral("  LEFT JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = ") + kOrdemVenda,
        QStringLiteral(" WHERE R.SEQUENCIAL_MOVIMENTO_BANCARIO = :sequencial_movimento_bancario"),
        QStringLiteral("   AND NVL(T.SITUACAO_APROVACAO, 'A') = 'A'"),
        QStringLiteral(" ORDER BY R.ID_RECEBIMENTO_TITULO"),
    });
    // The joined select cannot say by itself which table to write, so three explicit statements
    // send changes to RECEBIMENTO_TITULO alone.
    Upd_Titulo_Aberto->insertSql = insercao();
    // For a receipt already in the table just the four account codes are saved. A change made in
    // memory to its amounts, date or currency does not reach the table through this statement.
    Upd_Titulo_Aberto->modifySql = {
        QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.RECEBIMENTO_TITULO"),
        QStringLiteral("   SET CONTA_ACRESCIMO1 = :CONTA_ACRESCIMO1, CONTA_ACRESCIMO2 = :CONTA_ACRESCIMO2,"),
        QStringLiteral("       CONTA_DESCONTO1 = :CONTA_DESCONTO1, CONTA_DESCONTO2 = :CONTA_DESCONTO2"),
        QStringLiteral(" WHERE ID_RECEBIMENTO_TITULO = :OLD_ID_RECEBIMENTO_TITULO")};
    // Like the update, the delete matches the key the row had when it was read, under its OLD_
    // name.
    Upd_Titulo_Aberto->deleteSql = {QStringLiteral("DELETE FROM /*PRG # 6359*/ SKORV_FIN.RECEBIMENTO_TITULO"),
                                    QStringLiteral(" WHERE ID_RECEBIMENTO_TITULO = :OLD_ID_RECEBIMENTO_TITULO")};
    // With cached updates, posting a row keeps the change in the query until the updates are
    // applied. The update object then supplies the statements for inserted, changed and deleted
    // rows.
    Q_Titulo->setCachedUpdates(true);
    Q_Titulo->setUpdateObject(Upd_Titulo_Aberto);

    // Amounts in the account's currency when the company keeps a foreign one
    // and the title is in another currency.
    const QString fator = QStringLiteral(
        "CASE WHEN (SELECT MOEDA_ESTRANGEIRA1 FROM SKORV.CONFIG_SKORV) IS NOT NULL AND T.CODIGO_INDICE <> :indice_conta"
        " THEN SKORV_FIN.CONVERSAO_MOEDAS(T.CODIGO_INDICE, :indice_conta, %1, 'R') ELSE 1 END");
    // Two factors come from one template: k takes the rate of the base date and kDia the rate of
    // today. The factor is 1 when the company has no foreign currency, when the title is already
    // in the account's currency, or when the title has no currency, because a comparison with null
    // falls to the ELSE. With a rate of 5, a title of 100 shows as 500.
    const QString k = fator.arg(QStringLiteral(":data_base"));
    const QString kDia = fator.arg(QStringLiteral("TRUNC(SYSDATE())"));
    Q_Titulo_Selecionado->setObjectName(QStringLiteral("Q_Titulo_Selecionado"));
    // Fine, interest, updated value and open value are computed by the database in the title's
    // currency and multiplied by the factor afterwards. VALOR_ABERTO refers to the base date and
    // VALOR_ABERTO_DIA to today, each with the rate of its own date. DIAS_ATRASO is 9 for a due
    // date of 1 March and a base of 10 March, negative before the due date, and 0 without an
    // original due date. VALOR_COTACAO is the bare rate, present even where the factor is 1. A
    // settled title is not filtered out, but one awaiting approval gives no row.
    Q_Titulo_Selecionado->setSql({
        QStringLiteral("SELECT /*PRG # 6359*/ T.CODIGO_EMPRESA_LOCAL, T.SEQUENCIAL_TITULO_RECEBER,"),
        QStringLiteral("       T.ABATIMENTO * ") + k + QStringLiteral(" ABATIMENTO, T.DESCONTO, T.DATA_DESCONTO,"),
        QStringLiteral("       T.VALOR * ") + k + QStringLiteral(" VALOR, E.CODIGO_ESPECIE, T.NUMERO_TITULO, T.DATA_VENCIMENTO,"),
        QStringLiteral("       CAST(:data_base AS TIMESTAMP) DATA_BASE, TRUNC(SYSDATE()) DATA_DIA, T.CODIGO_INDICE,"),
        QStringLiteral("       C.CODIGO_CLIENTE || ' - ' || C.RAZAO_SOCIAL CLIENTE,"),
        QStringLiteral("       SUBSTR(SKORV_FIN.DESCRICAO_TITULO_RECEBER(T.SEQUENCIAL_TITULO_RECEBER), 1, 40) FAVORECIDO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_MULTA(T.SEQUENCIAL_TITULO_RECEBER, :data_base) * ") + k
            + QStringLiteral(" VALOR_MULTA,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_MORA(T.SEQUENCIAL_TITULO_RECEBER, :data_base) * ") + k
            + QStringLiteral(" VALOR_MORA,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_RECEBER, :data_base) * ") + k
            + QStringLiteral(" VALOR_ATUALIZADO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, :data_base) * ") + k
            + QStringLiteral(" VALOR_ABERTO,"),
        QStringLiteral("       SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, TRUNC(SYSDATE())) * ")
            + kDia + QStringLiteral(" VALOR_ABERTO_DIA,"),
        QStringLiteral("       NVL(CAST(:data_base AS DATE) - CAST(T.DATA_VENCIMENTO_ORIGINAL AS DATE), 0) DIAS_ATRASO,"),
        QStringLiteral("       SKORV_FIN.CONVERSAO_MOEDAS(T.CODIGO_INDICE, :indice_conta, :data_base, 'R') VALOR_COTACAO"),
        QStringLiteral("  FROM SKORV_FIN.TITULO_RECEBER T"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"),
        QStringLiteral("  LEFT JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO"),
        QStringLiteral(" WHERE T.SEQUENCIAL_TITULO_RECEBER = :sequencial_titulo_receber"),
        QStringLiteral("   AND NVL(T.SITUACAO_APROVACAO, 'A') = 'A'"),
    });
}

// Defined here and not in the header, because the unique_ptr must see the complete UpdateSql type
// to delete it and the header has just a forward declaration.
DadosTitulos::~DadosTitulos() = default;

void DadosTitulos::AbreTitulos(const QVariant& movimento)
{
    // Closed before binding so that the next open runs again with the new movement. A null
    // movement is bound as 0.
    Q_Titulo->close();
    Q_Titulo->paramByName(QStringLiteral("sequencial_movimento_bancario")).setAsFloat(movimento.toDouble());
    Q_Titulo->open();
}

void DadosTitulos::AbreTituloSelecionado(double titulo, const QDate& base, const QVariant& indiceConta)
{
    // The same close, bind, open order as in AbreTitulos. The parameters data_base and
    // indice_conta occur many times in the text but are set once, by name.
    Q_Titulo_Selecionado->close();
    Q_Titulo_Selecionado->paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(titulo);
    Q_Titulo_Selecionado->paramByName(QStringLiteral("data_base")).setAsDate(base);
    Q_Titulo_Selecionado->paramByName(QStringLiteral("indice_conta")).setAsFloat(indiceConta.toDouble());
    Q_Titulo_Selecionado->open();
}

std::optional<QString> DadosTitulos::IdTituloCodigoBarras(const QString& texto)
{
    // The first three characters of the barcode are the bank code: a text starting with 12345
    // looks up bank 123. A start that is not a number gives 0, which is looked up like any other
    // code.
    const int banco = int(fmt::strToIntDef(texto.left(3), 0));
    db::Query q;
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ POS_ID_TITULO_CODIGO_BARRA, TAM_ID_TITULO_CODIGO_BARRA"),
              QStringLiteral("  FROM SKORV_FIN.BANCO WHERE CODIGO_BANCO = :CODIGO_BANCO")});
    q.paramByName(QStringLiteral("CODIGO_BANCO")).setAsInteger(banco);
    q.open();
    // Nothing is returned just when the bank has no row; the position and length of an existing
    // row are used as they are.
    if (q.isEmpty())
        return std::nullopt;
    const int posicao = int(q.fieldByName(QStringLiteral("POS_ID_TITULO_CODIGO_BARRA")).asInteger());
    const int tamanho = int(q.fieldByName(QStringLiteral("TAM_ID_TITULO_CODIGO_BARRA")).asInteger());
    // The stored position counts from 1 and mid() counts from 0. Position 20 with length 11
    // becomes mid(19, 11), which is characters 20 to 30. qMax keeps a position of 0 from turning
    // into -1. A text that ends before the position yields an empty identifier.
    return texto.mid(qMax(0, posicao - 1), tamanho);
}

std::optional<DadosTitulos::TituloEncontrado> DadosTitulos::Localiza(Criterio criterio, const QString& texto)
{
    // Key and number need a single search. A barcode is handled below because it may take two.
    if (criterio != CodigoBarras) {
        const auto [coluna, valor] = criterioDeBusca(criterio, texto);
        return primeiroAberto(coluna, valor);
    }
    // Trimmed before the cut, since a leading space would shift both the bank code and the
    // position of the identifier.
    const QString inteiro = texto.trimmed();
    // The identifier cut out at the bank's position is tried first. An unknown bank, or an
    // identifier that matches no open title, falls through to the next search.
    if (const auto id = IdTituloCodigoBarras(inteiro))
        if (auto t = primeiroAberto(QStringLiteral("T.NUMERO_TITULO_BANCO"), *id))
            return t;
    // The whole text is compared last, which finds a title when the bank's number itself was typed
    // instead of a barcode.
    return primeiroAberto(QStringLiteral("T.NUMERO_TITULO_BANCO"), inteiro);
}

QString DadosTitulos::SituacaoAprovacaoTitulo(Criterio criterio, const QString& texto, const QVariant& empresa)
{
    // Finding nothing also answers "A", so that answer means nothing is known to be waiting, not
    // that a title exists. Callers that need the title itself must ask Localiza.
    const auto encontrado = Localiza(criterio, texto);
    if (!encontrado)
        return QStringLiteral("A");
    const QVariant situacao =
        BuscaValor(QStringLiteral("SKORV_FIN.TITULO_RECEBER"), QStringLiteral("NVL(SITUACAO_APROVACAO, 'A')"),
                   QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), encontrado->chave);
    const QVariant empresaTitulo = BuscaValor(QStringLiteral("SKORV_FIN.TITULO_RECEBER"), QStringLiteral("CODIGO_EMPRESA"),
                                              QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), encontrado->chave);
    // The status counts just when the title's CODIGO_EMPRESA equals the company passed in; a title
    // of another company is reported as "A". The comparison does not use the local company that
    // Localiza returns, which is a different column.
    return empresaTitulo.toDouble() == empresa.toDouble() ? situacao.toString() : QStringLiteral("A");
}

std::pair<QVariant, QVariant> DadosTitulos::ClienteCedente(Criterio criterio, const QString& texto)
{
    // The pair of zeros for a title not found is the same value that a missing customer or cedente
    // gets below, so a caller cannot tell the two cases apart.
    const auto encontrado = Localiza(criterio, texto);
    if (!encontrado)
        return {0, 0};
    // Reads one column of the title found and turns null into 0, which lets callers compare the
    // codes as numbers without a null check. A title without a cedente gives its customer and 0.
    auto coluna = [&](const char* c) {
        const QVariant v = BuscaValor(QStringLiteral("SKORV_FIN.TITULO_RECEBER"), QLatin1String(c),
                                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"), QString(), encontrado->chave);
        return v.isNull() ? QVariant(0) : v;
    };
    return {coluna("CODIGO_CLIENTE"), coluna("CODIGO_CEDENTE")};
}

int DadosTitulos::TituloRegistradoNoBanco(double titulo)
{
    // Returns a count, so above 0 means registered, and repeated instructions can give more than
    // 1. An instruction that has no remittance number yet is not counted.
    return BuscaValor(QStringLiteral("SKORV_FIN.INSTRUCAO_TITULO"), QStringLiteral("COUNT(1)"),
                      QStringLiteral("SEQUENCIAL_TITULO_RECEBER"),
                      QStringLiteral("CODIGO_INSTRUCAO_COBRANCA = 1 AND SEQUENCIAL_REMESSA IS NOT NULL"), titulo)
        .toInt();
}

void DadosTitulos::GeraInstrucaoRetirada(double titulo)
{
    // The database function does the work when the SELECT calls it; its result is not looked at
    // here.
    executa({QStringLiteral("SELECT skorv_fin.pkg_instrucao_titulo_gerar_instrucao_retirada_auto(:sequencial_titulo_receber)")},
            [&](db::Query& q) { q.paramByName(QStringLiteral("sequencial_titulo_receber")).setAsFloat(titulo); });
}

void DadosTitulos::AtualizaMoeda(double titulo, double moeda)
{
    // A title holds one row in this table. A second call for the same title replaces the currency
    // instead of failing or adding a row, which relies on CHAVE being unique in the table.
    executa({QStringLiteral("INSERT INTO /*PRG # 6359*/ SKORV_FIN.TEMP_MOEDA_LIQUIDACAO (CHAVE, MOEDA)"),
             QStringLiteral("VALUES (:SEQUENCIAL_TITULO_RECEBER, :MOEDA_RECEBIMENTO)"),
             QStringLiteral("ON CONFLICT (CHAVE) DO UPDATE SET MOEDA = EXCLUDED.MOEDA")},
            [&](db::Query& q) {
                q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
                q.paramByName(QStringLiteral("MOEDA_RECEBIMENTO")).setAsFloat(moeda);
            });
}

void DadosTitulos::AtualizaEmpresaLocal(double titulo, const QVariant& empresa)
{
    // Changes just CODIGO_EMPRESA_LOCAL; the CODIGO_EMPRESA used by the searches and the
    // permission filter stays. A null company is written as 0.
    executa({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.TITULO_RECEBER SET CODIGO_EMPRESA_LOCAL = :CODIGO_EMPRESA_LOCAL"),
             QStringLiteral(" WHERE SEQUENCIAL_TITULO_RECEBER = :SEQUENCIAL_TITULO_RECEBER")},
            [&](db::Query& q) {
                q.paramByName(QStringLiteral("CODIGO_EMPRESA_LOCAL")).setAsFloat(empresa.toDouble());
                q.paramByName(QStringLiteral("SEQUENCIAL_TITULO_RECEBER")).setAsFloat(titulo);
            });
}

void DadosTitulos::ExcluiIdentificacao(double recebimento, double identificacao)
{
    // Takes both ids, the receipt and its link to the credit, and leaves the removal to the
    // database function. Q_Titulo is not refreshed here, so reopen it to see the result.
    executa({QStringLiteral("SELECT skorv_fin.pkg_credito_identificado_exclui_identificacao(:id_recebimento_titulo,"),
             QStringLiteral("       :id_credito_identificado)")},
            [&](db::Query& q) {
                q.paramByName(QStringLiteral("id_recebimento_titulo")).setAsFloat(recebimento);
                q.paramByName(QStringLiteral("id_credito_identificado")).setAsFloat(identificacao);
            });
}

void DadosTitulos::LigaRecebimento(const QString& tag, const QVariant& credito, const QVariant& recebimento)
{
    // The tag is placed directly in the statement because a comment cannot be bound, so it has to
    // be a complete SQL comment or empty. The link's own id is drawn from the sequence inside the
    // statement and is not handed back.
    executa({QStringLiteral("INSERT INTO %1 skorv_fin.credito_identificado").arg(tag),
             QStringLiteral("  (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo)"),
             QStringLiteral("VALUES (NEXTVAL('skorv_fin.sq_credito_identificado'), :id_credito_indefinido, "
                            ":id_recebimento_titulo)")},
            [&](db::Query& q) {
                q.paramByName(QStringLiteral("id_credito_indefinido")).setAsFloat(credito.toDouble());
                q.paramByName(QStringLiteral("id_recebimento_titulo")).setAsFloat(recebimento.toDouble());
            });
}

void DadosTitulos::GravaClientePrimeiraIdentificacao(const QVariant& cliente)
{
    // A null customer converts to 0 and so clears the field in the same way as an explicit 0.
    const bool nenhum = cliente.toDouble() == 0;
    executa({QStringLiteral("UPDATE /*PRG # 6359*/ SKORV_FIN.CREDITO_INDEFINIDO"),
             QStringLiteral("   SET CLIENTE_PRIMEIRA_IDENTIFICACAO = :CLIENTE_PRIMEIRA_IDENTIFICACAO"),
             QStringLiteral(" WHERE ID_CREDITO_INDEFINIDO = :ID_CREDITO_INDEFINIDO")},
            [&](db::Query& q) {
                db::Param& p = q.paramByName(QStringLiteral("CLIENTE_PRIMEIRA_IDENTIFICACAO"));
                // The type is fixed before the value because a null alone does not say what it is;
                // the parameter is then sent as a number in both cases.
                p.setDataType(db::FieldType::Float);
                p.setValue(nenhum ? QVariant() : QVariant(cliente.toDouble()));
                // The credit updated is the one under the cursor of the borrowed list, so the
                // caller must be positioned on the right row before calling.
                q.paramByName(QStringLiteral("ID_CREDITO_INDEFINIDO"))
                    .setAsFloat(credito_->fieldByName(QStringLiteral("ID_CREDITO_INDEFINIDO")).asFloat());
            });
    // The table has been written by now. The row in memory gets the same value just when it is
    // already being edited or inserted, so that a later post does not carry the old customer. This
    // method does not put a browsing row into edit.
    const auto estado = credito_->state();
    if (estado == db::DataSet::State::Edit || estado == db::DataSet::State::Insert)
        credito_->fieldByName(QStringLiteral("CLIENTE_PRIMEIRA_IDENTIFICACAO"))
            .setValue(nenhum ? QVariant() : QVariant(cliente.toDouble()));
}

QString DadosTitulos::SqlPesquisa(Restricao restricao)
{
    // The quoted aliases double as the column titles of the lookup, and the key comes first. The
    // amount received is the value less what is still open: 1000 with 400 open shows 600.
    QString sql = QStringLiteral(
        "SELECT /*PRG # 6359*/ T.SEQUENCIAL_TITULO_RECEBER \"Chave\", SUBSTR(T.NUMERO_TITULO, 1, 20) \"Número Título\","
        " OV.ID_ORDEM_VENDA \"Ordem Venda\", OV.NUMERO_REFERENCIA_FRIGORIFICO \"No. Referência Frigorifico\","
        " OV.NUMERO_REFERENCIA_CLIENTE \"No. Referência Cliente\", T.NUMERO_TITULO_BANCO \"Número Título Banco\","
        " I.CIFRA \"Moeda\", T.VALOR \"Valor\","
        " T.VALOR - SKORV_FIN.PKG_TITULO_RECEBER_VALOR_ABERTO(T.SEQUENCIAL_TITULO_RECEBER, SYSDATE()) \"Valor Recebido\","
        " T.CODIGO_CLIENTE \"Cliente\", C.RAZAO_SOCIAL \"Razão Social\", T.DATA_EMISSAO \"Data Emissão\","
        " T.DATA_VENCIMENTO \"Data Vencimento\", T.DATA_VENCIMENTO_ORIGINAL \"Vencimento Original\""
        " FROM SKORV_FIN.TITULO_RECEBER T"
        " JOIN SKORV_FIN.CLIENTE C ON C.CODIGO_CLIENTE = T.CODIGO_CLIENTE"
        " LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE"
        " LEFT JOIN SKORV_VEN.ORDEM_VENDA OV ON OV.ID_ORDEM_VENDA = ")
        + kOrdemVenda
        + QStringLiteral(" WHERE T.DATA_BAIXA IS NULL AND NVL(T.SITUACAO_APROVACAO, 'A') = 'A'"
                         " AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM SKORV.EMPRESAS_PERMITIDAS)");
    // Adds the related customers, those sharing the reference customer's CGC_MATRIZ, and the
    // cedente link condition. The reference matches nobody on this path when its CGC_MATRIZ is
    // null. The text begins with OR, so it is valid just inside a parenthesis that already holds a
    // condition.
    const QString rede = QStringLiteral(
        " OR T.CODIGO_CLIENTE IN (SELECT R2.CODIGO_CLIENTE FROM SKORV_FIN.CLIENTE R1, SKORV_FIN.CLIENTE R2"
        " WHERE R1.CODIGO_CLIENTE = :CLIENTE_REFERENCIA AND R2.CGC_MATRIZ = R1.CGC_MATRIZ)"
        " OR ") + CoerenciaClientes::CondicaoVinculoCedente(QStringLiteral("T.CODIGO_CEDENTE"),
                                                            QStringLiteral("CLIENTE_REFERENCIA"));
    // The parentheses keep the OR branches together; without them a related customer's titles
    // would escape the open, approved and permitted-company filters. PrimeiroCliente differs from
    // Adiantamento by also taking titles whose cedente is the reference itself. With Nenhuma the
    // text has no :CLIENTE_REFERENCIA, so there is nothing to bind.
    switch (restricao) {
    case Restricao::Nenhuma: break;
    case Restricao::Adiantamento: sql += QStringLiteral(" AND (T.CODIGO_CLIENTE = :CLIENTE_REFERENCIA") + rede + u')'; break;
    case Restricao::PrimeiroCliente:
        sql += QStringLiteral(" AND (T.CODIGO_CLIENTE = :CLIENTE_REFERENCIA OR T.CODIGO_CEDENTE = :CLIENTE_REFERENCIA")
               + rede + u')';
        break;
    }
    return sql;
}
