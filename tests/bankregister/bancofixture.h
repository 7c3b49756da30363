/*
 * Supplies the rows that the bank register tests run on, as one SQL script that clears the bank
 * tables and fills them with fixed keys. The test class hands that script to its base through
 * dadosDoTeste. Tests refer to the codes and ids directly, so a changed row here shifts the
 * results expected there.
 */
#pragma once

// The bank register's fixture: DataBaseTest with a few banks and their
// agencies, accounts, barcode types, histories and products.

#include "tests/support/databasetest.h"

namespace skorv::test {

// Deletes run from dependent tables to the ones they refer to, and inserts run the other way
// round. Account 101 gets its correspondent by an UPDATE after both accounts exist. The banks
// differ on purpose: 341 has no agency, type, history or product, 422 has only type 503 with a
// null default flag, and 237 has types 501 (default) and 502. Type 501 has orders 1, 2 and 5 under
// tipo 0 and order 9 under tipo 1, which tells a maximum per tipo from an overall one.
inline const char* const kBancosFixture = R"(
DELETE FROM skorv_fin.config_boleto; DELETE FROM skorv_fin.tipo_codbar;
DELETE FROM skorv_fin.historico_conciliacao_extrato; DELETE FROM skorv_fin.banco_produto_financeiro;
DELETE FROM skorv_fin.produto_financeiro; DELETE FROM skorv_fin.homologacao_boleto;
DELETE FROM skorv_fin.conta_corrente; DELETE FROM skorv_fin.agencia; DELETE FROM skorv_fin.banco;
DELETE FROM skorv_fin.historico_bancario; DELETE FROM skorv_fin.especie_movimento;
DELETE FROM skorv.permissao_usuario;
INSERT INTO skorv_fin.banco (codigo_banco, nome, home_page) VALUES
  (1, 'Banco do Brasil S.A.', 'www.bb.com.br'), (104, 'Caixa Economica Federal', 'www.caixa.gov.br'),
  (237, 'Banco Bradesco S.A.', 'www.bradesco.com.br'), (341, 'Itau Unibanco S.A.', NULL),
  (422, 'Banco Safra S.A.', NULL);
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 1, '1234', 'Centro'), (2, 104, '0655', 'Sé'), (3, 237, '3456', 'Paulista');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, nome, ativa)
  VALUES (101, 1, 1, '55001', 'BB Movimento', 'S'), (106, 1, 2, '88006', 'Caixa', 'S'), (102, 1, 3, '77002', 'Bradesco', 'S');
UPDATE skorv_fin.conta_corrente SET seq_conta_correspondente = 106 WHERE sequencial_conta_corrente = 101;
INSERT INTO skorv_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente) VALUES (1, 101);
INSERT INTO skorv_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'), ('DEB', 'Débito', 'D');
INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (10, 'Depósito em conta', 'DEP'), (20, 'Tarifa bancária', 'DEB');
INSERT INTO skorv_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (501, 237, 'Padrão FEBRABAN', 1), (502, 237, 'Convênio', 0), (503, 422, 'Safra', NULL);
INSERT INTO skorv_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, tipo, ordem, nome_campo, descricao, posicao, tamanho) VALUES
  (9001, 501, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3), (9002, 501, 0, 2, 'MOEDA', 'Moeda', 4, 1),
  (9003, 501, 0, 5, 'CAMPO_LIVRE', 'Campo livre', 20, 25), (9004, 501, 1, 9, 'CODIGO_BANCO', 'Banco', 1, 3),
  (9005, 503, 0, 1, 'NOSSO_NUMERO', 'Nosso número', 26, 17);
INSERT INTO skorv_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco, historico_correspondente,
  codigo_historico_bancario) VALUES (801, 1, 'DEPOSITO ONLINE', 10);
INSERT INTO skorv_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1, 'Conta Garantida'), (2, 'Cobrança Registrada'), (3, 'Aplicação CDB');
INSERT INTO skorv_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES
  (701, 1, 104);
)";

class BancoTest : public DataBaseTest {
protected:
    // The script holds accented text, so it is decoded as UTF-8; a Latin-1 conversion would garble
    // names such as 'Depósito'.
    QStringList dadosDoTeste() const override { return {QString::fromUtf8(kBancosFixture)}; }
};

} // namespace skorv::test
