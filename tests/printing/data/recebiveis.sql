-- Receivable titles of the boleto and duplicata tests: customers (a
-- company, a person, one without any digit in its CGC), invoices of a
-- shipment, titles with rebates, discounts, observations, a rural
-- property and a commercial agreement.
INSERT INTO skorv_fis.empresa (codigo_empresa, razao_social, cnpj, cidade) VALUES
  (1, 'Orvalis Alimentos Ltda', '11222333000181', 'São Paulo');
INSERT INTO skorv_fin.representante (codigo_representante, razao_social) VALUES (30, 'Vendedor Sul Ltda');
INSERT INTO skorv_fin.especie_cobranca (id_especie_cobranca, descricao, valor_minimo_boleto, taxa_adicional, observacao)
VALUES (1, 'CARTEIRA', 50.00, 2.50, 'Especie: duplicata mercantil'),
       (2, 'BANCARIA', 0, 0, NULL);
INSERT INTO skorv_fin.cliente (codigo_cliente, razao_social, tipo_pessoa, cgc, inscricao_estadual, endereco, numero,
    bairro, cidade, cep, uf, endereco_cobranca, numero_cobranca, bairro_cobranca, cidade_cobranca, cep_cobranca,
    uf_cobranca) VALUES
  (910, 'Mercado Bom Preço Ltda', 'J', '12.345.678/0001-95', '110.042.490.114', 'Av. Paulista', '1000', 'Bela Vista',
   'São Paulo', '01310-100', 'SP', 'Rua da Cobrança', '55', 'Centro', 'Campinas', '13010-000', 'SP'),
  (911, 'Jose da Silva', 'F', '123.456.789-09', 'ISENTO', 'Rua das Flores', '12', NULL, 'Curitiba', '80010-000', 'PR',
   NULL, NULL, NULL, NULL, NULL, NULL),
  (912, 'Sem Documento', 'J', 'ISENTO', NULL, 'Rua Sem Nome', 'S/N', 'Rural', 'Tupã', '17600-000', 'SP',
   NULL, NULL, NULL, NULL, NULL, NULL);

-- Invoices 42 and 43 travel in shipment 77; 44 alone; 45 of the shipment
-- carries no title of its own.
INSERT INTO skorv_mat.nota_saida (sequencial_nota_saida, nota_saida, codigo_empresa, codigo_cliente, data_emissao,
    data_saida, sequencial_romaneio) VALUES
  (4001, 42, 1, 910, '2024-12-16', '2024-12-17', 77),
  (4002, 43, 1, 911, '2024-12-16', '2024-12-18', 77),
  (4003, 44, 1, 912, '2024-12-16', '2024-12-19', NULL),
  (4004, 45, 1, 910, '2024-12-16', '2024-12-19', 88),
  (4005, 46, 1, 910, '2024-12-16', '2024-12-19', 88);

INSERT INTO skorv_fin.titulo_receber (sequencial_titulo_receber, numero_titulo, data_emissao, data_vencimento,
    data_vencimento_original, valor, desconto, data_desconto, abatimento, codigo_cliente, codigo_representante,
    codigo_banco, id_especie_cobranca, codigo_empresa, situacao, situacao_duplicata) VALUES
  (3001, '000042-1', '2024-12-16', '2025-01-15', '2025-01-10', 1234.50, 0, NULL, 150, 910, 30, NULL, 1, 1, 'A', 'G'),
  (3002, '000043-1', '2024-12-16', '2024-12-16', NULL, 30.00, 2.50, '2024-12-20', 0, 911, NULL, NULL, 1, 1, 'A', 'I'),
  (3003, '000044-1', '2024-12-16', '2025-02-14', NULL, 987.65, 0, NULL, 0, 912, 30, NULL, 2, 1, 'A', 'G'),
  (3004, '000046-1', '2024-12-16', '2025-03-16', NULL, 50.00, 0, NULL, 0, 910, 30, NULL, 1, 1, 'A', 'G');
INSERT INTO skorv_fin.relacionamento_titulo_receber (sequencial_titulo_receber, sequencial_nota_saida,
    sequencial_pedido, id_venda_pdv) VALUES
  (3001, 4001, 700, 800),
  (3001, 4002, NULL, NULL),
  (3002, 4002, NULL, NULL),
  (3003, 4003, NULL, NULL),
  (3004, 4005, NULL, NULL);

INSERT INTO skorv_fin.titulo_receber_observacao (id_titulo_receber_observacao, sequencial_titulo_receber, observacao1,
    observacao2, observacao3, observacao4) VALUES
  (1, 3001, 'A', '4411', 'PARC 1/3', 411.50),
  (2, 3001, 'B', '4412', 'PARC 2/3', 411.50),
  (3, 3001, 'C', '4413', 'PARC 3/3', 411.50);

-- Title 3001 was sold for a rural property and carries a commercial agreement.
INSERT INTO skorv_coop.propriedade_rural (id_propriedade_rural, inscricao_produtor, endereco, cidade, cep, uf) VALUES
  (600, 'PR-555.123', 'Estrada do Sítio km 4', 'Holambra', '13825-000', 'SP');
INSERT INTO skorv_fin.venda_pdv (id_venda_pdv, id_propriedade_rural) VALUES (800, 600);
INSERT INTO skorv_ven.pedido (sequencial_pedido) VALUES (700);
INSERT INTO skorv_ven.item_pedido (sequencial_pedido, desconto_contratual) VALUES (700, 5.00);
INSERT INTO skorv_fin.instrucao_cobranca (codigo_instrucao_cobranca, descricao, campo_modificacao) VALUES
  (9, 'Acordo comercial', 'A');
INSERT INTO skorv_fin.instrucao_titulo (sequencial_titulo_receber, codigo_instrucao_cobranca) VALUES (3001, 9);
