-- Demo data: two companies.
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj) VALUES
  (1, 'Orvalis Alimentos Ltda', 'Orvalis', '11222333000181'),
  (2, 'Quarnfield Comercio S.A.', 'Quarnfield', '44555666000172');

-- A few banks; those with a remittance flag may pay electronically.
INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (1,   'Banco do Brasil S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (33,  'Banco Santander (Brasil) S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (237, 'Banco Bradesco S.A.', 'PAGFOR', '/tmp/skorv_remessa/'),
  (341, 'Itau Unibanco S.A.', 'CNAB 240', '/tmp/skorv_remessa/'),
  (422, 'Banco Safra S.A.', 'SAFRA 400', '/tmp/skorv_remessa/'),
  (104, 'Caixa Economica Federal', NULL, NULL);
