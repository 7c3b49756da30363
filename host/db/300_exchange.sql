-- Foreign-exchange contracts: the contract, its bank movements and financial
-- expenses, the export invoices applied to it and their receipts, the links
-- of payment-order items, financial products with their calculation
-- routines and formula variables, and the balance functions of the
-- contract movements. Tables and columns that earlier files of the stand-in
-- already define are not declared again here: this file only adds what the
-- contracts read beyond them.

-- ---------------------------------------------------------------------------
-- Registers shared with other parts.
-- ---------------------------------------------------------------------------

-- The daily values of an index under the name the contract screens read.
CREATE OR REPLACE VIEW skorv_fin.movimento_indice AS
  SELECT codigo_indice, data, valor FROM skorv_fin.indice_valor;

ALTER TABLE skorv_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10);
ALTER TABLE skorv_fin.parametros
  ADD COLUMN IF NOT EXISTS produto_financeiro_cod_indice numeric(5);
ALTER TABLE skorv_ven.parametro_exportacao
  ADD COLUMN IF NOT EXISTS mascara_contrato_cambio      varchar(30),
  ADD COLUMN IF NOT EXISTS utiliza_liq_invoice_contrato numeric(1),
  ADD COLUMN IF NOT EXISTS utiliza_integracao_osgt      numeric(1),
  ADD COLUMN IF NOT EXISTS osgt_permite_editar_contrato numeric(1);

-- ---------------------------------------------------------------------------
-- Sales side: orders, invoices and their containers, outgoing invoices, the
-- re-invoicing of returned orders, receivable titles.
-- ---------------------------------------------------------------------------

ALTER TABLE skorv_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5);

-- An export invoice: its value in the currency of the sale.
ALTER TABLE skorv_ven.invoice
  ADD COLUMN IF NOT EXISTS valor_total numeric(15,2);
ALTER TABLE skorv_ven.container
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE INDEX IF NOT EXISTS container_invoice ON skorv_ven.container (id_invoice);
ALTER TABLE skorv_ven.container_produto
  ADD COLUMN IF NOT EXISTS tipo_unidade        varchar(1),
  ADD COLUMN IF NOT EXISTS peso_expedido       numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade_expedido numeric(15,3),
  ADD COLUMN IF NOT EXISTS quantidade          numeric(15,3),
  ADD COLUMN IF NOT EXISTS valor               numeric(15,4);
ALTER TABLE skorv_mat.nota_saida
  ADD COLUMN IF NOT EXISTS serie             varchar(5),
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10),
  ADD COLUMN IF NOT EXISTS situacao          varchar(1),
  ADD COLUMN IF NOT EXISTS valor_total       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_taxa_cambio numeric(15,6);

-- A returned order and the orders that invoiced its goods again.
CREATE TABLE IF NOT EXISTS skorv_ven.boletim_ocorrencia_dev (
  id_boletim_ocorrencia_dev numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.boletim_ocorrencia_dev
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
CREATE TABLE IF NOT EXISTS skorv_ven.boletim_pedido_refaturado (
  id_boletim_ocorrencia_dev numeric(10) NOT NULL
);
ALTER TABLE skorv_ven.boletim_pedido_refaturado
  ADD COLUMN IF NOT EXISTS sequencial_pedido numeric(10);
ALTER TABLE skorv_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS valor_fechamento_cambio numeric(15,6);

-- ---------------------------------------------------------------------------
-- Financial products and their calculation routines.
-- ---------------------------------------------------------------------------

CREATE TABLE IF NOT EXISTS skorv_fin.rotina_calculo (
  id_rotina_calculo numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.rotina_calculo
  ADD COLUMN IF NOT EXISTS nome_rotina    varchar(100),
  ADD COLUMN IF NOT EXISTS formula        varchar(4000),
  ADD COLUMN IF NOT EXISTS formula_valida varchar(1) DEFAULT 'N';

-- The variables that formulas of each kind of operation may use.
CREATE TABLE IF NOT EXISTS skorv_fin.variavel_calculo_custo (
  id_variavel_calculo_custo numeric(10) PRIMARY KEY,
  operacao                  varchar(20)  NOT NULL,
  nome                      varchar(30)  NOT NULL,
  descricao                 varchar(100),
  ordem                     numeric(5)
);
CREATE OR REPLACE VIEW skorv_fin.v_variaveis_calculo_custo AS
  SELECT operacao, nome, descricao FROM skorv_fin.variavel_calculo_custo ORDER BY ordem, nome;
ALTER TABLE skorv_fin.produto_financeiro
  ADD COLUMN IF NOT EXISTS operacao                  varchar(5),
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS inicio_vigencia           timestamp(0),
  ADD COLUMN IF NOT EXISTS ativo                     numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS taxa                      numeric(15,6),
  ADD COLUMN IF NOT EXISTS tac                       numeric(15,6),
  ADD COLUMN IF NOT EXISTS tarifa                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS percentual_cdi            numeric(15,6),
  ADD COLUMN IF NOT EXISTS spread                    numeric(15,6),
  ADD COLUMN IF NOT EXISTS outras_tarifas            numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_rotina_calculo         numeric(10);

-- ---------------------------------------------------------------------------
-- The contract and what hangs on it.
-- ---------------------------------------------------------------------------

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_contrato_cambio;
ALTER TABLE skorv_fin.contrato_cambio
  ADD COLUMN IF NOT EXISTS codigo_banco                  numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente     numeric(10),
  ADD COLUMN IF NOT EXISTS moeda                         numeric(5),
  ADD COLUMN IF NOT EXISTS operacao                      varchar(1),
  ADD COLUMN IF NOT EXISTS data_contrato                 timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_entrega_documentos       timestamp(0),
  ADD COLUMN IF NOT EXISTS data_validade                 timestamp(0),
  ADD COLUMN IF NOT EXISTS data_encerramento             timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil         varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_historico              numeric(10),
  ADD COLUMN IF NOT EXISTS data_credito                  timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           varchar(30),
  ADD COLUMN IF NOT EXISTS id_produto_financeiro         numeric(10),
  ADD COLUMN IF NOT EXISTS valor_desagio                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao                    varchar(4000),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10);
CREATE INDEX IF NOT EXISTS contrato_cambio_data ON skorv_fin.contrato_cambio (codigo_empresa, data_contrato);
CREATE INDEX IF NOT EXISTS contrato_cambio_validade ON skorv_fin.contrato_cambio (codigo_empresa, data_validade);

-- Bank movements ("M") and financial expenses ("D") of a contract.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_contrato_cambio_movimento;
CREATE TABLE IF NOT EXISTS skorv_fin.contrato_cambio_movimento (
  id_contrato_cambio_movimento numeric(10) PRIMARY KEY,
  id_contrato_cambio           numeric(10) NOT NULL REFERENCES skorv_fin.contrato_cambio,
  tipo                         varchar(1)  NOT NULL CHECK (tipo IN ('D', 'M')),
  sequencial_conta_corrente    numeric(10),
  codigo_empenho               varchar(30),
  codigo_historico             numeric(10),
  data                         timestamp(0),
  valor                        numeric(15,2)
);
CREATE INDEX IF NOT EXISTS contrato_cambio_movimento_contrato
  ON skorv_fin.contrato_cambio_movimento (id_contrato_cambio, tipo);

-- Export invoices applied to a contract; settled with a date, a rate and the
-- outgoing invoice of the goods.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_movimento_contrato_cambio;
CREATE TABLE IF NOT EXISTS skorv_fin.movimento_contrato_cambio (
  id_movimento_contrato_cambio numeric(10) PRIMARY KEY,
  id_contrato_cambio           numeric(10) NOT NULL REFERENCES skorv_fin.contrato_cambio,
  id_invoice                   numeric(10) REFERENCES skorv_ven.invoice,
  codigo_empresa               numeric(5),
  data_criacao                 timestamp(0) DEFAULT localtimestamp(0),
  usuario_criacao              varchar(30) DEFAULT user,
  data_movimento               timestamp(0),
  valor                        numeric(15,2),
  adiantamento                 numeric(1) DEFAULT 0,
  observacao                   varchar(4000),
  data_liquidacao              timestamp(0),
  taxa_conversao               numeric(15,6),
  sequencial_nota_saida        numeric(10)
);
CREATE INDEX IF NOT EXISTS movimento_contrato_cambio_contrato ON skorv_fin.movimento_contrato_cambio (id_contrato_cambio);
CREATE INDEX IF NOT EXISTS movimento_contrato_cambio_invoice ON skorv_fin.movimento_contrato_cambio (id_invoice);

-- Receipts of an applied invoice.
CREATE TABLE IF NOT EXISTS skorv_fin.recebimento_fatura (
  id_recebimento_fatura numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.recebimento_fatura
  ADD COLUMN IF NOT EXISTS id_movimento_contrato_cambio numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber    numeric(10),
  ADD COLUMN IF NOT EXISTS data                         timestamp(0),
  ADD COLUMN IF NOT EXISTS valor                        numeric(15,2),
  ADD COLUMN IF NOT EXISTS taxa_conversao               numeric(15,6),
  ADD COLUMN IF NOT EXISTS acrescimo1                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2                    numeric(15,2);
CREATE INDEX IF NOT EXISTS recebimento_fatura_movimento ON skorv_fin.recebimento_fatura (id_movimento_contrato_cambio);

-- Payment orders, their items and the part of an item a contract takes.
CREATE TABLE IF NOT EXISTS skorv_fin.ordem_pagamento (
  id_ordem_pagamento numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.ordem_pagamento
  ADD COLUMN IF NOT EXISTS numero_ordem_pagamento varchar(30),
  ADD COLUMN IF NOT EXISTS data                   timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_indice          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa         numeric(5);
CREATE TABLE IF NOT EXISTS skorv_fin.ordem_pagamento_item (
  id_ordem_pagamento_item numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.ordem_pagamento_item
  ADD COLUMN IF NOT EXISTS id_ordem_pagamento numeric(10),
  ADD COLUMN IF NOT EXISTS id_ordem_venda     numeric(10),
  ADD COLUMN IF NOT EXISTS id_invoice         numeric(10),
  ADD COLUMN IF NOT EXISTS valor_vinculado    numeric(15,2);

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_ordem_pagamento_contrato;
CREATE TABLE IF NOT EXISTS skorv_fin.ordem_pagamento_contrato (
  id_ordem_pagamento_contrato numeric(10) PRIMARY KEY,
  id_ordem_pagamento_item     numeric(10) NOT NULL REFERENCES skorv_fin.ordem_pagamento_item,
  id_contrato_cambio          numeric(10) NOT NULL REFERENCES skorv_fin.contrato_cambio,
  valor_vinculado             numeric(15,2)
);
CREATE INDEX IF NOT EXISTS ordem_pagamento_contrato_contrato ON skorv_fin.ordem_pagamento_contrato (id_contrato_cambio);
CREATE INDEX IF NOT EXISTS ordem_pagamento_contrato_item ON skorv_fin.ordem_pagamento_contrato (id_ordem_pagamento_item);

-- Payable titles linked to a contract keep it from being deleted.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_constraint WHERE conname = 'titulo_pagar_contrato_cambio_fk') THEN
    ALTER TABLE skorv_fin.titulo_pagar ADD CONSTRAINT titulo_pagar_contrato_cambio_fk
      FOREIGN KEY (id_contrato_cambio) REFERENCES skorv_fin.contrato_cambio;
  END IF;
END $$;
CREATE INDEX IF NOT EXISTS titulo_pagar_contrato_cambio ON skorv_fin.titulo_pagar (id_contrato_cambio);

-- The code of a title species (the title lists show its first characters).
CREATE OR REPLACE FUNCTION skorv_fin.especie(p_sequencial_especie_titulo numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT codigo_especie FROM skorv_fin.especie_titulo WHERE sequencial_especie_titulo = p_sequencial_especie_titulo
$$;

-- ---------------------------------------------------------------------------
-- Balances of the contract movements: what of an invoice or a contract is
-- still open, leaving out the movement being edited.
-- ---------------------------------------------------------------------------

CREATE OR REPLACE FUNCTION skorv_fin.pkg_movimento_contrato_cambio_aplicado_invoice(
  p_id_movimento numeric, p_id_invoice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(m.valor), 0) FROM skorv_fin.movimento_contrato_cambio m
   WHERE m.id_invoice = p_id_invoice
     AND m.id_movimento_contrato_cambio <> coalesce(p_id_movimento, 0)
     AND (p_data IS NULL OR coalesce(m.data_movimento, m.data_criacao) < CAST(p_data AS date) + 1)
$$;

-- Open for application: the invoice's value less every other application.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_movimento_contrato_cambio_retorna_saldo_invoice(
  p_id_movimento numeric, p_id_invoice numeric, p_data timestamp, p_operacao varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT i.valor_total - skorv_fin.pkg_movimento_contrato_cambio_aplicado_invoice(p_id_movimento, i.id_invoice, NULL)
    FROM skorv_ven.invoice i WHERE i.id_invoice = p_id_invoice
$$;

-- Open in the invoice's currency up to a day: applications dated after it
-- do not count yet.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_movimento_contrato_cambio_retorna_saldo_invoice_financ(
  p_id_movimento numeric, p_id_invoice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT i.valor_total - skorv_fin.pkg_movimento_contrato_cambio_aplicado_invoice(p_id_movimento, i.id_invoice, p_data)
    FROM skorv_ven.invoice i WHERE i.id_invoice = p_id_invoice
$$;

CREATE OR REPLACE FUNCTION skorv_fin.pkg_movimento_contrato_cambio_retorna_saldo_aplicacao(
  p_id_invoice numeric, p_id_movimento numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT i.valor_total - skorv_fin.pkg_movimento_contrato_cambio_aplicado_invoice(p_id_movimento, i.id_invoice, NULL)
    FROM skorv_ven.invoice i WHERE i.id_invoice = p_id_invoice
$$;

-- Open on the contract: its value less every application but this one.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_movimento_contrato_cambio_retorna_saldo_contrato(
  p_id_movimento numeric, p_id_contrato_cambio numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT c.valor_total - coalesce((SELECT sum(m.valor) FROM skorv_fin.movimento_contrato_cambio m
                                    WHERE m.id_contrato_cambio = c.id_contrato_cambio
                                      AND m.id_movimento_contrato_cambio <> coalesce(p_id_movimento, 0)), 0)
    FROM skorv_fin.contrato_cambio c WHERE c.id_contrato_cambio = p_id_contrato_cambio
$$;

-- A receipt in the national currency.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_recebimento_fatura_valor_recebimento_moeda(
  p_id_recebimento_fatura numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(r.valor * coalesce(r.taxa_conversao, 1), 2)
    FROM skorv_fin.recebimento_fatura r WHERE r.id_recebimento_fatura = p_id_recebimento_fatura
$$;
