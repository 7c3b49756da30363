/*
 * Builds the SQL and the write statements for the modality rows of one title, and the query that
 * totals them. A single list of stored columns drives the select, the insert and the update, and
 * also answers which names a row can store, so a column added there reaches all of them. The
 * Prepara functions only set text, parameter types and update object: the caller still has to give
 * SEQUENCIAL_TITULO_PAGAR a value and open the query.
 */
#include "payables/ModalidadeTituloSql.h"

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QStringList>

namespace skorv::payables {

namespace {

// The stored columns, in the order of the insert statement.
constexpr const char* kColunas[] = {
    "ID_TITULO_PAGAR_MODALIDADE", "SEQUENCIAL_TITULO_PAGAR", "VALOR", "MODALIDADE_PAGAMENTO", "DESCRICAO_MODALIDADE",
    "CODIGO_BANCO_MODALIDADE", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO", "CNPJ_CPF_FAVORECIDO",
    "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR", "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR",
    "DIGITO_CONTA_FORNECEDOR", "TIPO_CONTA", "TIPO_DOCUMENTO", "CAMPO_LIVRE", "FINALIDADE_DOC", "FINALIDADE_TED",
    "COMP_TIPO_SERVICO", "CODIGO_COMPENSACAO", "INDICATIVO_FORMA_PAGAMENTO", "INSTRUCAO", "HORA_CONSULTA_SALDO",
    "CODIGO_FILIAL", "ID_TIPO_CODBAR", "CODIGO_BARRA_BOLETO", "LINHA_DIGITAVEL_BOLETO", "CODIGO_BANCO", "MOEDA",
    "DIGITO_CODIGO_BARRA", "FATOR_VENCIMENTO", "VALOR_DOCUMENTO", "CARTEIRA", "NOSSO_NUMERO", "CODIGO_EMPRESA_LOCAL",
    "DATA_VENCIMENTO_BOLETO", "DATA_PAGAMENTO_BOLETO", "CODIGO_RASTREAMENTO", "RECONHECIMENTO_DIVIDA",
    "CODIGO_MOTIVO_ALEGACAO", "TIPO_CONTRIBUINTE", "ID_CONTRIBUINTE", "NOME_CONTRIBUINTE", "CODIGO_RECEITA_TRIBUTO",
    "NUMERO_REFERENCIA_TRIBUTO", "CODIGO_DIVIDA_ATIVA", "INSCRICAO_ESTADUAL", "NUMERO_PARCELA_NOTIFICACAO", "EXERCICIO",
    "VALOR_RECEITA_BRUTA_ACUMULADA", "VALOR_OUTRAS_ENTIDADES", "VALOR_HONORARIO", "ID_PARAMETRO_PAGAMENTO_INSS",
    "RENAVAM", "NOVO_RENAVAM", "UNIDADE_FEDERATIVA", "CODIGO_MUNICIPIO", "PLACA", "PAGAMENTO_FGTS", "ID_FGTS",
    "NUMERO_LACRE_CONECT_SOCIAL", "DIGITO_LACRE_CONECT_SOCIAL", "RAZAO_SOCIAL_PAGADOR", "TIPO_PESSOA_PAGADOR",
    "CNPJ_CPF_PAGADOR", "RAZAO_SOCIAL_SACADOR", "TIPO_PESSOA_SACADOR", "CNPJ_CPF_SACADOR", "TIPO_CHAVE", "CHAVE_PIX",
    "PIX_QRCODE", "CODIGO_INDICE",
};
// Stops the build when a column is added or dropped without touching this number, a reminder that
// the list shapes three statements at once.
static_assert(std::size(kColunas) == 73);

// Columns shown with a default when the row has none: the supplier's register
// first, then the first active account of the supplier's entity.
struct Padrao {
    // Has to match an entry of kColunas letter for letter, since the lookup is case-sensitive; a
    // name that matches none has no effect.
    const char* coluna;
    // May use only the aliases M, F and CCE, which the select below defines.
    const char* expressao;
};
// Each column falls back on its own: with M and F null the account's value is taken, while a value
// in M hides both others. The last three stop at the supplier's register, as the account subquery
// has no such columns.
constexpr Padrao kPadroes[] = {
    {"CODIGO_BANCO_FORNECEDOR", "NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO))"},
    {"CODIGO_AGENCIA_FORNECEDOR", "NVL(M.CODIGO_AGENCIA_FORNECEDOR, NVL(F.CODIGO_AGENCIA, CCE.AGENCIA))"},
    {"DIGITO_AGENCIA_FORNECEDOR", "NVL(M.DIGITO_AGENCIA_FORNECEDOR, NVL(F.DIGITO_AGENCIA, CCE.DIGITO_AGENCIA))"},
    {"CONTA_CORRENTE_FORNECEDOR", "NVL(M.CONTA_CORRENTE_FORNECEDOR, NVL(F.CONTA_CORRENTE_FORNECEDOR, CCE.CONTA))"},
    {"DIGITO_CONTA_FORNECEDOR", "NVL(M.DIGITO_CONTA_FORNECEDOR, NVL(F.DIGITO_CONTA_CORRENTE, CCE.DIGITO_CONTA))"},
    {"TIPO_PESSOA_FAVORECIDO", "NVL(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA)"},
    {"TIPO_CHAVE", "NVL(M.TIPO_CHAVE, F.TIPO_CHAVE)"},
    {"CHAVE_PIX", "NVL(M.CHAVE_PIX, F.CHAVE_PIX)"},
};

// Gives the select expression of one stored column. "VALOR" becomes "M.VALOR", and "TIPO_CHAVE"
// becomes "NVL(M.TIPO_CHAVE, F.TIPO_CHAVE) TIPO_CHAVE"; the trailing alias keeps the field name
// equal to the column name, which the write parameters also use.
QString expressao(const char* coluna)
{
    for (const Padrao& p : kPadroes)
        if (qstrcmp(p.coluna, coluna) == 0)
            return QLatin1String(p.expressao) + u' ' + QLatin1String(coluna);
    return QStringLiteral("M.") + QLatin1String(coluna);
}

} // namespace

// The query is given the address of the update object, so the caller owns both and must keep the
// update object alive while the query may write.
void PreparaModalidadeTitulo(db::Query& linhas, db::UpdateSql& gravacao)
{
    QStringList selecao;
    QStringList nomes;
    QStringList valores;
    QStringList atribuicoes;
    // One pass fills the lists in the same order, so the nth name of the insert meets the nth
    // value.
    for (const char* c : kColunas) {
        selecao << expressao(c);
        nomes << QLatin1String(c);
        valores << u':' + QLatin1String(c);
        // The key stays out of the SET list because the update finds its row by the old key and
        // leaves it unchanged.
        if (qstrcmp(c, "ID_TITULO_PAGAR_MODALIDADE") != 0)
            atribuicoes << QLatin1String(c) + QStringLiteral(" = :") + QLatin1String(c);
    }
    // The lateral join takes at most one account, so several active ones do not repeat a modality
    // row, and ON TRUE keeps the row when there is none. BF joins on the same expression as the
    // CODIGO_BANCO_FORNECEDOR default; change both together or the name stops matching the bank
    // shown. TOT is an aggregate of exactly one row. MAX prefers 'R' to 'O', so a row with both
    // returns counts as rejected: 100 settled, 50 rejected and 30 without return give 100, 50 and
    // 180 launched.
    linhas.setSqlText(
        QStringLiteral("SELECT /*PRG #4044*/ ") + selecao.join(QStringLiteral(",\n       "))
        + QStringLiteral(
            ",\n       BF.NOME BANCO_CREDITO, BM.NOME BANCO_MODALIDADE, BM.LEIAUTE_PAGFOR,\n"
            "       INSS.CODIGO_PARAMETRO_PAG_INSS, SUBSTR(INSS.DESCRICAO, 1, 250) DESCRICAO_PARAMETRO_PAG_INSS,\n"
            "       TOT.VALOR_TOTAL_LIQUIDADO, TOT.VALOR_TOTAL_REJEITADO, TOT.VALOR_TOTAL_LANCADO,\n"
            "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 1, 12) LINHA_DIGITAVEL_BLOCO1,\n"
            "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 13, 12) LINHA_DIGITAVEL_BLOCO2,\n"
            "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 25, 12) LINHA_DIGITAVEL_BLOCO3,\n"
            "       SUBSTR(M.LINHA_DIGITAVEL_BOLETO, 37, 12) LINHA_DIGITAVEL_BLOCO4\n"
            "  FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE M\n"
            "  JOIN SKORV_FIN.TITULO_PAGAR T ON T.SEQUENCIAL_TITULO_PAGAR = M.SEQUENCIAL_TITULO_PAGAR\n"
            "  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
            "  LEFT JOIN LATERAL (SELECT E.CODIGO_BANCO, E.AGENCIA, E.DIGITO_AGENCIA, E.CONTA, E.DIGITO_CONTA\n"
            "                       FROM SKORV_FIN.CONTA_CORRENTE_ENTIDADE E\n"
            "                      WHERE E.ID_ENTIDADE = F.ID_ENTIDADE AND E.ATIVA = 1\n"
            "                      ORDER BY E.ID_CONTA_CORRENTE_ENTIDADE LIMIT 1) CCE ON TRUE\n"
            "  LEFT JOIN SKORV_FIN.BANCO BF\n"
            "         ON BF.CODIGO_BANCO = NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, CCE.CODIGO_BANCO))\n"
            "  LEFT JOIN SKORV_FIN.BANCO BM ON BM.CODIGO_BANCO = M.CODIGO_BANCO_MODALIDADE\n"
            "  LEFT JOIN SKORV_RH.PARAMETRO_PAGAMENTO_INSS INSS\n"
            "         ON INSS.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS\n"
            " CROSS JOIN (SELECT NVL(SUM(CASE WHEN R.RETORNO = 'O' THEN X.VALOR END), 0) VALOR_TOTAL_LIQUIDADO,\n"
            "                    NVL(SUM(CASE WHEN R.RETORNO = 'R' THEN X.VALOR END), 0) VALOR_TOTAL_REJEITADO,\n"
            "                    NVL(SUM(X.VALOR), 0) VALOR_TOTAL_LANCADO\n"
            "               FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE X\n"
            "               LEFT JOIN LATERAL (SELECT MAX(I.RETORNO) RETORNO FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
            "                                   WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE\n"
            "                                     AND I.RETORNO IN ('O', 'R')) R ON TRUE\n"
            "              WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) TOT\n"
            " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR\n"
            " ORDER BY M.ID_TITULO_PAGAR_MODALIDADE"));
    linhas.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setDataType(db::FieldType::Float);
    // Only stored columns are named here; the bank names, totals and line blocks of the select
    // have no place in the table.
    gravacao.insertSql = {QStringLiteral("INSERT /*PRG #4044*/ INTO SKORV_FIN.TITULO_PAGAR_MODALIDADE (")
                          + nomes.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (")
                          + valores.join(QStringLiteral(", ")) + u')'};
    gravacao.modifySql = {QStringLiteral("UPDATE /*PRG #4044*/ SKORV_FIN.TITULO_PAGAR_MODALIDADE SET ")
                          + atribuicoes.join(QStringLiteral(", "))
                          + QStringLiteral(" WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    gravacao.deleteSql = {QStringLiteral("DELETE /*PRG #4044*/ FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE "
                                         "WHERE ID_TITULO_PAGAR_MODALIDADE = :OLD_ID_TITULO_PAGAR_MODALIDADE")};
    // With its joins and computed columns the select cannot be written back directly, so changes
    // wait in the cache and go out through the three statements above.
    linhas.setCachedUpdates(true);
    linhas.setUpdateObject(&gravacao);
}

// Looks through the stored columns without regard to case: "valor" is found, while a field that is
// only selected, such as LINHA_DIGITAVEL_BLOCO1, is not.
bool ColunaModalidade(const QString& nome)
{
    for (const char* c : kColunas)
        if (nome.compare(QLatin1String(c), Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// The join to M repeats the totals for each modality row, so a title without modalities yields no
// row at all instead of zeros; whoever reads it must expect an empty result.
void PreparaTotalModalidade(db::Query& total)
{
    // EXISTS counts a modality once however many payments or returned items it has. With 100 paid
    // in two parts, 50 rejected and 30 pending, VALOR_TOTAL is 180 - 50 = 130 and
    // VALOR_MODALIDADE_BAIXADA is 100, not 200.
    total.setSqlText(QStringLiteral(
        "SELECT /*PRG #4044*/ TOT.VALOR_TOTAL, TOT.VALOR_MODALIDADE_BAIXADA\n"
        "  FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE M\n"
        " CROSS JOIN (SELECT NVL(SUM(X.VALOR), 0)\n"
        "                    - NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO I\n"
        "                                                 WHERE I.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE\n"
        "                                                   AND I.RETORNO = 'R') THEN X.VALOR END), 0) VALOR_TOTAL,\n"
        "                    NVL(SUM(CASE WHEN EXISTS (SELECT 1 FROM SKORV_FIN.PAGAMENTO_TITULO P\n"
        "                                               WHERE P.ID_TITULO_PAGAR_MODALIDADE = X.ID_TITULO_PAGAR_MODALIDADE)\n"
        "                                 THEN X.VALOR END), 0) VALOR_MODALIDADE_BAIXADA\n"
        "               FROM SKORV_FIN.TITULO_PAGAR_MODALIDADE X\n"
        "              WHERE X.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR) TOT\n"
        " WHERE M.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    total.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setDataType(db::FieldType::Float);
}

} // namespace skorv::payables
