/*
 * Refreshes the open title from the database without writing it back. The current row is read by
 * its key and copied field by field into the title's dataset, whose update statement is meanwhile
 * replaced by a harmless SELECT, so that the usual post and apply steps settle the new values as
 * if they had been saved. Values on the screen for the columns read are overwritten.
 */
#include "payables/RecarregaTitulo.h"

#include "platform/db/query.h"
#include "platform/db/updatesql.h"

#include <QScopeGuard>
#include <QStringList>

namespace skorv::payables {

namespace {

// Each name is read from TITULO_PAGAR with the prefix "T.", so only columns of that table fit
// here. A column left out keeps its old value in the dataset after a reload.
constexpr const char* kColunas[] = {
    "SEQUENCIAL_TITULO_PAGAR", "CODIGO_OBJETO_CUSTO", "CODIGO_EMPENHO", "CODIGO_FORNECEDOR", "DATA_EMISSAO",
    "DATA_VENCIMENTO_ORIGINAL", "DATA_VENCIMENTO", "VALOR", "NUMERO_TITULO", "MULTA", "MORA_DIARIA", "DESCONTO",
    "DATA_DESCONTO", "DATA_BAIXA", "VALOR_PAGO", "SEQUENCIAL_ESPECIE_TITULO", "ORIGEM", "JUSTIFICATIVA",
    "USUARIO_BAIXA", "ABATIMENTO", "DESPESAS", "CODIGO_EMPRESA", "CODIGO_INDICE", "NUMERO_TITULO_BANCO",
    "CODIGO_TIPO_BAIXA", "NUMERO_RECNO_DATAFLEX", "CODIGO_USUARIO", "CODIGO_BANCO", "DESCONTO_DIARIO",
    "SEQUENCIAL_NOTA_ENTRADA", "JUROS_MULTA", "JUROS_MORA", "FINALIDADE_CHEQUE", "OBSERVACAO", "FINALIDADE_TITULO",
    "CODIGO_REPRESENTANTE", "CODIGO_CLIENTE", "PEDIDO_CHEQUE", "CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
    "DIGITO_AGENCIA_FORNECEDOR", "CONTA_CORRENTE_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR", "NOSSO_NUMERO",
    "ANO_NOSSO_NUMERO", "STATUS_PAGFOR", "DATA_BAIXA_PAGFOR", "CARTEIRA", "VALOR_DOCUMENTO", "FATOR_VENCIMENTO",
    "MODALIDADE_PAGAMENTO", "CAMPO_LIVRE", "FINALIDADE_DOC", "DIGITO_CODIGO_BARRA", "TIPO_DOCUMENTO",
    "USUARIO_APROVACAO_PAGTO", "DATA_APROVACAO_PAGTO", "INSTRUCAO", "ID_CONTRATO", "VALOR_JUROS", "SITUACAO_APROVACAO",
    "DOCUMENTO", "USUARIO_CRIACAO", "CODIGO_EMPRESA_LOCAL", "TIPO_CONTA", "USUARIO_REDIRECIONAMENTO",
    "DATA_INTEGRACAO", "DATA_ENVIO", "DATA_CRIACAO", "RAZAO_SOCIAL_FAVORECIDO", "TIPO_PESSOA_FAVORECIDO",
    "CNPJ_CPF_FAVORECIDO", "VALOR_CARTEIRA", "EXCLUIR_FLUXO_CAIXA", "DATA_REDIRECIONAMENTO", "TAXA_BOLETO",
    "TIPO_DESCONTO", "DATA_FECHAMENTO_CAMBIO", "VALOR_FECHAMENTO_CAMBIO", "COMPRA_GADO_APROVADA",
    "ID_INTEGRACAO_CONTABIL", "ID_BOLETIM_OCORRENCIA_DEV", "ID_BOLETIM_OCORRENCIA_GNRE",
    "SEQUENCIAL_TRIBUTACAO_ENTRADA", "CODIGO_FAVORECIDO", "ID_CTE_VIAGEM", "TITULO_ICMS_FRETE",
    "ID_ADIANTAMENTO_FORNECEDOR", "PAGAMENTO_ANTECIPADO_LIBERADO", "SEQUENCIAL_ROMANEIO", "OBSERVACAO_PAGFOR",
};

} // namespace

void RecarregaTitulo(db::Query& titulo, db::UpdateSql& gravacao)
{
    const QStringList guardado = gravacao.modifySql;
    // Puts the real statement back on every way out, including the early return and an exception;
    // otherwise later saves of the title would write nothing.
    const auto restaura = qScopeGuard([&] { gravacao.modifySql = guardado; });
    // Stands in for the title's update: the record takes the values, nothing is written.
    gravacao.modifySql = {QStringLiteral("SELECT /*PRG #4044*/ 1 FROM DUAL")};

    QStringList colunas;
    for (const char* c : kColunas)
        colunas << QStringLiteral("T.") + QLatin1String(c);
    db::Query leitura;
    leitura.setSqlText(QStringLiteral("SELECT /*PRG #4044*/ ") + colunas.join(QStringLiteral(", "))
                       + QStringLiteral(
                           ", E.CODIGO_ESPECIE,\n"
                           "       SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE)"
                           " VALOR_LIQUIDO,\n"
                           "       SKORV_FIN.PKG_TITULO_PAGAR_VALOR_ATUALIZADO(T.SEQUENCIAL_TITULO_PAGAR, CURRENT_DATE)"
                           " VALOR_ATUALIZADO\n"
                           "  FROM SKORV_FIN.TITULO_PAGAR T\n"
                           "  JOIN SKORV_FIN.ESPECIE_TITULO E ON E.SEQUENCIAL_ESPECIE_TITULO = T.SEQUENCIAL_ESPECIE_TITULO\n"
                           " WHERE T.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR"));
    leitura.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR"))
        .setAsFloat(titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    leitura.open();
    // No row, because the title is gone or has no matching ESPECIE_TITULO, leaves the dataset as
    // it was.
    if (leitura.isEmpty())
        return;
    // A title already in edit or insert stays in that state.
    if (titulo.state() == db::DataSet::State::Browse)
        titulo.edit();
    for (int i = 0; i < leitura.fieldCount(); ++i) {
        const db::Field& lido = leitura.field(i);
        // The match is by name, so a column that the title's dataset lacks is passed over.
        if (db::Field* campo = titulo.findField(lido.fieldName()))
            campo->setValue(lido.value());
    }
    titulo.post();
    titulo.applyUpdates();
    titulo.commitUpdates();
}

} // namespace skorv::payables
