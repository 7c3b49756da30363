-- The credit identification's fixture: one company's accounts, histories and
-- credits of every status dated today.
DELETE FROM skorv_fin.credito_identificado_devolucao; DELETE FROM skorv_fin.credito_identificado_cheque;
DELETE FROM skorv_fin.credito_identificado; DELETE FROM skorv_fin.movimento_cheque_pre;
DELETE FROM skorv_fin.recebimento_titulo; DELETE FROM skorv_fin.credito_indefinido;
DELETE FROM skorv_fin.movimento_bancario; DELETE FROM skorv_fin.conta_corrente; DELETE FROM skorv_fin.agencia;
DELETE FROM skorv_fin.banco; DELETE FROM skorv_fin.historico_bancario; DELETE FROM skorv_fin.especie_movimento;
DELETE FROM skorv_fin.tipo_baixa; DELETE FROM skorv_fin.cliente; DELETE FROM skorv_fis.conta_contabil;
DELETE FROM skorv_fis.filial; DELETE FROM skorv_ger.empenho; DELETE FROM skorv_fis.empresa;
DELETE FROM skorv.empresa_usuario; DELETE FROM skorv.permissao_usuario; DELETE FROM skorv_fin.parametros;
DELETE FROM skorv_ven.parametro_exportacao; DELETE FROM skorv_fin.indice;
UPDATE skorv.config_skorv SET plano_contas_unificado = NULL;
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social) VALUES
  (1, 'Orvalis Alimentos Ltda'), (2, 'Quarnfield Comercio S.A.'), (3, 'Tremadina Filial Ltda');
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES ('FINANCEIRO', 1), ('FINANCEIRO', 3);
INSERT INTO skorv_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 3);
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra) VALUES (1, 'Real', 'R$');
INSERT INTO skorv_fin.banco (codigo_banco, nome) VALUES (1, 'Banco do Brasil S.A.'), (237, 'Banco Bradesco S.A.');
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 1, '1234', 'Centro'), (2, 237, '3456', 'Paulista');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, nome, ativa, codigo_indice) VALUES
  (101, 1, 1, '55001', 'BB Movimento', 'S', 1), (102, 1, 2, '55001', 'Bradesco Mesmo Número', 'S', 1),
  (103, 1, 2, '77002', 'Bradesco Cobrança', 'S', 1), (104, 1, 2, '66004', 'Inativa', 'N', 1),
  (105, 2, 1, '99009', 'Outra Empresa', 'S', 1);
INSERT INTO skorv_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'), ('DEB', 'Débito', 'D'), ('XXX', 'Sem tipo', NULL);
INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
  transferencia, transferencia_automatica, gera_credito_indefinido, codigo_empenho, codigo_objeto_custo) VALUES
  (10, 'Depósito em conta', 'DEP', 0, 0, 0, NULL, NULL),
  (12, 'Crédito do extrato', 'DEP', 0, 0, 1, NULL, NULL),
  (13, 'Transferência recebida', 'DEP', 1, 0, 0, NULL, NULL),
  (14, 'Transferência automática', 'DEP', 0, 1, 0, NULL, NULL),
  (15, 'Extrato e transferência', 'DEP', 1, 0, 1, NULL, NULL),
  (20, 'Devolução de crédito', 'DEB', 0, 0, 0, '3.1.01', 'CC-9'),
  (22, 'Débito do extrato', 'DEB', 0, 0, 1, NULL, NULL),
  (23, 'Débito e transferência', 'DEB', 1, 0, 1, NULL, NULL),
  (24, 'Transferência enviada', 'DEB', 0, 1, 0, NULL, NULL);
INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber) VALUES (1, 'Baixa bancária', 'B', 1);
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social) VALUES (1, 'Mercado Bom Preço Ltda');
INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, codigo_conta_contabil_pai) VALUES
  ('C3', '3', 'Resultado', 1, 1, NULL), ('C31', '3.1', 'Despesas', 1, 1, 'C3'),
  ('C3101', '3.1.01', 'Devoluções', 1, 1, 'C31'), ('C3109', '3.1.09', 'Antiga', 0, 1, 'C31'),
  ('C4101', '4.1.01', 'Receita da matriz', 1, 1, NULL), ('C5101', '5.1.01', 'De outra empresa', 1, 2, NULL);
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  ('3.1.01', 'Devoluções', 1, 1), ('3.1.09', 'Antiga', 0, 1), ('9.9', 'Compras internas', 1, 0),
  ('3.1', 'Despesas (sintética)', 1, 1), ('EMP-1', 'Empenho comum', 1, 1);
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
  codigo_historico, codigo_especie_movimento, documento, valor, origem) VALUES
  (1001, 101, 1, CURRENT_DATE, 10, 'DEP', 'PEND', 100, 'E'),
  (1002, 101, 1, CURRENT_DATE, 10, 'DEP', 'IDENT', 200, 'E'),
  (1003, 103, 1, CURRENT_DATE, 10, 'DEP', 'ESTPEND', 300, 'I'),
  (1004, 103, 1, CURRENT_DATE, 10, 'DEP', 'ESTIDENT', 400, 'E'),
  (1005, 101, 1, CURRENT_DATE - 10, 10, 'DEP', 'ANTIGO', 500, 'E'),
  (1006, 105, 2, CURRENT_DATE, 10, 'DEP', 'OUTRA', 600, 'E'),
  (1007, 101, 1, CURRENT_DATE, 20, 'DEB', 'DEV-1', 40, 'R');
INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
  origem, tipo, tipo_criacao, data_identificacao, usuario_estorno, data_estorno) VALUES
  (1, 1001, 1, 100, 'E', 'I', 'I', NULL, NULL, NULL),
  (2, 1002, 1, 200, 'M', 'I', 'I', CURRENT_DATE, NULL, NULL),
  (3, 1003, 1, 300, 'M', 'I', 'I', NULL, 'FINANCEIRO', CURRENT_DATE),
  (4, 1004, 1, 400, 'E', 'I', 'I', CURRENT_DATE, 'FINANCEIRO', CURRENT_DATE),
  (5, 1005, 1, 500, 'E', 'I', 'I', NULL, NULL, NULL),
  (6, 1006, 1, 600, 'E', 'I', 'I', NULL, NULL, NULL);
INSERT INTO skorv_fin.credito_identificado_devolucao (id_credito_identificado_dev, id_credito_indefinido,
  sequencial_movimento_bancario, nominal) VALUES (90, 1, 1007, 'CLIENTE');
SELECT setval('skorv_fin.sq_credito_indefinido', 100), setval('skorv_fin.sq_movimento_bancario', 2000),
       setval('skorv_fin.sq_credito_identificado_dev', 100);
