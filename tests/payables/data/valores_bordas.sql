-- Titles at the edges of the amount functions, beside the demo's: no
-- settlement at all, a reversed payment beside a kept one, an invoice
-- settlement, payments in another currency with and without their rate or
-- with a rate of 0, a currency never quoted and one quoted at 0, a payment
-- after the day asked, an abatement above the value, no value, settled
-- titles, and charges and discounts on both sides of their dates.
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (91, 'Sem cotação', 'SC', '#,##0.00'), (92, 'Cotação zero', 'CZ', '#,##0.00');
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES (92, current_date - 10, 0);

INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_indice,
    numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, abatimento, multa, mora_diaria,
    valor_juros, despesas, taxa_boleto, data_desconto, desconto, tipo_desconto, data_baixa) VALUES
  (91001, 1, 1, 1, 'B1', current_date - 40, current_date - 10, current_date - 10, 1000.00, 0, 20.00, 0.50, 3.00, 2.00, 1.50,
   current_date + 5, 2.5, 'P', NULL),
  (91002, 1, 1, 1, 'B2', current_date - 40, current_date + 10, current_date + 10, 1500.00, 100.00, 0, 0, 0, 0, 0,
   current_date - 2, 30.00, 'V', NULL),
  (91003, 1, 1, 2, 'B3', current_date - 40, current_date - 5, current_date - 5, 800.00, NULL, 10.00, 0.25, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL),
  (91004, 1, 1, 91, 'B4', current_date - 40, current_date + 20, current_date + 20, 300.00, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL),
  (91005, 1, 1, 92, 'B5', current_date - 40, current_date + 20, current_date + 20, 450.00, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, NULL),
  (91006, 1, 1, 1, 'B6', current_date - 40, current_date - 20, current_date - 20, 200.00, 250.00, 5.00, 1.00, 0, 0, 0,
   NULL, NULL, NULL, NULL),
  (91007, 1, 1, 1, 'B7', current_date - 40, current_date - 20, current_date - 20, NULL, NULL, NULL, NULL, NULL, NULL, NULL,
   NULL, NULL, NULL, NULL),
  (91008, 1, 1, 1, 'B8', current_date - 40, current_date - 20, current_date - 20, 700.00, 0, 7.00, 0.70, 0, 0, 0,
   NULL, NULL, NULL, current_date - 2),
  (91009, 1, 1, 2, 'B9', current_date - 40, current_date - 20, current_date - 20, 900.00, 0, 0, 0, 0, 0, 0,
   NULL, NULL, NULL, current_date - 3),
  (91010, 1, 1, 3, 'B10', current_date - 40, current_date + 3, current_date + 3, 1234.56, 4.56, 0, 0, 0, 0, 0,
   current_date + 3, 10.00, 'P', NULL);

INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, data, codigo_indice, valor_cotacao,
                                        valor_bruto, valor_liquido) VALUES
  -- 91002: a kept payment, a reversed one and one after today
  (91001, 91002, current_date - 8, 1, NULL, 300.00, 300.00),
  (91002, 91002, current_date - 4, 1, NULL, 250.00, 250.00),
  (91003, 91002, current_date + 2, 1, NULL, 50.00, 50.00),
  -- 91003 in dollars: paid in reais at its rate, in dollars, in euros without a rate, in none
  (91004, 91003, current_date - 3, 1, 5.123456, 512.35, 512.35),
  (91005, 91003, current_date - 3, 2, NULL, 100.00, 100.00),
  (91006, 91003, current_date - 1, 3, NULL, 30.00, 30.00),
  (91007, 91003, current_date, NULL, NULL, 10.00, 10.00),
  -- 91004 never quoted: paid in reais at a rate of 0
  (91008, 91004, current_date - 3, 1, 0, 60.00, 60.00),
  -- 91005 quoted at 0: paid in reais at a rate
  (91009, 91005, current_date - 3, 1, 2.5, 90.00, 90.00),
  -- 91008 and 91009 settled with their payments
  (91010, 91008, current_date - 2, 1, NULL, 700.00, 700.00),
  (91011, 91009, current_date - 3, 1, 5.2, 4680.00, 4680.00);
INSERT INTO skorv_fin.estorno_pagamento_titulo (id_estorno_pagamento, id_pagamento_titulo) VALUES (91001, 91002);
INSERT INTO skorv_fin.pagamento_fatura (id_pagamento_fatura, sequencial_titulo_pagar, data, valor_bruto, valor_liquido) VALUES
  (91001, 91002, current_date - 1, 120.00, 120.00),
  (91002, 91010, current_date - 30, 34.5, 34.50);
