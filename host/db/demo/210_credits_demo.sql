-- Demo of the credit identification: settlement types, customers of two
-- networks, receivable titles, ledger accounts and commitments, and credits
-- of every status and origin dated around the day the demo was made: a
-- manual and a statement credit pending, credits identified by titles and
-- by a cheque, one partly identified with a return, a reversed one, one to
-- be returned to its payer, an advance of a customer and a credit of the
-- other company. Open it with
--   scripts/demo.sh --library build/bankplug/libbankplug.so --export Ex_F_Identificacao_Credito --modal 1

INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES
  ('FINANCEIRO', 1), ('FINANCEIRO', 2), ('TESOURARIA', 1)
ON CONFLICT DO NOTHING;
UPDATE skorv.config_skorv SET plano_contas_unificado = 0;

INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa)
  SELECT 900 + e.codigo_empresa, e.codigo_empresa FROM skorv_fis.empresa e
   WHERE NOT EXISTS (SELECT 1 FROM skorv_fin.parametros p WHERE p.codigo_empresa = e.codigo_empresa);
UPDATE skorv_fin.parametros SET data_identificacao_ci = CASE codigo_empresa WHEN 2 THEN 'E' ELSE 'S' END;

INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, calcular_juro) VALUES
  (1, 'Baixa bancária', 'B', 1, 1, 1),
  (2, 'Baixa bancária sem juros', 'B', 1, 0, 0),
  (3, 'Dação em pagamento', 'D', 1, 0, 0)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cgc, cgc_matriz) VALUES
  (1, 'Mercado Bom Preço Ltda', 'Bom Preço', '12345678000190', '12345678'),
  (2, 'Mercado Bom Preço Ltda - Filial Norte', 'Bom Preço Norte', '12345678000270', '12345678'),
  (3, 'Padaria Estrela do Sul Ltda', 'Estrela', '98765432000110', '98765432')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (101, 'DM', 'Duplicata Mercantil'), (102, 'CH', 'Cheque')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;

INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_cliente,
    sequencial_especie_titulo, codigo_empresa, codigo_empresa_local, codigo_indice, data_emissao, data_vencimento,
    data_vencimento_original, valor, data_baixa, situacao_aprovacao) VALUES
  (9001, 'NF 1201/1', '00012010001', 1, 101, 1, 1, 1, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE - 10, 2000, CURRENT_DATE - 1, 'A'),
  (9002, 'NF 1202/1', '00012020001', 2, 101, 1, 1, 1, CURRENT_DATE - 35, CURRENT_DATE - 5, CURRENT_DATE - 5, 980, CURRENT_DATE - 1, 'A'),
  (9003, 'NF 1240/1', '00012400001', 3, 101, 1, 1, 1, CURRENT_DATE - 30, CURRENT_DATE, CURRENT_DATE, 3000, CURRENT_DATE, 'A'),
  (9004, 'NF 1241/1', '00012410001', 3, 101, 1, 1, 1, CURRENT_DATE - 30, CURRENT_DATE + 30, CURRENT_DATE + 30, 1750, NULL, 'A'),
  (9005, 'NF 1250/2', '00012500002', 1, 101, 1, 1, 1, CURRENT_DATE - 20, CURRENT_DATE + 10, CURRENT_DATE + 10, 640.3, NULL, NULL)
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, codigo_conta_contabil_pai) VALUES
  ('3', '3', 'Resultado', 1, 1, NULL),
  ('3.1', '3.1', 'Despesas financeiras', 1, 1, '3'),
  ('3.1.01', '3.1.01', 'Devoluções a clientes', 1, 1, '3.1'),
  ('3.1.02', '3.1.02', 'Tarifas bancárias', 1, 1, '3.1'),
  ('3.1.09', '3.1.09', 'Despesas antigas', 0, 1, '3.1')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, ativo, tipo_empenho_financeiro) VALUES
  ('3.1.01', 'Devoluções a clientes', 1, 1),
  ('3.1.02', 'Tarifas bancárias', 1, 1),
  ('3.1.09', 'Despesas antigas', 0, 1),
  ('9.9', 'Compras internas', 1, 0)
ON CONFLICT (codigo_empenho) DO NOTHING;

-- The credits' own bank movements, the return of credit 5 and the credits.
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_historico, codigo_especie_movimento, documento, valor, origem, nominal, codigo_empenho) VALUES
  (1001, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-001', 1500, 'I', NULL, NULL),
  (1002, 101, 1, CURRENT_DATE, 12, 'DEP', 'EXT-7781', 2350.75, 'E', NULL, NULL),
  (1003, 101, 1, CURRENT_DATE - 1, 11, 'TED', 'TED-5512', 3000, 'E', NULL, NULL),
  (1004, 101, 1, CURRENT_DATE - 2, 10, 'DEP', 'DEP-CH-88', 800, 'E', NULL, NULL),
  (1005, 101, 1, CURRENT_DATE, 11, 'TED', 'TED-5530', 5000, 'E', NULL, NULL),
  (1006, 101, 1, CURRENT_DATE, 20, 'DEB', 'DEV-5530', 500, 'R', 'PADARIA ESTRELA DO SUL', '3.1.01'),
  (1007, 101, 1, CURRENT_DATE - 3, 10, 'DEP', 'DEP-ERRO', 120, 'I', NULL, NULL),
  (1008, 101, 1, CURRENT_DATE, 12, 'DEP', 'EXT-7790', 75.5, 'E', NULL, NULL),
  (1009, 102, 1, CURRENT_DATE, 11, 'TED', 'TED-ADTO', 999.99, 'E', NULL, NULL),
  (1010, 105, 2, CURRENT_DATE, 10, 'DEP', 'DEP-Q-01', 430, 'I', NULL, NULL);
SELECT setval('skorv_fin.sq_movimento_bancario', 2000);

INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
    origem, tipo, tipo_criacao, codigo_cliente, cliente_primeira_identificacao, data_identificacao, usuario_estorno,
    data_estorno, historico_bancario_devolucao, especie_movimento_devolucao, documento_devolucao, data_devolucao) VALUES
  (1, 1001, 1, 1500, 'M', 'I', 'I', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, CURRENT_DATE),
  (2, 1002, 1, 2350.75, 'E', 'I', 'I', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (3, 1003, 1, 3000, 'E', 'I', 'I', NULL, 1, CURRENT_DATE - 1, NULL, NULL, NULL, NULL, NULL, NULL),
  (4, 1004, 1, 800, 'E', 'I', 'I', NULL, NULL, CURRENT_DATE - 2, NULL, NULL, NULL, NULL, NULL, NULL),
  (5, 1005, 1, 5000, 'E', 'I', 'I', NULL, 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (6, 1007, 1, 120, 'M', 'I', 'I', NULL, NULL, NULL, 'FINANCEIRO', CURRENT_DATE - 1, NULL, NULL, NULL, CURRENT_DATE - 3),
  (7, 1008, 2, 75.5, 'E', 'V', 'I', NULL, NULL, NULL, NULL, NULL, 20, 'DEB', 'DEV-7790', CURRENT_DATE),
  (8, 1009, 1, 999.99, 'E', 'A', 'A', 3, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL),
  (9, 1010, 1, 430, 'M', 'I', 'I', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, CURRENT_DATE);
SELECT setval('skorv_fin.sq_credito_indefinido', 100);

-- Receipts of titles linked to credits 3 and 5.
INSERT INTO skorv_fin.recebimento_titulo (id_recebimento_titulo, sequencial_titulo_receber, sequencial_movimento_bancario,
    codigo_tipo_baixa, data, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2,
    conta_acrescimo1, moeda_recebimento, valor_cotacao, tc_valor, usuario, data_criacao) VALUES
  (501, 9001, 1003, 1, CURRENT_DATE - 1, 2000, 2000, 0, 0, 0, 0, NULL, 1, 1, 1, 'FINANCEIRO', CURRENT_DATE - 1),
  (502, 9002, 1003, 1, CURRENT_DATE - 1, 980, 1000, 20, 0, 0, 0, '3.1.02', 1, 1, 1, 'FINANCEIRO', CURRENT_DATE - 1),
  (503, 9003, 1005, 1, CURRENT_DATE, 3000, 3000, 0, 0, 0, 0, NULL, 1, 1, 1, 'TESOURARIA', CURRENT_DATE);
SELECT setval('skorv_fin.sq_receb_titulo', 1000);
INSERT INTO skorv_fin.credito_identificado (id_credito_identificado, id_credito_indefinido, id_recebimento_titulo) VALUES
  (nextval('skorv_fin.sq_credito_identificado'), 3, 501),
  (nextval('skorv_fin.sq_credito_identificado'), 3, 502),
  (nextval('skorv_fin.sq_credito_identificado'), 5, 503);

-- A customer's pre-dated cheque identified by credit 4.
INSERT INTO skorv_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
    vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
    codigo_tipo_baixa, sequencial_especie_titulo, codigo_indice) VALUES
  (701, 237, '3456', '998877', 850012, CURRENT_DATE - 2, CURRENT_DATE - 2, 2, 1, 1, 800, 800, 1, 102, 1),
  (702, 341, '0987', '112233', 300104, CURRENT_DATE + 15, NULL, 3, 1, 1, 420, 0, NULL, 102, 1)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;
INSERT INTO skorv_fin.movimento_cheque_pre (sequencial_movimento_bancario, sequencial_cheque_pre, codigo_tipo_baixa, tipo,
    data, valor_bruto, valor_liquido, acrescimo1, acrescimo2, desconto1, desconto2, usuario, data_criacao) VALUES
  (1004, 701, 1, 1, CURRENT_DATE - 2, 800, 800, 0, 0, 0, 0, 'FINANCEIRO', CURRENT_DATE - 2);
INSERT INTO skorv_fin.credito_identificado_cheque (id_credito_identificado_cheque, id_credito_indefinido,
    sequencial_movimento_bancario, sequencial_cheque_pre) VALUES
  (nextval('skorv_fin.sq_credito_identificado_cheque'), 4, 1004, 701);

-- Part of credit 5 was paid back to the bakery.
INSERT INTO skorv_fin.credito_identificado_devolucao (id_credito_identificado_dev, id_credito_indefinido,
    sequencial_movimento_bancario, nominal) VALUES
  (nextval('skorv_fin.sq_credito_identificado_dev'), 5, 1006, 'PADARIA ESTRELA DO SUL');
