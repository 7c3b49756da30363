-- Credits of account 55001 to identify through the export: a large one, one
-- of exactly the registered title's net, one of a settlement type without
-- interest, one of exactly the late title's net; and titles found by a whole barcode (of a bank without a layout,
-- and of a bank whose layout cuts an identifier that names no title).
INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, codigo_empresa, data,
  codigo_historico, codigo_especie_movimento, documento, valor, origem) VALUES
  (1020, 101, 1, CURRENT_DATE, 10, 'DEP', 'GRANDE', 10000, 'E'),
  (1021, 101, 1, CURRENT_DATE, 10, 'DEP', 'REGISTRADO', 760, 'E'),
  (1022, 101, 1, CURRENT_DATE, 10, 'DEP', 'SEMJUROS', 10000, 'E'),
  (1023, 101, 1, CURRENT_DATE, 10, 'DEP', 'EXATO', 1030, 'E');
INSERT INTO skorv_fin.credito_indefinido (id_credito_indefinido, sequencial_movimento_bancario, codigo_tipo_baixa, valor,
  origem, tipo, tipo_criacao) VALUES (20, 1020, 1, 10000, 'E', 'I', 'I'), (21, 1021, 1, 760, 'E', 'I', 'I'),
  (22, 1022, 2, 10000, 'E', 'I', 'I'), (23, 1023, 1, 1030, 'E', 'I', 'I');
INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, numero_titulo_banco, codigo_cliente,
  sequencial_especie_titulo, codigo_empresa, codigo_empresa_local, codigo_indice, data_vencimento, data_vencimento_original,
  valor, situacao_aprovacao) VALUES
  (512, 'NF-512', '99912345678901234567890123', 3, 101, 1, 1, 1, CURRENT_DATE + 9, CURRENT_DATE + 9, 12, 'A'),
  (513, 'NF-513', '2371234567890123456789019999', 3, 101, 1, 1, 1, CURRENT_DATE + 9, CURRENT_DATE + 9, 13, 'A');
