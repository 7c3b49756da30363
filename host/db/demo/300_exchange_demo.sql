-- Demo of the foreign-exchange contracts: contracts of the three operations
-- (and one stored with the old code "F"), export invoices applied to them,
-- settled and not, with receipts; expenses in both currencies; payment
-- orders linked to a contract; the automatic title of an ACC contract and
-- titles linked to it; financial products with a valid deságio formula and
-- the daily values of the currencies and of the CDI index. Dates follow the
-- day the demo is loaded, so the list's default period shows them.

-- The users' companies and the finance parameters of both companies come
-- from 210_credits_demo.sql; reais and dollars from 200_bank_register_demo.sql.
UPDATE skorv.config_skorv SET moeda_nacional = 1, plano_contas_unificado = 1;

INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra) VALUES
  (3, 'Euro', '€'), (304, 'CDI', '%')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor)
  SELECT 2, d, round(5.05 + 0.002 * (current_date - CAST(d AS date)), 4)
    FROM generate_series(current_date - 180, current_date, interval '1 day') d
  UNION ALL
  SELECT 3, d, round(5.48 + 0.001 * (current_date - CAST(d AS date)), 4)
    FROM generate_series(current_date - 180, current_date, interval '1 day') d
  UNION ALL
  SELECT 304, d, 0.0415 FROM generate_series(current_date - 180, current_date, interval '1 day') d
ON CONFLICT DO NOTHING;

UPDATE skorv_fin.parametros SET produto_financeiro_cod_indice = 304 WHERE codigo_empresa IN (1, 2);
INSERT INTO skorv_ven.parametro_exportacao (codigo_empresa) VALUES (1), (2) ON CONFLICT DO NOTHING;
UPDATE skorv_ven.parametro_exportacao
   SET mascara_contrato_cambio = '999999/99', utiliza_liq_invoice_contrato = 0,
       utiliza_integracao_osgt = 0, osgt_permite_editar_contrato = 1
 WHERE codigo_empresa = 1;

-- Agencies and accounts: the contract accounts of company 1 in reais and in
-- dollars, and one of company 2.
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (301, 1, '3001', 'BB Comércio Exterior'), (302, 237, '3002', 'Bradesco Câmbio')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.entidade (id_entidade, ativa) VALUES (301, 1) ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
                                      sequencial_agencia, numero_conta, nome, ativa, codigo_indice, id_entidade) VALUES
  (301, 1, 1, '3001', 301, '301001', 'BB Movimento Exportação', 'S', 1, 301),
  (302, 1, 1, '3001', 301, '301002', 'BB Câmbio Dólar', 'S', 2, 301),
  (303, 2, 237, '3002', 302, '302001', 'Bradesco Câmbio Quarnfield', 'S', 1, NULL);
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, id_entidade) VALUES
  (3001, 'Banco do Brasil S.A.', 'J', '00000000000191', 301)
ON CONFLICT DO NOTHING;

-- Ledger accounts of the credit release and the expenses.
INSERT INTO skorv_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  ('CC301', 'Exportação Carne Bovina', 1), ('CC302', 'Exportação Miúdos', 1), ('CC303', 'Tesouraria', 1),
  ('CC304', 'Projeto Encerrado', 0)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa,
                                      possui_centro_custo) VALUES
  ('3001', '2.1.05.001', 'Adiantamentos de Contratos de Câmbio', 1, 1, 1),
  ('3002', '3.1.02.010', 'Despesas Bancárias de Câmbio', 1, 1, 1),
  ('3003', '3.1.02.020', 'IOF sobre Câmbio', 1, 1, 0);
INSERT INTO skorv_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  ('3001', 'CC301'), ('3001', 'CC302'), ('3002', 'CC303');
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  ('2.1.05.001', 'Adiantamentos de Contratos de Câmbio', 1, 1),
  ('3.1.02.010', 'Despesas Bancárias de Câmbio', 1, 1),
  ('3.1.02.020', 'IOF sobre Câmbio', 1, 1)
ON CONFLICT DO NOTHING;

-- Movement species DEP and DEB come from 200_bank_register_demo.sql.
INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento) VALUES
  (301, 'Liberação de Contrato de Câmbio', 'DEP'),
  (302, 'Tarifa de Contrato de Câmbio', 'DEB'),
  (303, 'IOF sobre Operação de Câmbio', 'DEB');

-- Products and the deságio routine.
INSERT INTO skorv_fin.rotina_calculo (id_rotina_calculo, nome_rotina, formula, formula_valida) VALUES
  (301, 'Deságio ACC/ACE por CDI',
   'ROUND(VALOR * (POWER(1 + (VALOR_CDI * PERCENTUAL_CDI / 100 + SPREAD) / 100, PERIODO / 360) - 1)' || chr(10) ||
   '      + VALOR * TAC_DIA * PERIODO / 100, 2)', 'S');
INSERT INTO skorv_fin.variavel_calculo_custo (id_variavel_calculo_custo, operacao, nome, descricao, ordem) VALUES
  (301, 'ACE_ACC_CP', 'VALOR', 'Valor vinculado', 1),
  (302, 'ACE_ACC_CP', 'PERIODO', 'Dias de antecipação', 2),
  (303, 'ACE_ACC_CP', 'DIAS_ANTECIPACAO', 'Dias de antecipação', 3),
  (304, 'ACE_ACC_CP', 'TAC', 'TAC do produto', 4),
  (305, 'ACE_ACC_CP', 'TAC_DIA', 'TAC por dia', 5),
  (306, 'ACE_ACC_CP', 'VALOR_CAMBIO', 'Cotação', 6),
  (307, 'ACE_ACC_CP', 'VALOR_CDI', 'CDI na liberação', 7),
  (308, 'ACE_ACC_CP', 'PERCENTUAL_CDI', 'Percentual do CDI', 8),
  (309, 'ACE_ACC_CP', 'SPREAD', 'Spread', 9),
  (310, 'ACE_ACC_CP', 'OUTRAS_TARIFAS', 'Outras tarifas', 10),
  (311, 'ACE_ACC_CP', 'TARIFA_TITULO', 'Tarifa por título', 11),
  (312, 'ACE_ACC_CP', 'OUTRAS_TAXAS', 'Outras taxas', 12),
  (313, 'ACE_ACC_CP', 'DATA_LIBERACAO', 'Data de liberação', 13),
  (314, 'ACE_ACC_CP', 'DATA_LIQUIDACAO', 'Data de liquidação', 14),
  (315, 'ACE_ACC_CP', 'IOF', 'IOF (sem coluna)', 15);
INSERT INTO skorv_fin.produto_financeiro (id_produto_financeiro, descricao, operacao, codigo_banco,
    sequencial_conta_corrente, inicio_vigencia, ativo, taxa, tac, tarifa, percentual_cdi, spread, outras_tarifas,
    id_rotina_calculo) VALUES
  (301, 'ACC Banco do Brasil', 'ACC', 1, 302, current_date - 400, 1, 0.5, 1.8, 35, 100, 1.5, 0, 301),
  (302, 'ACE Banco do Brasil', 'ACE', 1, 302, current_date - 400, 1, 0.5, 1.2, 35, 100, 1.2, 0, 301),
  (303, 'Câmbio Pronto Banco do Brasil', 'CP', 1, 302, current_date - 400, 1, 0, 0, 25, 0, 0, 0, NULL)
ON CONFLICT DO NOTHING;

-- Sales side: orders, invoices with their containers and outgoing invoices.
INSERT INTO skorv_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, codigo_empresa) VALUES
  (301, 'OV-2301', 1), (302, 'OV-2302', 1), (303, 'OV-2303', 1), (304, 'OV-2304', 2)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.invoice (id_invoice, id_ordem_venda, numero_invoice, valor_total) VALUES
  (301, 301, 'INV-5501', 120000), (302, 302, 'INV-5502', 90000), (303, 303, 'INV-5503', 60000),
  (304, 304, 'INV-5504', 45000)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.pedido (sequencial_pedido) VALUES (301), (302), (303) ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.container (id_container, id_invoice, sequencial_pedido) VALUES
  (301, 301, 301), (302, 302, 302), (303, 303, 303);
INSERT INTO skorv_ven.container_produto (id_container_produto, id_container, tipo_unidade, peso_expedido,
                                         quantidade_expedido, quantidade, valor) VALUES
  (301, 303, 'P', 12000, NULL, NULL, 5.0);
INSERT INTO skorv_mat.nota_saida (sequencial_nota_saida, nota_saida, serie, codigo_empresa, sequencial_pedido,
                                  situacao, valor_total, valor_taxa_cambio) VALUES
  (301, 7101, '1', 1, 301, 'I', 612000, 5.10), (302, 7102, '1', 1, 302, 'I', 459000, 5.10);

-- The contracts.
INSERT INTO skorv_fin.contrato_cambio (id_contrato_cambio, codigo_empresa, numero_contrato, codigo_banco,
    sequencial_conta_corrente, moeda, operacao, data_contrato, valor_total, valor_cambio, data_entrega_documentos,
    data_validade, codigo_conta_contabil, codigo_historico, data_credito, codigo_objeto_custo,
    id_produto_financeiro, valor_desagio, observacao) VALUES
  (301, 1, '23010001', 1, 302, 2, 'P', current_date - 20, 100000, 5.10, current_date - 15, current_date + 40,
   '3002', 301, current_date - 19, 'CC303', 303, 0, 'Câmbio pronto de exportação'),
  (302, 1, '23010002', 1, 302, 2, 'C', current_date - 12, 250000, 5.05, current_date - 5, current_date + 170,
   '3001', 301, current_date - 10, 'CC301', 301, 1850.40, 'ACC para embarques do trimestre'),
  (303, 1, '23010003', 1, 302, 3, 'E', current_date - 8, 80000, 5.48, NULL, current_date + 90,
   '3001', 301, current_date - 7, 'CC302', 302, 0, NULL),
  (304, 1, '22129999', 1, 301, 2, 'F', current_date - 25, 30000, 4.98, NULL, current_date + 10,
   '3002', 301, current_date - 25, 'CC303', NULL, 0, 'Contrato antigo (câmbio fechado)'),
  (305, 2, 'Q-0017', 237, 303, 2, 'C', current_date - 3, 60000, 5.07, NULL, current_date + 120,
   NULL, NULL, NULL, NULL, NULL, 0, NULL);
SELECT setval('skorv_fin.sq_contrato_cambio', 1000);

-- Invoices applied to the ACC contract: one settled with its receipt, two
-- open; one applied to the spot contract.
INSERT INTO skorv_fin.movimento_contrato_cambio (id_movimento_contrato_cambio, id_contrato_cambio, id_invoice,
    codigo_empresa, data_movimento, valor, adiantamento, data_liquidacao, taxa_conversao, sequencial_nota_saida) VALUES
  (301, 302, 301, 1, current_date - 11, 120000, 0, current_date + 0, 5.12, 301),
  (302, 302, 302, 1, current_date - 9, 90000, 1, NULL, NULL, NULL),
  (303, 302, 303, 1, current_date - 6, 25000, 0, NULL, NULL, NULL),
  (304, 301, 303, 1, current_date - 18, 30000, 0, NULL, NULL, NULL);
SELECT setval('skorv_fin.sq_movimento_contrato_cambio', 1000);
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber) VALUES (300001) ON CONFLICT DO NOTHING;
UPDATE skorv_fin.titulo_receber SET valor_fechamento_cambio = 5.12 WHERE sequencial_titulo_receber = 300001;
INSERT INTO skorv_fin.recebimento_fatura (id_recebimento_fatura, id_movimento_contrato_cambio,
    sequencial_titulo_receber, data, valor, taxa_conversao, acrescimo1, acrescimo2, desconto1, desconto2) VALUES
  (301, 301, 300001, current_date, 120000, 5.12, 0, 0, 0, 0);

-- Bank movement of the release and expenses of the ACC contract, in reais
-- and in dollars.
INSERT INTO skorv_fin.contrato_cambio_movimento (id_contrato_cambio_movimento, id_contrato_cambio, tipo,
    sequencial_conta_corrente, codigo_empenho, codigo_historico, data, valor) VALUES
  (301, 302, 'M', 302, '2.1.05.001', 301, current_date - 10, 248000),
  (302, 302, 'D', 301, '3.1.02.010', 302, current_date - 10, 1515.00),
  (303, 302, 'D', 302, '3.1.02.020', 303, current_date - 10, 420.00),
  (304, 301, 'D', 301, '3.1.02.010', 302, current_date - 19, 510.00);
SELECT setval('skorv_fin.sq_contrato_cambio_movimento', 1000);

-- A payment order whose items belong to the orders of the ACC contract's invoices.
INSERT INTO skorv_fin.ordem_pagamento (id_ordem_pagamento, numero_ordem_pagamento, data, codigo_banco,
                                       codigo_indice, codigo_empresa) VALUES
  (301, 'OP-0301', current_date - 9, 1, 2, 1), (302, 'OP-0302', current_date - 4, 1, 2, 1);
INSERT INTO skorv_fin.ordem_pagamento_item (id_ordem_pagamento_item, id_ordem_pagamento, id_ordem_venda,
                                            id_invoice, valor_vinculado) VALUES
  (301, 301, 301, 301, 100000), (302, 301, 302, NULL, 60000), (303, 302, 303, 303, 25000);
INSERT INTO skorv_fin.ordem_pagamento_contrato (id_ordem_pagamento_contrato, id_ordem_pagamento_item,
                                                id_contrato_cambio, valor_vinculado) VALUES
  (301, 301, 302, 100000);
SELECT setval('skorv_fin.sq_ordem_pagamento_contrato', 1000);

-- Titles: the automatic one of the ACC contract, one created for it, one
-- linked from the payables, and one that may still be linked.
INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (301, 'TIT', 'Título')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.especie_titulo_usuario (id_especie_titulo, usuario)
  SELECT sequencial_especie_titulo, 'FINANCEIRO' FROM skorv_fin.especie_titulo WHERE codigo_especie = 'TIT'
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo,
    data_emissao, data_vencimento_original, data_vencimento, valor, origem, codigo_indice, sequencial_especie_titulo,
    situacao_aprovacao, id_contrato_cambio) VALUES
  (300001, 1, 3001, '23010002', current_date - 10, current_date + 170, current_date + 170, 250000, 'T', 2, 301,
   'A', NULL),
  (300002, 1, 3001, '23010002-1', current_date - 9, current_date + 20, current_date + 20, 1200, 'T', 1, 301,
   'N', 302),
  (300003, 1, 3001, 'DESP-8812', current_date - 8, current_date + 15, current_date + 15, 980.50, 'D', 1, 301,
   'A', 302),
  (300004, 1, 3001, 'DESP-8813', current_date - 2, current_date + 25, current_date + 25, 640.00, 'D', 1, 301,
   'A', NULL);
UPDATE skorv_fin.titulo_pagar SET codigo_empresa_local = codigo_empresa, usuario_criacao = 'FINANCEIRO'
 WHERE sequencial_titulo_pagar BETWEEN 300001 AND 300004;
UPDATE skorv_fin.contrato_cambio SET sequencial_titulo_pagar = 300001 WHERE id_contrato_cambio = 302;
