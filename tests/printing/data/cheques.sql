-- Cheques of the printing tests: two companies, banks with cheque layouts,
-- agencies and accounts, unprinted and printed cheques, and the payable
-- titles that some of them pay.
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, cidade) VALUES
  (1, 'Orvalis Alimentos Ltda', 'São Paulo'),
  (2, 'Quarnfield Comercio S.A.', 'Curitiba');
INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, imprimir_valor_extenso) VALUES (1, 1, 0), (2, 2, 1);

-- 237: three cheques of 80 columns a sheet in 1/8 inch lines; 341: one a
-- sheet in 1/6 inch lines; 1: no cheque layout.
INSERT INTO skorv_fin.banco (codigo_banco, nome, sequencial_conta_corrente, impressao_oitavos, largura,
    quantidade_cheques, quantidade_linhas, linha_valor, coluna_valor, linha_extenso1, coluna_extenso1,
    linha_extenso2, coluna_extenso2, linha_nominal, coluna_nominal, linha_data, coluna_data, linha_ano, coluna_ano)
VALUES
  (237, 'Banco Bradesco S.A.', 10, 1, 80, 3, 24, 2, 60, 4, 10, 5, 2, 7, 5, 9, 35, 9, 70),
  (341, 'Itau Unibanco S.A.', 20, 0, 80, 1, 20, 2, 60, 4, 10, 5, 2, 7, 5, 9, 35, 9, 70),
  (1, 'Banco do Brasil S.A.', NULL, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0);

INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (100, 237, '3456', 'Centro'),
  (101, 237, '0042', 'Paulista'),
  (200, 341, '0987', 'Moinhos');

INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
    numero_conta, sequencial_agencia, nome) VALUES
  (10, 1, 237, '3456', '12345', 100, 'Bradesco pagamentos'),
  (11, 1, 237, '3456', '777', 100, 'Bradesco folha'),
  (12, 2, 237, '0042', '888', 101, 'Quarnfield Bradesco'),
  (20, 1, 341, '0987', '76543', 200, 'Itau pagamentos');

INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'REC', 'Recibo'), (3, 'NF', 'Nota fiscal');
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, endereco, numero, cidade, uf, cgc,
    codigo_conta_contabil) VALUES
  (500, 'Acao Comercial Ltda', 'Rua Augusta', '1500', 'São Paulo', 'SP', '12.345.678/0001-95', '2.1.01.001'),
  (501, 'Jose Araujo', 'Rua Chile', '10', 'Florianópolis', 'SC', '123.456.789-09', '2.1.01.002');
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, codigo_conta_contabil) VALUES
  (900, 'Cliente Devolucao S.A.', '1.1.02.009');
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('E-2024/7', 'Empenho da merenda escolar');

-- Unprinted cheques of account 10 (five), 11 (one) and 20 (one); printed
-- ones of account 11 with the numbers 999, 1000 and a text.
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
    codigo_especie_movimento, documento, nominal, valor, data, imprime_recibo, codigo_empenho) VALUES
  (1001, 10, 1, 'CHE', '-', 'Acao Comercial Ltda', 1234.56, '2024-12-16', 1, NULL),
  (1002, 10, 1, 'CHE', '-', 'Jose Araujo', 30.00, '2024-03-05', 1, NULL),
  (1003, 10, 1, 'CHE', '-', 'Prefeitura Municipal', 500.00, '2024-12-16', 0, 'E-2024/7'),
  (1004, 10, 1, 'CHE', '-', 'Acao Comercial Ltda', 99.90, '2024-12-16', 1, NULL),
  (1005, 10, 1, 'CHE', '-', 'Zeferino Transportes', 10.00, '2024-12-17', 1, NULL),
  (1101, 11, 1, 'CHE', '-', 'Folha de dezembro', 2500.00, '2024-12-20', 0, NULL),
  (1102, 11, 1, 'CHE', '999', 'Antigo 999', 1.00, '2024-11-01', 0, NULL),
  (1103, 11, 1, 'CHE', '1000', 'Antigo 1000', 2.00, '2024-11-02', 0, NULL),
  (1104, 11, 1, 'DEP', '5000', 'Deposito', 3.00, '2024-11-03', 0, NULL),
  (1201, 12, 2, 'CHE', '-', 'Quarnfield fornecedor', 70.00, '2024-12-16', 1, NULL),
  (2001, 20, 1, 'CHE', '-', 'Itau fornecedor', 45.00, '2024-12-16', 1, NULL);

-- Titles paid: cheque 1001 pays three (the third without a bank number),
-- cheque 1004 one of a customer; cheque 2001 pays fifteen.
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_cliente, codigo_empresa,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, origem, codigo_banco, data_vencimento) VALUES
  (1, 500, NULL, 1, 'NF 100', 'BCO-77', 1, 'M', 237, '2024-12-10'),
  (2, 500, NULL, 1, 'NF 101', '.', 3, 'M', NULL, '2024-12-11'),
  (3, 500, NULL, 1, 'NF 102', '-', 1, 'M', 237, '2024-12-12'),
  (4, NULL, 900, 1, 'DEV 7', '-', 1, 'M', 237, '2024-12-13');
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, numero_titulo,
    numero_titulo_banco, sequencial_especie_titulo, origem, codigo_banco, data_vencimento)
SELECT 100 + i, 501, 1, 'P' || i, '-', 1, 'M', 341, DATE '2024-12-01' + i FROM generate_series(1, 15) i;

INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, valor_bruto,
    acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido) VALUES
  (nextval('skorv_fin.sq_pagamento_titulo'), 1, 1001, 600.00, 10.00, 0, 0, 0, 610.00),
  (nextval('skorv_fin.sq_pagamento_titulo'), 2, 1001, 400.00, 0, 0, 5.44, 0, 394.56),
  (nextval('skorv_fin.sq_pagamento_titulo'), 3, 1001, 230.00, 0, 0, 0, 0, 230.00),
  (nextval('skorv_fin.sq_pagamento_titulo'), 4, 1004, 99.90, 0, 0, 0, 0, 99.90);
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, valor_bruto,
    acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido)
SELECT nextval('skorv_fin.sq_pagamento_titulo'), 100 + i, 2001, 3.00, 0, 0, 0, 0, 3.00 FROM generate_series(1, 15) i;
