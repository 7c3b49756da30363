-- Cheque, boleto and duplicata printing: bank movements and the cheque
-- layout of the bank register, agencies, payments of payable titles, the
-- receivable titles with their invoices, customers and observations, and the
-- titles a cheque paid. The party of a title that receipts and copies print
-- (skorv_fin.descricao_titulo) is defined in 100_payables.sql.

-- The cheque layout of a bank is part of skorv_fin.banco (030_skorv_fin.sql);
-- commitments (skorv_ger.empenho, 100_payables.sql), on which public-sector
-- clients may have a cheque drawn, and title species (skorv_fin.especie_titulo,
-- 100_payables.sql) are read as defined there.

-- An agency (skorv_fin.agencia, defined in 100_payables.sql) is known by its
-- bank and code, and by its own key (added in 200_bank_register.sql).
CREATE UNIQUE INDEX IF NOT EXISTS agencia_sequencial ON skorv_fin.agencia (sequencial_agencia);

ALTER TABLE skorv.config_skorv
  ADD COLUMN IF NOT EXISTS obrigatorio_banco_pagar  numeric(1),
  ADD COLUMN IF NOT EXISTS codigo_cooperativa       numeric(5),
  ADD COLUMN IF NOT EXISTS impressao_vencimento_fat varchar(1);

-- Company parameters of the finance module (skorv_fin.parametros, defined in
-- 100_payables.sql).
ALTER TABLE skorv_fin.parametros
  ADD COLUMN IF NOT EXISTS imprimir_valor_extenso numeric(1);

-- Bank movements (skorv_fin.movimento_bancario, defined in 100_payables.sql);
-- a cheque is species 'CHE' and its document stays "-" until its face is
-- printed.
ALTER TABLE skorv_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS imprime_recibo numeric(1);
CREATE INDEX IF NOT EXISTS movimento_bancario_especie_documento
  ON skorv_fin.movimento_bancario (codigo_especie_movimento, documento);
CREATE INDEX IF NOT EXISTS movimento_bancario_conta ON skorv_fin.movimento_bancario (sequencial_conta_corrente);

-- Suppliers (skorv_mat.fornecedor) and customers (skorv_fin.cliente), both
-- defined in 100_payables.sql, get their ledger accounts (skorv_fis.conta_contabil,
-- 105_payables_parte2.sql) and the customers their registration, district,
-- postcode and collection address.
ALTER TABLE skorv_mat.fornecedor
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil varchar(20);

ALTER TABLE skorv_fin.cliente
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual    varchar(20),
  ADD COLUMN IF NOT EXISTS bairro                varchar(60),
  ADD COLUMN IF NOT EXISTS cep                   varchar(9),
  ADD COLUMN IF NOT EXISTS endereco_cobranca     varchar(100),
  ADD COLUMN IF NOT EXISTS numero_cobranca       varchar(10),
  ADD COLUMN IF NOT EXISTS bairro_cobranca       varchar(60),
  ADD COLUMN IF NOT EXISTS cidade_cobranca       varchar(60),
  ADD COLUMN IF NOT EXISTS cep_cobranca          varchar(9),
  ADD COLUMN IF NOT EXISTS uf_cobranca           varchar(2);

-- Payments of payable titles by bank movements (skorv_fin.pagamento_titulo,
-- defined in 100_payables.sql): the accounts of additions and discounts.
ALTER TABLE skorv_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS conta_acrescimo1 varchar(20),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2 varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto1  varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto2  varchar(20);
CREATE INDEX IF NOT EXISTS pagamento_titulo_movimento ON skorv_fin.pagamento_titulo (sequencial_movimento_bancario);

-- Receivable titles and what their duplicatas and boletos read.
CREATE TABLE IF NOT EXISTS skorv_fin.representante (
  codigo_representante numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.representante
  ADD COLUMN IF NOT EXISTS razao_social varchar(100);

CREATE TABLE IF NOT EXISTS skorv_fin.especie_cobranca (
  id_especie_cobranca numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.especie_cobranca
  ADD COLUMN IF NOT EXISTS descricao           varchar(60),
  ADD COLUMN IF NOT EXISTS valor_minimo_boleto numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_adicional      numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao          varchar(100);

-- skorv_fin.titulo_receber is defined in 105_payables_parte2.sql.
ALTER TABLE skorv_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS codigo_representante numeric(10),
  ADD COLUMN IF NOT EXISTS id_especie_cobranca  numeric(10),
  ADD COLUMN IF NOT EXISTS situacao             varchar(1),
  ADD COLUMN IF NOT EXISTS situacao_duplicata   varchar(1);

CREATE TABLE IF NOT EXISTS skorv_fin.titulo_receber_observacao (
  id_titulo_receber_observacao numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.titulo_receber_observacao
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber numeric(10),
  ADD COLUMN IF NOT EXISTS observacao1               varchar(100),
  ADD COLUMN IF NOT EXISTS observacao2               varchar(100),
  ADD COLUMN IF NOT EXISTS observacao3               varchar(100),
  ADD COLUMN IF NOT EXISTS observacao4               numeric(15,2);
CREATE INDEX IF NOT EXISTS titulo_receber_observacao_titulo
  ON skorv_fin.titulo_receber_observacao (sequencial_titulo_receber);

-- Outgoing invoices, the point-of-sale sales and the rural properties that
-- sales are made for.
CREATE TABLE IF NOT EXISTS skorv_mat.nota_saida (
  sequencial_nota_saida numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.nota_saida
  ADD COLUMN IF NOT EXISTS nota_saida          numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_cliente      numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao        timestamp(0),
  ADD COLUMN IF NOT EXISTS data_saida          timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_romaneio numeric(10);

CREATE TABLE IF NOT EXISTS skorv_coop.propriedade_rural (
  id_propriedade_rural numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_coop.propriedade_rural
  ADD COLUMN IF NOT EXISTS inscricao_produtor varchar(20),
  ADD COLUMN IF NOT EXISTS endereco           varchar(100),
  ADD COLUMN IF NOT EXISTS cidade             varchar(60),
  ADD COLUMN IF NOT EXISTS cep                varchar(9),
  ADD COLUMN IF NOT EXISTS uf                 varchar(2);

CREATE TABLE IF NOT EXISTS skorv_fin.venda_pdv (
  id_venda_pdv numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.venda_pdv
  ADD COLUMN IF NOT EXISTS id_propriedade_rural numeric(10);

CREATE TABLE IF NOT EXISTS skorv_ven.pedido (
  sequencial_pedido numeric(10) PRIMARY KEY
);
CREATE TABLE IF NOT EXISTS skorv_ven.item_pedido (
  sequencial_pedido numeric(10) NOT NULL
);
ALTER TABLE skorv_ven.item_pedido
  ADD COLUMN IF NOT EXISTS desconto_contratual numeric(15,2);

-- What a receivable title came from (skorv_fin.relacionamento_titulo_receber,
-- defined in 220_credit_items.sql): an invoice, an order, a point-of-sale sale.
ALTER TABLE skorv_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS sequencial_nota_saida numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pedido     numeric(10),
  ADD COLUMN IF NOT EXISTS id_venda_pdv          numeric(10);

-- Collection instructions of a title (their rows, skorv_fin.instrucao_titulo,
-- are defined in 220_credit_items.sql); 'A' in campo_modificacao marks a
-- commercial agreement.
CREATE TABLE IF NOT EXISTS skorv_fin.instrucao_cobranca (
  codigo_instrucao_cobranca numeric(5) PRIMARY KEY
);
ALTER TABLE skorv_fin.instrucao_cobranca
  ADD COLUMN IF NOT EXISTS descricao         varchar(60),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1);

-- The titles that a bank movement paid, by their numbers: "NF 100, NF 101".
CREATE OR REPLACE FUNCTION skorv_fin.f_titulos_pagos_cheque(p_sequencial_movimento_bancario numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(string_agg(trim(t.numero_titulo), ', ' ORDER BY t.numero_titulo, t.sequencial_titulo_pagar) AS varchar)
    FROM skorv_fin.pagamento_titulo p
    JOIN skorv_fin.titulo_pagar t ON t.sequencial_titulo_pagar = p.sequencial_titulo_pagar
   WHERE p.sequencial_movimento_bancario = p_sequencial_movimento_bancario
$$;
