-- The banks of every tab of the modality editor, their barcode types and
-- layouts, and the supplier account and PIX key the defaults read. Loaded
-- after the payables tests' reference data.
INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (1, 'Banco do Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (33, 'Banco Santander (Brasil) S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (41, 'Banrisul S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (237, 'Banco Bradesco S.A.', 'CNAB 500', '/tmp/skorv_remessa/'),
  (341, 'Itau Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (356, 'Banco Real S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (399, 'HSBC Bank Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (409, 'Unibanco S.A.', 'UNIBANCO 320', '/tmp/skorv_remessa/'),
  (422, 'Banco Safra S.A.', 'SAFRA 400', '/tmp/skorv_remessa/'),
  (637, 'Banco Sofisa S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (745, 'Banco Citibank S.A.', 'CITIBANK', '/tmp/skorv_remessa/'),
  (756, 'Banco Cooperativo Sicoob S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (104, 'Caixa Economica Federal', NULL, NULL)
ON CONFLICT (codigo_banco) DO UPDATE
  SET nome = EXCLUDED.nome, leiaute_pagfor = EXCLUDED.leiaute_pagfor,
      remessa_pagamento_eletronico = EXCLUDED.remessa_pagamento_eletronico;

DELETE FROM skorv_fin.config_boleto;
DELETE FROM skorv_fin.tipo_codbar;
DELETE FROM skorv_pcp.parametro_balanca;

-- Barcode types: Itaú's default one with both layouts, one that reaches
-- position 47, one that names a column the row does not have; Bradesco's
-- default and a second; Banco do Brasil's default.
INSERT INTO skorv_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (1001, 341, 'Itaú Padrão', 1), (1002, 341, 'Itaú 47 posições', 0), (1003, 341, 'Itaú campo errado', 0),
  (2001, 237, 'Bradesco Padrão', 1), (2002, 237, 'Bradesco Carteira 09', 0), (3001, 1, 'Brasil Padrão', 1);
INSERT INTO skorv_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem, nome_campo,
                                     descricao, posicao, tamanho) VALUES
  (1, 1001, 341, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
  (2, 1001, 341, 0, 2, 'MOEDA', 'Moeda', 4, 1),
  (3, 1001, 341, 0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1),
  (4, 1001, 341, 0, 4, 'FATOR_VENCIMENTO', 'Fator Vencimento', 6, 4),
  (5, 1001, 341, 0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
  (6, 1001, 341, 0, 6, 'CARTEIRA', 'Carteira', 20, 3),
  (7, 1001, 341, 0, 7, 'NOSSO_NUMERO', 'Nosso Número', 23, 8),
  (8, 1001, 341, 1, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
  (9, 1001, 341, 1, 2, 'MOEDA', 'Moeda', 4, 1),
  (10, 1001, 341, 1, 3, 'CAMPO_LIVRE', 'Campo Livre', 5, 5),
  (11, 1001, 341, 1, 4, 'CAMPO_LIVRE', 'Campo Livre', 11, 10),
  (12, 1001, 341, 1, 5, 'CAMPO_LIVRE', 'Campo Livre', 22, 10),
  (13, 1001, 341, 1, 6, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1),
  (14, 1001, 341, 1, 7, 'FATOR_VENCIMENTO', 'Fator Vencimento', 34, 4),
  (15, 1001, 341, 1, 8, 'VALOR_DOCUMENTO', 'Valor', 38, 10),
  (16, 1002, 341, 0, 1, 'CAMPO_LIVRE', 'Campo Livre', 20, 28),
  (17, 1003, 341, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
  (18, 1003, 341, 0, 2, 'CAMPO_INEXISTENTE', 'Campo', 4, 1),
  (19, 2001, 237, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
  (20, 2001, 237, 0, 2, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
  (21, 2001, 237, 0, 3, 'CARTEIRA', 'Carteira', 24, 2),
  (22, 2002, 237, 0, 1, 'NOSSO_NUMERO', 'Nosso Número', 26, 11),
  (23, 3001, 1, 0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
  (24, 3001, 1, 0, 2, 'VALOR_DOCUMENTO', 'Valor', 10, 10);

INSERT INTO skorv_rh.parametro_pagamento_inss (id_parametro_pagamento_inss, codigo_parametro_pag_inss, descricao) VALUES
  (71, '2100', 'EMPRESAS EM GERAL CNPJ'), (72, '2631', 'CONTRIBUIÇÃO RETIDA SOBRE A NF/FATURA')
ON CONFLICT (id_parametro_pagamento_inss) DO NOTHING;

-- Supplier 10 holds a PIX key, an e-mail one.
UPDATE skorv_mat.fornecedor SET tipo_chave = '02', chave_pix = 'financeiro@acao.com.br' WHERE codigo_fornecedor = 10;
