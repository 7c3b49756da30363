-- Demo of the items of a credit identification: the receivable parameters
-- of both companies with their default ledger accounts, open titles (on
-- time, late, with a punctuality discount and a rebate, of another local
-- company, in dollars, already registered at the bank, one with a cedente),
-- pre-dated cheques with and without interest (one in dollars), and pending
-- credits of account 55001 that together pay one title. The barcode of
-- title NF 1306/1 at Bradesco (the identifier "00013060001" sits at
-- position 25, 11 digits) is
--   23791234500000760001234500013060001000000000
-- Open the register with
--   scripts/demo.sh --library build/bankplug/libbankplug.so --export Ex_F_Identificacao_Credito --modal 1

UPDATE skorv.config_skorv SET moeda_estrangeira1 = 2, conta_moeda_internacional = 0;
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES
  (2, CURRENT_DATE - 60, 5.0125), (2, CURRENT_DATE - 1, 5.1830)
ON CONFLICT DO NOTHING;

INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, ativa, codigo_empresa, codigo_conta_contabil_pai) VALUES
  ('4', '4', 'Receitas', 1, 1, NULL),
  ('4.1', '4.1', 'Receitas financeiras', 1, 1, '4'),
  ('4.1.01', '4.1.01', 'Juros recebidos', 1, 1, '4.1'),
  ('4.1.02', '4.1.02', 'Multas recebidas', 1, 1, '4.1'),
  ('4.1.09', '4.1.09', 'Variação cambial (inativa)', 0, 1, '4.1'),
  ('3.1.03', '3.1.03', 'Descontos concedidos', 1, 1, '3.1'),
  ('3.1.04', '3.1.04', 'Abatimentos concedidos', 1, 1, '3.1')
ON CONFLICT (codigo_conta_contabil) DO NOTHING;

-- Orvalis counts interest in addition 1, the fine in addition 2, the
-- punctuality discount in discount 1 and the rebate in discount 2, and lets
-- the user type every account and amount. Quarnfield leaves the fine out
-- (the database's updated value brings it back as an extra addition) and
-- lets the user type neither amounts nor the discount accounts.
UPDATE skorv_fin.parametros
   SET rec_acrescimo1 = '4.1.01', rec_acrescimo2 = '4.1.02', rec_desconto1 = '3.1.03', rec_desconto2 = '3.1.04',
       rec_acrescimo1_multa = 0, rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 1, rec_acrescimo2_mora = 0,
       rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 0,
       rec_desconto2_desconto_ate = 0, rec_desconto2_abatimento = 1,
       rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 1,
       rec_desconto1_permite_conta = 1, rec_desconto2_permite_conta = 1,
       rec_acrescimo1_permite_valor = 1, rec_acrescimo2_permite_valor = 1,
       rec_desconto1_permite_valor = 1, rec_desconto2_permite_valor = 1
 WHERE codigo_empresa = 1;
UPDATE skorv_fin.parametros
   SET rec_acrescimo1 = '4.1.01', rec_acrescimo2 = NULL, rec_desconto1 = '3.1.03', rec_desconto2 = NULL,
       rec_acrescimo1_multa = 0, rec_acrescimo1_mora = 1, rec_acrescimo2_multa = 0, rec_acrescimo2_mora = 0,
       rec_desconto1_desconto_ate = 1, rec_desconto1_abatimento = 1,
       rec_desconto2_desconto_ate = 0, rec_desconto2_abatimento = 0,
       rec_acrescimo1_permite_conta = 1, rec_acrescimo2_permite_conta = 0,
       rec_desconto1_permite_conta = 0, rec_desconto2_permite_conta = 0,
       rec_acrescimo1_permite_valor = 0, rec_acrescimo2_permite_valor = 0,
       rec_desconto1_permite_valor = 0, rec_desconto2_permite_valor = 0
 WHERE codigo_empresa = 2;

INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, nome_fantasia, cgc, cgc_matriz) VALUES
  (4, 'Nordfrost Trading GmbH', 'Nordfrost', NULL, NULL),
  (5, 'Fomento Sul Factoring Ltda', 'Fomento Sul', '55443322000199', '55443322')
ON CONFLICT (codigo_cliente) DO NOTHING;

INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_cliente,
    codigo_cedente, sequencial_especie_titulo, codigo_empresa, codigo_empresa_local, codigo_indice, codigo_banco,
    data_emissao, data_vencimento, data_vencimento_original, valor, percentual_multa, percentual_mora, desconto,
    data_desconto, abatimento, situacao_aprovacao) VALUES
  (9101, 'NF 1301/1', '00013010001', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 15, CURRENT_DATE + 15,
   CURRENT_DATE + 15, 1200, 2, 0.033, 0, NULL, 0, 'A'),
  (9102, 'NF 1302/1', '00013020001', 2, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 42, CURRENT_DATE - 12,
   CURRENT_DATE - 12, 2500, 2, 0.033, 0, NULL, 0, 'A'),
  (9103, 'NF 1303/1', '00013030001', 3, NULL, 101, 1, 1, 1, 237, CURRENT_DATE - 10, CURRENT_DATE + 20,
   CURRENT_DATE + 20, 1800, 2, 0.033, 3, CURRENT_DATE + 5, 50, 'A'),
  (9104, 'NF 1304/1', '00013040001', 1, NULL, 101, 1, 2, 1, 1, CURRENT_DATE - 20, CURRENT_DATE + 10,
   CURRENT_DATE + 10, 900, 0, 0, 0, NULL, 0, 'A'),
  (9105, 'INV 2024-77', NULL, 4, NULL, 101, 1, 1, 2, NULL, CURRENT_DATE - 60, CURRENT_DATE - 5,
   CURRENT_DATE - 5, 1000, 0, 0, 0, NULL, 0, 'A'),
  (9106, 'NF 1306/1', '00013060001', 3, NULL, 101, 1, 1, 1, 237, CURRENT_DATE - 25, CURRENT_DATE + 5,
   CURRENT_DATE + 5, 760, 2, 0.033, 0, NULL, 0, 'A'),
  (9107, 'NF 1307/1', '00013070001', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 30, CURRENT_DATE,
   CURRENT_DATE, 191, 0, 0, 0, NULL, 0, 'A'),
  (9108, 'NF 1308/1', '00013080001', 3, 5, 101, 1, 1, 1, 237, CURRENT_DATE - 12, CURRENT_DATE + 18,
   CURRENT_DATE + 18, 430.5, 2, 0.033, 0, NULL, 0, 'A'),
  (9109, 'NF 1309/1', '00013090001', 1, NULL, 101, 1, 1, 1, 1, CURRENT_DATE - 3, CURRENT_DATE + 27,
   CURRENT_DATE + 27, 315, 0, 0, 0, NULL, 0, 'P')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;

-- NF 1306/1 went to Bradesco in remittance 55.
INSERT INTO skorv_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca,
    sequencial_remessa, data_instrucao) VALUES
  (nextval('skorv_fin.sq_instrucao_titulo'), 9106, 1, 55, CURRENT_DATE - 24);

-- The export invoice behind INV 2024-77.
INSERT INTO skorv_ven.ordem_venda (id_ordem_venda, numero_referencia_frigorifico, numero_referencia_cliente) VALUES
  (88001, 'FRG-2024-114', 'PO-NF-5521') ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.invoice (id_invoice, id_ordem_venda) VALUES (88101, 88001) ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.container (id_container, id_invoice) VALUES (88201, 88101) ON CONFLICT DO NOTHING;
INSERT INTO skorv_ven.container_produto (id_container_produto, id_container) VALUES (88301, 88201) ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.relacionamento_titulo_receber (sequencial_titulo_receber, id_container_produto) VALUES (9105, 88301);

INSERT INTO skorv_fin.cheque_pre (sequencial_cheque_pre, codigo_banco, codigo_agencia, numero_conta, numero_cheque,
    codigo_barra, vencimento, data_baixa, codigo_cliente, codigo_empresa, codigo_empresa_local, valor, valor_baixado,
    codigo_tipo_baixa, sequencial_especie_titulo, codigo_indice, percentual_mora) VALUES
  (703, 1, '1234', '445566', 120033, '00101234445566120033', CURRENT_DATE - 10, NULL, 1, 1, 1, 600, 0, NULL, 102, 1, 0.1),
  (704, 237, '3456', '778899', 410077, '23734567788994100770', CURRENT_DATE + 5, NULL, 3, 1, 1, 350, 0, NULL, 102, 1, 0.1),
  (705, 33, '4321', '121212', 900001, '03343211212129000010', CURRENT_DATE + 9, NULL, 4, 1, 1, 250, 0, NULL, 102, 2, 0)
ON CONFLICT (sequencial_cheque_pre) DO NOTHING;

-- Three deposits of the same customer on account 55001 that pay NF 1307/1
-- together, and one that pays the late NF 1302/1.
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
    codigo_historico, codigo_especie_movimento, documento, valor, origem) VALUES
  (1011, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-BP-01', 40, 'E'),
  (1012, 101, 1, CURRENT_DATE, 10, 'DEP', 'DEP-BP-02', 60, 'E'),
  (1013, 101, 1, CURRENT_DATE, 11, 'TED', 'TED-BP-03', 100, 'E'),
  (1014, 101, 1, CURRENT_DATE, 11, 'TED', 'TED-5611', 2559.90, 'E');
INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
    origem, tipo, tipo_criacao) VALUES
  (10, 1011, 1, 40, 'E', 'I', 'I'),
  (11, 1012, 1, 60, 'E', 'I', 'I'),
  (12, 1013, 1, 100, 'E', 'I', 'I'),
  (13, 1014, 1, 2559.90, 'E', 'I', 'I');
