-- The cheque screen's accounts for the host tests: a bank with its default
-- account and an unprinted cheque.
INSERT INTO skorv_fin.banco (codigo_banco, nome, sequencial_conta_corrente, quantidade_cheques, largura,
    quantidade_linhas) VALUES (237, 'Banco Bradesco S.A.', 10, 1, 80, 24);
INSERT INTO skorv_fin.agencia (sequencial_agencia, codigo_banco, codigo_agencia, nome) VALUES (100, 237, '3456', 'Centro');
INSERT INTO skorv_fin.conta_corrente (sequencial_conta_corrente, codigo_empresa, codigo_banco, codigo_agencia,
    numero_conta, sequencial_agencia, nome) VALUES (10, 1, 237, '3456', '12345', 100, 'Bradesco pagamentos');
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa,
    codigo_especie_movimento, documento, nominal, valor, data) VALUES
  (1001, 10, 1, 'CHE', '-', 'Acao Comercial Ltda', 1234.56, '2024-12-16');
