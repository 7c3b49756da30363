/*
 * Builds the SQL texts that feed the payment receipts, for a PostgreSQL dialect; nothing is run
 * here. The functions join shared fragments: the choice of titles, the payee of a title and the
 * list of payments that count. The titles wanted are not parameters but rows of SKORV.CLAUSULA_IN,
 * under key 0 for titles and key 99 for transactions, so those rows must be in place before a
 * query runs. The remaining choices come as named parameters, and the column aliases are the field
 * names that the layouts print.
 */
#include "payables/ReciboTituloPagarSql.h"

namespace skorv::payables {

namespace {

// Amounts in the receipts' texts carry the Brazilian separators whatever the
// server's numeric locale: the digits are grouped by the pattern's own
// characters and the two marks swapped.

// A date written as day " de " Portuguese month " de " year.
QString porExtenso(const QString& data)
{
    // The month comes from a written list, so it stays Portuguese whatever the server's language;
    // SQL arrays count from 1, as months do. The fifth of March gives "05 de março de" and the
    // year. `data` is put in at three places, so it must be an expression that yields the same
    // value each time.
    return QStringLiteral("CONCAT(TO_CHAR(%1, 'DD'), ' de ', (ARRAY['janeiro', 'fevereiro', 'março', 'abril', "
                          "'maio', 'junho', 'julho', 'agosto', 'setembro', 'outubro', 'novembro', "
                          "'dezembro'])[CAST(EXTRACT(MONTH FROM %1) AS INTEGER)], ' de ', TO_CHAR(%1, 'YYYY'))")
        .arg(data);
}

// The titles of IN-list key 0.
const QString kTitulosChave0 = QStringLiteral("T.SEQUENCIAL_TITULO_PAGAR IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN "
                                              "WHERE CHAVE = 0)");

// The payee of a title: its customer, else its supplier; bank data only of a supplier.
const QString kFavorecido = QStringLiteral(
    "  JOIN LATERAL (SELECT C.CODIGO_CLIENTE CODIGO, C.TIPO_PESSOA, C.RAZAO_SOCIAL,\n"
    "                       TRIM(CONCAT(C.ENDERECO, ', ', C.NUMERO)) ENDERECO, C.UF, C.CIDADE, C.CGC CNPJ, C.FONE,\n"
    "                       CAST(NULL AS NUMERIC) CODIGO_BANCO, CAST(NULL AS VARCHAR) CODIGO_AGENCIA,\n"
    "                       CAST(NULL AS VARCHAR) CONTA_CORRENTE\n"
    "                  FROM SKORV_FIN.CLIENTE C WHERE C.CODIGO_CLIENTE = T.CODIGO_CLIENTE\n"
    "                UNION ALL\n"
    "                SELECT F.CODIGO_FORNECEDOR, F.TIPO_PESSOA, F.RAZAO_SOCIAL,\n"
    "                       TRIM(CONCAT(F.ENDERECO, ', ', F.NUMERO)), F.UF, F.CIDADE, F.CGC, F.FONE, F.CODIGO_BANCO,\n"
    "                       CONCAT(F.CODIGO_AGENCIA, '-', F.DIGITO_AGENCIA),\n"
    "                       CONCAT(F.CONTA_CORRENTE_FORNECEDOR, '-', F.DIGITO_CONTA_CORRENTE)\n"
    "                  FROM SKORV_MAT.FORNECEDOR F\n"
    "                 WHERE T.CODIGO_CLIENTE IS NULL AND F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR) P ON TRUE\n");

// Payments of titles and invoice settlements whose settlement type pays ("B", "C", "D").
const QString kPagamentos = QStringLiteral(
    "WITH PAG AS (\n"
    "  SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA, P.CODIGO_TIPO_BAIXA, P.VALOR_LIQUIDO, P.OBSERVACAO,\n"
    "         P.SEQUENCIAL_MOVIMENTO_BANCARIO, P.ID_PAGAMENTO_TITULO, TB.DESCRICAO DESCRICAO_BAIXA\n"
    "    FROM SKORV_FIN.PAGAMENTO_TITULO P\n"
    "    JOIN SKORV_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
    "   WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D')\n"
    "  UNION ALL\n"
    "  SELECT P.SEQUENCIAL_TITULO_PAGAR, P.DATA, P.CODIGO_TIPO_BAIXA, P.VALOR_LIQUIDO, P.OBSERVACAO,\n"
    "         CAST(NULL AS NUMERIC), CAST(NULL AS NUMERIC), TB.DESCRICAO\n"
    "    FROM SKORV_FIN.PAGAMENTO_FATURA P\n"
    "    JOIN SKORV_FIN.TIPO_BAIXA TB ON TB.CODIGO_TIPO_BAIXA = P.CODIGO_TIPO_BAIXA\n"
    "   WHERE TB.PAGAR = 1 AND TB.TIPO IN ('B', 'C', 'D'))\n");

// Payments, reversals and amount-changing occurrences of one payee's titles.
QString formasPagamento()
{
    // Common tail of the three branches below: it joins the title and filters it, with %1 standing
    // for the alias that holds the title's key. The title must be called T, because kTitulosChave0
    // uses that alias. The payee's code is the customer's when the title has one, otherwise the
    // supplier's, the same rule as in kFavorecido. With 'N' in :LISTA_VALOR_LIQUIDADO the last
    // condition is true for all titles; otherwise only titles in the transactions of key 99
    // remain.
    const QString titulos =
        QStringLiteral("    JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = %1.SEQUENCIAL_TITULO_PAGAR\n"
                       "   WHERE ")
        + kTitulosChave0
        + QStringLiteral(
            "\n     AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
            "     AND (:LISTA_VALOR_LIQUIDADO = 'N' OR T.SEQUENCIAL_TITULO_PAGAR IN\n"
            "          (SELECT X.SEQUENCIAL_TITULO_PAGAR FROM SKORV_FIN.TEMP_TRANSACAO_TITULO_PAGAR X\n"
            "            WHERE X.ID_TRANSACAO IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = 99)))\n");
    // The text ends after the FORMAS block, so the caller must append the final SELECT. The
    // branches match by column position and take their names from the first. A reversal repeats
    // the payment's amount with the sign turned, so 100 paid and reversed sums to 0. An occurrence
    // keeps its amount as text: the pattern is tested before the cast, which would otherwise fail
    // the whole query. "12,50" becomes 12.50, while "abc" gives a row with a null amount. The LEFT
    // JOINs keep payments that have no bank movement.
    return kPagamentos
           + QStringLiteral(
               ", FORMAS AS (\n"
               "  SELECT PAG.DATA, PAG.DESCRICAO_BAIXA DESCRICAO, M.CODIGO_ESPECIE_MOVIMENTO ESPECIE, M.DOCUMENTO,\n"
               "         PAG.VALOR_LIQUIDO\n"
               "    FROM PAG\n"
               "    LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO M\n"
               "           ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = PAG.SEQUENCIAL_MOVIMENTO_BANCARIO\n")
           + titulos.arg(QStringLiteral("PAG"))
           + QStringLiteral(
               "  UNION ALL\n"
               "  SELECT EP.DATA, 'Estorno', M.CODIGO_ESPECIE_MOVIMENTO, M.DOCUMENTO, -P.VALOR_LIQUIDO\n"
               "    FROM SKORV_FIN.ESTORNO_PAGAMENTO_TITULO E\n"
               "    JOIN SKORV_FIN.ESTORNO_PAGAMENTO EP ON EP.ID_ESTORNO_PAGAMENTO = E.ID_ESTORNO_PAGAMENTO\n"
               "    JOIN SKORV_FIN.PAGAMENTO_TITULO P ON P.ID_PAGAMENTO_TITULO = E.ID_PAGAMENTO_TITULO\n"
               "    LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO M\n"
               "           ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = P.SEQUENCIAL_MOVIMENTO_BANCARIO\n")
           + titulos.arg(QStringLiteral("P"))
           + QStringLiteral(
               "  UNION ALL\n"
               "  SELECT H.DATA, O.DESCRICAO, 'OCOR.', NULL,\n"
               "         CASE WHEN H.COMPLEMENTO ~ '^-?[0-9]+([.,][0-9]+)?$'\n"
               "              THEN CAST(REPLACE(H.COMPLEMENTO, ',', '.') AS NUMERIC) END\n"
               "    FROM SKORV_FIN.HISTORICO_OCORRENCIA H\n"
               "    JOIN SKORV_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
               "                                     AND O.COMPLEMENTO = 1 AND O.TIPO_COMPLEMENTO = 'N'\n"
               "                                     AND O.ATUALIZA_TITULO = 1 AND O.CAMPO_MODIFICACAO = 'A'\n")
           + titulos.arg(QStringLiteral("H")) + QStringLiteral(")\n");
}

} // namespace

// Data for the receipt's header, whose aliases are fixed by cabecalho. They do not always match
// the content: FILIAL carries street and number, ENDERECO the city and CEP, and FAX the FONE
// column. Renaming one here means changing the layout as well.
QString SqlEmpresaRecibo()
{
    // Type 'J' takes the CNPJ format and every other value, null included, the CPF format. The
    // unformatted numbers are brought beside the formatted ones.
    return QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, E.RAZAO_SOCIAL, E.UF, TRIM(CONCAT(E.ENDERECO, ', ', E.NUMERO)) FILIAL,\n"
        "       CONCAT(E.CIDADE, '-', E.CEP) ENDERECO, E.CIDADE, CONCAT(E.CIDADE, ' - ', E.UF) CIDADE_UF, E.FONE FAX,\n"
        "       E.CNPJ CGC,\n"
        "       CASE WHEN E.TIPO_PESSOA = 'J' THEN SKORV.FORMATA_CNPJ(E.CNPJ) ELSE SKORV.FORMATA_CPF(E.CNPJ) END\n"
        "         CGC_FORMATADO,\n"
        "       E.INSCRICAO_ESTADUAL, SKORV.FORMATA_RG_INSCRICAO(E.INSCRICAO_ESTADUAL) INSCRICAO_ESTADUAL_FORMATADO\n"
        "  FROM SKORV_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Reads the same table with the same parameter as SqlEmpresaRecibo, but here ENDERECO is street
// and number. The two results therefore cannot stand in for each other, although some field names
// agree.
QString SqlFirmaRecibo()
{
    // The layouts take RAZAO_SOCIAL for the declaration and CIDADE for the place before the date.
    return QStringLiteral(
        "SELECT E.RAZAO_SOCIAL, E.CIDADE, CONCAT(E.CIDADE, ' - ', E.UF) CIDADE_UF,\n"
        "       TRIM(CONCAT(E.ENDERECO, ', ', E.NUMERO)) ENDERECO, E.CEP, E.UF\n"
        "  FROM SKORV_FIS.EMPRESA E WHERE E.CODIGO_EMPRESA = :CODIGO_EMPRESA");
}

// Gives the receipt's rows, grouped by company, payee, settled state and PARTE. With 'N' PARTE is
// 0 and titles merge; otherwise it is the title's key and each title keeps its own row. Example
// with 'N': a payee has a settled title of 100 and an open one of 50. That makes two rows, the
// settled one first, and both show 150 in VALOR_TITULO, because the window sums over the payee
// after grouping, while VALOR_TOTAL stays 100 and 50. The order by payee keeps together the rows
// that the layouts group on CODIGO_FORNECEDOR.
QString SqlRecibo()
{
    // A null :DATA prints the current date, but under LAYOUT_C and LAYOUT_D it matches no payment
    // and so brings no rows. The NVL around the layout setting matters: with a null setting NOT IN
    // would yield null, and titles without a payment on that day would drop out. The payee join is
    // an inner one, so a title whose customer or supplier is not found is left out. The two payee
    // branches exclude each other, and the customer's null bank columns are cast so that the types
    // of the UNION agree.
    return QStringLiteral(
               "SELECT ")
           + porExtenso(QStringLiteral("NVL(CAST(:DATA AS DATE), CURRENT_DATE)"))
           + QStringLiteral(
               " ATUAL_EMISSAO,\n"
               "       X.CODIGO_EMPRESA, SUM(X.VALOR_LIQUIDO) VALOR_LIQUIDO, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR,\n"
               "       X.RAZAO_SOCIAL_FORNECEDOR, X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE,\n"
               "       X.CODIGO_BANCO, X.CODIGO_AGENCIA, X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA,\n"
               "       X.CIDADE_EMPRESA,\n"
               "       CASE WHEN X.TIPO_PESSOA = 'J' THEN SKORV.FORMATA_CNPJ(X.CNPJ) ELSE SKORV.FORMATA_CPF(X.CNPJ) END CGC,\n"
               "       SUM(X.ACRESCIMOS) ACRESCIMOS, SUM(X.DESCONTOS) DESCONTOS,\n"
               "       SKORV_FIN.PKG_TITULO_PAGAR_CONCATENA_NUMERO_TITULO(X.CODIGO_FORNECEDOR, CAST(:DATA AS DATE))\n"
               "         NUMERO_TITULO,\n"
               "       TRIM(SKORV_FIN.PKG_TITULO_PAGAR_CONCATENA_DATA_EMISSAO(X.CODIGO_FORNECEDOR, CAST(:DATA AS DATE)))\n"
               "         EMISSAO,\n"
               "       SKORV_FIN.PKG_TITULO_PAGAR_CONCATENA_DATA_VENCIMENTO(X.CODIGO_FORNECEDOR, CAST(:DATA AS DATE))\n"
               "         VENCIMENTO,\n"
               "       TRIM(SKORV_FIN.PKG_TITULO_PAGAR_CONCATENA_OBS_TITULO_RECIBO(X.CODIGO_FORNECEDOR,\n"
               "                                                                  CAST(:DATA AS DATE))) OBSERVACAO,\n"
               "       SUM(X.VALOR) VALOR_TOTAL,\n"
               "       CASE WHEN :LISTA_VALOR_LIQUIDADO = 'N'\n"
               "            THEN SUM(SUM(X.VALOR)) OVER (PARTITION BY X.CODIGO_FORNECEDOR)\n"
               "            ELSE SUM(X.VALOR_LIQUIDO) END VALOR_TITULO,\n"
               "       X.BAIXA_LIQUIDADA\n"
               "  FROM (SELECT T.CODIGO_EMPRESA, T.VALOR, P.TIPO_PESSOA, P.CODIGO CODIGO_FORNECEDOR,\n"
               "               P.RAZAO_SOCIAL RAZAO_SOCIAL_FORNECEDOR, P.ENDERECO ENDERECO_FORNECEDOR, P.UF,\n"
               "               P.CIDADE CIDADE_FORNECEDOR, P.CNPJ, P.FONE, P.CODIGO_BANCO, P.CODIGO_AGENCIA,\n"
               "               P.CONTA_CORRENTE CONTA_CORRENTE_FORNECEDOR, E.RAZAO_SOCIAL RAZAO_SOCIAL_EMPRESA,\n"
               "               E.CIDADE CIDADE_EMPRESA,\n"
               "               SKORV_FIN.ACRESCIMOS_TITULO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) ACRESCIMOS,\n"
               "               SKORV_FIN.DESCONTOS_TITULO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) DESCONTOS,\n"
               "               CASE WHEN :LISTA_VALOR_LIQUIDADO = 'N'\n"
               "                    THEN SKORV_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR)\n"
               "                    ELSE (SELECT SUM(TT.VALOR_LIQUIDO) FROM SKORV_FIN.TEMP_TRANSACAO_TITULO_PAGAR TT\n"
               "                           WHERE TT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "                             AND TT.ID_TRANSACAO IN (SELECT NUMERO FROM SKORV.CLAUSULA_IN\n"
               "                                                      WHERE CHAVE = 99)) END VALOR_LIQUIDO,\n"
               "               CASE WHEN T.DATA_BAIXA IS NOT NULL THEN 1 ELSE 0 END BAIXA_LIQUIDADA,\n"
               "               CASE WHEN :LISTA_VALOR_LIQUIDADO = 'N' THEN 0 ELSE T.SEQUENCIAL_TITULO_PAGAR END PARTE\n"
               "          FROM SKORV_FIN.TITULO_PAGAR T\n")
           + kFavorecido
           + QStringLiteral(
               "          JOIN SKORV_FIS.EMPRESA E ON E.CODIGO_EMPRESA = T.CODIGO_EMPRESA\n"
               "         WHERE ")
           + kTitulosChave0
           + QStringLiteral(
               "\n           AND T.CODIGO_EMPRESA IN (SELECT CODIGO_EMPRESA FROM SKORV.EMPRESAS_PERMITIDAS)\n"
               "           AND (NVL((SELECT IMPRIME_RECIBO_PAGAR FROM SKORV.CONFIG_SKORV), ' ')\n"
               "                  NOT IN ('LAYOUT_C', 'LAYOUT_D')\n"
               "                OR EXISTS (SELECT 1 FROM SKORV_FIN.PAGAMENTO_TITULO PT\n"
               "                            WHERE PT.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "                              AND CAST(PT.DATA AS DATE) = CAST(:DATA AS DATE)))) X\n"
               " GROUP BY X.CODIGO_EMPRESA, X.TIPO_PESSOA, X.CODIGO_FORNECEDOR, X.RAZAO_SOCIAL_FORNECEDOR,\n"
               "          X.ENDERECO_FORNECEDOR, X.UF, X.CIDADE_FORNECEDOR, X.CNPJ, X.FONE, X.CODIGO_BANCO, X.CODIGO_AGENCIA,\n"
               "          X.CONTA_CORRENTE_FORNECEDOR, X.RAZAO_SOCIAL_EMPRESA, X.CIDADE_EMPRESA, X.BAIXA_LIQUIDADA, X.PARTE\n"
               " ORDER BY X.CODIGO_FORNECEDOR, X.BAIXA_LIQUIDADA DESC, X.PARTE");
}

// One row for each payment made on the day of :DATA for one payee's titles. TOTAL_VALOR_LIQUIDO
// repeats the sum of all these rows on every row, so the total can be read from whichever row is
// current. QTD_BAIXAS counts the title's payments on all days, as it looks at PAG without the date
// filter.
QString SqlHistoricoPagamento()
{
    // The amount enters the description only if the title has more than one payment that day, when
    // the text alone would not tell them apart. TO_CHAR gives 1,234.50 and TRANSLATE swaps the
    // marks to 1.234,50; the pattern has room for eight digits before the decimals. The document
    // number is left out for settlement type 29. Both sides of the date comparisons are cast to
    // DATE, so a time of day does not matter.
    return kPagamentos
           + QStringLiteral(
               "SELECT Y.*, SUM(Y.VALOR_LIQUIDO) OVER () TOTAL_VALOR_LIQUIDO\n"
               "  FROM (SELECT PAG.DATA DATA_PAGAMENTO, T.DATA_BAIXA, PAG.VALOR_LIQUIDO, T.SEQUENCIAL_TITULO_PAGAR,\n"
               "               CONCAT('Título No. ', T.NUMERO_TITULO, ': ') NUMERO_TITULO, PAG.OBSERVACAO,\n"
               "               (SELECT COUNT(*) FROM PAG Q\n"
               "                 WHERE Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR) QTD_BAIXAS,\n"
               "               CONCAT(PAG.DESCRICAO_BAIXA,\n"
               "                      CASE WHEN PAG.CODIGO_TIPO_BAIXA <> 29 THEN CONCAT(' Nº ', M.DOCUMENTO) END,\n"
               "                      ' do Banco ', CC.CODIGO_BANCO, ' - ', B.NOME,\n"
               "                      CASE WHEN (SELECT COUNT(*) FROM PAG Q\n"
               "                                  WHERE Q.SEQUENCIAL_TITULO_PAGAR = T.SEQUENCIAL_TITULO_PAGAR\n"
               "                                    AND CAST(Q.DATA AS DATE) = CAST(PAG.DATA AS DATE)) > 1\n"
               "                           THEN CONCAT(' no valor de ', I.CIFRA, ' ',\n"
               "                                       TRANSLATE(TO_CHAR(PAG.VALOR_LIQUIDO, 'FM99,999,990.00'), ',.', '.,')) END) DESCRICAO\n"
               "          FROM PAG\n"
               "          JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = PAG.SEQUENCIAL_TITULO_PAGAR\n"
               "          LEFT JOIN SKORV_FIN.MOVIMENTO_BANCARIO M\n"
               "                 ON M.SEQUENCIAL_MOVIMENTO_BANCARIO = PAG.SEQUENCIAL_MOVIMENTO_BANCARIO\n"
               "          LEFT JOIN SKORV_FIN.CONTA_CORRENTE CC ON CC.SEQUENCIAL_CONTA_CORRENTE = M.SEQUENCIAL_CONTA_CORRENTE\n"
               "          LEFT JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = CC.CODIGO_BANCO\n"
               "          LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = T.CODIGO_INDICE\n"
               "         WHERE ")
           + kTitulosChave0
           + QStringLiteral(
               "\n           AND NVL(T.CODIGO_CLIENTE, T.CODIGO_FORNECEDOR) = :CODIGO_FORNECEDOR\n"
               "           AND CAST(PAG.DATA AS DATE) = CAST(:DATA AS DATE)) Y\n"
               " ORDER BY Y.DATA_PAGAMENTO, Y.SEQUENCIAL_TITULO_PAGAR");
}

// Lists the ways of payment as finished texts with their captions, under the names that the
// sub-report of ComFormas prints. VALOR_LIQUIDO comes again as a number, for use in calculations.
QString SqlFormaPagamento()
{
    // RPAD brings the texts to 30 and 35 characters and also cuts longer ones. It returns null for
    // a null, hence the NVL around the description, which keeps the padding. The order uses F.DATA
    // with its alias on purpose: plain DATA would mean the output text, which begins with the day
    // and would put 02/05 before 10/04.
    return formasPagamento()
           + QStringLiteral(
               "SELECT CONCAT('Tipo: ', RPAD(NVL(F.DESCRICAO, ' '), 30)) TIPO,\n"
               "       CONCAT('Documento: ', RPAD(CONCAT('(', F.ESPECIE, ') ', F.DOCUMENTO), 35)) DOCUMENTO,\n"
               "       CONCAT('Data: ', TO_CHAR(F.DATA, 'DD/MM/YYYY')) DATA,\n"
               "       CONCAT('Valor : ', TRANSLATE(TO_CHAR(F.VALOR_LIQUIDO, 'FM99,999,990.00'), ',.', '.,')) VALOR,\n"
               "       F.VALOR_LIQUIDO\n"
               "  FROM FORMAS F ORDER BY F.DATA");
}

// Gives the VALOR_PAGO that the header prints when its total is not computed. It sums the same
// FORMAS rows that SqlFormaPagamento lists, so for equal parameters the total agrees with the
// list.
QString SqlPagamento()
{
    // Payments of 300 and 200 with the second one reversed give 300. Null amounts are passed over,
    // and with no rows at all the result is still one row, holding null and not 0.
    return formasPagamento() + QStringLiteral("SELECT SUM(F.VALOR_LIQUIDO) VALOR_PAGO FROM FORMAS F");
}

// Rows for PorTitulo, which reads these aliases by name. The titles of key 0 are the only
// selection: there is no parameter for date or payee. The view is called T so that kTitulosChave0
// fits it.
QString SqlReciboLayoutA()
{
    // CONCAT skips nulls, so an account with neither number nor digit would come out as "-";
    // NULLIF turns that into null and the field stays empty. The due date in words is built inside
    // the outer CONCAT, after the company's city in capitals. The order by NUMERO_TITULO serves
    // the report's grouping, and the title's key settles the order among equal numbers.
    return QStringLiteral(
               "SELECT T.SEQUENCIAL_TITULO_PAGAR, T.VALOR, T.NUMERO_TITULO, T.RAZAO_SOCIAL, T.ENDERECO, T.UF,\n"
               "       T.CIDADE, T.FONE, T.CODIGO_BANCO, NULLIF(CONCAT(T.CODIGO_AGENCIA, '-', T.DIGITO_AGENCIA), '-') CODIGO_AGENCIA,\n"
               "       NULLIF(CONCAT(T.CONTA_CORRENTE, '-', T.DIGITO_CONTA_CORRENTE), '-') CONTA_CORRENTE,\n"
               "       CASE WHEN T.TIPO_PESSOA = 'J' THEN SKORV.FORMATA_CNPJ(T.CGC) ELSE SKORV.FORMATA_CPF(T.CGC) END CGC,\n"
               "       SKORV_FIN.ACRESCIMOS_TITULO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) ACRESCIMOS,\n"
               "       SKORV_FIN.DESCONTOS_TITULO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) DESCONTOS,\n"
               "       SKORV_FIN.VALOR_LIQUIDO_PAGAR(T.SEQUENCIAL_TITULO_PAGAR) VALOR_LIQUIDO,\n"
               "       CONCAT(UPPER(T.CIDADE_EMPRESA), ', ', ")
           + porExtenso(QStringLiteral("T.DATA_VENCIMENTO"))
           + QStringLiteral(
               ") DATA_VENCIMENTO_DESC,\n"
               "       CONCAT('Recebemos de ', UPPER(T.RAZAO_SOCIAL_EMPRESA)) RECEBEMOS_DE\n"
               "  FROM SKORV_FIN.V_TITULO_PAGAR T\n"
               " WHERE ")
           + kTitulosChave0 + QStringLiteral("\n ORDER BY T.NUMERO_TITULO, T.SEQUENCIAL_TITULO_PAGAR");
}

// Finds the latest payment date of a single title, given by parameter, so it does not depend on
// the rows of CLAUSULA_IN.
QString SqlUltimoPagamento()
{
    // Only the settlement types admitted by kPagamentos count, invoice settlements included. MAX
    // returns one row in any case, so a title without payments shows as a null DATA and not as an
    // empty result.
    return kPagamentos
           + QStringLiteral("SELECT MAX(PAG.DATA) DATA FROM PAG WHERE PAG.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR");
}

} // namespace skorv::payables
