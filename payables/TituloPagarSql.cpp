/*
 * Builds the text of the statements that list, insert, change and delete titles to pay; nothing is
 * run here. The table of saved columns feeds the list query as well as both save statements, so a
 * column added to it is read, inserted and updated together. The query is assembled from two
 * parallel lists of select items, one for an inner and one for an outer level, and its optional
 * filters sit inside it as named comment blocks whose names a separate function returns. One
 * helper decides how a bound value is written, with a flag for the few that differ between insert
 * and update.
 */
#include "payables/TituloPagarSql.h"

#include "platform/db/updatesql.h"

namespace skorv::payables {

namespace {

// Columns that both save statements write, in the order the statements list them.
const char* const ColunasGravadas[] = {
    "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO", "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR",
    "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO", "DATA_DESCONTO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM",
    "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE", "NUMERO_TITULO_BANCO", "CODIGO_OBJETO_CUSTO",
    "CODIGO_BANCO", "DESCONTO_DIARIO", "JUROS_MULTA", "JUROS_MORA", "VALOR_JUROS", "OBSERVACAO", "USUARIO_CRIACAO",
    "CODIGO_EMPRESA_LOCAL", "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CODIGO_BANCO_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
    "TIPO_DOCUMENTO", "FINALIDADE_DOC", "TIPO_CONTA", "INSTRUCAO", "CARTEIRA", "FATOR_VENCIMENTO",
    "DIGITO_CODIGO_BARRA", "NOSSO_NUMERO", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "VALOR_DOCUMENTO", "VALOR_CARTEIRA", "ID_CONTRATO", "DOCUMENTO", "TAXA_BOLETO", "TIPO_DESCONTO",
    "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "COMPRA_GADO_APROVADA", "ID_BOLETIM_OCORRENCIA_DEV",
    "ID_BOLETIM_OCORRENCIA_GNRE", "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM",
    "OBSERVACAO_PAGFOR", "ID_CONTA_CORRENTE_ENTIDADE", "ID_CONTRATO_CAMBIO"};

// The value each save statement writes for a column: dates cut to the day,
// charges written as 0 when empty, the bank's number as "." when empty.
QString valorGravado(const QString& coluna, bool insercao)
{
    // An equality search by day, such as the one on DATA_VENCIMENTO in the list query, would miss
    // a title whose stored date carried a time, hence the TRUNC. DATA_FECHAMENTO_CAMBIO is not
    // among these and is bound as it comes.
    static const QStringList datas = {QStringLiteral("DATA_EMISSAO"), QStringLiteral("DATA_VENCIMENTO_ORIGINAL"),
                                      QStringLiteral("DATA_VENCIMENTO"), QStringLiteral("DATA_DESCONTO")};
    static const QStringList zeroQuandoNulo = {
        QStringLiteral("MULTA"),           QStringLiteral("MORA_DIARIA"), QStringLiteral("ABATIMENTO"),
        QStringLiteral("DESPESAS"),        QStringLiteral("DESCONTO_DIARIO"), QStringLiteral("JUROS_MULTA"),
        QStringLiteral("JUROS_MORA"),      QStringLiteral("VALOR_JUROS")};
    const QString parametro = u':' + coluna;
    if (datas.contains(coluna))
        return QStringLiteral("TRUNC(%1)").arg(parametro);
    // MULTA becomes NVL(:MULTA, 0) in both statements, but two columns depend on the flag. An
    // empty VALOR_DOCUMENTO is stored as 0 on insert and as NULL on update; an empty
    // VALOR_FECHAMENTO_CAMBIO is the reverse, NULL on insert and 0 on update. Other amounts, VALOR
    // among them, keep their NULL.
    if (zeroQuandoNulo.contains(coluna)
        || (!insercao && coluna == QLatin1String("VALOR_FECHAMENTO_CAMBIO"))
        || (insercao && coluna == QLatin1String("VALOR_DOCUMENTO")))
        return QStringLiteral("NVL(%1, 0)").arg(parametro);
    // The cast gives the parameter a text type that matches the '.' it falls back to. A search for
    // titles saved without a bank number has to compare with '.' rather than test for NULL.
    if (coluna == QLatin1String("NUMERO_TITULO_BANCO"))
        return QStringLiteral("NVL(CAST(%1 AS VARCHAR(30)), '.')").arg(parametro);
    return parametro;
}

} // namespace

QStringList BlocosCriterioTituloPagar()
{
    // Each name must match a marker pair in the list query, where CRITERIO-A, for example, opens
    // and closes the block that keeps unsettled titles. A and D are opposites: DATA_BAIXA IS NULL
    // against a comparison that a NULL date cannot satisfy. A block renamed in one place has to be
    // renamed in the other.
    QStringList nomes = {QStringLiteral("CRITERIO-A"), QStringLiteral("CRITERIO-B"), QStringLiteral("CRITERIO-C"),
                         QStringLiteral("CRITERIO-D"), QStringLiteral("CRITERIO-F"), QStringLiteral("CRITERIO-U"),
                         QStringLiteral("CRITERIO-U2"), QStringLiteral("CRITERIO-E"), QStringLiteral("CRITERIO-R")};
    // The number is padded to two digits, so 3 gives CRITERIO-03 and 13 gives CRITERIO-13. These
    // 14 are the search fields and bring the list to 23 names; a new search field needs its block
    // in the query and a higher limit here.
    for (int i = 0; i <= 13; ++i)
        nomes << QStringLiteral("CRITERIO-%1").arg(i, 2, 10, QLatin1Char('0'));
    return nomes;
}

// The text grows in three steps: the title's own column names are gathered, the select items are
// distributed between the two levels, and the levels are written out around the joins and filters.
// VALOR_ABERTO, for example, is computed inside and passed through, while VALOR_ATUALIZADO is
// derived outside from values the inner level supplies. The order of the calls below fixes the
// order of the result's columns.
QStringList SqlTituloPagar()
{
    QStringList colunas;
    colunas << QStringLiteral("SEQUENCIAL_TITULO_PAGAR");
    for (const char* c : ColunasGravadas)
        colunas << QLatin1String(c);
    // These columns are read but not updated. Four of them, CODIGO_USUARIO,
    // SEQUENCIAL_NOTA_ENTRADA, ID_ADIANTAMENTO_FORNECEDOR and SEQUENCIAL_ROMANEIO, are still
    // written once, by the insert statement. A column that edits must change belongs in
    // ColunasGravadas instead.
    colunas << QStringLiteral("DATA_BAIXA") << QStringLiteral("VALOR_PAGO") << QStringLiteral("JUSTIFICATIVA")
            << QStringLiteral("USUARIO_BAIXA") << QStringLiteral("CODIGO_TIPO_BAIXA")
            << QStringLiteral("NUMERO_RECNO_DATAFLEX") << QStringLiteral("CODIGO_USUARIO")
            << QStringLiteral("SEQUENCIAL_NOTA_ENTRADA") << QStringLiteral("FINALIDADE_CHEQUE")
            << QStringLiteral("FINALIDADE_TITULO") << QStringLiteral("CODIGO_REPRESENTANTE")
            << QStringLiteral("CODIGO_CLIENTE") << QStringLiteral("PEDIDO_CHEQUE") << QStringLiteral("ANO_NOSSO_NUMERO")
            << QStringLiteral("STATUS_PAGFOR") << QStringLiteral("DATA_BAIXA_PAGFOR")
            << QStringLiteral("USUARIO_APROVACAO_PAGTO") << QStringLiteral("DATA_APROVACAO_PAGTO")
            << QStringLiteral("SITUACAO_APROVACAO") << QStringLiteral("USUARIO_REDIRECIONAMENTO")
            << QStringLiteral("DATA_REDIRECIONAMENTO") << QStringLiteral("DATA_INTEGRACAO")
            << QStringLiteral("DATA_ENVIO") << QStringLiteral("DATA_CRIACAO") << QStringLiteral("EXCLUIR_FLUXO_CAIXA")
            << QStringLiteral("ID_INTEGRACAO_CONTABIL") << QStringLiteral("TITULO_ICMS_FRETE")
            << QStringLiteral("PAGAMENTO_ANTECIPADO_LIBERADO") << QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR")
            << QStringLiteral("SEQUENCIAL_ROMANEIO");
    // Two levels: the inner statement joins, filters and sorts the titles and
    // calls the host's amount functions once per title; the outer one derives
    // the display amounts from them and adds the columns that look rows up one
    // title at a time (approvals, modalities, contracts, pending returns). The
    // inner level's ORDER BY keeps the functions from being copied into every
    // column that uses them, and everything in it may run on several server
    // processes.
    QStringList dentro; // inner select items
    QStringList fora;   // outer select items, in the column order of the list
    // Puts the item in both levels. T.VALOR under the name VALOR needs no alias, but under
    // VALOR_TOTAL it becomes T.VALOR VALOR_TOTAL inside and Q.VALOR_TOTAL outside. A name may be
    // used once in the inner level, since a second one would make the Q reference ambiguous.
    auto interna = [&](const QString& expressao, const QString& nome) {
        dentro << (expressao == QStringLiteral("T.") + nome ? expressao : expressao + u' ' + nome);
        fora << QStringLiteral("Q.") + nome;
    };
    // Puts the item in the outer level alone, where T and the tables joined to it are out of
    // reach: the expression may refer to Q, to AP, or to tables of its own subquery.
    auto externa = [&](const QString& expressao, const QString& nome) { fora << expressao + u' ' + nome; };
    for (const QString& c : colunas)
        interna(QStringLiteral("T.") + c, c);
    // Carried to the outer level only.
    dentro << QStringLiteral("SKORV_FIN.VALOR_INDICE(T.CODIGO_INDICE, :HOJE) PKG_VALOR_INDICE")
           << QStringLiteral("ROUND(SKORV_FIN.PKG_TITULO_PAGAR_VALOR_LIQUIDADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE, T.CODIGO_INDICE), 2) PKG_VALOR_LIQUIDADO")
           << QStringLiteral("SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE) PKG_VALOR_ATUALIZADO")
           << QStringLiteral("CFG.MOEDA_NACIONAL PKG_MOEDA_NACIONAL") << QStringLiteral("CC.VALOR_CAMBIO PKG_VALOR_CAMBIO");
    // The rate of a foreign title: the contract's for origin "T", else the index's of the day.
    const QString indice = QStringLiteral("Q.PKG_VALOR_INDICE");
    // One call of arg fills both %1 markers. With an index of 5.20 and a contract rate of 5.00, a
    // title of origin T gets 5.00; without a contract rate it falls back to 5.20, the rate that
    // titles of another origin get.
    const QString taxa = QStringLiteral("CASE WHEN Q.ORIGEM = 'T' THEN NVL(Q.PKG_VALOR_CAMBIO, %1) ELSE %1 END").arg(indice);
    const QString estrangeiro = QStringLiteral("Q.CODIGO_INDICE <> Q.PKG_MOEDA_NACIONAL");
    const QString liquidado = QStringLiteral("Q.PKG_VALOR_LIQUIDADO");
    const QString atualizado = QStringLiteral("Q.PKG_VALOR_ATUALIZADO");
    // From the customer when the title names one, else from the supplier.
    auto doCliente = [](const char* cliente, const char* fornecedor) {
        // The choice hangs on the customer code of the title, so the CGC, name, person type and
        // code below come from the same party. FAVORECIDO does not go through here and takes the
        // supplier's name even for a title with a customer.
        return QStringLiteral("CASE WHEN T.CODIGO_CLIENTE IS NOT NULL THEN %1 ELSE %2 END")
            .arg(QLatin1String(cliente), QLatin1String(fornecedor));
    };
    auto aprovacao = [&](const char* coluna) { externa(QStringLiteral("AP.") + QLatin1String(coluna), QLatin1String(coluna)); };
    externa(QStringLiteral("CASE WHEN %1 THEN Q.VALOR * %2 ELSE Q.VALOR END").arg(estrangeiro, taxa), QStringLiteral("VALOR_TITULO"));
    interna(QStringLiteral("E.CODIGO_ESPECIE"), QStringLiteral("CODIGO_ESPECIE"));
    interna(QStringLiteral("F.RAZAO_SOCIAL"), QStringLiteral("FAVORECIDO"));
    interna(QStringLiteral("I.MASCARA"), QStringLiteral("MASCARA"));
    interna(QStringLiteral("I.CIFRA"), QStringLiteral("CIFRA"));
    interna(QStringLiteral("I.DESCRICAO"), QStringLiteral("DESCRICAO_INDICE"));
    // The mask keeps three decimals and the REPLACE turns a point into a comma, so an index of 5.2
    // reads 5,200 after the day.
    externa(QStringLiteral("TO_CHAR(:HOJE, 'DD/MM/YYYY') || ' - ' || REPLACE(TO_CHAR(%1, 'FM9990D000'), '.', ',')").arg(indice),
            QStringLiteral("COTACAO_DIA"));
    externa(atualizado, QStringLiteral("VALOR_LIQUIDO"));
    // The settled part comes off before conversion, and the index of the day is used even where a
    // contract rate exists: a foreign 1000 with 400 settled at 5.20 gives 600 times 5.20 = 3120. A
    // national title takes the amount the database function returned.
    externa(QStringLiteral("CASE WHEN %1 THEN (Q.VALOR - %2) * %3 ELSE %4 END").arg(estrangeiro, liquidado, indice, atualizado),
            QStringLiteral("VALOR_ATUALIZADO"));
    // The same balance in the other direction: the foreign title above gives 600, and a national
    // one worth 3120 with an index of 5.20 gives 3120 / 5.20 = 600. NULLIF turns an index of zero
    // into NULL, so the column stays empty instead of the whole query failing on a division by
    // zero.
    externa(QStringLiteral("CASE WHEN %1 THEN Q.VALOR - %2 ELSE %3 / NULLIF(%4, 0) END").arg(estrangeiro, liquidado, atualizado, indice),
            QStringLiteral("VALOR_ATUALIZADO_DOLAR"));
    externa(liquidado, QStringLiteral("VALOR_LIQUIDO_DOLAR"));
    interna(QStringLiteral("SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ABERTO(T.SEQUENCIAL_TITULO_PAGAR, :HOJE)"), QStringLiteral("VALOR_ABERTO"));
    interna(doCliente("L.CGC", "F.CGC"), QStringLiteral("CGC_FORNECEDOR"));
    interna(doCliente("L.RAZAO_SOCIAL", "F.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"));
    interna(doCliente("L.TIPO_PESSOA", "F.TIPO_PESSOA"), QStringLiteral("TIPO_PESSOA_FORNECEDOR"));
    interna(doCliente("L.CODIGO_CLIENTE", "F.CODIGO_FORNECEDOR"), QStringLiteral("CODIGO_CLIENTE_FORNECEDOR"));
    // The AP subquery aggregates without GROUP BY, so it returns one row per title even when there
    // is no approval: users and dates are then NULL and the two counts 0. The user is the first of
    // an array sorted by date descending and the date is the maximum, so both describe the latest
    // entry of that kind.
    for (const char* c : {"USUARIO_VISTO", "DATA_VISTO", "USUARIO_APROVACAO", "DATA_APROVACAO"})
        aprovacao(c);
    interna(QStringLiteral("F.CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO_F"));
    interna(QStringLiteral("F.CODIGO_AGENCIA"), QStringLiteral("CODIGO_AGENCIA_F"));
    interna(QStringLiteral("F.DIGITO_AGENCIA"), QStringLiteral("DIGITO_AGENCIA_F"));
    interna(QStringLiteral("F.CONTA_CORRENTE_FORNECEDOR"), QStringLiteral("CONTA_CORRENTE_F"));
    interna(QStringLiteral("F.DIGITO_CONTA_CORRENTE"), QStringLiteral("DIGITO_CONTA_CORRENTE_F"));
    interna(QStringLiteral("F.NOME_FANTASIA"), QStringLiteral("NOME_FANTASIA_FORNECEDOR"));
    interna(QStringLiteral("FAVORECIDO.RAZAO_SOCIAL"), QStringLiteral("RAZAO_FAVORECIDO"));
    interna(QStringLiteral("P.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_EMPRESA"));
    interna(QStringLiteral("LOCAL.RAZAO_SOCIAL"), QStringLiteral("RAZAO_SOCIAL_LOCAL"));
    interna(QStringLiteral("E.DESCRICAO"), QStringLiteral("DESCRICAO_ESPECIE_TITULO"));
    interna(QStringLiteral("B.NOME"), QStringLiteral("NOME_BANCO"));
    interna(QStringLiteral("CASE T.SITUACAO_APROVACAO WHEN 'N' THEN 'Pendente' WHEN 'V' THEN 'Vistado' WHEN 'A' THEN 'Aprovado' WHEN 'R' THEN 'Não Aprovado' END"),
            QStringLiteral("SITUACAO"));
    // The settlement test comes first, so a settled title gives 0 even with an unanswered
    // electronic payment item. An open title gives 1 when at least one item has no RETORNO, the
    // same condition as block CRITERIO-R; the two have to change together for the filter to agree
    // with the column.
    externa(QStringLiteral("CASE WHEN Q.DATA_BAIXA IS NOT NULL THEN 0 WHEN EXISTS (SELECT 1 FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO IPE "
                           "WHERE IPE.SEQUENCIAL_TITULO_PAGAR = Q.SEQUENCIAL_TITULO_PAGAR AND IPE.RETORNO IS NULL) THEN 1 ELSE 0 END"),
            QStringLiteral("RETORNO"));
    aprovacao("EXISTE_APROVACAO");
    aprovacao("EXISTE_VISTO");
    interna(QStringLiteral("TO_CHAR(T.DATA_REDIRECIONAMENTO, 'DD/MM/YYYY HH24:MI:SS')"), QStringLiteral("DATA_HORA_REDIRECIONAMENTO"));
    interna(QStringLiteral("CASE T.TIPO_DESCONTO WHEN 'P' THEN '%' WHEN 'V' THEN '$' END"), QStringLiteral("DESC_TIPO_DESCONTO"));
    // Two different descriptions give DIVERSAS, the same one twice gives that description, and a
    // title without modalities gives NULL, because MAX over no rows is NULL.
    externa(QStringLiteral("(SELECT CASE WHEN COUNT(DISTINCT M.DESCRICAO_MODALIDADE) > 1 THEN 'DIVERSAS' ELSE MAX(M.DESCRICAO_MODALIDADE) END "
                           "FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE M WHERE M.SEQUENCIAL_TITULO_PAGAR = Q.SEQUENCIAL_TITULO_PAGAR)"),
            QStringLiteral("DESCRICAO_MODALIDADE_PAGAMENTO"));
    // PG is grouped by title before it is joined, so several payments do not repeat the title's
    // line. Payments from agencies 10 and 20 show DIVERSAS, two from agency 10 show 10. A payment
    // with no bank movement counts as bank, agency and account 0, whereas a title without payments
    // has NULL in these columns.
    for (const char* c : {"CODIGO_BANCO_PAGAMENTO", "CODIGO_AGENCIA_PAGAMENTO", "NUMERO_CONTA_PAGAMENTO", "DOCUMENTO_PAGAMENTO"})
        interna(QStringLiteral("PG.") + QLatin1String(c), QLatin1String(c));
    externa(QStringLiteral("(SELECT COUNT(*) FROM SKORV_FIN.CONTRATO_CAMBIO X WHERE X.SEQUENCIAL_TITULO_PAGAR = Q.SEQUENCIAL_TITULO_PAGAR)"),
            QStringLiteral("CONTRATO_CAMBIO"));
    externa(taxa, QStringLiteral("VALOR_CAMBIO"));
    externa(indice, QStringLiteral("COTACAO_HOJE"));
    interna(QStringLiteral("T.VALOR"), QStringLiteral("VALOR_TOTAL"));
    // The criteria's values, as the list's columns show them.
    struct Parametro {
        const char* nome;
        const char* tipo;
        const char* coluna;
    };
    // The cast is needed because a bare parameter in a select list has no type of its own, least
    // of all when it is NULL, and the P_ prefix keeps names such as DATA_EMISSAO apart from the
    // title's columns. These parameters stand in the select list whatever filters are active, so
    // they belong to the statement even when no block uses them.
    const Parametro parametros[] = {
        {"ABERTO", "VARCHAR(1)", "P_ABERTO"}, {"VENCIDO", "VARCHAR(1)", "P_VENCIDO"},
        {"LIQUIDADO", "VARCHAR(1)", "P_LIQUIDADO"}, {"CHAVE", "NUMERIC", "P_CHAVE"}, {"HOJE", "DATE", "P_HOJE"},
        {"USUARIO", "VARCHAR(30)", "USUARIO"}, {"EMPRESA", "NUMERIC", "P_EMPRESA"},
        {"NUMERO_TITULO", "VARCHAR(100)", "P_NUMERO_TITULO"}, {"CODIGO_ESPECIE", "VARCHAR(100)", "P_CODIGO_ESPECIE"},
        {"NUMERO_TITULO_BANCO", "VARCHAR(100)", "P_NUMERO_TITULO_BANCO"}, {"FAVORECIDO", "VARCHAR(100)", "P_FAVORECIDO"},
        {"NOME_FANTASIA", "VARCHAR(100)", "P_NOME_FANTASIA"}, {"DATA_EMISSAO", "DATE", "P_DATA_EMISSAO"},
        {"DATA_VENCIMENTO", "DATE", "P_DATA_VENCIMENTO"}, {"DATA_BAIXA", "DATE", "P_DATA_BAIXA"},
        {"VALOR", "NUMERIC", "P_VALOR"}, {"RETORNO_PAGFOR", "NUMERIC", "P_RETORNO_PAGFOR"},
        {"NUMERO_ORDEM_VENDA", "VARCHAR(100)", "P_NUMERO_ORDEM_VENDA"},
        {"NUMERO_REFERENCIA_FRIGORIFICO", "VARCHAR(100)", "P_NUMERO_REF_FRIGORIFICO"},
        {"NUMERO_REFERENCIA_CLIENTE", "VARCHAR(100)", "P_NUMERO_REFERENCIA_CLIENTE"}};
    for (const Parametro& p : parametros)
        interna(QStringLiteral("CAST(:%1 AS %2)").arg(QLatin1String(p.nome), QLatin1String(p.tipo)),
                QLatin1String(p.coluna));
    // A title can reach several sales orders through its entry note and invoices, and each of
    // these columns joins the distinct values with commas: orders 12 and 15 read 12,15. A plain
    // equality filter therefore compares with the whole text. The note comes from
    // VENCIMENTOS_NOTA, or from the title itself when it has no row there.
    for (const char* c : {"NUMERO_ORDEM_VENDA", "NUMERO_REFERENCIA_FRIGORIFICO", "NUMERO_REFERENCIA_CLIENTE"})
        interna(QStringLiteral("OV.") + QLatin1String(c), QLatin1String(c));
    // What the title's account record holds wins, and the supplier tied to that record's favoured
    // entity fills the gaps, field by field. Without an account record both sides are NULL and so
    // is the result.
    interna(QStringLiteral("NVL(CCE.CNPJ_CPF_FAVORECIDO, F_FAV_CCE.CGC)"), QStringLiteral("CGC_FAVORECIDO"));
    interna(QStringLiteral("NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO) || '-' || NVL(BFAV_CCE.NOME, BFAV.NOME)"), QStringLiteral("BANCO_FAV"));
    interna(QStringLiteral("NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA) || '-' || NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA)"),
            QStringLiteral("CODIGO_AGENCIA_FAV"));
    interna(QStringLiteral("NVL(CCE.CONTA, F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR) || '-' || NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA_CORRENTE)"),
            QStringLiteral("CONTA_CORRENTE_FAV"));
    interna(QStringLiteral("NVL(CCE.TIPO_PESSOA_FAVORECIDO, F_FAV_CCE.TIPO_PESSOA)"), QStringLiteral("TIPO_PESSOA_FAVORECIDO_CCE"));
    interna(QStringLiteral("NVL(CCE.CODIGO_BANCO, F_FAV_CCE.CODIGO_BANCO)"), QStringLiteral("CODIGO_BANCO_FAVORECIDO_CCE"));
    interna(QStringLiteral("NVL(CCE.CONTA, F_FAV_CCE.CONTA_CORRENTE_FORNECEDOR)"), QStringLiteral("CONTA_FAVORECIDO_CCE"));
    interna(QStringLiteral("NVL(CCE.DIGITO_CONTA, F_FAV_CCE.DIGITO_CONTA_CORRENTE)"), QStringLiteral("DIGITO_CONTA_FAVORECIDO_CCE"));
    interna(QStringLiteral("NVL(CCE.AGENCIA, F_FAV_CCE.CODIGO_AGENCIA)"), QStringLiteral("AGENCIA_FAVORECIDO_CCE"));
    interna(QStringLiteral("NVL(CCE.DIGITO_AGENCIA, F_FAV_CCE.DIGITO_AGENCIA)"), QStringLiteral("DIGITO_AGENCIA_CCE"));

    // A comma follows every item but the last, since SQL rejects one before FROM.
    auto lista = [](QStringList& sql, const QStringList& itens) {
        for (int i = 0; i < itens.size(); ++i)
            sql << QStringLiteral("       ") + itens[i] + (i + 1 < itens.size() ? QStringLiteral(",") : QString());
    };
    QStringList sql;
    sql << QStringLiteral("SELECT /*PRG #4043*/");
    lista(sql, fora);
    sql << QStringLiteral("  FROM (SELECT");
    lista(sql, dentro);
    // The index, kind and both companies are inner joins, so a title lacking one of them
    // disappears from the list; supplier, customer, bank and the rest are LEFT joins and leave
    // empty columns instead. The CROSS JOIN relies on CONFIG_SKORV having a single row, as a
    // second would double the list. The criteria blocks begin with AND and so must stay after the
    // WHERE, which already restricts both companies to the permitted ones. As returned here the
    // blocks are plain SQL comments and filter nothing.
    sql
        << QStringLiteral("  FROM SKORV_FIN.TITULO_PAGAR T")
        << QStringLiteral("  CROSS JOIN SKORV.CONFIG_SKORV CFG")
        << QStringLiteral("  JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE")
        << QStringLiteral("  JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO")
        << QStringLiteral("  JOIN SKORV_FIS.EMPRESA P ON P.CODIGO_EMPRESA = T.CODIGO_EMPRESA")
        << QStringLiteral("  JOIN SKORV_FIS.EMPRESA LOCAL ON LOCAL.CODIGO_EMPRESA = T.CODIGO_EMPRESA_LOCAL")
        << QStringLiteral("  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR")
        << QStringLiteral("  LEFT JOIN SKORV_MAT.FORNECEDOR FAVORECIDO ON FAVORECIDO.CODIGO_FORNECEDOR = T.CODIGO_FAVORECIDO")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.CLIENTE L ON L.CODIGO_CLIENTE = T.CODIGO_CLIENTE")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = T.CODIGO_BANCO")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.CONTRATO_CAMBIO CC ON CC.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.CONTA_CORRENTE_ENTIDADE CCE ON CCE.ID_CONTA_CORRENTE_ENTIDADE = T.ID_CONTA_CORRENTE_ENTIDADE")
        << QStringLiteral("  LEFT JOIN SKORV_MAT.FORNECEDOR F_FAV_CCE ON F_FAV_CCE.ID_ENTIDADE = CCE.ID_ENTIDADE_FAVORECIDO")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.BANCO BFAV ON BFAV.CODIGO_BANCO = FAVORECIDO.CODIGO_BANCO")
        << QStringLiteral("  LEFT JOIN SKORV_FIN.BANCO BFAV_CCE ON BFAV_CCE.CODIGO_BANCO = CCE.CODIGO_BANCO")
        << QStringLiteral("  LEFT JOIN (SELECT PT.SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("                    CASE WHEN COUNT(DISTINCT NVL(AG.CODIGO_BANCO, 0)) > 1 THEN 'DIVERSOS'")
        << QStringLiteral("                         ELSE CAST(MAX(NVL(AG.CODIGO_BANCO, 0)) AS VARCHAR(20)) END CODIGO_BANCO_PAGAMENTO,")
        << QStringLiteral("                    CASE WHEN COUNT(DISTINCT NVL(AG.CODIGO_AGENCIA, '0')) > 1 THEN 'DIVERSAS'")
        << QStringLiteral("                         ELSE MAX(NVL(AG.CODIGO_AGENCIA, '0')) END CODIGO_AGENCIA_PAGAMENTO,")
        << QStringLiteral("                    CASE WHEN COUNT(DISTINCT NVL(CT.NUMERO_CONTA, '0')) > 1 THEN 'DIVERSAS'")
        << QStringLiteral("                         ELSE MAX(NVL(CT.NUMERO_CONTA, '0')) END NUMERO_CONTA_PAGAMENTO,")
        << QStringLiteral("                    CASE WHEN COUNT(DISTINCT '(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO) > 1 THEN 'DIVERSOS'")
        << QStringLiteral("                         ELSE MAX('(' || MB.CODIGO_ESPECIE_MOVIMENTO || ') ' || MB.DOCUMENTO) END DOCUMENTO_PAGAMENTO")
        << QStringLiteral("               FROM SKORV_FIN.PAGAMENTO_TITULO PT")
        << QStringLiteral("               LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO MB ON MB.SEQUENCIAL_MOVIMENTO_BANCARIO = PT.SEQUENCIAL_MOVIMENTO_BANCARIO")
        << QStringLiteral("               LEFT JOIN SKORV_FIN.CONTA_CORRENTE CT ON CT.SEQUENCIAL_CONTA_CORRENTE = MB.SEQUENCIAL_CONTA_CORRENTE")
        << QStringLiteral("               LEFT JOIN SKORV_FIN.AGENCIA AG ON AG.CODIGO_BANCO = CT.CODIGO_BANCO AND AG.CODIGO_AGENCIA = CT.CODIGO_AGENCIA")
        << QStringLiteral("              GROUP BY PT.SEQUENCIAL_TITULO_PAGAR) PG ON PG.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral("  LEFT JOIN (SELECT TN.SEQUENCIAL_TITULO_PAGAR,")
        << QStringLiteral("                    CAST(STRING_AGG(DISTINCT CAST(OVD.ID_ORDEM_VENDA AS VARCHAR), ',') AS VARCHAR(100)) NUMERO_ORDEM_VENDA,")
        << QStringLiteral("                    CAST(STRING_AGG(DISTINCT OVD.NUMERO_REFERENCIA_FRIGORIFICO, ',') AS VARCHAR(100)) NUMERO_REFERENCIA_FRIGORIFICO,")
        << QStringLiteral("                    CAST(STRING_AGG(DISTINCT OVD.NUMERO_REFERENCIA_CLIENTE, ',') AS VARCHAR(100)) NUMERO_REFERENCIA_CLIENTE")
        << QStringLiteral("               FROM (SELECT DISTINCT * FROM (SELECT T2.SEQUENCIAL_TITULO_PAGAR, T2.SEQUENCIAL_NOTA_ENTRADA FROM SKORV_FIN.TITULO_PAGAR T2")
        << QStringLiteral("                      WHERE T2.SEQUENCIAL_NOTA_ENTRADA IS NOT NULL AND NOT EXISTS (SELECT 1 FROM SKORV_MAT.VENCIMENTOS_NOTA VN2")
        << QStringLiteral("                            WHERE VN2.SEQUENCIAL_TITULO_PAGAR = T2.SEQUENCIAL_TITULO_PAGAR)")
        << QStringLiteral("                     UNION ALL")
        << QStringLiteral("                     SELECT VN.SEQUENCIAL_TITULO_PAGAR, VN.SEQUENCIAL_NOTA_ENTRADA FROM SKORV_MAT.VENCIMENTOS_NOTA VN) U) TN")
        << QStringLiteral("               JOIN SKORV_MAT.NOTA_ENTRADA_INVOICE NEI ON NEI.SEQUENCIAL_NOTA_ENTRADA = TN.SEQUENCIAL_NOTA_ENTRADA")
        << QStringLiteral("               JOIN SKORV_VEN.INVOICE INV ON INV.ID_INVOICE = NEI.ID_INVOICE")
        << QStringLiteral("               JOIN SKORV_VEN.ORDEM_VENDA OVD ON OVD.ID_ORDEM_VENDA = INV.ID_ORDEM_VENDA")
        << QStringLiteral("              GROUP BY TN.SEQUENCIAL_TITULO_PAGAR) OV ON OV.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR")
        << QStringLiteral(" WHERE T.CODIGO_EMPRESA IN (SELECT * FROM SKORV.EMPRESAS_PERMITIDAS)")
        << QStringLiteral("   AND T.CODIGO_EMPRESA_LOCAL IN (SELECT * FROM SKORV.EMPRESAS_PERMITIDAS)")
        << QStringLiteral("/*CRITERIO-A(R) AND T.DATA_BAIXA IS NULL CRITERIO-A(R)*/")
        << QStringLiteral("/*CRITERIO-B(R) AND T.DATA_VENCIMENTO >= ::HOJE CRITERIO-B(R)*/")
        << QStringLiteral("/*CRITERIO-C(R) AND T.DATA_VENCIMENTO < ::HOJE CRITERIO-C(R)*/")
        << QStringLiteral("/*CRITERIO-D(R) AND T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY') CRITERIO-D(R)*/")
        << QStringLiteral("/*CRITERIO-F(R) AND (T.DATA_VENCIMENTO >= ::HOJE OR T.DATA_BAIXA > TO_DATE('01/01/1500', 'DD/MM/YYYY')) CRITERIO-F(R)*/")
        << QStringLiteral("/*CRITERIO-U(R) AND T.USUARIO_CRIACAO = ::USUARIO CRITERIO-U(R)*/")
        << QStringLiteral("/*CRITERIO-U2(R) AND EXISTS (SELECT 1 FROM SKORV_FIN.ESPECIE_TITULO_USUARIO ETU WHERE ETU.ID_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO AND ETU.USUARIO = ::USUARIO) CRITERIO-U2(R)*/")
        << QStringLiteral("/*CRITERIO-E(R) AND T.CODIGO_EMPRESA = ::EMPRESA CRITERIO-E(R)*/")
        << QStringLiteral("/*CRITERIO-R(R) AND T.DATA_BAIXA IS NULL AND EXISTS (SELECT 1 FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO IPR WHERE IPR.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR AND IPR.RETORNO IS NULL) CRITERIO-R(R)*/")
        // One search field per line, each with one "=" that the operator rewrite replaces.
        << QStringLiteral("/*CRITERIO-00(R) AND T.NUMERO_TITULO = ::NUMERO_TITULO CRITERIO-00(R)*/")
        << QStringLiteral("/*CRITERIO-01(R) AND T.SEQUENCIAL_TITULO_PAGAR = ::CHAVE CRITERIO-01(R)*/")
        << QStringLiteral("/*CRITERIO-02(R) AND E.CODIGO_ESPECIE = ::CODIGO_ESPECIE CRITERIO-02(R)*/")
        << QStringLiteral("/*CRITERIO-03(R) AND T.NUMERO_TITULO_BANCO = ::NUMERO_TITULO_BANCO CRITERIO-03(R)*/")
        << QStringLiteral("/*CRITERIO-04(R) AND F.RAZAO_SOCIAL = ::FAVORECIDO CRITERIO-04(R)*/")
        << QStringLiteral("/*CRITERIO-05(R) AND F.NOME_FANTASIA = ::NOME_FANTASIA CRITERIO-05(R)*/")
        << QStringLiteral("/*CRITERIO-06(R) AND T.DATA_EMISSAO = ::DATA_EMISSAO CRITERIO-06(R)*/")
        << QStringLiteral("/*CRITERIO-07(R) AND T.DATA_VENCIMENTO = ::DATA_VENCIMENTO CRITERIO-07(R)*/")
        << QStringLiteral("/*CRITERIO-08(R) AND T.DATA_BAIXA = ::DATA_BAIXA CRITERIO-08(R)*/")
        << QStringLiteral("/*CRITERIO-09(R) AND T.VALOR = ::VALOR CRITERIO-09(R)*/")
        << QStringLiteral("/*CRITERIO-10(R) AND CAST(T.CODIGO_FORNECEDOR AS VARCHAR(20)) = ::CODIGO_FORNECEDOR CRITERIO-10(R)*/")
        << QStringLiteral("/*CRITERIO-11(R) AND OV.NUMERO_ORDEM_VENDA = ::NUMERO_ORDEM_VENDA CRITERIO-11(R)*/")
        << QStringLiteral("/*CRITERIO-12(R) AND OV.NUMERO_REFERENCIA_FRIGORIFICO = ::NUMERO_REFERENCIA_FRIGORIFICO CRITERIO-12(R)*/")
        << QStringLiteral("/*CRITERIO-13(R) AND OV.NUMERO_REFERENCIA_CLIENTE = ::NUMERO_REFERENCIA_CLIENTE CRITERIO-13(R)*/")
        << QStringLiteral("/* Clausula WHERE */")
        << QStringLiteral(" ORDER BY T.DATA_VENCIMENTO, T.SEQUENCIAL_TITULO_PAGAR) Q")
        // Visa and approval: the latest user and date of each kind and how many there are.
        << QStringLiteral("  LEFT JOIN LATERAL (SELECT (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = 'V'))[1] USUARIO_VISTO,")
        << QStringLiteral("                            TO_CHAR(MAX(A.DATA) FILTER (WHERE A.TIPO = 'V'), 'DD/MM/YYYY HH24:MI:SS') DATA_VISTO,")
        << QStringLiteral("                            (ARRAY_AGG(A.USUARIO ORDER BY A.DATA DESC) FILTER (WHERE A.TIPO = 'A'))[1] USUARIO_APROVACAO,")
        << QStringLiteral("                            TO_CHAR(MAX(A.DATA) FILTER (WHERE A.TIPO = 'A'), 'DD/MM/YYYY HH24:MI:SS') DATA_APROVACAO,")
        << QStringLiteral("                            COUNT(*) FILTER (WHERE A.TIPO = 'A') EXISTE_APROVACAO,")
        << QStringLiteral("                            COUNT(*) FILTER (WHERE A.TIPO = 'V') EXISTE_VISTO")
        << QStringLiteral("                       FROM SKORV_FIN.TITULO_PAGAR_APROVACAO A")
        << QStringLiteral("                      WHERE A.SEQUENCIAL_TITULO_PAGAR = Q.SEQUENCIAL_TITULO_PAGAR) AP ON TRUE")
        << QStringLiteral("/* Clausula ORDER BY */")
        << QStringLiteral(" ORDER BY Q.DATA_VENCIMENTO, Q.SEQUENCIAL_TITULO_PAGAR");
    // Both levels sort by due date and then key. An outer query is not bound to keep the order of
    // its subquery, so the second ORDER BY is what fixes the order of the rows, and the key
    // settles titles due on the same day.
    return sql;
}

// Fills the three statements of the caller's object, replacing whatever they held. A value is a
// parameter with its column's name; the key in the WHERE conditions has the prefix OLD_, which
// sets it apart from the key the insert writes.
void PreparaUpdateSQL1(db::UpdateSql& UpdateSQL1)
{
    QStringList modifica{QStringLiteral("UPDATE /*PRG #4043*/ SKORV_FIN.TITULO_PAGAR SET")};
    const int n = int(std::size(ColunasGravadas));
    // The last column goes without a comma because WHERE comes next. The loop works on the array's
    // length, so the table can grow without a change here.
    for (int i = 0; i < n; ++i) {
        const QString coluna = QLatin1String(ColunasGravadas[i]);
        modifica << QStringLiteral("  %1 = %2%3").arg(coluna, valorGravado(coluna, false),
                                                        i + 1 < n ? QStringLiteral(",") : QString());
    }
    modifica << QStringLiteral("WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR");

    QStringList colunas{QStringLiteral("SEQUENCIAL_TITULO_PAGAR")};
    for (const char* c : ColunasGravadas)
        colunas << QLatin1String(c);
    // Written when the title is created and left alone by later updates, since the update
    // statement is built from ColunasGravadas alone.
    colunas << QStringLiteral("CODIGO_USUARIO") << QStringLiteral("SEQUENCIAL_NOTA_ENTRADA")
            << QStringLiteral("ID_ADIANTAMENTO_FORNECEDOR") << QStringLiteral("SEQUENCIAL_ROMANEIO");
    // Names and values come from the same list in the same order, which keeps the values under
    // their columns; the flag selects the insert forms, such as NVL(:VALOR_DOCUMENTO, 0).
    QStringList valores;
    for (const QString& c : colunas)
        valores << valorGravado(c, true);
    const QStringList insere{
        QStringLiteral("INSERT /*PRG #4043*/ INTO SKORV_FIN.TITULO_PAGAR (%1)").arg(colunas.join(QStringLiteral(", "))),
        QStringLiteral("VALUES (%1)").arg(valores.join(QStringLiteral(", ")))};

    UpdateSQL1.modifySql = modifica;
    UpdateSQL1.insertSql = insere;
    UpdateSQL1.deleteSql = {QStringLiteral(
        "DELETE /*PRG #4043*/ FROM SKORV_FIN.TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR = :OLD_SEQUENCIAL_TITULO_PAGAR")};
}

} // namespace skorv::payables
