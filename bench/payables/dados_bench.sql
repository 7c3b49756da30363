-- 100,000 payable titles of two companies over 200 suppliers, a tenth of
-- them settled with a payment, some approved, some with a modality row and
-- an electronic-payment item waiting for its return.
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, codigo_indice) VALUES
  (1, 'Orvalis Alimentos Ltda', 1), (2, 'Quarnfield Comercio S.A.', 1);
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES ('FINANCEIRO', 1), ('FINANCEIRO', 2);
SELECT skorv.pkg_skorv_set_empresa(1);
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES (1, 'Real', 'R$', '#,##0.00'), (2, 'Dólar', 'US$', '#,##0.00');
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES (2, current_date - 10, 5.2);
INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES (1, 'DUP', 'Duplicata'), (2, 'TIT', 'Título');
INSERT INTO skorv_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES (1, 'FINANCEIRO'), (2, 'FINANCEIRO');
INSERT INTO skorv_rh.funcionario (codigo_funcionario, username, visualizar_titulo_pagar) VALUES (1, 'FINANCEIRO', 1);
INSERT INTO skorv_ven.entidade (id_entidade, ativa) SELECT n, 1 FROM generate_series(1, 200) n;
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade)
  SELECT n, 'Fornecedor ' || n || ' Ltda', 'F' || n, 'J', lpad(CAST(n AS varchar), 14, '0'), 'A', n FROM generate_series(1, 200) n;
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, data_baixa, valor_pago, origem, usuario_criacao, situacao_aprovacao, multa, mora_diaria,
    abatimento, despesas, valor_juros, taxa_boleto, tipo_desconto)
  SELECT n, 1 + n % 2, 1 + n % 2, 1 + n % 200, 'NF ' || n, '.', 1 + n % 2, CASE WHEN n % 50 = 0 THEN 2 ELSE 1 END,
         current_date - 30 + n % 60, current_date - 15 + n % 90, current_date - 15 + n % 90, 100 + n % 5000,
         CASE WHEN n % 10 = 0 THEN current_date - n % 20 END, CASE WHEN n % 10 = 0 THEN 100 + n % 5000 END,
         'D', 'FINANCEIRO', CASE WHEN n % 7 = 0 THEN 'A' ELSE 'N' END, n % 3, (n % 4) * 0.5, 0, 0, 0, 0, 'P'
    FROM generate_series(1, 100000) n;
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data, codigo_especie_movimento, documento, situacao, valor)
  SELECT n, 1, current_date - n % 20, 'TED', CAST(n AS varchar), 'C', 100 FROM generate_series(10, 100000, 10) n;
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, data, codigo_tipo_baixa,
    codigo_indice, valor_bruto, valor_liquido, usuario, data_criacao)
  SELECT n, n, n, current_date - n % 20, 1, 1, 100 + n % 5000, 100 + n % 5000, 'FINANCEIRO', current_date FROM generate_series(10, 100000, 10) n;
INSERT INTO skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar, tipo, usuario, data)
  SELECT n, 'A', 'DIRETOR', current_date - 1 FROM generate_series(7, 100000, 7) n;
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade)
  SELECT n, n, 100, '01', 'Crédito Conta Corrente', 237 FROM generate_series(3, 100000, 3) n;
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, data_pagamento) VALUES (1, 1, 1, current_date);
INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, retorno)
  SELECT n, 1, n, NULL FROM generate_series(11, 100000, 11) n;
