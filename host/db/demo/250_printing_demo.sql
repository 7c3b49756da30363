-- Demo: cheques to print on the Bradesco account 25010 (bank 237, agency
-- 3456, account 12345) and the Itaú account 24040 (bank 341, agency 0987,
-- account 76543), with the
-- titles they pay; receivable titles of invoices for the boletos and
-- duplicatas. For instance:
--   scripts/demo.sh --library build/bankplug/libbankplug.so --export ex_impressao_cheque_orvalis --modal 1
--   scripts/demo.sh --library build/bankplug/libbankplug.so --print-log /tmp/boletos.log \
--     --export ex_imprime_boletos_nota_saida_bradesco -- 1234 25301 25302 25303
--   scripts/demo.sh --library build/bankplug/libbankplug.so --printer-port /tmp/lp0 --out /tmp \
--     --export ex_impressao_duplicata_quarnfield -- 25201 25202
UPDATE skorv_fis.empresa SET cidade = COALESCE(cidade, 'São Paulo') WHERE codigo_empresa = 1;
-- The finance parameters of both companies come from 210_credits_demo.sql;
-- company 2 prints the amount in words on its cheques, company 1 does not.
UPDATE skorv_fin.parametros
   SET imprimir_valor_extenso = COALESCE(imprimir_valor_extenso, CASE codigo_empresa WHEN 2 THEN 1 ELSE 0 END);

-- Cheque layouts: the bank register's (Bradesco two cheques of 76 columns
-- a sheet); Itaú gets the places it lacks. The banks' default accounts.
UPDATE skorv_fin.banco SET impressao_oitavos = COALESCE(impressao_oitavos, 0),
       linha_valor = COALESCE(linha_valor, 2), coluna_valor = COALESCE(coluna_valor, 60),
       linha_extenso1 = COALESCE(linha_extenso1, 4), coluna_extenso1 = COALESCE(coluna_extenso1, 10),
       linha_extenso2 = COALESCE(linha_extenso2, 5), coluna_extenso2 = COALESCE(coluna_extenso2, 2),
       linha_nominal = COALESCE(linha_nominal, 7), coluna_nominal = COALESCE(coluna_nominal, 5),
       linha_data = COALESCE(linha_data, 9), coluna_data = COALESCE(coluna_data, 35),
       linha_ano = COALESCE(linha_ano, 9), coluna_ano = COALESCE(coluna_ano, 70)
 WHERE codigo_banco = 341;
UPDATE skorv_fin.banco SET sequencial_conta_corrente = 25010 WHERE codigo_banco = 237;
UPDATE skorv_fin.banco SET sequencial_conta_corrente = 24040 WHERE codigo_banco = 341;

-- Agencies 2 (Bradesco 3456) and 3 (Itaú 0987) of the bank register.
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
    numero_conta, descricao, sequencial_agencia, nome) VALUES
  (25010, 1, 237, '3456', '12345', 'Bradesco cheques', 2, 'Bradesco cheques')
ON CONFLICT (sequencial_conta_corrente) DO NOTHING;
UPDATE skorv_fin.conta_corrente SET sequencial_agencia = 3, nome = 'Itaú pagamentos' WHERE sequencial_conta_corrente = 24040;

INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao) VALUES
  (1, 'DUP', 'Duplicata'), (2, 'REC', 'Recibo'), (3, 'NF', 'Nota fiscal')
ON CONFLICT (sequencial_especie_titulo) DO NOTHING;
UPDATE skorv_mat.fornecedor SET numero = '1000', codigo_conta_contabil = '2.1.01.001' WHERE codigo_fornecedor = 100;
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao) VALUES ('E-2024/7', 'Empenho da merenda escolar')
ON CONFLICT (codigo_empenho) DO NOTHING;

INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
    codigo_especie_movimento, documento, nominal, valor, data, imprime_recibo, codigo_empenho) VALUES
  (25101, 25010, 1, 'CHE', '-', 'Fornecedora Ação Ltda', 1234.56, '2024-12-16', 1, NULL),
  (25102, 25010, 1, 'CHE', '-', 'José da Silva Araújo', 30.00, '2024-03-05', 1, NULL),
  (25103, 25010, 1, 'CHE', '-', 'Prefeitura Municipal', 500.00, '2024-12-16', 0, 'E-2024/7'),
  (25104, 25010, 1, 'CHE', '-', 'Distribuidora Çeará Ltda', 99.90, '2024-12-16', 1, NULL),
  (25105, 25010, 1, 'CHE', '999', 'Cheque antigo', 10.00, '2024-11-16', 1, NULL),
  (25106, 24040, 1, 'CHE', '-', 'Fornecedora Ação Ltda', 45.00, '2024-12-16', 1, NULL);

INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_fornecedor, codigo_empresa, numero_titulo,
    numero_titulo_banco, sequencial_especie_titulo, origem, codigo_banco, data_vencimento) VALUES
  (25001, 100, 1, 'NF 100', 'BCO-77', 1, 'M', 237, '2024-12-10'),
  (25002, 100, 1, 'NF 101', '.', 3, 'M', 237, '2024-12-11'),
  (25003, 100, 1, 'NF 102', '-', 1, 'M', 237, '2024-12-12'),
  (25004, 102, 1, 'NF 555', '-', 1, 'M', 237, '2024-12-13');
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario, valor_bruto,
    acrescimo1, acrescimo2, desconto1, desconto2, valor_liquido) VALUES
  (nextval('skorv_fin.sq_pagamento_titulo'), 25001, 25101, 600.00, 10.00, 0, 0, 0, 610.00),
  (nextval('skorv_fin.sq_pagamento_titulo'), 25002, 25101, 400.00, 0, 0, 5.44, 0, 394.56),
  (nextval('skorv_fin.sq_pagamento_titulo'), 25003, 25101, 230.00, 0, 0, 0, 0, 230.00),
  (nextval('skorv_fin.sq_pagamento_titulo'), 25004, 25104, 99.90, 0, 0, 0, 0, 99.90);

-- Receivable titles of invoices 42 to 44.
INSERT INTO skorv_fin.representante (codigo_representante, razao_social) VALUES (30, 'Vendedor Sul Ltda')
ON CONFLICT (codigo_representante) DO NOTHING;
INSERT INTO skorv_fin.especie_cobranca (id_especie_cobranca, descricao, valor_minimo_boleto, taxa_adicional, observacao)
VALUES (1, 'CARTEIRA', 50.00, 2.50, 'Especie: duplicata mercantil')
ON CONFLICT (id_especie_cobranca) DO NOTHING;
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
    bairro, cidade, cep, uf, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, cep_cobranca,
    uf_cobranca) VALUES
  (25910, 'Mercado Bom Preço Ltda', 'J', '12.345.678/0001-95', '110.042.490.114', 'Av. Paulista', '1000',
   'Bela Vista', 'São Paulo', '01310-100', 'SP', 'Rua da Cobrança', '55', 'Centro', 'Campinas', '13010-000', 'SP'),
  (25911, 'Jose da Silva', 'F', '529.982.247-25', 'ISENTO', 'Rua das Flores', '12', 'Centro', 'Curitiba',
   '80010-000', 'PR', NULL, NULL, NULL, NULL, NULL, NULL)
ON CONFLICT (codigo_cliente) DO NOTHING;
INSERT INTO skorv_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao,
    data_saida, sequencial_romaneio) VALUES
  (25201, 42, 1, 25910, '2024-12-16', '2024-12-17', 77),
  (25202, 43, 1, 25911, '2024-12-16', '2024-12-18', 77)
ON CONFLICT (sequencial_nota_saida) DO NOTHING;
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_emissao, data_vencimento, valor,
    desconto, data_desconto, abatimento, codigo_cliente, codigo_representante, id_especie_cobranca, codigo_empresa,
    situacao, situacao_duplicata) VALUES
  (25301, '000042-1', '2024-12-16', '2025-01-15', 1234.50, 0, NULL, 0, 25910, 30, 1, 1, 'A', 'G'),
  (25302, '000042-2', '2024-12-16', '2025-02-14', 1234.50, 0, NULL, 0, 25910, 30, 1, 1, 'A', 'G'),
  (25303, '000043-1', '2024-12-16', '2024-12-16', 30.00, 2.50, '2024-12-20', 0, 25911, NULL, 1, 1, 'A', 'G')
ON CONFLICT (sequencial_titulo_receber) DO NOTHING;
INSERT INTO skorv_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida) VALUES
  (25301, 25201), (25302, 25201), (25303, 25202);
INSERT INTO skorv_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
    observacao2, observacao3, observacao4) VALUES
  (25401, 25301, 'A', '4411', 'PARC 1/2', 617.25)
ON CONFLICT (id_titulo_receber_observacao) DO NOTHING;
