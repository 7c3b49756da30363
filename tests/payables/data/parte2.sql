-- Titles of the second-half tests: an installment series with its cost
-- lines, a title of an entry invoice, and what the origin, occurrence,
-- attachment and receipt tests read. Loaded after titulos.sql; the
-- switches that single tests turn go back to their defaults.
UPDATE skorv.config_skorv SET plano_contas_unificado = 0, calculo_faturamento = NULL, data_sistema_custo_ne = NULL,
       imprime_recibo_pagar = NULL, recibo_titulo_pagar = 0, validar_cnpj_cpf = NULL;
UPDATE skorv_rh.funcionario SET username = 'FINANCEIRO', permite_excluir_distrib_fin = 1 WHERE codigo_funcionario = 1;
DELETE FROM skorv_fin.titulo_pagar_anexos;
DELETE FROM skorv_mat.nota_entrada_anexos;
DELETE FROM skorv_fin.historico_ocorrencia;
DELETE FROM skorv_fin.ocorrencia_logistica;
DELETE FROM skorv_mat.vencimentos_nota;
DELETE FROM skorv_mat.nota_entrada;
DELETE FROM skorv_fin.pagamento_fatura;
DELETE FROM skorv_fin.titulo_pagar_modalidade;

INSERT INTO skorv_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, especie,
                                    serie, origem, data_entrada, data_emissao, valor_total) VALUES
  (500, 1, 10, 4321, 'NF', '1', 'M', current_date - 10, current_date - 12, 1000.00);

INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, origem, usuario_criacao, situacao_aprovacao, multa, mora_diaria, abatimento, despesas,
    desconto, desconto_diario, juros_multa, juros_mora, valor_juros, taxa_boleto, tipo_desconto, observacao,
    sequencial_nota_entrada) VALUES
  (20, 1, 1, 10, '1234-1/3', '.', 1, 1, DATE '2025-01-10', DATE '2025-01-31', DATE '2025-01-31', 1000.00, 'D',
   'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', 'Contrato de manutenção', NULL),
  (21, 1, 1, 10, 'NF-1', '.', 1, 1, DATE '2025-01-10', DATE '2025-02-10', DATE '2025-02-10', 400.00, 'M',
   'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL, 500);

INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, origem, id_historico) VALUES
  (9001, 20, '3.1.01', 'ADM', 600.00, NULL, NULL),
  (9002, 20, '3.1.02', 'FAB', 400.00, NULL, 7),
  (9003, 21, '3.1.01', 'ADM', 300.00, 'NE', NULL),
  (9004, 21, '3.1.02', 'FAB', 100.00, 'NE', NULL);

-- Receipts: the company's address, the payees' addresses, and titles of two
-- suppliers and a customer, settled and not, with their payments.
UPDATE skorv_fis.empresa SET endereco = 'Rua das Indústrias', numero = '450', cidade = 'Londrina', cep = '86010-000',
       uf = 'PR', fone = '(43) 3321-4455', inscricao_estadual = '9012345678', tipo_pessoa = 'J'
 WHERE codigo_empresa = 1;
UPDATE skorv_mat.fornecedor SET endereco = 'Av. Brasil', numero = '1200', cidade = 'Maringá', uf = 'PR',
       fone = '(44) 3025-1000' WHERE codigo_fornecedor = 10;
UPDATE skorv_mat.fornecedor SET endereco = 'Rua Sete de Setembro', numero = '88', cidade = 'Curitiba', uf = 'PR',
       fone = '(41) 3333-2211' WHERE codigo_fornecedor IN (14, 15);
UPDATE skorv_fin.cliente SET endereco = 'Rua XV de Novembro', numero = '10', cidade = 'Cascavel', uf = 'PR',
       fone = '(45) 3222-0000' WHERE codigo_cliente = 50;
INSERT INTO skorv_fin.tipo_baixa (codigo_tipo_baixa, descricao, pagar, tipo) VALUES (3, 'Estorno interno', 0, 'E')
  ON CONFLICT DO NOTHING;

INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    codigo_cliente, numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao,
    data_vencimento_original, data_vencimento, valor, data_baixa, valor_pago, origem, usuario_criacao,
    situacao_aprovacao, multa, mora_diaria, abatimento, despesas, desconto, desconto_diario, juros_multa, juros_mora,
    valor_juros, taxa_boleto, tipo_desconto, observacao) VALUES
  (30, 1, 1, 10, NULL, 'DUP 300', '.', 1, 1, current_date - 20, current_date - 5, current_date - 5, 1200.00,
   current_date - 3, 1220.00, 'D', 'FINANCEIRO', 'N', 20, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', 'Serviço de frete'),
  (31, 1, 1, 10, 50, 'DEV 31', '.', 1, 1, current_date - 15, current_date - 3, current_date - 3, 640.50,
   current_date - 3, 640.50, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (32, 1, 1, 10, NULL, 'DUP 320', '.', 1, 1, current_date - 20, current_date + 5, current_date + 5, 1000.00,
   NULL, NULL, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', NULL),
  (33, 1, 1, 15, NULL, 'NF 3300', '.', 1, 1, current_date - 30, current_date - 3, current_date - 3, 1000.00,
   current_date - 3, 1000.00, 'D', 'FINANCEIRO', 'N', 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 'P', 'Entrega parcelada');
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                          codigo_especie_movimento, documento, situacao, valor) VALUES
  (30, 1, current_date - 3, 'TED', '5001', NULL, 1220.00), (31, 1, current_date - 3, 'TED', '5002', NULL, 640.50),
  (32, 1, current_date - 3, 'CHQ', '5003', NULL, 250.00), (33, 2, current_date - 5, 'TED', '5004', NULL, 400.00),
  (34, 2, current_date - 3, 'TED', '5005', NULL, 600.00);
INSERT INTO skorv_fin.pagamento_titulo (id_pagamento_titulo, sequencial_titulo_pagar, sequencial_movimento_bancario,
    data, codigo_tipo_baixa, codigo_indice, valor_bruto, valor_liquido, usuario, data_criacao, observacao) VALUES
  (30, 30, 30, current_date - 3, 1, 1, 1200.00, 1220.00, 'FINANCEIRO', current_date - 3, 'Pago com multa'),
  (31, 31, 31, current_date - 3, 1, 1, 640.50, 640.50, 'FINANCEIRO', current_date - 3, NULL),
  (32, 32, 32, current_date - 3, 1, 1, 250.00, 250.00, 'FINANCEIRO', current_date - 3, 'Adiantamento parcial'),
  (33, 33, 33, current_date - 5, 1, 1, 400.00, 400.00, 'FINANCEIRO', current_date - 5, 'Primeira entrega'),
  (34, 33, 34, current_date - 3, 1, 1, 600.00, 600.00, 'FINANCEIRO', current_date - 3, 'Segunda entrega');

-- Occurrence kinds: a due-date extension that updates the title, a note, the
-- title's number as complement, a kind restricted to granted users, and an
-- amount-changing one.
DELETE FROM skorv_fin.ocorrencia_pagar_usuario;
DELETE FROM skorv_fin.ocorrencia_pagar;
INSERT INTO skorv_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, atualiza_titulo, restrita) VALUES
  (1, 'Prorrogação de vencimento', 1, 'D', 'V', 1, 0),
  (2, 'Observação', 0, 'N', NULL, 0, 0),
  (3, 'Número do título', 1, 'C', 'U', 0, 0),
  (4, 'Protesto', 0, 'N', NULL, 0, 1),
  (5, 'Abatimento', 1, 'N', 'A', 1, 0);
UPDATE skorv_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'FINANCEIRO';

-- Cost distribution: commitment groups and commitments, their links to the
-- company and cost objects, the objects of the FINANCEIRO employee, ledger
-- accounts of the unified chart (3.1.01 with two objects, 3.1.02 with one,
-- under the parent 3.1), a history and a distribution table.
INSERT INTO skorv_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES
  (1, 'Despesas', 'D'), (2, 'Receitas', 'R') ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  ('3.1.01', 'Despesas administrativas', 1, 1, 1), ('3.1.02', 'Despesas de fábrica', 1, 1, 1),
  ('4.1.01', 'Receitas diversas', 2, 1, 1) ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  ('ADM', 'Administração', 1), ('FAB', 'Fábrica', 1), ('VEN', 'Vendas', 1) ON CONFLICT DO NOTHING;
DELETE FROM skorv_ger.empenho_conta;
INSERT INTO skorv_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
  ('3.1.01', 1, 'ADM', '3.1.01'), ('3.1.02', 1, 'FAB', '3.1.02'), ('4.1.01', 1, 'ADM', '4.1.01');
DELETE FROM skorv_ger.objeto_custo_funcionario;
INSERT INTO skorv_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario) VALUES ( 'ADM', 1), ('FAB', 1);
DELETE FROM skorv_fis.conta_contabil_objeto_custo;
DELETE FROM skorv_fis.conta_contabil WHERE codigo_conta_contabil IN ('C31', 'C3101', 'C3102');
INSERT INTO skorv_fis.conta_contabil (codigo_conta_contabil, conta, descricao, codigo_empresa, codigo_conta_contabil_pai,
                                      possui_centro_custo) VALUES
  ('C31', '3.1', 'Despesas', 1, NULL, 0), ('C3101', '3.1.01', 'Despesas administrativas', 1, 'C31', 1),
  ('C3102', '3.1.02', 'Despesas de fábrica', 1, 'C31', 1);
INSERT INTO skorv_fis.conta_contabil_objeto_custo (codigo_conta_contabil, codigo_objeto_custo) VALUES
  ('C3101', 'ADM'), ('C3101', 'FAB'), ('C3102', 'FAB');
INSERT INTO skorv_fis.historico (id_historico, codigo_historico, descricao) VALUES (7, 700, 'Pagamento a fornecedor')
  ON CONFLICT DO NOTHING;
DELETE FROM skorv_ger.tabela_rateio_item;
DELETE FROM skorv_ger.tabela_rateio;
INSERT INTO skorv_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (1, 'Rateio administrativo');
INSERT INTO skorv_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual) VALUES
  (1, '3.1.01', 'ADM', 60), (1, '3.1.02', 'FAB', 40);

-- Origins: a contract of another supplier, a conversion of title 20 into
-- title 21, and an advance (title 40) compensated by an invoice's due date
-- and by a settlement.
DELETE FROM skorv_fin.item_conversao_pagar;
DELETE FROM skorv_fin.conversao_titulo_pagar;
DELETE FROM skorv_fin.pagamento_tit_com_adiantamento;
DELETE FROM skorv_fin.contrato;
DELETE FROM skorv_fin.tipo_contrato;
INSERT INTO skorv_fin.tipo_contrato (id_tipo_contrato, descricao, tipo) VALUES (1, 'Fornecimento', 'FO');
INSERT INTO skorv_fin.contrato (id_contrato, id_tipo_contrato, codigo_empresa, codigo_fornecedor, valor) VALUES
  (1, 1, 1, 14, 5000), (2, 1, 1, 10, 8000);
INSERT INTO skorv_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, usuario) VALUES
  (1, 1, DATE '2025-01-20', 'FINANCEIRO');
INSERT INTO skorv_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
                                            sequencial_titulo_destino, valor) VALUES (1, 1, 20, 21, 400);
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, origem, usuario_criacao, situacao_aprovacao, tipo_desconto, valor_carteira) VALUES
  (40, 1, 1, 10, 'ADT 40', '.', 1, 1, current_date - 10, current_date + 20, current_date + 20, 1000.00, 'A',
   'FINANCEIRO', 'N', 'P', 1000.00);
INSERT INTO skorv_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, sequencial_titulo_pagar, valor_pago)
  VALUES (40, 500, 40, 200);
INSERT INTO skorv_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
                                                      sequencial_titulo_adiantamento, data, valor_pago) VALUES
  (1, 30, 40, current_date - 3, 300);
