/*
 * Reads one current account of a company, with its branch, bank and index, into a plain value, and
 * supplies the statement that searches active accounts by name. Le binds and runs its own query,
 * while SqlPesquisa only returns text, whose parameters are left for the caller to bind.
 */
#include "credits/ContaCorrente.h"

#include "platform/db/query.h"

using namespace skorv;

std::optional<ContaCorrente> ContaCorrente::Le(const QString& numero, const QVariant& empresa, const QVariant& sequencial,
                                               bool tambemInativas)
{
    db::Query q;
    // The inner joins drop an account without a branch or bank, while the LEFT JOIN keeps one
    // whose CODIGO_INDICE matches no index.
    q.setSql({QStringLiteral("SELECT /*PRG # 6359*/ CC.SEQUENCIAL_CONTA_CORRENTE, CC.NUMERO_CONTA, CC.NOME,"),
              QStringLiteral("       CC.CODIGO_INDICE, I.DESCRICAO DESCRICAO_INDICE, AG.SEQUENCIAL_AGENCIA,"),
              QStringLiteral("       AG.CODIGO_AGENCIA, AG.NOME NOME_AGENCIA, B.CODIGO_BANCO, B.NOME NOME_BANCO"),
              QStringLiteral("  FROM SKORV_FIN.CONTA_CORRENTE CC"),
              QStringLiteral("  JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"),
              QStringLiteral("  JOIN SKORV_FIN.BANCO B ON B.CODIGO_BANCO = AG.CODIGO_BANCO"),
              QStringLiteral("  LEFT JOIN SKORV_FIN.INDICE I ON I.CODIGO_INDICE = CC.CODIGO_INDICE"),
              tambemInativas ? QStringLiteral(" WHERE CC.NUMERO_CONTA = :NUMERO_CONTA")
                             : QStringLiteral(" WHERE CC.ATIVA = 'S' AND CC.NUMERO_CONTA = :NUMERO_CONTA"),
              QStringLiteral("   AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA")});
    // The key is optional, and this test must agree with the one before the bind below, since the
    // parameter exists only when this line was added.
    if (!sequencial.isNull())
        q.addSql(QStringLiteral("   AND CC.SEQUENCIAL_CONTA_CORRENTE = :SEQUENCIAL_CONTA_CORRENTE"));
    // Without a key, one number may match several accounts of the company; the order makes the
    // first row, the only one read, the one with the lowest key.
    q.addSql(QStringLiteral(" ORDER BY CC.SEQUENCIAL_CONTA_CORRENTE"));
    q.paramByName(QStringLiteral("NUMERO_CONTA")).setAsString(numero.trimmed());
    q.paramByName(QStringLiteral("CODIGO_EMPRESA")).setAsFloat(empresa.toDouble());
    if (!sequencial.isNull())
        q.paramByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).setAsFloat(sequencial.toDouble());
    q.open();
    if (q.isEmpty())
        return std::nullopt;
    ContaCorrente c;
    c.sequencial = q.fieldByName(QStringLiteral("SEQUENCIAL_CONTA_CORRENTE")).asFloat();
    c.sequencialAgencia = q.fieldByName(QStringLiteral("SEQUENCIAL_AGENCIA")).asFloat();
    c.indice = int(q.fieldByName(QStringLiteral("CODIGO_INDICE")).asInteger());
    c.descricaoIndice = q.fieldByName(QStringLiteral("DESCRICAO_INDICE")).asString();
    c.numero = q.fieldByName(QStringLiteral("NUMERO_CONTA")).asString();
    c.nome = q.fieldByName(QStringLiteral("NOME")).asString();
    c.codigoBanco = q.fieldByName(QStringLiteral("CODIGO_BANCO")).asString();
    c.nomeBanco = q.fieldByName(QStringLiteral("NOME_BANCO")).asString();
    c.codigoAgencia = q.fieldByName(QStringLiteral("CODIGO_AGENCIA")).asString();
    c.nomeAgencia = q.fieldByName(QStringLiteral("NOME_AGENCIA")).asString();
    return c;
}

QString ContaCorrente::SqlPesquisa(bool comChave)
{
    // Only the column is put in upper case, so :WordSearch must arrive in upper case with its own
    // % signs: "%GERAL%" finds "Conta Geral", while "GERAL" matches only a name that is exactly
    // that word.
    return QStringLiteral("SELECT /*PRG # 6359*/ CC.NUMERO_CONTA \"Conta\", CC.NOME \"Nome\", AG.NOME \"Agência\"")
         + (comChave ? QStringLiteral(", CC.SEQUENCIAL_CONTA_CORRENTE \"ID\"") : QString())
         + QStringLiteral(" FROM SKORV_FIN.CONTA_CORRENTE CC"
                          " JOIN SKORV_FIN.AGENCIA AG ON AG.SEQUENCIAL_AGENCIA = CC.SEQUENCIAL_AGENCIA"
                          " WHERE CC.ATIVA = 'S' AND CC.CODIGO_EMPRESA = :CODIGO_EMPRESA"
                          " AND UPPER(CC.NOME) LIKE :WordSearch"
                          " ORDER BY CC.NOME");
}
