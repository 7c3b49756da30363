-- Demo of the bank register: web pages, payment folders and cheque layouts
-- of the banks, their agencies and the companies' accounts, movement
-- species and bank histories, statement mappings, financial products, a
-- boleto homologation (bank 1 keeps its identity), and barcode types with
-- their layouts. Open it through the modality editor's "Cadastrar Bancos".

UPDATE skorv_fin.banco SET home_page = 'www.bb.com.br', banco_correspondente = 0,
       retorno_pagamento_eletronico = '/tmp/skorv_retorno/', numero_inicial_remessa_pagfor = 1,
       quantidade_cheques = 1, quantidade_linhas = 24, largura = 80, digito_impressora_cheque = '01',
       impressao_oitavos = 0, linha_valor = 2, coluna_valor = 60, linha_extenso1 = 5, coluna_extenso1 = 12,
       linha_extenso2 = 7, coluna_extenso2 = 2, linha_nominal = 9, coluna_nominal = 6, linha_data = 11,
       coluna_data = 36, linha_ano = 11, coluna_ano = 70, ano_quantidade_casas = 4,
       linha_vencimento = 13, coluna_vencimento = 6, descricao_vencimento = 'BOM PARA ',
       tipo_numeracao_boleto = 'B', numero_documento_boleto = 'T',
       pos_id_titulo_codigo_barra = 20, tam_id_titulo_codigo_barra = 17
 WHERE codigo_banco = 1;
UPDATE skorv_fin.banco SET home_page = 'www.bradesco.com.br', banco_correspondente = 0,
       retorno_pagamento_eletronico = '/tmp/skorv_retorno/', numero_inicial_remessa_pagfor = 1,
       quantidade_cheques = 2, quantidade_linhas = 22, largura = 76, digito_impressora_cheque = '37',
       impressao_oitavos = 1, linha_valor = 1, coluna_valor = 58, linha_extenso1 = 4, coluna_extenso1 = 10,
       linha_extenso2 = 6, coluna_extenso2 = 2, linha_nominal = 8, coluna_nominal = 5, linha_data = 10,
       coluna_data = 34, linha_ano = 10, coluna_ano = 66, ano_quantidade_casas = 2,
       descricao_vencimento = 'BOM PARA ', tipo_numeracao_boleto = 'B', numero_documento_boleto = 'T',
       pos_id_titulo_codigo_barra = 25, tam_id_titulo_codigo_barra = 11
 WHERE codigo_banco = 237;
UPDATE skorv_fin.banco SET home_page = 'www.itau.com.br', quantidade_cheques = 1, quantidade_linhas = 24,
       largura = 80, ano_quantidade_casas = 4, descricao_vencimento = 'BOM PARA ',
       pos_id_titulo_codigo_barra = 23, tam_id_titulo_codigo_barra = 8
 WHERE codigo_banco = 341;
UPDATE skorv_fin.banco SET home_page = 'www.caixa.gov.br', banco_correspondente = 1
 WHERE codigo_banco = 104;

INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES
  (1, 1, '1234', 'Centro São Paulo'),
  (2, 237, '3456', 'Paulista'),
  (3, 341, '0987', 'Batel Curitiba'),
  (4, 33, '4321', 'Faria Lima'),
  (5, 104, '0655', 'Sé');

-- Accounts of the credit identification (and the remittance accounts placed
-- in their agencies).
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
                                      sequencial_agencia, numero_conta, nome, ativa, codigo_indice) VALUES
  (101, 1, 1, '1234', 1, '55001', 'BB Movimento', 'S', 1),
  (102, 1, 237, '3456', 2, '77002', 'Bradesco Cobrança', 'S', 1),
  (103, 1, 33, '4321', 4, '13009', 'Santander Câmbio', 'S', 2),
  (104, 1, 341, '0987', 3, '66004', 'Itaú Antiga', 'N', 1),
  (105, 2, 341, '0987', 3, '55001', 'Quarnfield Movimento', 'S', 1),
  (106, 1, 104, '0655', 5, '88006', 'Caixa Correspondente', 'S', 1);
UPDATE skorv_fin.conta_corrente SET sequencial_agencia = 2, nome = descricao, ativa = 'S', codigo_indice = 1
 WHERE sequencial_conta_corrente = 10;
-- The Caixa account is the correspondent of the homologated BB account.
UPDATE skorv_fin.conta_corrente SET seq_conta_correspondente = 106 WHERE sequencial_conta_corrente = 101;

INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra) VALUES
  (1, 'Real', 'R$'), (2, 'Dólar Americano', 'US$')
ON CONFLICT (codigo_indice) DO NOTHING;

INSERT INTO skorv_fin.especie_movimento (codigo_especie_movimento, descricao, tipo) VALUES
  ('DEP', 'Depósito', 'C'),
  ('TED', 'TED recebida', 'C'),
  ('DOC', 'DOC recebido', 'C'),
  ('CHE', 'Cheque emitido', 'D'),
  ('DEB', 'Débito em conta', 'D'),
  ('TRF', 'Transferência', 'D');

INSERT INTO skorv_fin.historico_bancario (codigo_historico_bancario, descricao, codigo_especie_movimento,
                                          transferencia, transferencia_automatica, gera_credito_indefinido,
                                          codigo_empenho) VALUES
  (10, 'Depósito em conta', 'DEP', 0, 0, 0, NULL),
  (11, 'TED recebida', 'TED', 0, 0, 0, NULL),
  (12, 'Crédito não identificado (extrato)', 'DEP', 0, 0, 1, NULL),
  (13, 'Transferência recebida', 'DOC', 1, 0, 0, NULL),
  (20, 'Devolução de crédito', 'DEB', 0, 0, 0, '3.1.01'),
  (21, 'Tarifa bancária', 'DEB', 0, 0, 0, '3.1.02'),
  (22, 'Cheque emitido', 'CHE', 0, 0, 0, NULL),
  (23, 'Transferência enviada', 'TRF', 1, 0, 0, NULL);

INSERT INTO skorv_fin.historico_conciliacao_extrato (id_histor_conciliacao_extrato, codigo_banco,
    historico_correspondente, codigo_historico_bancario, codigo_historico_bancario_deb,
    forma_busca_hist_bancario, atualiza_extrato) VALUES
  (nextval('skorv_fin.sq_histor_conciliacao_extrato'), 1, 'DEPOSITO ONLINE', 10, NULL, 0, 1),
  (nextval('skorv_fin.sq_histor_conciliacao_extrato'), 1, 'TED CREDITO', 11, NULL, 1, 1),
  (nextval('skorv_fin.sq_histor_conciliacao_extrato'), 1, 'TARIFA', NULL, 21, 1, 0),
  (nextval('skorv_fin.sq_histor_conciliacao_extrato'), 237, 'DEP DINHEIRO', 10, NULL, 0, 1);

INSERT INTO skorv_fin.produto_financeiro (id_produto_financeiro, descricao) VALUES
  (1, 'Conta Garantida'), (2, 'Cobrança Registrada'), (3, 'Aplicação CDB'), (4, 'Pagamento a Fornecedores');
INSERT INTO skorv_fin.banco_produto_financeiro (id_banco_produto_financeiro, id_produto_financeiro, codigo_banco) VALUES
  (nextval('skorv_fin.sq_banco_produto_financeiro'), 1, 1),
  (nextval('skorv_fin.sq_banco_produto_financeiro'), 2, 1),
  (nextval('skorv_fin.sq_banco_produto_financeiro'), 4, 237);

INSERT INTO skorv_fin.homologacao_boleto (id_homologacao_boleto, sequencial_conta_corrente, data_homologacao) VALUES
  (1, 101, localtimestamp(0) - interval '90 days');

-- Barcode types: the standard layout of bank 1 (its default), a second one,
-- and the standard layout of bank 237.
INSERT INTO skorv_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao, codigo_barra_padrao) VALUES
  (nextval('skorv_fin.sq_tipo_codbar'), 1, 'Padrão FEBRABAN', 1),
  (nextval('skorv_fin.sq_tipo_codbar'), 1, 'Convênio 7 posições', 0),
  (nextval('skorv_fin.sq_tipo_codbar'), 237, 'Padrão FEBRABAN', 1);

INSERT INTO skorv_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem,
                                     nome_campo, descricao, posicao, tamanho)
  SELECT nextval('skorv_fin.sq_config_boleto'), t.id_tipo_codbar, NULL, f.tipo, f.ordem, f.campo, f.descricao,
         f.posicao, f.tamanho
    FROM skorv_fin.tipo_codbar t
   CROSS JOIN (VALUES
     (0, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
     (0, 2, 'MOEDA', 'Moeda', 4, 1),
     (0, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 5, 1),
     (0, 4, 'FATOR_VENCIMENTO', 'Fator de vencimento', 6, 4),
     (0, 5, 'VALOR_DOCUMENTO', 'Valor', 10, 10),
     (0, 6, 'CAMPO_LIVRE', 'Campo livre', 20, 25),
     (1, 1, 'CODIGO_BANCO', 'Banco', 1, 3),
     (1, 2, 'MOEDA', 'Moeda', 4, 1),
     (1, 3, 'DIGITO_CODIGO_BARRA', 'Dígito', 33, 1),
     (1, 4, 'FATOR_VENCIMENTO', 'Fator de vencimento', 34, 4),
     (1, 5, 'VALOR_DOCUMENTO', 'Valor', 38, 10)) AS f(tipo, ordem, campo, descricao, posicao, tamanho)
   WHERE t.descricao = 'Padrão FEBRABAN';
INSERT INTO skorv_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, tipo, ordem,
                                     nome_campo, descricao, posicao, tamanho)
  SELECT nextval('skorv_fin.sq_config_boleto'), t.id_tipo_codbar, NULL, 0, f.ordem, f.campo, f.descricao,
         f.posicao, f.tamanho
    FROM skorv_fin.tipo_codbar t
   CROSS JOIN (VALUES
     (1, 'CODIGO_BANCO', 'Banco', 1, 3),
     (2, 'NOSSO_NUMERO', 'Nosso número', 26, 17),
     (3, 'CARTEIRA', 'Carteira', 43, 2)) AS f(ordem, campo, descricao, posicao, tamanho)
   WHERE t.descricao = 'Convênio 7 posições';
