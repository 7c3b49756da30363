-- Identification of bank credits: bank movements, settlement types,
-- customers and receivable titles, ledger accounts, the unidentified credits
-- with the database package that gives a manual credit its movement, title
-- receipts, pre-dated cheques and their movements, and the link rows of an
-- identification (titles, cheques, returns).

-- The unified-chart switch (skorv.config_skorv), the companies each user may
-- work for (skorv.empresa_usuario, skorv.empresas_permitidas,
-- skorv.permissao_empresa), commitments (skorv_ger.empenho) and title
-- species (skorv_fin.especie_titulo) are defined in 100_payables.sql.

-- Branches (skorv_fis.filial, defined in 105_payables_parte2.sql):
-- codigo_empresa_filial is a branch of codigo_empresa.
CREATE INDEX IF NOT EXISTS filial_filial ON skorv_fis.filial (codigo_empresa_filial);

-- Ledger accounts (skorv_fis.conta_contabil, defined in
-- 105_payables_parte2.sql): users type the number (conta), rows store the
-- internal code; whether the account is active.
ALTER TABLE skorv_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS ativa numeric(1) DEFAULT 1;
CREATE INDEX IF NOT EXISTS conta_contabil_conta ON skorv_fis.conta_contabil (conta);
CREATE INDEX IF NOT EXISTS conta_contabil_pai ON skorv_fis.conta_contabil (codigo_conta_contabil_pai);

CREATE OR REPLACE FUNCTION skorv_fis.pkg_conta_contabil_possui_filhos(p_codigo_conta_contabil varchar) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM skorv_fis.conta_contabil
                            WHERE codigo_conta_contabil_pai = p_codigo_conta_contabil)
              THEN 1 ELSE 0 END
$$;

-- Per-company finance parameters (skorv_fin.parametros, defined in
-- 100_payables.sql): where the identification date comes from.
ALTER TABLE skorv_fin.parametros
  ADD COLUMN IF NOT EXISTS data_identificacao_ci varchar(1);

-- Export control of the sales side: credits of payment orders.
CREATE TABLE IF NOT EXISTS skorv_ven.parametro_exportacao (
  codigo_empresa numeric(5) PRIMARY KEY
);
ALTER TABLE skorv_ven.parametro_exportacao
  ADD COLUMN IF NOT EXISTS ativa_controle_financeiro_op numeric(1);

-- Settlement types (skorv_fin.tipo_baixa, defined in 100_payables.sql):
-- whether a type settles receivables and whether it charges interest.
ALTER TABLE skorv_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS receber       numeric(1),
  ADD COLUMN IF NOT EXISTS calcular_juro numeric(1);

-- Customers (skorv_fin.cliente, defined in 100_payables.sql); two customers
-- with the same CNPJ root are one network.
ALTER TABLE skorv_fin.cliente
  ADD COLUMN IF NOT EXISTS nome_fantasia varchar(60),
  ADD COLUMN IF NOT EXISTS cgc_matriz    varchar(8);

-- Receivable titles (skorv_fin.titulo_receber, defined in
-- 105_payables_parte2.sql), as far as their identification reads them.
ALTER TABLE skorv_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS numero_titulo             varchar(30),
  ADD COLUMN IF NOT EXISTS numero_titulo_banco       varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_cedente            numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local      numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_indice             numeric(5),
  ADD COLUMN IF NOT EXISTS data_emissao              timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento           timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento_original  timestamp(0),
  ADD COLUMN IF NOT EXISTS situacao_aprovacao        varchar(1);

-- Bank movements of the companies' accounts (skorv_fin.movimento_bancario,
-- defined in 100_payables.sql).
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_movimento_bancario;
ALTER TABLE skorv_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS codigo_empresa                numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_historico              numeric(10),
  ADD COLUMN IF NOT EXISTS origem                        varchar(1),
  ADD COLUMN IF NOT EXISTS nominal                       varchar(40),
  ADD COLUMN IF NOT EXISTS codigo_empenho                varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo           varchar(30),
  ADD COLUMN IF NOT EXISTS complemento                   varchar(200),
  ADD COLUMN IF NOT EXISTS id_ordem_pagamento_item       numeric(10);
CREATE INDEX IF NOT EXISTS movimento_bancario_conta_data
  ON skorv_fin.movimento_bancario (sequencial_conta_corrente, data);
CREATE INDEX IF NOT EXISTS movimento_bancario_data ON skorv_fin.movimento_bancario (data);

-- Credits on an account whose payer is not yet known. 'M' origin: entered
-- by hand in the register; TIPO 'I' undefined, 'A' advance, 'V' to return.
CREATE SEQUENCE skorv_fin.sq_credito_indefinido;
CREATE TABLE skorv_fin.credito_indefinido (
  id_credito_indefinido          numeric(10) PRIMARY KEY,
  sequencial_movimento_bancario  numeric(10),
  codigo_tipo_baixa              numeric(5),
  valor                          numeric(15,4),
  origem                         varchar(1),
  tipo                           varchar(1),
  tipo_criacao                   varchar(1),
  data_alteracao_tipo            timestamp(0),
  codigo_cliente                 numeric(10),
  cliente_primeira_identificacao numeric(10),
  data_identificacao             timestamp(0),
  usuario_estorno                varchar(30),
  data_estorno                   timestamp(0),
  historico_bancario_devolucao   numeric(10),
  especie_movimento_devolucao    varchar(3),
  documento_devolucao            varchar(30),
  data_devolucao                 timestamp(0),
  sequencial_movimento_devolucao numeric(10)
);
CREATE INDEX ON skorv_fin.credito_indefinido (sequencial_movimento_bancario);

-- The package of the credits: a save clears its state, hands it the values
-- of the credit's movement after the post, and the insert of a manual
-- credit then gets its movement from them. The state lives in a setting of
-- the session, which a rolled-back transaction takes back.
CREATE FUNCTION skorv_fin.pkg_credito_indefinido_clear_movimento_bancario() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('skorv.credito_movimento', '', false) $$;

CREATE FUNCTION skorv_fin.pkg_credito_indefinido_set_movimento_bancario(
  p_sequencial_conta_corrente numeric, p_data timestamp, p_codigo_historico numeric,
  p_codigo_especie_movimento varchar, p_documento varchar, p_codigo_empresa numeric) RETURNS void
LANGUAGE sql AS $$
  SELECT set_config('skorv.credito_movimento',
                    CAST(json_build_object('conta', p_sequencial_conta_corrente, 'data', p_data,
                                      'historico', p_codigo_historico, 'especie', p_codigo_especie_movimento,
                                      'documento', p_documento, 'empresa', p_codigo_empresa) AS text), false)
$$;

CREATE FUNCTION skorv_fin.credito_indefinido_movimento() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_estado text := current_setting('skorv.credito_movimento', true);
  v        json;
  v_mov    numeric;
BEGIN
  IF TG_OP = 'INSERT' THEN
    NEW.tipo_criacao := coalesce(NEW.tipo_criacao, NEW.tipo);
    IF NEW.sequencial_movimento_bancario IS NULL AND coalesce(v_estado, '') <> '' THEN
      v := CAST(v_estado AS json);
      v_mov := nextval('skorv_fin.sq_movimento_bancario');
      INSERT INTO skorv_fin.movimento_bancario (sequencial_movimento_bancario, sequencial_conta_corrente, data,
                                                codigo_historico, codigo_especie_movimento, documento, valor,
                                                origem, codigo_empresa, codigo_empenho, codigo_objeto_custo)
        SELECT v_mov, CAST(v->>'conta' AS numeric), CAST(v->>'data' AS timestamp), CAST(v->>'historico' AS numeric),
               v->>'especie', v->>'documento', NEW.valor, 'I', CAST(v->>'empresa' AS numeric),
               h.codigo_empenho, h.codigo_objeto_custo
          FROM (SELECT 1) x
          LEFT JOIN skorv_fin.historico_bancario h
            ON h.codigo_historico_bancario = CAST(v->>'historico' AS numeric);
      NEW.sequencial_movimento_bancario := v_mov;
    END IF;
  END IF;
  PERFORM set_config('skorv.credito_movimento', '', false);
  RETURN NEW;
END $$;
CREATE TRIGGER credito_indefinido_movimento BEFORE INSERT OR UPDATE ON skorv_fin.credito_indefinido
  FOR EACH ROW EXECUTE FUNCTION skorv_fin.credito_indefinido_movimento();

-- Receipts of receivable titles and their link to an identified credit.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_receb_titulo;
CREATE TABLE IF NOT EXISTS skorv_fin.recebimento_titulo (
  id_recebimento_titulo numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.recebimento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_titulo_receber     numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa             numeric(5),
  ADD COLUMN IF NOT EXISTS data                          timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_bruto                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2                    numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS conta_acrescimo1              varchar(20),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2              varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto1               varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto2               varchar(20),
  ADD COLUMN IF NOT EXISTS moeda_recebimento             numeric(5),
  ADD COLUMN IF NOT EXISTS valor_cotacao                 numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_bruto2                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS tc_valor                      numeric(15,6),
  ADD COLUMN IF NOT EXISTS usuario                       varchar(30) DEFAULT user,
  ADD COLUMN IF NOT EXISTS data_criacao                  timestamp(0) DEFAULT localtimestamp(0);
CREATE INDEX IF NOT EXISTS recebimento_titulo_movimento ON skorv_fin.recebimento_titulo (sequencial_movimento_bancario);
CREATE INDEX IF NOT EXISTS recebimento_titulo_titulo ON skorv_fin.recebimento_titulo (sequencial_titulo_receber);

CREATE SEQUENCE skorv_fin.sq_credito_identificado;
CREATE TABLE skorv_fin.credito_identificado (
  id_credito_identificado numeric(10) PRIMARY KEY,
  id_credito_indefinido   numeric(10) NOT NULL,
  id_recebimento_titulo   numeric(10) NOT NULL
);
CREATE INDEX ON skorv_fin.credito_identificado (id_credito_indefinido);
CREATE INDEX ON skorv_fin.credito_identificado (id_recebimento_titulo);

-- Pre-dated cheques of customers, their movements on bank movements, and
-- the link of a cheque to an identified credit.
CREATE TABLE IF NOT EXISTS skorv_fin.cheque_pre (
  sequencial_cheque_pre numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia            varchar(10),
  ADD COLUMN IF NOT EXISTS numero_conta              varchar(20),
  ADD COLUMN IF NOT EXISTS numero_cheque             numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_barra              varchar(60),
  ADD COLUMN IF NOT EXISTS vencimento                timestamp(0),
  ADD COLUMN IF NOT EXISTS data_baixa                timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_cliente            numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local      numeric(5),
  ADD COLUMN IF NOT EXISTS valor                     numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_baixado             numeric(15,2),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa         numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_especie_titulo numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho            varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_indice             numeric(5);

CREATE TABLE IF NOT EXISTS skorv_fin.movimento_cheque_pre (
  sequencial_movimento_bancario numeric(10) NOT NULL,
  sequencial_cheque_pre         numeric(10) NOT NULL,
  PRIMARY KEY (sequencial_movimento_bancario, sequencial_cheque_pre)
);
ALTER TABLE skorv_fin.movimento_cheque_pre
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa numeric(5),
  ADD COLUMN IF NOT EXISTS tipo              numeric(1),
  ADD COLUMN IF NOT EXISTS data              timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_bruto       numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido     numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1        numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2        numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1         numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2         numeric(15,2),
  ADD COLUMN IF NOT EXISTS conta_acrescimo1  varchar(20),
  ADD COLUMN IF NOT EXISTS conta_acrescimo2  varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto1   varchar(20),
  ADD COLUMN IF NOT EXISTS conta_desconto2   varchar(20),
  ADD COLUMN IF NOT EXISTS usuario           varchar(30) DEFAULT user,
  ADD COLUMN IF NOT EXISTS data_criacao      timestamp(0) DEFAULT localtimestamp(0);
CREATE INDEX IF NOT EXISTS movimento_cheque_pre_cheque ON skorv_fin.movimento_cheque_pre (sequencial_cheque_pre);

CREATE SEQUENCE skorv_fin.sq_credito_identificado_cheque;
CREATE TABLE skorv_fin.credito_identificado_cheque (
  id_credito_identificado_cheque numeric(10) PRIMARY KEY,
  id_credito_indefinido          numeric(10) NOT NULL,
  sequencial_movimento_bancario  numeric(10),
  sequencial_cheque_pre          numeric(10)
);
CREATE INDEX ON skorv_fin.credito_identificado_cheque (id_credito_indefinido);
CREATE INDEX ON skorv_fin.credito_identificado_cheque (sequencial_movimento_bancario, sequencial_cheque_pre);

-- Returns of (part of) a credit: each is a debit movement of its own.
CREATE SEQUENCE skorv_fin.sq_credito_identificado_dev;
CREATE TABLE skorv_fin.credito_identificado_devolucao (
  id_credito_identificado_dev   numeric(10) PRIMARY KEY,
  id_credito_indefinido         numeric(10) NOT NULL,
  sequencial_movimento_bancario numeric(10) NOT NULL,
  nominal                       varchar(40)
);
CREATE INDEX ON skorv_fin.credito_identificado_devolucao (id_credito_indefinido);
