-- Demo: payable titles as the title list and its detail show them, dated
-- from the day the demo is loaded: open, overdue with fine and mora, settled
-- with its payment, partly paid, paid and reversed, visaed, approved, in
-- dollars and euros with the day's quotes, with a discount up to a date, and
-- one of the second company. The species are granted to FINANCEIRO, who sees
-- every title. The exchange-contract screens lead to the detail, e.g.:
--   scripts/demo.sh --library build/payplug/libpayplug.so --export Ex_F_ContratoCambio --modal 1
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES
  ('FINANCEIRO', 1), ('FINANCEIRO', 2), ('TESOURARIA', 1)
ON CONFLICT DO NOTHING;
UPDATE skorv_fis.empresa SET codigo_indice = 1 WHERE codigo_indice IS NULL;
UPDATE skorv.config_skorv SET moeda_nacional = 1, moeda_estrangeira1 = 2;

INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', '#,##0.00'), (2, 'Dólar Americano', 'US$', '#,##0.00'), (3, 'Euro', '€', '#,##0.00')
ON CONFLICT (codigo_indice) DO NOTHING;
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor)
  SELECT 2, current_date - d, round(CAST(5.10 + d * 0.004 AS numeric), 4) FROM generate_series(0, 30) d
  UNION ALL
  SELECT 3, current_date - d, round(CAST(5.95 + d * 0.003 AS numeric), 4) FROM generate_series(0, 30) d
ON CONFLICT DO NOTHING;

INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'REC', 'Recibo'), (3, 'NF', 'Nota fiscal')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
INSERT INTO skorv_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (1, 'FINANCEIRO'), (2, 'FINANCEIRO'), (3, 'FINANCEIRO'), (1, 'TESOURARIA')
ON CONFLICT DO NOTHING;

INSERT INTO skorv_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar, permite_excluir_distrib_fin,
                                  alterar_distribuicao)
  SELECT 17001, 'Financeiro', 'FINANCEIRO', 1, 1, 1
   WHERE NOT EXISTS (SELECT 1 FROM skorv_rh.funcionario WHERE username = 'FINANCEIRO');

INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, dias_vencimento_futuro_pagar, dias_minimo_vencimento,
                                  altera_titulo_pagar)
  SELECT 17000 + e.codigo_empresa, e.codigo_empresa, 0, 0, 0 FROM skorv_fis.empresa e
   WHERE NOT EXISTS (SELECT 1 FROM skorv_fin.parametros p WHERE p.codigo_empresa = e.codigo_empresa);

INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, tipo, receber, pagar, calcular_juro) VALUES
  (1, 'Baixa bancária', 'B', 1, 1, 1)
ON CONFLICT (codigo_tipo_baixa) DO NOTHING;

INSERT INTO skorv_ven.entidade (id_entidade, ativa) VALUES (17010, 1), (17011, 1)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade,
                                  bloqueado, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                                  digito_conta_corrente, tipo_conta) VALUES
  (17010, 'Transportadora Serra Azul Ltda', 'Serra Azul', 'J', '60701190000104', 'A', 17010, 0, 341, 1234, '5', 98765, '4', '1'),
  (17011, 'Hamburg Maschinen GmbH', 'Hamburg', 'J', NULL, 'A', 17011, 0, NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (codigo_fornecedor) DO NOTHING;

INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, data_baixa, valor_pago, codigo_tipo_baixa, origem, usuario_criacao, situacao_aprovacao,
    multa, mora_diaria, juros_multa, juros_mora, abatimento, despesas, desconto, tipo_desconto, data_desconto,
    desconto_diario, valor_juros, taxa_boleto, data_fechamento_cambio, valor_fechamento_cambio, observacao, data_criacao) VALUES
  (17001, 1, 1, 17010, 'CT-e 4410', '.', 1, 1, current_date - 5, current_date + 10, current_date + 10, 1850.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Frete das entregas da primeira quinzena', current_date - 5),
  (17002, 1, 1, 100, 'NF 88120', '.', 3, 1, current_date - 40, current_date - 15, current_date - 15, 3200.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 64.00, 1.0667, 2, 1, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Vencido: multa de 2% e mora de 1% ao mês', current_date - 40),
  (17003, 1, 1, 101, 'REC 0931', '.', 2, 1, current_date - 25, current_date - 8, current_date - 8, 640.00,
   current_date - 8, 640.00, 1, 'D', 'FINANCEIRO', 'A', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Serviços de manutenção', current_date - 25),
  (17004, 1, 1, 102, 'NF 55210', '.', 3, 1, current_date - 12, current_date + 5, current_date + 5, 4800.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Pago em parte: 1.800,00', current_date - 12),
  (17005, 1, 1, 17010, 'CT-e 4388', '.', 1, 1, current_date - 10, current_date + 2, current_date + 2, 920.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'V', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Vistado, aguarda aprovação', current_date - 10),
  (17006, 1, 1, 100, 'NF 88175', '.', 3, 1, current_date - 8, current_date + 20, current_date + 20, 12750.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'A', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Aprovado pela diretoria', current_date - 8),
  (17007, 1, 1, 17011, 'INV 2024-118', '.', 1, 2, current_date - 20, current_date + 40, current_date + 40, 15000.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, current_date - 2, 5.1080,
   'Importação de peças; câmbio fechado', current_date - 20),
  (17008, 1, 1, 17011, 'INV 2024-131', '.', 1, 3, current_date - 6, current_date + 25, current_date + 25, 4200.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Assistência técnica em euros', current_date - 6),
  (17009, 1, 1, 102, 'DUP 3071/2', '.', 1, 1, current_date - 4, current_date + 18, current_date + 18, 2300.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 3, 'P', current_date + 8, 0, 0, 3.50, NULL, NULL,
   'Desconto de 3% até o dia ' || to_char(current_date + 8, 'DD/MM'), current_date - 4),
  (17010, 2, 2, 17010, 'CT-e 9021', '.', 1, 1, current_date - 3, current_date + 12, current_date + 12, 1375.90,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Frete da filial', current_date - 3),
  (17011, 1, 1, 101, 'REC 0944', '.', 2, 1, current_date - 15, current_date - 2, current_date - 2, 480.00,
   NULL, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 0, 0, 0, NULL, NULL,
   'Pagamento estornado: cheque devolvido', current_date - 15);

INSERT INTO skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (17003, 'V', 'GERENTE', current_date - 20 + interval '9 hours'), (17003, 'A', 'DIRETOR', current_date - 19 + interval '11 hours'),
  (17005, 'V', 'GERENTE', current_date - 1 + interval '16 hours'),
  (17006, 'V', 'GERENTE', current_date - 6 + interval '10 hours'), (17006, 'A', 'DIRETOR', current_date - 5 + interval '14 hours');

-- Payments through the company's Bradesco account: the settlement of 17003,
-- part of 17004, and a cheque for 17011 that came back and was reversed.
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                          codigo_especie_movimento, documento, situacao, valor) VALUES
  (17001, 10, current_date - 8, 'TRF', '431188', 'C', 640.00),
  (17002, 10, current_date - 3, 'TRF', '431240', NULL, 1800.00),
  (17003, 10, current_date - 4, 'CHE', '000871', NULL, 480.00);
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data,
                                        codigo_tipo_baixa, codigo_indice, valor_bruto, acrescimo1, acrescimo2, desconto1,
                                        desconto2, valor_liquido, usuario, data_criacao, observacao) VALUES
  (17001, 17003, 17001, current_date - 8, 1, 1, 640.00, 0, 0, 0, 0, 640.00, 'FINANCEIRO', current_date - 8, 'Liquidação'),
  (17002, 17004, 17002, current_date - 3, 1, 1, 1800.00, 0, 0, 0, 0, 1800.00, 'FINANCEIRO', current_date - 3, 'Primeira parte'),
  (17003, 17011, 17003, current_date - 4, 1, 1, 480.00, 0, 0, 0, 0, 480.00, 'FINANCEIRO', current_date - 4, 'Cheque 000871');
INSERT INTO skorv_fin.estorno_pagamento (id_estorno_pagamento, data, usuario, data_criacao, observacao) VALUES
  (17001, current_date - 1, 'FINANCEIRO', current_date - 1, 'Cheque devolvido pelo banco');
INSERT INTO skorv_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo) VALUES (17001, 17003);
INSERT INTO skorv_fin.historico_cancelamento_liquida (id_historico_cancelamento, tipo, id_documento, data, valor, usuario,
                                                      data_criacao) VALUES
  (17001, 'P', 17011, current_date - 4, 480.00, 'FINANCEIRO', current_date - 1);

SELECT setval('skorv_fin.sq_titulo_pagar', CAST(greatest(17100, (SELECT max(sequencial_titulo_pagar) FROM skorv_fin.titulo_pagar)) AS bigint));
