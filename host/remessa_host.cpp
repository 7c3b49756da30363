/*
 * Runs one electronic-payment export on a batch read from the database and reports how the batch
 * ended. runRemittanceExport reads the batch key and the file answers, makes sure a Data_Base is
 * registered, and has MontaLotePagamento load the batch into a TLotePagamentoEletronico. The
 * export receives that object and a TControleRemessa whose open dialog answers from the command
 * line, while RespostaAutomatica deals with the modal windows that appear. The batch is then
 * loaded again, because success is judged by the status stored in the database. Log rows newer
 * than a mark taken beforehand are printed if the export raises.
 */
#include "host/remessa_host.h"

#include "host/host_run.h"
#include "hostapi/TControleRemessa.h"
#include "hostapi/TLotePagamentoEletronico.h"
#include "platform/core/errors.h"
#include "platform/db/database.h"
#include "platform/db/query.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QMessageBox>
#include <QTimer>

#include <memory>

namespace {

// The batch header: the view's columns and the payment date for file fields.
const char* const kSqlPagamento = R"(SELECT V.*, TO_CHAR(V.DATA_PAGAMENTO, 'YYYYMMDD') AS DATA_PAGAMENTO_ARQUIVO
  FROM SKORV_FIN.V_PAGAMENTO_ELETRONICO V
 WHERE V.SEQUENCIAL_PAGAMENTO = :sequencial_pagamento)";

// The electronic-payment parameters of the batch's account with its company,
// bank and account.
const char* const kSqlParametro = R"(SELECT COALESCE(CAST(:diretorio AS VARCHAR), P.DIRETORIO_ARQUIVO_REMESSA) AS DIRETORIO_ARQUIVO_REMESSA,
       C.CODIGO_BANCO, B.NOME AS BANCO, C.CODIGO_AGENCIA, C.DIGITO_AGENCIA, C.NUMERO_CONTA, C.DIGITO_CONTA,
       C.NUMERO_CONTA || LEFT(C.DIGITO_CONTA, LENGTH(C.DIGITO_CONTA) - 1) AS NUMERO_CONTA_HSBC,
       RIGHT(C.DIGITO_CONTA, 1) AS DIGITO_CONTA_HSBC,
       C.NUMERO_CONTA || LEFT(C.DIGITO_CONTA, LENGTH(C.DIGITO_CONTA) - 1) AS NUMERO_CONTA_BRASIL,
       RIGHT(C.DIGITO_CONTA, 1) AS DIGITO_CONTA_BRASIL,
       P.IDENTIFICACAO_EMPRESA, P.CODIGO_CONVENIO_PAGAMENTO, P.CONTA_COMPLEMENTAR,
       CASE WHEN LENGTH(E.CNPJ) = 14 THEN '02' ELSE '01' END AS TIPO_INSCRICAO_EMPRESA,
       E.CNPJ AS CNPJ_EMPRESA, E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.ENDERECO, E.CIDADE,
       LEFT(REPLACE(E.CEP, '-', ''), 5) AS CEP, RIGHT(REPLACE(E.CEP, '-', ''), 3) AS COMPLEMENTO_CEP, E.UF,
       LEFT(CAST(C.CODIGO_BANCO AS VARCHAR), 3) || LEFT(C.CODIGO_AGENCIA, 5) || LPAD(P.IDENTIFICACAO_EMPRESA, 12, '0')
         AS CODIGO_CONVENIO_SANTANDER,
       B.VERSAO_LEIAUTE_ARQUIVO_PAGFOR, B.DENSIDADE_GRAVACAO_PAGFOR,
       COALESCE(P.SEQUENCIAL_PAGA_ELETRONICO, 0) + 1 AS NUMERO_PAGAMENTO, P.SEQUENCIAL_PAGA_ELETRONICO
  FROM SKORV_FIN.PARAMETRO_PAGAMENTO_ELETRONICO P
  JOIN SKORV_FIN.CONTA_CORRENTE C ON C.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN SKORV_FIS.EMPRESA E ON E.CODIGO_EMPRESA = C.CODIGO_EMPRESA
  LEFT JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = C.CODIGO_BANCO
 WHERE P.SEQUENCIAL_CONTA_CORRENTE = :sequencial_conta_corrente)";

// The highest two-digit ending of the file names of the batches paid on the
// date, plus one; 0 for the first.
const char* const kSqlRemessa = R"(SELECT COALESCE(MAX(CAST(RIGHT(NOME_ARQUIVO, 2) AS NUMERIC)) + 1, 0) AS REMESSA
  FROM SKORV_FIN.PAGAMENTO_ELETRONICO
 WHERE TRUNC(DATA_PAGAMENTO) = :data
   AND NOME_ARQUIVO ~ '[0-9][0-9]$')";

// One lote per modality and purpose of the batch's items and transfers.
const char* const kSqlLote = R"(SELECT X.MODALIDADE_PAGAMENTO, X.FINALIDADE_DOC,
       ROW_NUMBER() OVER (ORDER BY X.MODALIDADE_PAGAMENTO, X.FINALIDADE_DOC) AS NUMERO_LOTE,
       COUNT(*) OVER () AS QTDE_LOTES
  FROM (SELECT M.MODALIDADE_PAGAMENTO, M.FINALIDADE_DOC
          FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO I
          JOIN SKORV_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
         WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND M.FINALIDADE_DOC IS NOT NULL
        UNION
        SELECT T.MODALIDADE_PAGAMENTO, T.FINALIDADE_DOC
          FROM SKORV_FIN.ITEM_PAGAMENTO_TRANSFERENCIA T
         WHERE T.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO AND T.FINALIDADE_DOC IS NOT NULL) X)";

// The batch's items: payable titles ("D") and transfers between the
// company's own accounts ("T"), with the amounts of the whole batch.
const char* const kSqlArquivo = R"(SELECT V.*,
       CASE WHEN V.DIAS_ATRASO > 0 THEN V.DIAS_ATRASO * V.MORA_DIARIA ELSE 0 END AS VALOR_MORA,
       COUNT(*) OVER () AS QTD_PAGAMENTOS,
       SUM(V.VALOR_BRUTO) OVER () AS VALOR_TOTAL
  FROM (
SELECT 'D' AS TIPO, TP.CODIGO_EMPRESA, I.SEQUENCIAL_ITEM_PAGAMENTO, TP.SEQUENCIAL_TITULO_PAGAR,
       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA, E.CNPJ AS CGC_EMPRESA, E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,
       TP.NUMERO_TITULO, TP.NUMERO_TITULO_BANCO,
       TP.DATA_EMISSAO AS DATA_EMISSAO_SEM_FORMATO, TO_CHAR(TP.DATA_EMISSAO, 'YYYYMMDD') AS DATA_EMISSAO,
       TP.DATA_VENCIMENTO AS DATA_VENCIMENTO_SEM_FORMATO,
       CASE WHEN M.CODIGO_BANCO_MODALIDADE = 399 THEN TO_CHAR(TP.DATA_VENCIMENTO, 'DDMMYYYY')
            ELSE TO_CHAR(TP.DATA_VENCIMENTO, 'YYYYMMDD') END AS DATA_VENCIMENTO,
       TO_CHAR(TP.DATA_DESCONTO, 'YYYYMMDD') AS DATA_DESCONTO, TP.DATA_DESCONTO AS DATA_DESCONTO1,
       TP.DATA_VENCIMENTO_ORIGINAL, TP.TIPO_DESCONTO,
       COALESCE(TP.DESCONTO, 0) AS DESCONTO, COALESCE(TP.DESCONTO_DIARIO, 0) AS DESCONTO_DIARIO,
       COALESCE(TP.DESPESAS, 0) AS DESPESAS, COALESCE(TP.ABATIMENTO, 0) AS ABATIMENTO,
       COALESCE(TP.MULTA, 0) AS MULTA, COALESCE(TP.MORA_DIARIA, 0) AS MORA_DIARIA,
       M.TIPO_DOCUMENTO, M.DIGITO_CODIGO_BARRA, M.DATA_VENCIMENTO_BOLETO, M.DATA_PAGAMENTO_BOLETO,
       CASE WHEN M.CODIGO_INDICE = 1 THEN 9 ELSE M.CODIGO_INDICE END AS CODIGO_INDICE,
       TP.CODIGO_INDICE AS CODIGO_MOEDA, M.VALOR_DOCUMENTO,
       CASE WHEN TP.DATA_VENCIMENTO_ORIGINAL IS NULL OR CAST(:DATA_PAGAMENTO AS TIMESTAMP) IS NULL THEN 0
            ELSE CAST(:DATA_PAGAMENTO AS DATE) - CAST(TP.DATA_VENCIMENTO_ORIGINAL AS DATE)
                 - CASE WHEN EXTRACT(DOW FROM :DATA_PAGAMENTO) = 1
                        THEN CASE EXTRACT(DOW FROM TP.DATA_VENCIMENTO_ORIGINAL) WHEN 6 THEN 2 WHEN 0 THEN 1 ELSE 0 END
                        ELSE 0 END END AS DIAS_ATRASO,
       M.CARTEIRA, M.NOSSO_NUMERO, M.FATOR_VENCIMENTO, M.MODALIDADE_PAGAMENTO, M.DESCRICAO_MODALIDADE,
       M.CAMPO_LIVRE, M.INSTRUCAO, CAST(M.FINALIDADE_DOC AS VARCHAR) AS FINALIDADE_DOC,
       TP.TIPO_CONTA AS TIPO_CONTA_TITULO_PAGAR, F.TIPO_PESSOA, TP.CODIGO_FORNECEDOR,
       F.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR, F.ENDERECO AS ENDERECO_FORNECEDOR, F.BAIRRO AS BAIRRO_FORNECEDOR,
       F.CIDADE AS CIDADE_FORNECEDOR, F.CEP AS CEP_FORNECEDOR, F.CGC AS CGC_FORNECEDOR, F.UF AS UF_FORNECEDOR,
       RPAD(LEFT(DF.DIGITOS, LENGTH(DF.DIGITOS) - 2), 13, '0') || RIGHT(DF.DIGITOS, 2) AS CPF_FORNECEDOR,
       CASE WHEN M.CODIGO_BANCO_MODALIDADE = 33 THEN M.TIPO_CONTA
            WHEN M.TIPO_CONTA = 'CC' THEN '1'
            WHEN M.TIPO_CONTA = 'PP' THEN '2'
            WHEN M.TIPO_CONTA ~ '^[0-9]+$' THEN CAST(CAST(M.TIPO_CONTA AS NUMERIC) AS VARCHAR)
            ELSE M.TIPO_CONTA END AS TIPO_CONTA,
       M.CODIGO_BANCO_FORNECEDOR, M.CODIGO_AGENCIA_FORNECEDOR, M.DIGITO_AGENCIA_FORNECEDOR,
       CAST(M.CONTA_CORRENTE_FORNECEDOR AS VARCHAR) AS CONTA_CORRENTE,
       CAST(M.CONTA_CORRENTE_FORNECEDOR AS VARCHAR) || LEFT(M.DIGITO_CONTA_FORNECEDOR, LENGTH(M.DIGITO_CONTA_FORNECEDOR) - 1)
         AS CONTA_CORRENTE_HSBC,
       M.DIGITO_CONTA_FORNECEDOR AS DIGITO_CONTA_CORRENTE, RIGHT(M.DIGITO_CONTA_FORNECEDOR, 1) AS DIGITO_CONTA_CORRENTE_HSBC,
       FV.RAZAO_SOCIAL AS RAZAO_SOCIAL_FAVORECIDO, FV.TIPO_PESSOA AS TIPO_PESSOA_FAVORECIDO,
       FV.INSCRICAO AS CNPJ_FAVORECIDO,
       RPAD(LEFT(FV.DIGITOS, LENGTH(FV.DIGITOS) - 2), 13, '0') || RIGHT(FV.DIGITOS, 2) AS CPF_FAVORECIDO,
       TO_CHAR(M.HORA_CONSULTA_SALDO, 'HH24MI') AS HORA_CONSULTA_SALDO,
       M.VALOR AS VALOR_BRUTO, M.CODIGO_COMPENSACAO, INSS.CODIGO_PARAMETRO_PAG_INSS,
       M.TIPO_CONTRIBUINTE, M.ID_CONTRIBUINTE, M.NOME_CONTRIBUINTE, M.CODIGO_RECEITA_TRIBUTO,
       M.NUMERO_REFERENCIA_TRIBUTO, M.CODIGO_DIVIDA_ATIVA, M.INSCRICAO_ESTADUAL AS INSCRICAO_ESTADUAL_TRIBUTO,
       M.NUMERO_PARCELA_NOTIFICACAO, M.EXERCICIO, M.RENAVAM, M.NOVO_RENAVAM, M.UNIDADE_FEDERATIVA,
       M.CODIGO_MUNICIPIO, M.PLACA, M.VALOR_RECEITA_BRUTA_ACUMULADA, M.PAGAMENTO_FGTS, M.ID_FGTS,
       M.NUMERO_LACRE_CONECT_SOCIAL, M.DIGITO_LACRE_CONECT_SOCIAL, BF.NOME AS NOME_BANCO_FORNECEDOR,
       M.CODIGO_FILIAL, F.EMAIL AS EMAIL_FORNECEDOR, F.FONE AS FONE_FORNECEDOR,
       M.LINHA_DIGITAVEL_BOLETO, M.CODIGO_BARRA_BOLETO, M.VALOR_HONORARIO, TP.TAXA_BOLETO,
       TP.VALOR AS VALOR_NOMINAL_TITULO, M.VALOR_OUTRAS_ENTIDADES, TP.ORIGEM, M.CODIGO_RASTREAMENTO,
       M.CODIGO_MOTIVO_ALEGACAO, M.RECONHECIMENTO_DIVIDA, M.MOEDA,
       M.RAZAO_SOCIAL_PAGADOR, M.TIPO_PESSOA_PAGADOR, M.CNPJ_CPF_PAGADOR,
       M.RAZAO_SOCIAL_SACADOR, M.TIPO_PESSOA_SACADOR, M.CNPJ_CPF_SACADOR,
       M.TIPO_CHAVE, M.CHAVE_PIX, M.PIX_QRCODE, BF.CODIGO_ISPB,
       CASE WHEN M.MODALIDADE_PAGAMENTO IN ('45', '47') THEN 1 ELSE 0 END AS REMESSA_PIX,
       LPAD(FV.DIGITOS, 14, '0') || BF.CODIGO_ISPB || M.TIPO_CONTA AS INFORMACAO_PIX,
       M.COMP_TIPO_SERVICO, P.DATA_PAGAMENTO AS DATA_PAGAMENTO_SEM_FORMATO, TP.OBSERVACAO_PAGFOR,
       M.INDICATIVO_FORMA_PAGAMENTO
  FROM SKORV_FIN.ITEM_PAGAMENTO_ELETRONICO I
  JOIN SKORV_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = I.SEQUENCIAL_PAGAMENTO
  JOIN SKORV_FIN.TITULO_PAGAR TP ON TP.SEQUENCIAL_TITULO_PAGAR = I.SEQUENCIAL_TITULO_PAGAR
  JOIN SKORV_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = I.ID_TITULO_PAGAR_MODALIDADE
  LEFT JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = TP.CODIGO_FORNECEDOR
  LEFT JOIN SKORV_FIS.EMPRESA E ON E.CODIGO_EMPRESA = TP.CODIGO_EMPRESA
  LEFT JOIN SKORV_RH.PARAMETRO_PAGAMENTO_INSS INSS ON INSS.ID_PARAMETRO_PAGAMENTO_INSS = M.ID_PARAMETRO_PAGAMENTO_INSS
  LEFT JOIN SKORV_FIN.BANCO BF ON BF.CODIGO_BANCO = M.CODIGO_BANCO_FORNECEDOR
  CROSS JOIN LATERAL (SELECT REPLACE(REPLACE(REPLACE(F.CGC, '.', ''), '-', ''), '/', '') AS DIGITOS) DF
  CROSS JOIN LATERAL (
        SELECT X.RAZAO_SOCIAL, X.TIPO_PESSOA, X.INSCRICAO,
               REPLACE(REPLACE(REPLACE(X.INSCRICAO, '.', ''), '-', ''), '/', '') AS DIGITOS
          FROM (SELECT CASE WHEN M.CODIGO_BANCO_MODALIDADE IN (399, 341, 1)
                            THEN COALESCE(M.RAZAO_SOCIAL_FAVORECIDO, F.RAZAO_SOCIAL)
                            ELSE M.RAZAO_SOCIAL_FAVORECIDO END AS RAZAO_SOCIAL,
                       CASE WHEN M.CODIGO_BANCO_MODALIDADE IN (399, 341, 1)
                            THEN COALESCE(M.TIPO_PESSOA_FAVORECIDO, F.TIPO_PESSOA)
                            ELSE M.TIPO_PESSOA_FAVORECIDO END AS TIPO_PESSOA,
                       CASE WHEN M.CODIGO_BANCO_MODALIDADE IN (399, 341, 1)
                            THEN COALESCE(M.CNPJ_CPF_FAVORECIDO, F.CGC)
                            ELSE M.CNPJ_CPF_FAVORECIDO END AS INSCRICAO) X) FV
 WHERE I.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO
UNION ALL
SELECT 'T' AS TIPO,
       CD.CODIGO_EMPRESA AS CODIGO_EMPRESA,
       T.ID_ITEM_PAGAMENTO_TRANSF AS SEQUENCIAL_ITEM_PAGAMENTO,
       0 AS SEQUENCIAL_TITULO_PAGAR,
       E.RAZAO_SOCIAL AS RAZAO_SOCIAL_EMPRESA,
       E.CNPJ AS CGC_EMPRESA,
       E.INSCRICAO_ESTADUAL AS INSCRICAO_EMPRESA,
       CAST(T.ID_ITEM_PAGAMENTO_TRANSF AS VARCHAR) AS NUMERO_TITULO,
       NULL AS NUMERO_TITULO_BANCO,
       P.DATA_PAGAMENTO AS DATA_EMISSAO_SEM_FORMATO,
       '00000000' AS DATA_EMISSAO,
       P.DATA_PAGAMENTO AS DATA_VENCIMENTO_SEM_FORMATO,
       CASE WHEN CP.CODIGO_BANCO = 399 THEN TO_CHAR(P.DATA_PAGAMENTO, 'DDMMYYYY')
            ELSE TO_CHAR(P.DATA_PAGAMENTO, 'YYYYMMDD') END AS DATA_VENCIMENTO,
       '00000000' AS DATA_DESCONTO,
       NULL AS DATA_DESCONTO1,
       P.DATA_PAGAMENTO AS DATA_VENCIMENTO_ORIGINAL,
       NULL AS TIPO_DESCONTO,
       0 AS DESCONTO,
       0 AS DESCONTO_DIARIO,
       0 AS DESPESAS,
       0 AS ABATIMENTO,
       0 AS MULTA,
       0 AS MORA_DIARIA,
       '01' AS TIPO_DOCUMENTO,
       NULL AS DIGITO_CODIGO_BARRA,
       NULL AS DATA_VENCIMENTO_BOLETO,
       NULL AS DATA_PAGAMENTO_BOLETO,
       9 AS CODIGO_INDICE,
       NULL AS CODIGO_MOEDA,
       NULL AS VALOR_DOCUMENTO,
       0 AS DIAS_ATRASO,
       NULL AS CARTEIRA,
       NULL AS NOSSO_NUMERO,
       NULL AS FATOR_VENCIMENTO,
       T.MODALIDADE_PAGAMENTO AS MODALIDADE_PAGAMENTO,
       T.DESCRICAO_MODALIDADE AS DESCRICAO_MODALIDADE,
       NULL AS CAMPO_LIVRE,
       NULL AS INSTRUCAO,
       CAST(T.FINALIDADE_DOC AS VARCHAR) AS FINALIDADE_DOC,
       NULL AS TIPO_CONTA_TITULO_PAGAR,
       'J' AS TIPO_PESSOA,
       CD.CODIGO_EMPRESA AS CODIGO_FORNECEDOR,
       ED.RAZAO_SOCIAL AS RAZAO_SOCIAL_FORNECEDOR,
       ED.ENDERECO AS ENDERECO_FORNECEDOR,
       NULL AS BAIRRO_FORNECEDOR,
       ED.CIDADE AS CIDADE_FORNECEDOR,
       ED.CEP AS CEP_FORNECEDOR,
       ED.CNPJ AS CGC_FORNECEDOR,
       ED.UF AS UF_FORNECEDOR,
       RPAD(LEFT(ED.CNPJ, LENGTH(ED.CNPJ) - 2), 13, '0') || RIGHT(ED.CNPJ, 2) AS CPF_FORNECEDOR,
       '1' AS TIPO_CONTA,
       CD.CODIGO_BANCO AS CODIGO_BANCO_FORNECEDOR,
       CAST(CD.CODIGO_AGENCIA AS NUMERIC) AS CODIGO_AGENCIA_FORNECEDOR,
       CD.DIGITO_AGENCIA AS DIGITO_AGENCIA_FORNECEDOR,
       CD.NUMERO_CONTA AS CONTA_CORRENTE,
       CD.NUMERO_CONTA || LEFT(CD.DIGITO_CONTA, LENGTH(CD.DIGITO_CONTA) - 1) AS CONTA_CORRENTE_HSBC,
       CD.DIGITO_CONTA AS DIGITO_CONTA_CORRENTE,
       RIGHT(CD.DIGITO_CONTA, 1) AS DIGITO_CONTA_CORRENTE_HSBC,
       ED.RAZAO_SOCIAL AS RAZAO_SOCIAL_FAVORECIDO,
       'J' AS TIPO_PESSOA_FAVORECIDO,
       ED.CNPJ AS CNPJ_FAVORECIDO,
       RPAD(LEFT(ED.CNPJ, LENGTH(ED.CNPJ) - 2), 13, '0') || RIGHT(ED.CNPJ, 2) AS CPF_FAVORECIDO,
       NULL AS HORA_CONSULTA_SALDO,
       T.VALOR AS VALOR_BRUTO,
       T.CODIGO_COMPENSACAO AS CODIGO_COMPENSACAO,
       NULL AS CODIGO_PARAMETRO_PAG_INSS,
       NULL AS TIPO_CONTRIBUINTE,
       NULL AS ID_CONTRIBUINTE,
       NULL AS NOME_CONTRIBUINTE,
       NULL AS CODIGO_RECEITA_TRIBUTO,
       NULL AS NUMERO_REFERENCIA_TRIBUTO,
       NULL AS CODIGO_DIVIDA_ATIVA,
       NULL AS INSCRICAO_ESTADUAL_TRIBUTO,
       NULL AS NUMERO_PARCELA_NOTIFICACAO,
       NULL AS EXERCICIO,
       NULL AS RENAVAM,
       NULL AS NOVO_RENAVAM,
       NULL AS UNIDADE_FEDERATIVA,
       NULL AS CODIGO_MUNICIPIO,
       NULL AS PLACA,
       NULL AS VALOR_RECEITA_BRUTA_ACUMULADA,
       NULL AS PAGAMENTO_FGTS,
       NULL AS ID_FGTS,
       NULL AS NUMERO_LACRE_CONECT_SOCIAL,
       NULL AS DIGITO_LACRE_CONECT_SOCIAL,
       BD.NOME AS NOME_BANCO_FORNECEDOR,
       NULL AS CODIGO_FILIAL,
       NULL AS EMAIL_FORNECEDOR,
       NULL AS FONE_FORNECEDOR,
       NULL AS LINHA_DIGITAVEL_BOLETO,
       NULL AS CODIGO_BARRA_BOLETO,
       NULL AS VALOR_HONORARIO,
       NULL AS TAXA_BOLETO,
       T.VALOR AS VALOR_NOMINAL_TITULO,
       NULL AS VALOR_OUTRAS_ENTIDADES,
       'X' AS ORIGEM,
       NULL AS CODIGO_RASTREAMENTO,
       NULL AS CODIGO_MOTIVO_ALEGACAO,
       NULL AS RECONHECIMENTO_DIVIDA,
       NULL AS MOEDA,
       NULL AS RAZAO_SOCIAL_PAGADOR,
       NULL AS TIPO_PESSOA_PAGADOR,
       NULL AS CNPJ_CPF_PAGADOR,
       NULL AS RAZAO_SOCIAL_SACADOR,
       NULL AS TIPO_PESSOA_SACADOR,
       NULL AS CNPJ_CPF_SACADOR,
       NULL AS TIPO_CHAVE,
       NULL AS CHAVE_PIX,
       NULL AS PIX_QRCODE,
       BD.CODIGO_ISPB AS CODIGO_ISPB,
       P.REMESSA_PIX AS REMESSA_PIX,
       NULL AS INFORMACAO_PIX,
       NULL AS COMP_TIPO_SERVICO,
       P.DATA_PAGAMENTO AS DATA_PAGAMENTO_SEM_FORMATO,
       NULL AS OBSERVACAO_PAGFOR,
       '1' AS INDICATIVO_FORMA_PAGAMENTO
  FROM SKORV_FIN.ITEM_PAGAMENTO_TRANSFERENCIA T
  JOIN SKORV_FIN.PAGAMENTO_ELETRONICO P ON P.SEQUENCIAL_PAGAMENTO = T.SEQUENCIAL_PAGAMENTO
  LEFT JOIN SKORV_FIN.CONTA_CORRENTE CP ON CP.SEQUENCIAL_CONTA_CORRENTE = P.SEQUENCIAL_CONTA_CORRENTE
  LEFT JOIN SKORV_FIS.EMPRESA E ON E.CODIGO_EMPRESA = P.CODIGO_EMPRESA
  JOIN SKORV_FIN.CONTA_CORRENTE CD ON CD.SEQUENCIAL_CONTA_CORRENTE = T.SEQUENCIAL_CONTA_CORRENTE_DESTINO
  LEFT JOIN SKORV_FIS.EMPRESA ED ON ED.CODIGO_EMPRESA = CD.CODIGO_EMPRESA
  LEFT JOIN SKORV_FIN.BANCO BD ON BD.CODIGO_BANCO = CD.CODIGO_BANCO
 WHERE T.SEQUENCIAL_PAGAMENTO = :SEQUENCIAL_PAGAMENTO
) V
ORDER BY V.TIPO, V.SEQUENCIAL_ITEM_PAGAMENTO)";

// Closes the query before its text is changed, because the same object may be prepared again:
// runRemittanceExport loads one lote twice, and the second time Q_Pagamento and Q_Parametro are
// still open from the first. Callers set the parameters afterwards, as they are named in the new
// text, and open the query themselves if they need its rows.
void prepara(skorv::db::Query& q, const char* sql)
{
    q.close();
    q.setSqlText(QString::fromUtf8(sql));
}

} // namespace

// Serves both to feed the export and to see what it stored. Q_Pagamento and Q_Parametro are opened
// here; Q_Arquivo, Q_Remessa and Q_Lote get their SQL and stay closed, the first two with their
// parameters still to be set by whoever opens them. A key that matches no batch leaves Q_Pagamento
// empty, which the caller has to check.
void MontaLotePagamento(TLotePagamentoEletronico& lote, double sequencialPagamento, const QString& diretorio)
{
    // The header comes first because its current account selects the row of parameters read next.
    prepara(lote.Q_Pagamento, kSqlPagamento);
    lote.Q_Pagamento.paramByName(QStringLiteral("sequencial_pagamento")).setAsFloat(sequencialPagamento);
    lote.Q_Pagamento.open();

    // The folder passed in takes precedence over the stored DIRETORIO_ARQUIVO_REMESSA, which the
    // SQL uses only when :diretorio is null. The columns ending in HSBC and BRASIL move all but
    // the last check digit to the account number: account 3456 with digits 12 gives 34561 and 2,
    // while with the single digit 7 the account stays 3456.
    prepara(lote.Q_Parametro, kSqlParametro);
    lote.Q_Parametro.paramByName(QStringLiteral("diretorio")).setAsString(diretorio);
    lote.Q_Parametro.paramByName(QStringLiteral("sequencial_conta_corrente"))
        .setAsFloat(lote.Q_Pagamento.fieldByName(QStringLiteral("sequencial_conta_corrente")).asFloat());
    // The row comes out already cut for file fields: a CEP of 12345-678 gives CEP 12345 and
    // COMPLEMENTO_CEP 678. NUMERO_PAGAMENTO is the stored sequence plus one, so 1 when none is
    // stored yet; the query only computes it and does not save it.
    lote.Q_Parametro.open();

    // In this SQL, DIAS_ATRASO counts days from the original due date to DATA_PAGAMENTO, less the
    // weekend for a payment on Monday: due Saturday is 2 - 2 = 0, due Sunday 1 - 1 = 0, due Friday
    // stays 3. VALOR_MORA multiplies a positive delay by MORA_DIARIA, so 3 days at 1.50 make 4.50,
    // and is 0 otherwise. CPF_FORNECEDOR pads before the last two digits to reach 15 characters:
    // 12345678901 becomes 123456789000001.
    lote.SQLArquivo = QString::fromUtf8(kSqlArquivo);
    // The UNION ALL matches columns by position, so a column added to the titles needs a
    // counterpart at the same place in the transfers, even if it is NULL. The totals are taken
    // outside the union: a title of 100 and a transfer of 50 put QTD_PAGAMENTOS 2 and VALOR_TOTAL
    // 150 on both rows. Titles come first because D sorts before T.
    prepara(lote.Q_Arquivo, kSqlArquivo);
    // With file names ending in 00 and 07 on the date, REMESSA is 8. The pattern in the SQL keeps
    // out names whose ending would not convert to a number. The payment date is compared without
    // its time, so :data must be a plain date as well.
    prepara(lote.Q_Remessa, kSqlRemessa);
    // The UNION drops duplicates, so a modality and purpose shared by titles and transfers make
    // one lote: items with the pairs A, A and B plus a transfer with B give two rows, numbered 1
    // and 2, each with QTDE_LOTES 2. Entries without a purpose form no lote.
    prepara(lote.Q_Lote, kSqlLote);
    lote.Q_Lote.paramByName(QStringLiteral("SEQUENCIAL_PAGAMENTO")).setAsFloat(sequencialPagamento);
}

namespace {

using ExportRemessa = void (*)(TLotePagamentoEletronico**, TControleRemessa*);

// Answers what the library shows while the export runs: message boxes are
// printed and confirmed, the log report's preview is closed (its rows are
// printed from the log afterwards).
class RespostaAutomatica {
public:
    // Polls from construction until destruction, so the object must live exactly as long as
    // windows are to be answered. A modal window runs an event loop of its own and the timer fires
    // inside it; that is how an answer arrives while the library's call is still waiting. The
    // stream must outlive the object.
    explicit RespostaAutomatica(QTextStream& out) : out_(out)
    {
        // The lambda keeps this, which is sound because the timer is a member: it is destroyed
        // with the object and cannot fire afterwards.
        QObject::connect(&timer_, &QTimer::timeout, [this] { responde(); });
        // The timer repeats, as one export may show several windows in turn.
        timer_.start(20);
    }

private:
    // Answers at most one window per tick; one that opens later is met by a later tick.
    // QMessageBox is tested first because it is itself a QDialog: in the other order message boxes
    // would be rejected without their text printed or a button pressed. A modal widget of another
    // kind is left open.
    void responde()
    {
        // Null while no modal window is open, and then the tick has nothing to do.
        QWidget* modal = QApplication::activeModalWidget();
        if (!modal)
            return;
        if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
            out_ << "[" << caixa->windowTitle() << "] " << caixa->text() << "\n";
            // Flushed before the click, since the click lets the library carry on, and what it
            // does next should not overtake this text.
            out_.flush();
            // The first button the box lists is pressed, whatever its meaning. A box without
            // buttons can only be ended by rejecting it.
            const auto botoes = caixa->buttons();
            if (!botoes.isEmpty())
                botoes.first()->click();
            else
                caixa->reject();
        } else if (auto* janela = qobject_cast<QDialog*>(modal)) {
            // A general dialog has no single text to print as a message box does, so only its
            // title shows that it appeared. The library sees it as rejected.
            out_ << "[" << janela->windowTitle() << "]\n";
            out_.flush();
            janela->reject();
        }
    }

    QTextStream& out_;
    QTimer timer_;
};

// Takes the mark that imprimeLog starts from: the highest ID_EXECUCAO so far. On an empty table
// MAX gives null, which becomes 0, so every positive key counts as new. This relies on later
// executions getting higher keys.
double ultimaExecucaoLog()
{
    skorv::db::Query q;
    q.setSqlText(QStringLiteral("SELECT COALESCE(MAX(ID_EXECUCAO), 0) AS ID FROM SKORV_FIN.LOG_REMESSA_PAGFOR"));
    q.open();
    return q.fieldByName(QStringLiteral("ID")).asFloat();
}

// Prints the rows of executions after the mark, in the order of DATA_LOG. The comparison is
// strict: with a mark of 41 the rows of execution 41 are left out and those of 42 appear. A
// failing query raises, so a caller already handling an error has to guard the call.
void imprimeLog(QTextStream& out, double depoisDe)
{
    skorv::db::Query q;
    q.setSqlText(QStringLiteral("SELECT SEQUENCIAL_TITULO_PAGAR, CODIGO_FORNECEDOR, OBSERVACAO "
                                "FROM SKORV_FIN.LOG_REMESSA_PAGFOR WHERE ID_EXECUCAO > :depois ORDER BY DATA_LOG"));
    q.paramByName(QStringLiteral("depois")).setAsFloat(depoisDe);
    q.open();
    // The end is tested before the first row is read, so a run that logged nothing prints nothing.
    for (; !q.eof(); q.next())
        out << "  log: título " << q.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString() << ", fornecedor "
            << q.fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).asString() << ": "
            << q.fieldByName(QStringLiteral("OBSERVACAO")).asString() << "\n";
}

} // namespace

// Returns 0 when the batch ends with situação E, 1 when the export returned but left another
// status, and 2 for wrong arguments or an unknown batch. What the export raises goes on to the
// caller once the log has been printed. exportSymbol must have the signature of ExportRemessa,
// which the cast below cannot check.
int runRemittanceExport(const HostRun& run, void* exportSymbol)
{
    QTextStream& out = *run.out;
    QStringList args = run.args;
    if (args.isEmpty()) {
        out << "host: " << run.exportName << " -- <batch key> [--arquivo PATH]...\n";
        return 2;
    }
    bool ok = false;
    const double sequencial = args.takeFirst().toDouble(&ok);
    if (!ok) {
        out << "host: the batch key must be a number\n";
        return 2;
    }
    // The answers for the open dialog, used in the order given: 7 --arquivo a.txt --arquivo b.txt
    // means batch 7, a.txt for the first dialog and b.txt for the second.
    QStringList respostas;
    while (!args.isEmpty()) {
        const QString opcao = args.takeFirst();
        // An --arquivo at the very end has no path after it and is refused with the same message
        // as an unknown word.
        if (opcao != u"--arquivo" || args.isEmpty()) {
            out << "host: unknown argument " << opcao << "\n";
            return 2;
        }
        respostas << args.takeFirst();
    }

    // Set only when this call registers Data_Base itself; one that is already registered is used
    // and left in place. It is declared before lote so that the queries are destroyed before the
    // database.
    std::unique_ptr<skorv::db::Database> propria;
    if (!skorv::db::Database::find(QStringLiteral("Data_Base"))) {
        propria = std::make_unique<skorv::db::Database>(QStringLiteral("Data_Base"));
        // The connection is still the caller's: main opened it and closes it at the end.
        propria->attach(run.conn);
    }
    // The folder is created in advance, together with missing parents; if it exists already,
    // nothing changes.
    QDir().mkpath(run.outputDir);
    // An absolute path keeps its meaning if the current folder changes during the export, and the
    // closing slash lets a file name be appended directly.
    const QString diretorio = QDir(run.outputDir).absolutePath() + u'/';

    auto lote = std::make_unique<TLotePagamentoEletronico>();
    MontaLotePagamento(*lote, sequencial, diretorio);
    // The key was a number but no batch has it, so the export is not called.
    if (lote->Q_Pagamento.isEmpty()) {
        out << "host: no payment batch " << sequencial << "\n";
        return 2;
    }
    TControleRemessa controle;
    // Takes the place of a user at the file dialog: each call uses up one answer and returns true
    // for a chosen file. Once the answers run out it returns false, as if cancelled, and prints
    // the name the library had proposed. The captured references stay valid because respostas and
    // the stream outlive controle.
    controle.OpenDialog1.OnExecute = [&respostas, &out](TOpenDialog& dialogo) {
        if (respostas.isEmpty()) {
            out << "[OpenDialog1] " << dialogo.FileName << ": cancelado\n";
            return false;
        }
        dialogo.FileName = respostas.takeFirst();
        out << "[OpenDialog1] " << dialogo.FileName << "\n";
        return true;
    };

    // Taken before the export, so that the rows it logs lie above the mark.
    const double logAntes = ultimaExecucaoLog();
    // The export wants the address of a pointer, which a unique_ptr does not offer, so a plain
    // variable is passed. Ownership stays with lote, and the code below goes on using lote.
    TLotePagamentoEletronico* variavel = lote.get();
    {
        // Confined to this block, so windows are answered during the export and while its log is
        // printed after a failure, but no longer.
        RespostaAutomatica resposta(out);
        try {
            reinterpret_cast<ExportRemessa>(exportSymbol)(&variavel, &controle);
        } catch (...) {
            // A cancelled or failed run tells why in its log as well.
            try {
                // Reading the log may fail too, for instance when the error has left a PostgreSQL
                // transaction aborted. Such a second failure is swallowed so that it does not hide
                // the first.
                imprimeLog(out, logAntes);
            } catch (...) {
            }
            // Passes on the original exception with its type, which main needs to tell a silent
            // EAbort from an error it must show.
            throw;
        }
    }

    // Reads the header afresh, since the open query still holds the row from before the export;
    // the status and file name printed below are the stored ones.
    MontaLotePagamento(*lote, sequencial, diretorio);
    const QString situacao = lote->Q_Pagamento.fieldByName(QStringLiteral("situacao")).asString();
    out << "Lote " << sequencial << ": situação " << situacao << ", arquivo "
        << lote->Q_Pagamento.fieldByName(QStringLiteral("nome_arquivo")).asString() << "\n";
    out.flush();
    // An export can return without raising and still leave the batch in another status, so
    // returning is not enough for success.
    return situacao == u"E" ? 0 : 1;
}
