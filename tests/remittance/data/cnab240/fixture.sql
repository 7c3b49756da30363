-- CNAB 240 remittance tests: one payment batch per writer, each with lotes of
-- credit in account, DOC/TED, boletos of the paying bank and of another bank,
-- taxes with and without a barcode, FGTS and, at 341 and 237, PIX to a key
-- and by QR code. Paid on Monday 16/12/2024 and sent on 14/12/2024 10:30:00
-- (the clock the tests pin). The batches are the demo's
-- (host/db/demo/120_cnab240_demo.sql), loaded after this file; what it only
-- fills in where empty (banks, suppliers) is set here first, whole.
UPDATE skorv.config_skorv SET validar_cnpj_cpf = 0;

INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, endereco, cidade, cep, uf) VALUES
  (1, 'Orvalis Alimentos Ltda', 'Orvalis', '11222333000181', '123456789', 'Rua das Flores, 100', 'São Paulo', '01310-100', 'SP'),
  (2, 'Quarnfield Comércio S.A.', 'Quarnfield', '44555666000181', '987654321', 'Av. Brasil, 2000', 'Curitiba', '80010-000', 'PR');

INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb, versao_leiaute_arquivo_pagfor, densidade_gravacao_pagfor) VALUES
  (1, 'Banco do Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '00000000', '030', '00000'),
  (33, 'Banco Santander (Brasil) S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '90400888', '060', '00000'),
  (237, 'Banco Bradesco S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '60746948', '089', '01600'),
  (341, 'Itaú Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '60701190', '080', '00000'),
  (356, 'Banco Real S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '33066408', '040', '00000'),
  (399, 'HSBC Bank Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '01701201', '020', '01600'),
  (748, 'Banco Cooperativo Sicredi S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '01181521', '089', '01600');

INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, tipo_pessoa, cgc, endereco, bairro, cidade, cep, uf, email, fone) VALUES
  (100, 'Fornecedora Ação Ltda', 'J', '12.345.678/0001-95', 'Av. Paulista, 1000', 'Bela Vista', 'São Paulo', '01310-100', 'SP', 'financeiro@acao.com.br', '(11) 3333-4444'),
  (101, 'José da Silva Araújo', 'F', '529.982.247-25', 'Rua Itajaí, 45', 'Centro', 'Florianópolis', '88010-000', 'SC', 'jose.araujo@mail.com', '(48) 99999-0000'),
  (102, 'Distribuidora Çeará Ltda', 'J', '98765432000198', 'Rua Ceará, 12', 'Aldeota', 'Fortaleza', '60000-000', 'CE', NULL, NULL);
