-- Titles of the second-half tests: an installment series with its cost
-- lines, a title of an entry invoice, and what the origin, occurrence,
-- attachment and receipt tests read. Loaded after titulos.sql.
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
