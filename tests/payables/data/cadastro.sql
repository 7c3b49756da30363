-- Reference data of the payables tests: three companies (the third not
-- permitted to FINANCEIRO), the national currency and the dollar with its
-- rates, four species (REC not granted), suppliers in every situation, a
-- customer, banks, parameters and the employee rows of both users.
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, nome_fantasia, cnpj, codigo_indice) VALUES
  (1, 'Orvalis Alimentos Ltda', 'Orvalis', '11222333000181', 1),
  (2, 'Quarnfield Comercio S.A.', 'Quarnfield', '44555666000172', 1),
  (3, 'Tremadina Exportadora Ltda', 'Tremadina', '77888999000155', 2);
INSERT INTO skorv.empresa_usuario (usuario, codigo_empresa) VALUES
  ('FINANCEIRO', 1), ('FINANCEIRO', 2), ('TESOURARIA', 1), ('TESOURARIA', 2), ('TESOURARIA', 3);
SELECT skorv.pkg_skorv_set_empresa(1);

UPDATE skorv.config_skorv SET moeda_nacional = 1, moeda_estrangeira1 = 2;
INSERT INTO skorv_fin.indice (codigo_indice, descricao, cifra, mascara) VALUES
  (1, 'Real', 'R$', '#,##0.00'), (2, 'Dólar Americano', 'US$', '#,##0.00'), (3, 'Euro', '€', '#,##0.00');
INSERT INTO skorv_fin.indice_valor (codigo_indice, data, valor) VALUES
  (2, current_date - 30, 5.0), (2, current_date - 1, 5.25), (3, current_date - 1, 6.1);

INSERT INTO skorv_fin.especie_titulo (sequencial_especie_titulo, codigo_especie, descricao, obrigatorio_rateio_custo_pagar) VALUES
  (1, 'DUP', 'Duplicata', 0), (2, 'TIT', 'Título', 0), (3, 'NF', 'Nota Fiscal', 1), (4, 'REC', 'Recibo', 0);
INSERT INTO skorv_fin.especie_titulo_usuario (id_especie_titulo, usuario) VALUES
  (1, 'FINANCEIRO'), (2, 'FINANCEIRO'), (3, 'FINANCEIRO'), (1, 'TESOURARIA'), (4, 'TESOURARIA');

INSERT INTO skorv_ven.entidade (id_entidade, ativa) VALUES (10, 1), (11, 1), (12, 0), (13, 1), (14, 1), (15, 1);
INSERT INTO skorv_mat.fornecedor (codigo_fornecedor, razao_social, nome_fantasia, tipo_pessoa, cgc, situacao, id_entidade,
                                  bloqueado, codigo_banco, codigo_agencia, digito_agencia, conta_corrente_fornecedor,
                                  digito_conta_corrente, tipo_conta) VALUES
  (10, 'Fornecedora Ação Ltda', 'Ação', 'J', '12345678000195', 'A', 10, 0, 341, 1234, '5', 98765, '4', '1'),
  (11, 'Comércio Inativo Ltda', 'Inativo', 'J', '22333444000181', 'I', 11, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (12, 'Entidade Desativada S.A.', 'Desativada', 'J', '33444555000172', 'A', 12, 0, NULL, NULL, NULL, NULL, NULL, NULL),
  (13, 'Bloqueada Transportes Ltda', 'Bloqueada', 'J', '44555666000163', 'A', 13, 1, NULL, NULL, NULL, NULL, NULL, NULL),
  (14, 'José da Silva Araújo', 'Silva', 'F', '52998224725', 'A', 14, 0, 237, 3456, '7', 112233, '0', '2'),
  (15, 'Favorecida O''Brien Ltda', 'O''Brien', 'J', '55666777000140', 'A', 15, 0, 1, 4321, '0', 445566, '1', '1');
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, cgc, tipo_pessoa) VALUES
  (50, 'Cliente Devolução Ltda', '66777888000131', 'J');

-- Supplier 10 pays supplier 15 (a company) and supplier 14 (a person) through registered accounts.
INSERT INTO skorv_fin.conta_corrente_entidade (id_conta_corrente_entidade, id_entidade, id_entidade_favorecido, codigo_banco,
                                               agencia, digito_agencia, conta, digito_conta, tipo_pessoa_favorecido,
                                               cnpj_cpf_favorecido, ativa) VALUES
  (70, 10, 15, 1, 4321, '0', 445566, '1', 'J', '55666777000140', 1),
  (71, 10, 14, 237, 3456, '7', 112233, '0', 'F', '52998224725', 1);

INSERT INTO skorv_fin.banco (codigo_banco, nome, leiaute_pagfor, remessa_pagamento_eletronico) VALUES
  (1, 'Banco do Brasil S.A.', 'CNAB 240', 1), (237, 'Banco Bradesco S.A.', 'CNAB 500', 1),
  (341, 'Itau Unibanco S.A.', 'CNAB 240', 1);

INSERT INTO skorv_fin.parametros (id_parametro, codigo_empresa, codigo_empresa_local_tit_pagar, dias_vencimento_futuro_pagar,
                                  dias_minimo_vencimento, altera_titulo_pagar) VALUES
  (1, 1, 2, 0, 0, 0), (2, 2, NULL, 0, 0, 0);

INSERT INTO skorv_rh.funcionario (codigo_funcionario, nome, username, visualizar_titulo_pagar, permite_excluir_distrib_fin,
                                  alterar_distribuicao) VALUES
  (1, 'Financeiro', 'FINANCEIRO', 1, 1, 1), (2, 'Tesouraria', 'TESOURARIA', 0, 0, 0);

INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES
  (1, 'Baixa normal', 1, 'B'), (2, 'Compensação', 1, 'C');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia, numero_conta) VALUES
  (1, 1, 341, '0987', '12345-6'), (2, 1, 237, '3456', '99887-1');
INSERT INTO skorv_fin.agencia (codigo_banco, codigo_agencia, nome) VALUES (341, '0987', 'Centro'), (237, '3456', 'Paulista');
