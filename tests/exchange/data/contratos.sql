-- Fixture of the exchange-contract tests: each test starts from these rows.
DELETE FROM skorv_fin.ordem_pagamento_contrato; DELETE FROM skorv_fin.ordem_pagamento_item;
DELETE FROM skorv_fin.ordem_pagamento; DELETE FROM skorv_fin.recebimento_fatura;
DELETE FROM skorv_fin.movimento_contrato_cambio; DELETE FROM skorv_fin.contrato_cambio_movimento;
UPDATE skorv_fin.contrato_cambio SET sequencial_titulo_pagar = NULL;
DELETE FROM skorv_fin.titulo_pagar; DELETE FROM skorv_fin.contrato_cambio;
DELETE FROM skorv_fin.produto_financeiro; DELETE FROM skorv_fin.rotina_calculo;
DELETE FROM skorv_fin.variavel_calculo_custo; DELETE FROM skorv_fin.indice_valor; DELETE FROM skorv_fin.indice;
DELETE FROM skorv_fin.conta_corrente; DELETE FROM skorv_fin.agencia; DELETE FROM skorv_fin.banco;
DELETE FROM skorv_fin.historico_bancario; DELETE FROM skorv_fin.especie_movimento;
DELETE FROM skorv_fis.conta_contabil_objeto_custo; DELETE FROM skorv_fis.conta_contabil; DELETE FROM skorv_fis.filial;
DELETE FROM skorv_ger.empenho_conta; DELETE FROM skorv_ger.empenho; DELETE FROM skorv_ger.objeto_custo;
DELETE FROM skorv_fin.parametros; DELETE FROM skorv_ven.parametro_exportacao;
DELETE FROM skorv_mat.nota_saida; DELETE FROM skorv_ven.container_produto; DELETE FROM skorv_ven.container;
DELETE FROM skorv_ven.pedido; DELETE FROM skorv_ven.invoice; DELETE FROM skorv_ven.ordem_venda;
DELETE FROM skorv_ven.boletim_pedido_refaturado; DELETE FROM skorv_ven.boletim_ocorrencia_dev;
DELETE FROM skorv_fin.titulo_receber; DELETE FROM skorv_fin.especie_titulo_usuario; DELETE FROM skorv_fin.especie_titulo;
DELETE FROM skorv.empresa_usuario; DELETE FROM skorv.permissao_usuario; DELETE FROM skorv_fis.empresa;
UPDATE skorv.config_skorv SET moeda_nacional = 1, plano_contas_unificado = 0;

INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social) VALUES
  (1, 'Orvalis Alimentos Ltda'), (2, 'Quarnfield Comercio S.A.'), (3, 'Orvalis Filial Sul'), (4, 'Sem Permissao Ltda');
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES ('FINANCEIRO', 1), ('FINANCEIRO', 2), ('FINANCEIRO', 3);
INSERT INTO skorv_fis.filial (codigo_empresa, codigo_empresa_filial) VALUES (1, 3);
INSERT INTO skorv_fin.banco (codigo_banco, nome) VALUES
  (1, 'Banco do Brasil S.A.'), (237, 'Banco Bradesco S.A.'), (341, 'Itau Unibanco S.A.');
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'Real', 'R$'), (2, 'Dólar Americano', 'US$'), (3, 'Iene', NULL), (4, 'CDI', '%');
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES
  (2, '2024-03-01', 5.00), (2, '2024-03-15', 5.10), (2, '2024-04-10', 5.20), (4, '2024-03-05', 0.04);
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 1, '1234', 'Centro'), (2, 237, '3456', 'Paulista');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, sequencial_agencia, numero_conta, nome,
                                      ativa, codigo_indice, id_entidade) VALUES
  (10, 1, 1, '1001', 'BB Reais', 'S', 1, NULL), (11, 1, 1, '1002', 'BB Dólar', 'S', 2, 900),
  (12, 1, 2, '2001', 'Bradesco Reais', 'S', 1, NULL), (13, 2, 1, '1001', 'BB Quarnfield', 'S', 2, NULL),
  (14, 1, 1, '1003', 'BB Encerrada', 'N', 1, NULL);
INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, produto_financeiro_cod_indice) VALUES (1, 1, 4);
INSERT INTO skorv_ven.parametro_exportacao (codigo_empresa, mascara_contrato_cambio, utiliza_liq_invoice_contrato,
                                            utiliza_integracao_osgt, osgt_permite_editar_contrato) VALUES
  (1, '999999/99', 0, 0, 0);
INSERT INTO skorv_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'), ('DEB', 'Débito', 'D');
INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (1, 'Liberação de Câmbio', 'DEP'), (2, 'Tarifa de Câmbio', 'DEB');

-- Accounts: CT1 with two active cost objects (and an inactive one), CT2 with
-- one, CT3 without cost centre, CT4 inactive, CT6 a parent of CT7.
INSERT INTO skorv_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  ('O1', 'Exportação', 1), ('O2', 'Miúdos', 1), ('O3', 'Tesouraria', 1), ('O4', 'Encerrado', 0);
INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa,
                                      codigo_conta_contabil_pai, possui_centro_custo) VALUES
  ('CT1', '2.1.05', 'Adiantamentos de Câmbio', 1, 1, NULL, 1),
  ('CT2', '3.1.02', 'Despesas Bancárias', 1, 1, NULL, 1),
  ('CT3', '3.1.03', 'IOF', 1, 1, NULL, 0),
  ('CT4', '2.1.09', 'Conta Inativa', 0, 1, NULL, 0),
  ('CT6', '5.1', 'Grupo', 1, 1, NULL, 0),
  ('CT7', '5.1.01', 'Analítica', 1, 1, 'CT6', 0);
INSERT INTO skorv_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  ('CT1', 'O1'), ('CT1', 'O2'), ('CT1', 'O4'), ('CT2', 'O3');
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  ('2.1.05', 'Adiantamentos de Câmbio', 1, 1), ('3.1.02', 'Despesas Bancárias', 1, 1), ('3.1.03', 'IOF', 1, 1),
  ('2.1.09', 'Conta Inativa', 1, 1), ('5.1', 'Grupo', 1, 1), ('5.1.01', 'Analítica', 1, 1),
  ('EMP-INATIVO', 'Empenho inativo', 0, 1), ('EMP-NAOFIN', 'Empenho fora do financeiro', 1, 0);
INSERT INTO skorv_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo) VALUES ('3.1.03', 1, 'O2');

-- Routines: 1 valid, 2 flagged with errors, 3 flagged valid with bad syntax,
-- 4 flagged valid with an error value.
INSERT INTO skorv_fin.rotina_calculo (id_rotina_calculo, nome_rotina, formula, formula_valida) VALUES
  (1, 'Juros CDI', 'ROUND(VALOR * (POWER(1 + VALOR_CDI * percentual_cdi / 100,' || chr(10) || '  PERIODO / 360) - 1), 2)', 'S'),
  (2, 'Rotina Quebrada', 'VALOR *', 'N'),
  (3, 'Sintaxe Ruim', 'VALOR * (PERIODO', 'S'),
  (4, 'Divisão por Zero', 'VALOR / 0', 'S');
INSERT INTO skorv_fin.variavel_calculo_custo (id_variavel_calculo_custo, operacao, nome, ordem) VALUES
  (1, 'ACE_ACC_CP', 'VALOR', 1), (2, 'ACE_ACC_CP', 'PERIODO', 2), (3, 'ACE_ACC_CP', 'VALOR_CDI', 3),
  (4, 'ACE_ACC_CP', 'PERCENTUAL_CDI', 4), (5, 'ACE_ACC_CP', 'DATA_LIQUIDACAO', 5), (6, 'ACE_ACC_CP', 'IOF', 6),
  (7, 'OUTRA', 'NAO_ENTRA', 1);
INSERT INTO skorv_fin.produto_financeiro (id_produto_financeiro, descricao, operacao, codigo_banco,
    sequencial_conta_corrente, inicio_vigencia, ativo, tac, percentual_cdi, id_rotina_calculo) VALUES
  (1, 'ACC BB', 'ACC', 1, 11, '2024-01-01', 1, 1.8, 100, 1),
  (2, 'ACC BB Março', 'ACC', 1, 11, '2024-03-01', 1, 1.8, 100, 1),
  (3, 'Pronto BB', 'CP', 1, 11, '2024-01-01', 1, 0, 0, NULL),
  (4, 'ACE BB', 'ACE', 1, 11, '2024-01-01', 1, 1.2, 100, 2),
  (5, 'ACC BB Inativo', 'ACC', 1, 11, '2024-02-01', 0, 1.8, 100, 1),
  (6, 'ACC Bradesco', 'ACC', 237, 12, '2024-01-01', 1, 1.8, 100, 1);

-- Sales: invoice 1 (order 1) with a container whose order has nota fiscal
-- 5001; invoice 2 (order 2); invoice 3 without applications.
INSERT INTO skorv_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, codigo_empresa) VALUES
  (1, 'OV-1', 1), (2, 'OV-2', 1), (3, 'OV-3', 1);
INSERT INTO skorv_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, valor_total) VALUES
  (1, 1, 'INV-1', 120000), (2, 2, 'INV-2', 40000), (3, 3, 'INV-3', 10000);
INSERT INTO skorv_ven.pedido (sequencial_pedido) VALUES (1), (2), (9);
INSERT INTO skorv_ven.container (id_container, id_invoice, sequencial_pedido) VALUES (1, 1, 1), (2, 2, 2);
INSERT INTO skorv_ven.container_produto (id_container_produto, id_container, tipo_unidade, peso_expedido,
                                         quantidade_expedido, quantidade, valor) VALUES
  (1, 2, 'P', 1000, NULL, NULL, 7.5), (2, 2, 'U', NULL, NULL, 10, 1.25);
INSERT INTO skorv_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_pedido,
                                  situacao, valor_total, valor_taxa_cambio) VALUES
  (1, 5001, '1', 1, 1, 'I', 300000, 5.0), (2, 5002, '1', 1, 9, 'I', 1000, 5.0);
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, valor_fechamento_cambio) VALUES (1, 5.3);

-- Contracts.
INSERT INTO skorv_fin.contrato_cambio (id_contrato_cambio, codigo_empresa, numero_contrato, codigo_banco,
    sequencial_conta_corrente, moeda, operacao, data_contrato, valor_total, valor_cambio, data_validade,
    codigo_conta_contabil, codigo_historico, data_credito, codigo_objeto_custo, id_produto_financeiro,
    valor_desagio) VALUES
  (1, 1, '00010124', 1, 11, 2, 'C', '2024-03-01', 100000, 5.0, '2024-09-01', 'CT1', 1, '2024-03-05', 'O1', 1, 500),
  (2, 1, '00010224', 1, 10, 1, 'P', '2024-03-10', 50000, 1, NULL, 'CT2', 1, '2024-03-10', 'O3', 3, 0),
  (3, 1, '00010324', 1, 11, 2, 'F', '2024-03-12', 20000, 5.1, '2024-03-20', 'CT2', 1, '2024-03-12', 'O3', NULL, 0),
  (4, 2, '0200-1', 1, 13, 2, 'E', '2024-03-15', 10000, 0, '2024-06-15', NULL, NULL, NULL, NULL, NULL, 0),
  (5, 1, '00010524', 1, 11, 99, 'P', '2024-03-16', 1000, 1, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (6, 4, '0400-1', 1, 11, 2, 'P', '2024-03-16', 1000, 1, NULL, NULL, NULL, NULL, NULL, NULL, 0),
  (7, 1, '00010724', 1, 11, 2, 'C', '2024-02-01', 5000, 5.0, '2024-03-25', 'CT1', 1, '2024-02-02', 'O1', 1, 0),
  (8, 1, '00010824', 1, 11, 2, 'E', '2024-03-18', 1000, 5.0, NULL, 'CT1', 1, '2024-03-18', 'O1', NULL, 0),
  (9, 1, '00010924', 1, 11, 2, 'C', '2024-03-20', 30000, 5.0, NULL, 'CT1', 1, '2024-03-20', 'O1', 1, 0);

INSERT INTO skorv_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio, id_invoice,
    codigo_empresa, data_movimento, valor, adiantamento, data_liquidacao, taxa_conversao, sequencial_nota_saida) VALUES
  (1, 1, 1, 1, '2024-03-06', 60000, 0, '2024-04-04', 5.2, 1),
  (2, 1, 2, 1, '2024-03-07', 30000, 1, NULL, NULL, NULL),
  (3, 3, 2, 1, '2024-03-13', 8000, 0, NULL, NULL, NULL),
  (4, 3, 1, 1, '2024-03-14', 15000, 0, NULL, NULL, NULL),
  (5, 8, 2, 1, '2024-03-18', 10, 0, NULL, NULL, NULL),
  (6, 8, 1, 1, '2024-03-18', 10, 0, NULL, NULL, NULL);
INSERT INTO skorv_fin.recebimento_fatura (id_recebimento_fatura, id_movimento_contrato_cambio,
    sequencial_titulo_receber, data, valor, taxa_conversao, acrescimo1, acrescimo2, desconto1, desconto2) VALUES
  (1, 1, 1, '2024-04-04', 60000, 5.2, 150, 0, 0, 0);
INSERT INTO skorv_fin.contrato_cambio_movimento (id_contrato_cambio_movimento, id_contrato_cambio, tipo,
    sequencial_conta_corrente, codigo_empenho, codigo_historico, data, valor) VALUES
  (1, 1, 'D', 10, '3.1.02', 2, '2024-03-05', 1000),
  (2, 1, 'D', 11, '3.1.02', 2, '2024-03-05', 300),
  (3, 1, 'M', 11, '2.1.05', 1, '2024-03-05', 99000),
  (4, 4, 'D', 13, '3.1.02', 2, '2024-03-15', 100);

-- Payment orders: item 1 (order 1, 500) is taken 400 by contract 3 and 50
-- by contract 1; contract 8 (value 1 000) holds 950 in two links.
INSERT INTO skorv_fin.ordem_pagamento (id_ordem_pagamento, numero_ordem_pagamento, data, codigo_banco,
                                       codigo_indice, codigo_empresa) VALUES
  (1, 'OP-1', '2024-03-20', 1, 2, 1), (2, 'OP-2', '2024-03-21', 237, 2, 1);
INSERT INTO skorv_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda,
                                            id_invoice, valor_vinculado) VALUES
  (1, 1, 1, 1, 500), (2, 1, 2, NULL, 700), (3, 2, 3, 3, 900), (4, 2, 1, NULL, 5000);
INSERT INTO skorv_fin.ordem_pagamento_contrato (id_ordem_pagamento_contrato, id_ordem_pagamento_item,
                                                id_contrato_cambio, valor_vinculado) VALUES
  (1, 1, 3, 400), (2, 1, 1, 50), (3, 2, 8, 100), (4, 4, 8, 850);

-- Titles of contract 9 (ACC): its automatic title, one created for it, one
-- linked "Outras Despesas"; and titles that may or may not be linked.
INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'TIT', 'Título'), (2, 'DUP', 'Duplicata');
INSERT INTO skorv_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'FINANCEIRO'), (2, 'FINANCEIRO');
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, id_entidade) VALUES
  (900, 'Banco do Brasil S.A.', 900), (901, 'Despachante Aduaneiro Ltda', NULL)
ON CONFLICT (codigo_fornecedor) DO UPDATE SET razao_social = EXCLUDED.razao_social, id_entidade = EXCLUDED.id_entidade;
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
    data_emissao, data_vencimento_original, data_vencimento, valor, origem, codigo_indice, sequencial_especie_titulo,
    situacao_aprovacao, data_baixa, id_contrato_cambio) VALUES
  (91, 1, 900, '00010924', '2024-03-20', '2024-09-20', '2024-09-20', 30000, 'T', 2, 1, 'A', NULL, NULL),
  (92, 1, 900, '00010924-1', '2024-03-21', '2024-04-21', '2024-04-21', 150, 'T', 1, 1, 'N', NULL, 9),
  (93, 1, 901, 'DESP-93', '2024-03-21', '2024-04-21', '2024-04-21', 980.5, 'D', 1, 2, 'A', NULL, 9),
  (94, 1, 901, 'DESP-94', '2024-03-22', '2024-04-22', '2024-04-22', 640, 'D', 1, 2, 'A', NULL, NULL),
  (95, 1, 901, 'NF-95', '2024-03-22', '2024-04-22', '2024-04-22', 200, 'M', 1, 2, 'A', NULL, NULL),
  (96, 1, 901, 'DESP-96', '2024-03-22', '2024-04-22', '2024-04-22', 120, 'D', 1, 2, 'A', NULL, 1),
  (97, 1, 901, 'DESP-97', '2024-03-22', '2024-04-22', '2024-04-22', 75, 'D', 1, 2, 'A', '2024-03-30', NULL),
  (98, 2, 901, 'DESP-98', '2024-03-22', '2024-04-22', '2024-04-22', 33, 'D', 1, 2, 'A', NULL, NULL),
  (99, 1, 901, 'DESP-99', '2024-03-22', '2024-04-22', '2024-04-22', 99, 'D', 1, 2, 'A', '2024-03-30', 9);
UPDATE skorv_fin.titulo_pagar SET codigo_empresa_local = codigo_empresa, usuario_criacao = 'FINANCEIRO';
UPDATE skorv_fin.contrato_cambio SET sequencial_titulo_pagar = 91 WHERE id_contrato_cambio = 9;
SELECT setval('skorv_fin.sq_contrato_cambio', 100), setval('skorv_fin.sq_movimento_contrato_cambio', 100),
       setval('skorv_fin.sq_contrato_cambio_movimento', 100), setval('skorv_fin.sq_ordem_pagamento_contrato', 100);
