-- Demo: the second half of a payable title: a title with its cost lines, a
-- title of an entry invoice, a supplier advance compensated by that invoice
-- and by a settlement, a conversion of two titles, occurrences of a title
-- and an attachment, and the receipt layout with the date dialog.
UPDATE skorv.config_skorv SET recibo_titulo_pagar = 1, imprime_recibo_pagar = 'LAYOUT_C';
UPDATE skorv_fis.empresa SET endereco = coalesce(endereco, 'Av. Industrial'), numero = coalesce(numero, '1000'),
       cidade = coalesce(cidade, 'Londrina'), uf = coalesce(uf, 'PR'), fone = coalesce(fone, '(43) 3333-0000')
 WHERE codigo_empresa = 1;

INSERT INTO skorv_ger.grupo_empenho (codigo_grupo_empenho, descricao, tipo) VALUES (17501, 'Despesas', 'D')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.empenho (codigo_empenho, descricao, codigo_grupo_empenho, ativo, tipo_empenho_financeiro) VALUES
  ('3.3.01', 'Fretes e carretos', 17501, 1, 1), ('3.3.02', 'Manutenção de máquinas', 17501, 1, 1)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.objeto_custo (codigo_objeto_custo, descricao, ativo) VALUES
  ('LOG', 'Logística', 1), ('PRD', 'Produção', 1)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.empenho_conta (codigo_empenho, codigo_empresa, codigo_objeto_custo, conta) VALUES
  ('3.3.01', 1, 'LOG', '3.3.01'), ('3.3.02', 1, 'PRD', '3.3.02');
INSERT INTO skorv_ger.objeto_custo_funcionario (codigo_objeto_custo, codigo_funcionario)
  SELECT o, f.codigo_funcionario FROM skorv_rh.funcionario f, (VALUES ('LOG'), ('PRD')) v(o)
   WHERE f.username = 'FINANCEIRO'
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.tabela_rateio (id_tabela_rateio, descricao) VALUES (17501, 'Frete e manutenção')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_ger.tabela_rateio_item (id_tabela_rateio, codigo_empenho, codigo_objeto_custo, percentual) VALUES
  (17501, '3.3.01', 'LOG', 70), (17501, '3.3.02', 'PRD', 30);

-- Title 17001 (the freight of the first demo) split over two cost lines.
INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                          codigo_objeto_custo, valor, observacao)
  SELECT nextval('skorv_fin.sq_custo_titulo_pagar'), 17001, e, o, v, 'Rateio do frete'
    FROM (VALUES ('3.3.01', 'LOG', 1295.00), ('3.3.02', 'PRD', 555.00)) x(e, o, v)
   WHERE EXISTS (SELECT 1 FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = 17001);

-- An entry invoice with its title, and an advance that the invoice and a settlement compensate.
INSERT INTO skorv_mat.nota_entrada (sequencial_nota_entrada, codigo_empresa, codigo_fornecedor, numero_nota, especie,
                                    serie, origem, data_entrada, data_emissao, valor_total) VALUES
  (17501, 1, 17010, 88123, 'NF', '1', 'M', current_date - 8, current_date - 9, 2400.00)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_mat.nota_entrada_anexos (id_nota_entrada_anexos, sequencial_nota_entrada, descricao, nome_arquivo,
                                           arquivo) VALUES
  (17501, 17501, 'XML da nota fiscal', 'nfe88123.xml', convert_to('<nfe numero="88123"/>', 'UTF8'))
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, origem, usuario_criacao, situacao_aprovacao, tipo_desconto, sequencial_nota_entrada,
    valor_carteira, observacao) VALUES
  (17501, 1, 1, 17010, '88123-1/2', '.', 3, 1, current_date - 9, current_date + 21, current_date + 21, 1200.00, 'M',
   'FINANCEIRO', 'N', 'P', 17501, 1200.00, 'Primeira parcela da nota 88123'),
  (17502, 1, 1, 17010, 'ADT 17502', '.', 1, 1, current_date - 20, current_date - 15, current_date - 15, 1500.00, 'A',
   'FINANCEIRO', 'N', 'P', NULL, 0, 'Adiantamento de fretes')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_mat.vencimentos_nota (id_vencimentos_nota, sequencial_nota_entrada, sequencial_titulo_pagar,
                                        data_vencimento, valor_pago) VALUES
  (17501, 17501, 17502, current_date - 8, 1200.00)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.pagamento_tit_com_adiantamento (id_pagamento_tit_com_adiantamento, sequencial_titulo_pagar,
                                                      sequencial_titulo_adiantamento, data, valor_pago)
  SELECT 17501, 17001, 17502, current_date - 2, 300.00
   WHERE EXISTS (SELECT 1 FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = 17001)
ON CONFLICT DO NOTHING;

-- A conversion: the invoice title converted into a new one.
INSERT INTO skorv_fin.titulo_pagar (sequencial_titulo_pagar, codigo_empresa, codigo_empresa_local, codigo_fornecedor,
    numero_titulo, numero_titulo_banco, sequencial_especie_titulo, codigo_indice, data_emissao, data_vencimento_original,
    data_vencimento, valor, origem, usuario_criacao, situacao_aprovacao, tipo_desconto, valor_carteira) VALUES
  (17503, 1, 1, 17010, 'CONV 17503', '.', 1, 1, current_date - 1, current_date + 40, current_date + 40, 1200.00, 'O',
   'FINANCEIRO', 'N', 'P', 1200.00)
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.conversao_titulo_pagar (sequencial_conversao, codigo_empresa, data, usuario) VALUES
  (17501, 1, current_date - 1, 'FINANCEIRO')
ON CONFLICT DO NOTHING;
INSERT INTO skorv_fin.item_conversao_pagar (id_item_conversao_pagar, sequencial_conversao, sequencial_titulo_origem,
                                            sequencial_titulo_destino, valor) VALUES (17501, 17501, 17501, 17503, 1200.00)
ON CONFLICT DO NOTHING;

-- Occurrence kinds and two occurrences of the freight title, and its attachment.
INSERT INTO skorv_fin.ocorrencia_pagar (id_ocorrencia_pagar, descricao, complemento, tipo_complemento,
                                        campo_modificacao, atualiza_titulo, restrita) VALUES
  (17501, 'Prorrogação de vencimento', 1, 'D', 'V', 1, 0), (17502, 'Observação', 0, 'N', NULL, 0, 0),
  (17503, 'Número do título', 1, 'C', 'U', 0, 0)
ON CONFLICT DO NOTHING;
UPDATE skorv_rh.funcionario SET permite_excluir_ocorrencia = 1 WHERE username = 'FINANCEIRO';
INSERT INTO skorv_fin.historico_ocorrencia (id_historico_ocorrencia, id_ocorrencia_pagar, sequencial_titulo_pagar, data,
                                            usuario, complemento, observacao, data_criacao)
  SELECT nextval('skorv_fin.sq_historico_ocorrencia'), k, 17001, current_date - d, 'FINANCEIRO', c, o, current_date - d
    FROM (VALUES (17502, 4, '.', 'Fornecedor confirmou o recebimento da programação'),
                 (17503, 2, 'CT-e 4410', 'Número conferido com o conhecimento de transporte')) x(k, d, c, o)
   WHERE EXISTS (SELECT 1 FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = 17001);
INSERT INTO skorv_fin.titulo_pagar_anexos (id_titulo_pagar_anexos, sequencial_titulo_pagar, descricao, nome_arquivo,
                                           arquivo)
  SELECT nextval('skorv_fin.sq_titulo_pagar_anexos'), 17001, 'Conhecimento de transporte digitalizado', 'cte4410.txt',
         convert_to('CT-e 4410 - Transportadora Serra Azul', 'UTF8')
   WHERE EXISTS (SELECT 1 FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = 17001);
