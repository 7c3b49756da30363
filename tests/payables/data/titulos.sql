-- The titles of the list tests, dated from today: open, overdue, settled,
-- paid early, with a payment item awaiting its return, of another company,
-- of a company not permitted, of a species not granted, created by another
-- user, in dollars, approved and visaed.
DELETE FROM skorv_fin.titulo_pagar_aprovacao;
DELETE FROM skorv_fin.item_pagamento_eletronico;
DELETE FROM skorv_fin.pagamento_eletronico;
DELETE FROM skorv_fin.pagamento_titulo;
DELETE FROM skorv_fin.movimento_bancario;
DELETE FROM skorv_fin.custo_titulo_pagar;
DELETE FROM skorv_fin.titulo_pagar;
SELECT setval('skorv_fin.sq_titulo_pagar', 1000);
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, data_baixa, valor_pago, origem, usuario_criacao, situacao_aprovacao, multa, mora_diaria,
    abatimento, despesas, desconto, desconto_diario, juros_multa, juros_mora, valor_juros, taxa_boleto, tipo_desconto,
    observacao) VALUES
  (1,  1, 1, 10, 'NF 1001',   '.', 1, 1, current_date - 5,  current_date + 10, current_date + 10, 1500.00, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', 'Primeira parcela'),
  (2,  1, 1, 10, 'NF 1002',   '.', 1, 1, current_date - 20, current_date - 5,  current_date - 5,  1000.00, NULL, NULL, 'D', 'FINANCEIRO', 'N', 20, 1, 0, 0, 0, 0, 2, 0.1, 0, 0, 'P', NULL),
  (3,  1, 1, 14, 'REC 77',    '.', 2, 1, current_date - 30, current_date - 10, current_date - 10, 300.00,  current_date - 2, 300.00, 'D', 'FINANCEIRO', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (4,  1, 1, 14, 'REC 78',    '.', 2, 1, current_date - 3,  current_date + 20, current_date + 20, 450.00,  current_date - 1, 450.00, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (5,  1, 1, 10, 'PF 5',      '.', 1, 1, current_date - 3,  current_date + 3,  current_date + 3,  700.00,  NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (6,  2, 2, 15, 'DUP 6/1',   '.', 1, 1, current_date - 1,  current_date + 15, current_date + 15, 820.40,  NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (7,  3, 3, 10, 'NF 7',      '.', 1, 1, current_date - 1,  current_date + 15, current_date + 15, 99.00,   NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (8,  1, 1, 10, 'REC 8',     '.', 4, 1, current_date - 1,  current_date + 15, current_date + 15, 88.00,   NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (9,  1, 1, 15, 'O''BRIEN 9','.', 1, 1, current_date - 1,  current_date + 7,  current_date + 7,  250.00,  NULL, NULL, 'D', 'TESOURARIA', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (10, 1, 1, 10, 'INV 2024/10','.', 2, 2, current_date - 2, current_date + 30, current_date + 30, 1000.00, NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (11, 1, 1, 10, 'NF 1100',   '.', 1, 1, current_date - 4,  current_date + 12, current_date + 12, 2000.00, NULL, NULL, 'D', 'FINANCEIRO', 'A', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (12, 1, 1, 10, 'NF 1200',   '.', 1, 1, current_date - 4,  current_date - 1,  current_date - 1,  1200.00, NULL, NULL, 'D', 'FINANCEIRO', 'V', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL);
INSERT INTO skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data) VALUES
  (11, 'V', 'GERENTE', current_date - 3 + interval '9 hours'), (11, 'A', 'DIRETOR', current_date - 2 + interval '10 hours'),
  (12, 'V', 'GERENTE', current_date - 2 + interval '15 hours'),
  (3, 'V', 'GERENTE', current_date - 20), (3, 'A', 'DIRETOR', current_date - 19);
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente,
                                            data_pagamento) VALUES (1, 1, 1, 2, current_date);
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, retorno) VALUES
  (1, 1, 5, NULL), (2, 1, 4, 'O');
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_especie_movimento, documento, situacao, valor) VALUES
  (1, 1, current_date - 2, 'CHQ', '000123', 'C', 300.00), (2, 2, current_date - 1, 'TED', '778899', NULL, 450.00);
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data, codigo_tipo_baixa,
                                        codigo_indice, valor_bruto, valor_liquido, usuario, data_criacao) VALUES
  (1, 3, 1, current_date - 2, 1, 1, 300.00, 300.00, 'FINANCEIRO', current_date - 2),
  (2, 4, 2, current_date - 1, 1, 1, 450.00, 450.00, 'FINANCEIRO', current_date - 1);
-- Open titles hold the portfolio value that their modality tab computes.
UPDATE skorv_fin.titulo_pagar SET valor_carteira = valor WHERE data_baixa IS NULL;
