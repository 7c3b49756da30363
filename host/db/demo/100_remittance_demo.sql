-- Demo: one payment batch per bank's own layout (PAGFOR 500 at 237, Safra 400
-- at 422, Citibank at 745, Unibanco 320 at 409), each with several
-- modalities, a person and a company as suppliers, a late title with fine and
-- interest, a discount and a transfer to another account of the group, paid
-- on 16/12/2024. Write one with the host stand-in, for instance:
--   scripts/demo.sh --library build/bankplug/libbankplug.so --date "14/12/2024 10:30:00" \
--     --export ex_gera_pagamento_eletronico_bradesco --out /tmp/remessa -- 1
UPDATE skorv.config_skorv SET validar_cnpj_cpf = 1;

UPDATE skorv_fis.empresa SET inscricao_estadual = '123456789', endereco = 'Rua das Flores, 100', cidade = 'São Paulo',
       cep = '01310-100', uf = 'SP' WHERE codigo_empresa = 1;
UPDATE skorv_fis.empresa SET inscricao_estadual = '987654321', endereco = 'Av. Brasil, 2000', cidade = 'Curitiba',
       cep = '80010-000', uf = 'PR' WHERE codigo_empresa = 2;

-- The file check knows the paying banks' own layouts by these names.
INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (409, 'Unibanco', 'CNAB 320', '/tmp/skorv_remessa/'),
  (745, 'Banco Citibank S.A.', 'CITIBANK', '/tmp/skorv_remessa/')
ON CONFLICT (codigo_banco) DO NOTHING;
UPDATE skorv_fin.banco SET leiaute_pagfor = 'CNAB 500' WHERE codigo_banco = 237;
UPDATE skorv_fin.banco SET leiaute_pagfor = 'CNAB 400' WHERE codigo_banco = 422;
UPDATE skorv_fin.banco b SET codigo_ispb = x.ispb
  FROM (VALUES (1, '00000000'), (104, '00360305'), (237, '60746948'), (341, '60701190'), (409, '33700394'),
               (422, '58160789'), (745, '33479023')) AS x(codigo, ispb)
 WHERE b.codigo_banco = x.codigo;

INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, digito_agencia, numero_conta, digito_conta, descricao) VALUES
  (10, 1, 237, '3456', '7', '0012345', '8', 'Bradesco pagamentos'),
  (20, 1, 422, '0011', '2', '1234567', '3', 'Safra pagamentos'),
  (30, 1, 745, '0001', NULL, '5012345678', '9', 'Citibank pagamentos'),
  (40, 1, 409, '0123', '4', '456789', '0', 'Unibanco pagamentos'),
  (50, 2, 341, '0987', '1', '76543', '2', 'Quarnfield Itaú');

INSERT INTO skorv_fin.parametro_pagamento_eletronico (sequencial_conta_corrente, diretorio_arquivo_remessa, identificacao_empresa, codigo_convenio_pagamento, conta_complementar, sequencial_paga_eletronico) VALUES
  (10, '/tmp/skorv_remessa/', '123456', NULL, '1234', 7),
  (20, '/tmp/skorv_remessa/', '87654321', NULL, NULL, NULL),
  (30, '/tmp/skorv_remessa/', '998877', NULL, NULL, 3),
  (40, '/tmp/skorv_remessa/', '555', NULL, NULL, 0);

INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, bairro, cidade, cep, uf, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor, digito_conta_corrente) VALUES
  (100, 'Fornecedora Ação Ltda', 'J', '12.345.678/0001-95', 'Av. Paulista, 1000', 'Bela Vista', 'São Paulo', '01310-100', 'SP', 341, 1234, '5', 98765, '4'),
  (101, 'José da Silva Araújo', 'F', '529.982.247-25', 'Rua Itajaí, 45', 'Centro', 'Florianópolis', '88010-000', 'SC', NULL, NULL, NULL, NULL, NULL),
  (102, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 'Rua Ceará, 12', 'Aldeota', 'Fortaleza', '60000-000', 'CE', NULL, NULL, NULL, NULL, NULL);

-- Payable titles.
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_fornecedor, numero_titulo, data_emissao, data_vencimento_original, data_vencimento, valor, multa, mora_diaria, desconto, tipo_desconto, data_desconto, abatimento, despesas, desconto_diario, origem, tipo_conta, codigo_indice) VALUES
  -- Bradesco PAGFOR 500
  (1001, 1, 100, '1234-5/1',   '01/12/2024', '16/12/2024', '16/12/2024', 1500.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (1002, 1, 101, 'REC 778',    '20/11/2024', '06/12/2024', '06/12/2024', 1000.00, 20.00, 1.50, 0, NULL, NULL, 0, 0, 0, 'M', '01', 1),
  (1003, 1, 102, 'NF 55123',   '02/12/2024', '23/12/2024', '23/12/2024', 2000.00, 0, 0, 5, 'P', '20/12/2024', 0, 0, 0, 'D', NULL, 1),
  (1004, 1, 100, 'BOL-0042',   '03/12/2024', '16/12/2024', '16/12/2024', 750.50, 0, 0, 0, NULL, NULL, 10.00, 0, 0, 'M', NULL, 1),
  (1005, 1, 101, 'OP 9/2024',  '05/12/2024', '16/12/2024', '16/12/2024', 300.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (1006, 1, 102, 'DDA-77',     '04/12/2024', '20/12/2024', '20/12/2024', 500.00, 0, 0, 0, NULL, NULL, 0, 12.34, 0.50, 'L', NULL, 1),
  -- Safra 400
  (2001, 1, 100, 'NF 9001',    '01/12/2024', '16/12/2024', '16/12/2024', 2500.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (2002, 1, 101, 'RC-12/24',   '01/12/2024', '16/12/2024', '16/12/2024', 800.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (2003, 1, 102, 'DUP 7788/1', '01/12/2024', '16/12/2024', '16/12/2024', 1500.00, 0, 0, 10.00, 'V', '20/12/2024', 25.00, 0, 0, 'M', NULL, 1),
  (2004, 1, 100, 'NF 9002',    '01/12/2024', '11/12/2024', '11/12/2024', 1000.00, 30.00, 2.00, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (2005, 1, 102, 'BLQ 3',      '01/12/2024', '16/12/2024', '16/12/2024', 400.00, 0, 0, 0, NULL, NULL, 15.00, 0, 0, 'M', NULL, 1),
  -- Citibank
  (3001, 1, 100, 'NF 3001',    '01/12/2024', '16/12/2024', '16/12/2024', 1200.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (3002, 1, 101, 'RC 3002',    '01/12/2024', '10/12/2024', '10/12/2024', 100.00, 10.00, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (3003, 1, 102, 'NF 3003',    '01/12/2024', '16/12/2024', '16/12/2024', 640.25, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (3004, 1, 100, 'NF 3004',    '01/12/2024', '16/12/2024', '16/12/2024', 999.99, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (3005, 1, 102, 'BOL 3005',   '01/12/2024', '18/12/2024', '18/12/2024', 350.00, 0, 0, 2, 'P', '17/12/2024', 0, 0, 0, 'M', NULL, 1),
  -- Unibanco 320
  (4001, 1, 100, 'NF 4001',    '01/12/2024', '16/12/2024', '16/12/2024', 1000.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4002, 1, 102, 'NF 4002',    '01/12/2024', '16/12/2024', '16/12/2024', 1000.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4003, 1, 100, 'OC 4003',    '01/12/2024', '19/12/2024', '19/12/2024', 250.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4004, 1, 101, 'CH 4004',    '01/12/2024', '16/12/2024', '16/12/2024', 480.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4005, 1, 100, 'DARF 4005',  '01/12/2024', '16/12/2024', '16/12/2024', 1000.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4006, 1, 100, 'DARF 4006',  '01/12/2024', '20/12/2024', '20/12/2024', 1000.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4007, 1, 100, 'GPS 4007',   '01/12/2024', '16/12/2024', '16/12/2024', 1000.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4008, 1, 102, 'Ação 4008',  '01/12/2024', '13/12/2024', '13/12/2024', 600.00, 6.00, 0.30, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4009, 1, 101, 'BOL 4009',   '01/12/2024', '27/12/2024', '27/12/2024', 870.00, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1),
  (4010, 1, 102, 'NF 4010',    '01/12/2024', '16/12/2024', '16/12/2024', 333.33, 0, 0, 0, NULL, NULL, 0, 0, 0, 'M', NULL, 1);
UPDATE skorv_fin.titulo_pagar SET numero_titulo_banco = 'OC-778899' WHERE sequencial_titulo_pagar = 4003;

-- Payment modalities of the titles.
INSERT INTO skorv_fin.titulo_pagar_modalidade (id_titulo_pagar_modalidade, sequencial_titulo_pagar, valor, modalidade_pagamento, descricao_modalidade, codigo_banco_modalidade,
    razao_social_favorecido, tipo_pessoa_favorecido, cnpj_cpf_favorecido,
    codigo_banco_fornecedor, codigo_agencia_fornecedor, digito_agencia_fornecedor, conta_corrente_fornecedor, digito_conta_fornecedor,
    tipo_conta, tipo_documento, campo_livre, finalidade_doc, codigo_compensacao, indicativo_forma_pagamento, instrucao, hora_consulta_saldo,
    codigo_filial, codigo_barra_boleto, linha_digitavel_boleto, moeda, digito_codigo_barra, fator_vencimento, valor_documento, carteira, nosso_numero,
    codigo_rastreamento, reconhecimento_divida, codigo_motivo_alegacao,
    tipo_contribuinte, id_contribuinte, nome_contribuinte, codigo_receita_tributo, numero_referencia_tributo, exercicio, valor_receita_bruta_acumulada,
    codigo_indice) VALUES
  -- Bradesco: credit in account, DOC of a late title, boleto of another bank with discount, own boleto, cheque order, tracked boleto
  (11001, 1001, 1500.00, '01', 'Crédito em conta', 237, NULL, NULL, NULL, 237, 1234, '5', 98765, '4', '1', '01', NULL, NULL, NULL, NULL, NULL, '16/12/2024 09:30',
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (11002, 1002, 1035.00, '03', 'DOC', 237, NULL, NULL, NULL, 341, 4321, '0', 556677, '8', '1', NULL, 'C', '01', NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (11003, 1003, 1900.00, '31', 'Boleto outros bancos', 237, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, NULL, '1234567890123456789012345', NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, '9', '7', '9876', 2000.00, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (11004, 1004, 750.50, '31', 'Boleto Bradesco', 237, NULL, NULL, NULL, 237, 3456, '7', 55555, '1', NULL, NULL, '0912345678901000555550000', NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, '9', '3', '9900', 0, '09', '12345678901', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (11005, 1005, 300.00, '02', 'Cheque OP', 237, 'Maria Aparecida Souza', 'F', '111.444.777-35', 237, 1234, '0', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'Pagar no caixa ação', NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (11006, 1006, 512.34, '30', 'Título DDA', 237, NULL, NULL, NULL, 104, NULL, NULL, NULL, NULL, NULL, NULL, '9988776655443322110099887', NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, '9', '4', NULL, 512.34, NULL, NULL, 'RASTRO123', 'AB', '0001', NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  -- Safra: TED, cheque, bill with rebate and discount, late DOC, bill with no document value
  (12001, 2001, 2500.00, 'TED', 'TED', 422, NULL, NULL, NULL, 341, 1234, '5', 98765, '4', '1', 'NF', NULL, NULL, NULL, '01', NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (12002, 2002, 800.00, 'CHQ', 'Cheque', 422, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 'REC', NULL, NULL, NULL, '01', NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (12003, 2003, 1465.00, 'COB', 'Cobrança', 422, NULL, NULL, NULL, 341, NULL, NULL, NULL, NULL, NULL, 'DUP', NULL, NULL, NULL, '01', NULL, NULL,
    NULL, '34191979800001500001121234567890123456789012', NULL, NULL, NULL, NULL, 1500.00, NULL, '12345678901234567890', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (12004, 2004, 1040.00, 'DOC', 'DOC', 422, 'Fornecedora Ação Filial', 'J', '12345678000276', 341, 1234, '5', 98765, '4', '1', 'NF', NULL, NULL, NULL, '01', NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (12005, 2005, 385.00, 'CAB', 'Cobrança', 422, NULL, NULL, NULL, 237, NULL, NULL, NULL, NULL, NULL, 'BLQ', NULL, NULL, NULL, '01', NULL, NULL,
    NULL, '23791979800000385002345678901234567890123456', NULL, NULL, NULL, NULL, 0, NULL, '00000000000000000042', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  -- Citibank: credit at another bank, late payment, credit at the paying bank, administrative cheque, boleto with discount
  (13001, 3001, 1200.00, '071', 'Crédito em conta', 745, 'Fornecedora Ação Ltda', 'J', '12.345.678/0001-95', 341, 1234, '5', 98765, '4', NULL, '01', NULL, NULL, '018', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (13002, 3002, 110.00, '071', 'Crédito em conta', 745, 'José da Silva Araújo', 'F', '529.982.247-25', 1, 4455, '6', 112233, 'X', NULL, '03', NULL, NULL, '700', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (13003, 3003, 640.25, '072', 'Crédito Citibank', 745, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 745, 1, '0', 1234567890, '1', NULL, '01', NULL, NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (13004, 3004, 999.99, '073', 'Cheque administrativo', 745, 'Fornecedora Ação Ltda', 'J', '12345678000195', NULL, NULL, NULL, NULL, NULL, NULL, '01', NULL, NULL, NULL, NULL, NULL, NULL,
    '005', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (13005, 3005, 343.00, '081', 'Boleto', 745, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 341, NULL, NULL, NULL, NULL, NULL, '02', NULL, NULL, NULL, NULL, NULL, NULL,
    NULL, NULL, '34191090080123456789012345678901210000035000', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  -- Unibanco: one record of each of the nine modalities
  (14001, 4001, 1000.00, '01', 'Crédito em conta', 409, 'Fornecedora Ação Ltda', 'J', '12345678000195', 341, 1234, '5', 98765, '4', NULL, NULL, NULL, '1', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14002, 4002, 1000.00, '02', 'DOC/TED', 409, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 409, 1234, '0', 123456, '12', NULL, NULL, NULL, '2', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14003, 4003, 250.00, '03', 'Ordem de crédito', 409, 'Fornecedora Ação Ltda', 'J', '12345678000195', 409, 555, '1', 778899, 'X', NULL, NULL, NULL, '1', '1', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14004, 4004, 480.00, '04', 'Cheque', 409, 'José da Silva Araújo', 'F', '52998224725', 409, 123, '4', NULL, NULL, NULL, NULL, NULL, '3', '3', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14005, 4005, 1000.00, '05', 'DARF Simples', 409, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '2', '12.345.678/0001-95', 'Fornecedora Ação Ltda', '6106', NULL, '112024', 100000.00, 1),
  (14006, 4006, 1000.00, '06', 'DARF', 409, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '12345678000195', 'Ação Contábil Ltda', '0220', '98765432109876543', '30112024', NULL, 1),
  (14007, 4007, 1000.00, '07', 'GPS', 409, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', NULL, '1', '7', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, '1', '123.456.78901-2', 'Fornecedora Ação Ltda', '2100', NULL, '112024', NULL, 1),
  (14008, 4008, 610.20, '30', 'Cobrança Unibanco', 409, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 409, NULL, NULL, NULL, NULL, NULL, NULL, '1234567890123456789012345', '1', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, 600.00, NULL, '44556677889', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14009, 4009, 870.00, '31', 'Boleto outros bancos', 409, 'José da Silva Araújo', 'F', '52998224725', 341, 4455, '6', 998877, '1', NULL, NULL, 'Ação987654321098765432109', '1', '5', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, '8', '9911', 870.00, NULL, 'NN-4009', NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1),
  (14010, 4010, 333.33, '01', 'Crédito em conta', 409, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 237, 3456, '7', 1234567, '12', NULL, NULL, NULL, '3', '7', NULL, NULL, NULL,
    NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, NULL, 1);

-- The batches and their items.
INSERT INTO skorv_fin.pagamento_eletronico (sequencial_pagamento, numero_pagamento, codigo_empresa, sequencial_conta_corrente, data_pagamento, situacao, remessa_pix) VALUES
  (1, 15, 1, 10, '16/12/2024', 'A', 0),
  (2, 8, 1, 20, '16/12/2024', 'A', 0),
  (3, 4, 1, 30, '16/12/2024', 'A', 0),
  (4, 1, 1, 40, '16/12/2024', 'A', 0);

INSERT INTO skorv_fin.item_pagamento_eletronico (sequencial_item_pagamento, sequencial_pagamento, sequencial_titulo_pagar, id_titulo_pagar_modalidade) VALUES
  (501, 1, 1001, 11001), (502, 1, 1002, 11002), (503, 1, 1003, 11003), (504, 1, 1004, 11004), (505, 1, 1005, 11005), (506, 1, 1006, 11006),
  (601, 2, 2001, 12001), (602, 2, 2002, 12002), (603, 2, 2003, 12003), (604, 2, 2004, 12004), (605, 2, 2005, 12005),
  (701, 3, 3001, 13001), (702, 3, 3002, 13002), (703, 3, 3003, 13003), (704, 3, 3004, 13004), (705, 3, 3005, 13005),
  (801, 4, 4001, 14001), (802, 4, 4002, 14002), (803, 4, 4003, 14003), (804, 4, 4004, 14004), (805, 4, 4005, 14005),
  (806, 4, 4006, 14006), (807, 4, 4007, 14007), (808, 4, 4008, 14008), (809, 4, 4009, 14009), (810, 4, 4010, 14010);

-- Transfers to the company's account at another bank.
INSERT INTO skorv_fin.item_pagamento_transferencia (id_item_pagamento_transf, sequencial_pagamento, sequencial_conta_corrente_destino, valor, modalidade_pagamento, descricao_modalidade, finalidade_doc, codigo_compensacao) VALUES
  (901, 1, 50, 5000.00, '03', 'DOC', '01', NULL),
  (902, 2, 50, 3000.00, 'TED', 'TED', NULL, NULL),
  (903, 3, 50, 2000.00, '071', 'Crédito em conta', NULL, '018');
