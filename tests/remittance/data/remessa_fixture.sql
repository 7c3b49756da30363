-- Batches of the remittance tests: one per layout, paid on Monday 16/12/2024
-- and sent on 14/12/2024 (the clock the tests pin). The batches themselves are
-- the demo's (host/db/demo/100_remittance_demo.sql), loaded after this file;
-- the companies and banks come first, whole, so the demo's own changes to
-- them leave them as the expected files were written with.
UPDATE skorv.config_skorv SET validar_cnpj_cpf = 1;

INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, inscricao_estadual, endereco, cidade, cep, uf) VALUES
  (1, 'Orvalis Alimentos Ltda', 'Orvalis', '11222333000181', '123456789', 'Rua das Flores, 100', 'São Paulo', '01310-100', 'SP'),
  (2, 'Quarnfield Comércio S.A.', 'Quarnfield', '44555666000181', '987654321', 'Av. Brasil, 2000', 'Curitiba', '80010-000', 'PR');

INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico, codigo_ispb) VALUES
  (1, 'Banco do Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '00000000'),
  (104, 'Caixa Econômica Federal', NULL, NULL, '00360305'),
  (237, 'Banco Bradesco S.A.', 'CNAB 500', '/tmp/skorv_remessa/', '60746948'),
  (341, 'Itaú Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/', '60701190'),
  (409, 'Unibanco', 'CNAB 320', '/tmp/skorv_remessa/', '33700394'),
  (422, 'Banco Safra S.A.', 'CNAB 400', '/tmp/skorv_remessa/', '58160789'),
  (745, 'Banco Citibank S.A.', 'CITIBANK', '/tmp/skorv_remessa/', '33479023');
