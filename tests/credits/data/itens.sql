-- The items of a credit identification on top of the credit fixture:
-- customers of two networks and one without a CNPJ root, a factoring
-- customer that is cedente of titles, receivable titles of company 1 (on
-- time, late, with a punctuality discount and a rebate, of another local
-- company, in dollars, registered at the bank, unapproved, settled), pre-dated
-- cheques with and without interest, the company's receivable parameters
-- with default accounts, and three pending credits of account 55001 (40, 60
-- and 100) for the settlement by several credits.
DELETE FROM skorv_fin.instrucao_titulo; DELETE FROM skorv_fin.temp_moeda_liquidacao;
DELETE FROM skorv_fin.titulo_receber; DELETE FROM skorv_fin.cheque_pre; DELETE FROM skorv_fin.especie_titulo;
DELETE FROM skorv_fin.indice_valor; DELETE FROM skorv_fin.relacionamento_titulo_receber;
UPDATE skorv.config_skorv SET moeda_nacional = 1, moeda_estrangeira1 = 2, conta_moeda_internacional = 0;
UPDATE skorv_fin.tipo_baixa SET calcular_juro = 1 WHERE codigo_tipo_baixa = 1;
INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, calcular_juro) VALUES (2, 'Sem juros', 'B', 1, 0);
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra) VALUES (2, 'Dólar', 'US$');
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES (2, CURRENT_DATE - 30, 5);
UPDATE skorv_fin.cliente SET cgc_matriz = '11111111' WHERE codigo_cliente = 1;
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, cgc_matriz) VALUES
  (2, 'Mercado Bom Preço Filial', '11111111'), (3, 'Padaria Estrela', '33333333'),
  (4, 'Cliente Sem Raiz', NULL), (5, 'Fomento Factoring', '55555555');
INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (101, 'DM', 'Duplicata'), (102, 'CH', 'Cheque');
INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, codigo_conta_contabil_pai) VALUES
  ('C4102', '4.1.02', 'Multas recebidas', 1, 1, NULL), ('C3103', '3.1.03', 'Descontos concedidos', 1, 1, 'C31'),
  ('C3104', '3.1.04', 'Abatimentos', 1, 1, 'C31');
INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, rec_acrescimo1, rec_acrescimo2, rec_desconto1,
  rec_desconto2, rec_acrescimo1_multa, rec_acrescimo1_mora, rec_acrescimo2_multa, rec_acrescimo2_mora,
  rec_desconto1_desconto_ate, rec_desconto1_abatimento, rec_desconto2_desconto_ate, rec_desconto2_abatimento,
  rec_acrescimo1_permite_conta, rec_acrescimo2_permite_conta, rec_desconto1_permite_conta, rec_desconto2_permite_conta,
  rec_acrescimo1_permite_valor, rec_acrescimo2_permite_valor, rec_desconto1_permite_valor, rec_desconto2_permite_valor)
VALUES (1, 1, 'C4101', 'C4102', 'C3103', 'C3104', 0, 1, 1, 0, 1, 0, 0, 1, 1, 1, 1, 1, 1, 1, 1, 1);
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_cliente,
  codigo_cedente, sequencial_especie_titulo, codigo_empresa, codigo_empresa_local, codigo_indice, codigo_banco,
  data_emissao, data_vencimento, data_vencimento_original, valor, percentual_multa, percentual_mora, desconto,
  data_desconto, abatimento, data_baixa, situacao_aprovacao) VALUES
  (501, 'NF-501', '00000000501', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 20, CURRENT_DATE + 10, CURRENT_DATE + 10, 1000, 2, 0.1, 0, NULL, 0, NULL, 'A'),
  (502, 'NF-502', '00000000502', 2, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 40, CURRENT_DATE - 10, CURRENT_DATE - 10, 1000, 2, 0.1, 0, NULL, 0, NULL, 'A'),
  (503, 'NF-503', '00000000503', 3, NULL, 101, 1, 1, 1, 237, CURRENT_DATE - 10, CURRENT_DATE + 20, CURRENT_DATE + 20, 1000, 0, 0, 5, CURRENT_DATE + 5, 30, NULL, NULL),
  (504, 'NF-504', '00000000504', 1, NULL, 101, 1, 2, 1, 1, CURRENT_DATE - 5, CURRENT_DATE + 25, CURRENT_DATE + 25, 300, 0, 0, 0, NULL, 0, NULL, 'A'),
  (505, 'INV-505', NULL, 4, NULL, 101, 1, 1, 2, NULL, CURRENT_DATE - 60, CURRENT_DATE + 5, CURRENT_DATE + 5, 100, 0, 0, 0, NULL, 0, NULL, 'A'),
  (506, 'NF-506', '00000000506', 3, NULL, 101, 1, 1, 1, 237, CURRENT_DATE - 25, CURRENT_DATE + 5, CURRENT_DATE + 5, 760, 0, 0, 0, NULL, 0, NULL, 'A'),
  (507, 'NF-507', '00000000507', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 30, CURRENT_DATE, CURRENT_DATE, 191, 0, 0, 0, NULL, 0, NULL, 'A'),
  (508, 'NF-508', '00000000508', 3, 5, 101, 1, 1, 1, 237, CURRENT_DATE - 12, CURRENT_DATE + 18, CURRENT_DATE + 18, 430.5, 0, 0, 0, NULL, 0, NULL, 'A'),
  (509, 'NF-509', '00000000509', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 3, CURRENT_DATE + 27, CURRENT_DATE + 27, 315, 0, 0, 0, NULL, 0, NULL, 'P'),
  (510, 'NF-510', '00000000510', 1, NULL, 101, 2, 2, 1, 1, CURRENT_DATE - 3, CURRENT_DATE + 27, CURRENT_DATE + 27, 99, 0, 0, 0, NULL, 0, NULL, 'A'),
  (511, 'NF-511', '00000000511', 3, 5, 101, 1, 1, 1, 237, CURRENT_DATE - 40, CURRENT_DATE - 20, CURRENT_DATE - 20, 50, 0, 0, 0, NULL, 0, CURRENT_DATE - 2, 'A');
INSERT INTO skorv_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca, sequencial_remessa)
  VALUES (1, 506, 1, 55);
INSERT INTO skorv_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
  codigo_barra, vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
  sequencial_especie_titulo, codigo_indice, percentual_mora) VALUES
  (703, 1, '1234', '445566', 120033, '00101234445566120033', CURRENT_DATE - 10, NULL, 1, 1, 1, 600, 0, 102, 1, 0.1),
  (704, 237, '3456', '778899', 410077, '23734567788994100770', CURRENT_DATE + 5, NULL, 3, 1, 1, 350, 0, 102, 1, 0.1),
  (705, 33, '4321', '121212', 900001, '03343211212129000010', CURRENT_DATE + 9, NULL, 4, 1, 1, 250, 0, 102, 2, 0),
  (706, 237, '3456', '778899', 410077, '23734567788994100771', CURRENT_DATE + 5, NULL, 3, 1, 2, 80, 0, 102, 1, 0);
UPDATE skorv_fin.banco SET pos_id_titulo_codigo_barra = 25, tam_id_titulo_codigo_barra = 11 WHERE codigo_banco = 237;
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
  codigo_historico, codigo_especie_movimento, documento, valor, origem) VALUES
  (1011, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-40', 40, 'E'),
  (1012, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-60', 60, 'E'),
  (1013, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-100', 100, 'E');
INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
  origem, tipo, tipo_criacao) VALUES (10, 1011, 1, 40, 'E', 'I', 'I'), (11, 1012, 1, 60, 'E', 'I', 'I'),
  (12, 1013, 1, 100, 'E', 'I', 'I');
SELECT setval('skorv_fin.sq_receb_titulo', 5000), setval('skorv_fin.sq_credito_identificado', 5000),
       setval('skorv_fin.sq_credito_identificado_cheque', 5000), setval('skorv_fin.sq_instrucao_titulo', 100);
