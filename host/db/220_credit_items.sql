-- Items of a credit identification: the receivable parameters of a company
-- (default ledger accounts and the switches of additions and discounts),
-- the figures of receivable titles and pre-dated cheques at a date, the
-- removal of an identified title, the withdrawal instruction of a title
-- already sent to the bank, the currency of a settlement, the conversion of
-- currencies, the description of a title, and the sales rows that lead from
-- a title to its sales order. Tables that other parts create as well take
-- the create-if-missing form; columns of the credit tables are added here.

-- ---------------------------------------------------------------------------
-- Receivable parameters (the currency switches of skorv.config_skorv come
-- from 100_payables.sql).
-- ---------------------------------------------------------------------------

-- Default ledger accounts (internal codes) of the additions and discounts
-- of a receipt, what each addition and discount is made of (fine, interest,
-- punctuality discount, rebate) and what the user may type in the item
-- editors (1 = on).
ALTER TABLE skorv_fin.parametros
  ADD COLUMN IF NOT EXISTS rec_acrescimo1               varchar(20),
  ADD COLUMN IF NOT EXISTS rec_acrescimo2               varchar(20),
  ADD COLUMN IF NOT EXISTS rec_desconto1                varchar(20),
  ADD COLUMN IF NOT EXISTS rec_desconto2                varchar(20),
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_multa         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_mora          numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_desconto_ate   numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_abatimento     numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_conta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_conta numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_conta  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_conta  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo1_permite_valor numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_acrescimo2_permite_valor numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto1_permite_valor  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS rec_desconto2_permite_valor  numeric(1) DEFAULT 0;

-- ---------------------------------------------------------------------------
-- Receivable titles and pre-dated cheques: what their figures at a date
-- are made of.
-- ---------------------------------------------------------------------------

-- A title's fine (percentage of the open value, once late), interest
-- (percentage per day late), punctuality discount (percentage of the open
-- value up to data_desconto) and rebate (a fixed amount); the bank that
-- collects it.
ALTER TABLE skorv_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS percentual_multa numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS percentual_mora  numeric(9,6) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS desconto         numeric(7,4) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS data_desconto    timestamp(0),
  ADD COLUMN IF NOT EXISTS abatimento       numeric(15,2) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_banco     numeric(5);
CREATE INDEX IF NOT EXISTS titulo_receber_numero ON skorv_fin.titulo_receber (numero_titulo);
CREATE INDEX IF NOT EXISTS titulo_receber_numero_banco ON skorv_fin.titulo_receber (numero_titulo_banco);
CREATE INDEX IF NOT EXISTS titulo_receber_cliente ON skorv_fin.titulo_receber (codigo_cliente);
CREATE INDEX IF NOT EXISTS titulo_receber_cedente ON skorv_fin.titulo_receber (codigo_cedente);
CREATE INDEX IF NOT EXISTS cliente_cgc_matriz ON skorv_fin.cliente (cgc_matriz);

-- A cheque's interest: percentage per day after its due date.
ALTER TABLE skorv_fin.cheque_pre
  ADD COLUMN IF NOT EXISTS percentual_mora numeric(9,6) DEFAULT 0;

-- Open value of a title: its value less the gross value of every receipt,
-- whatever the receipt's date, so that an amount already received never
-- shows as open again when the title is read at an earlier date.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_receber_valor_aberto(p_sequencial_titulo_receber numeric,
                                                                      p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(t.valor - coalesce((SELECT sum(r.valor_bruto) FROM skorv_fin.recebimento_titulo r
                                    WHERE r.sequencial_titulo_receber = t.sequencial_titulo_receber), 0), 2)
    FROM skorv_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- Days the title is late at the date (0 when not late).
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_receber_dias_atraso(p_sequencial_titulo_receber numeric,
                                                                     p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT greatest(0, CAST(date_trunc('day', p_data) AS date) - CAST(date_trunc('day', t.data_vencimento) AS date))
    FROM skorv_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- Fine at the date: the fine percentage of the open value once the title is late.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_receber_valor_multa(p_sequencial_titulo_receber numeric,
                                                                     p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN skorv_fin.pkg_titulo_receber_dias_atraso(t.sequencial_titulo_receber, p_data) > 0
              THEN round(skorv_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, p_data)
                         * coalesce(t.percentual_multa, 0) / 100, 2)
              ELSE 0 END
    FROM skorv_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- Interest at the date: the daily percentage of the open value for each day late.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_receber_valor_mora(p_sequencial_titulo_receber numeric,
                                                                    p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(skorv_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, p_data)
               * coalesce(t.percentual_mora, 0) / 100
               * skorv_fin.pkg_titulo_receber_dias_atraso(t.sequencial_titulo_receber, p_data), 2)
    FROM skorv_fin.titulo_receber t
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- What the customer owes at the date: the open value with fine and
-- interest, less the punctuality discount (up to its date) and the rebate;
-- never below zero.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_receber_valor_atualizado(p_sequencial_titulo_receber numeric,
                                                                          p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT greatest(0, a.aberto
                     + skorv_fin.pkg_titulo_receber_valor_multa(t.sequencial_titulo_receber, p_data)
                     + skorv_fin.pkg_titulo_receber_valor_mora(t.sequencial_titulo_receber, p_data)
                     - CASE WHEN t.data_desconto IS NOT NULL AND date_trunc('day', p_data) <= t.data_desconto
                            THEN round(a.aberto * coalesce(t.desconto, 0) / 100, 2) ELSE 0 END
                     - coalesce(t.abatimento, 0))
    FROM skorv_fin.titulo_receber t
   CROSS JOIN LATERAL (SELECT skorv_fin.pkg_titulo_receber_valor_aberto(t.sequencial_titulo_receber, p_data) aberto) a
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- Open value of a cheque: its value less the gross value of its movements
-- (of any date, as for titles).
CREATE OR REPLACE FUNCTION skorv_fin.pkg_cheque_pre_valor_aberto(p_sequencial_cheque_pre numeric,
                                                                  p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(c.valor - coalesce((SELECT sum(m.valor_bruto) FROM skorv_fin.movimento_cheque_pre m
                                    WHERE m.sequencial_cheque_pre = c.sequencial_cheque_pre), 0), 2)
    FROM skorv_fin.cheque_pre c
   WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre
$$;

-- The open value with the cheque's daily interest for each day after its due date.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_cheque_pre_valor_atualizado(p_sequencial_cheque_pre numeric,
                                                                      p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT a.aberto + round(a.aberto * coalesce(c.percentual_mora, 0) / 100
                          * greatest(0, CAST(date_trunc('day', p_data) AS date)
                                        - CAST(date_trunc('day', c.vencimento) AS date)), 2)
    FROM skorv_fin.cheque_pre c
   CROSS JOIN LATERAL (SELECT skorv_fin.pkg_cheque_pre_valor_aberto(c.sequencial_cheque_pre, p_data) aberto) a
   WHERE c.sequencial_cheque_pre = p_sequencial_cheque_pre
$$;

-- A title is settled (data_baixa) when its receipts cover its value, and
-- open again when a removal uncovers it; the same for a cheque and its
-- movements. A settlement date that is already there stays.
CREATE OR REPLACE FUNCTION skorv_fin.recebimento_titulo_baixa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_titulo numeric := CASE WHEN TG_OP = 'DELETE' THEN OLD.sequencial_titulo_receber
                           ELSE NEW.sequencial_titulo_receber END;
  v_aberto numeric := skorv_fin.pkg_titulo_receber_valor_aberto(v_titulo, localtimestamp);
BEGIN
  IF v_aberto IS NULL THEN
    RETURN NULL;
  END IF;
  IF v_aberto <= 0 AND TG_OP <> 'DELETE' THEN
    UPDATE skorv_fin.titulo_receber SET data_baixa = coalesce(NEW.data, date_trunc('day', localtimestamp))
     WHERE sequencial_titulo_receber = v_titulo AND data_baixa IS NULL;
  ELSIF v_aberto > 0 THEN
    UPDATE skorv_fin.titulo_receber SET data_baixa = NULL
     WHERE sequencial_titulo_receber = v_titulo AND data_baixa IS NOT NULL;
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER recebimento_titulo_baixa AFTER INSERT OR UPDATE OF valor_bruto OR DELETE
  ON skorv_fin.recebimento_titulo FOR EACH ROW EXECUTE FUNCTION skorv_fin.recebimento_titulo_baixa();

CREATE OR REPLACE FUNCTION skorv_fin.movimento_cheque_pre_baixa() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  v_cheque numeric := CASE WHEN TG_OP = 'DELETE' THEN OLD.sequencial_cheque_pre ELSE NEW.sequencial_cheque_pre END;
  v_aberto numeric := skorv_fin.pkg_cheque_pre_valor_aberto(v_cheque, localtimestamp);
BEGIN
  IF v_aberto IS NULL THEN
    RETURN NULL;
  END IF;
  IF v_aberto <= 0 AND TG_OP <> 'DELETE' THEN
    UPDATE skorv_fin.cheque_pre SET data_baixa = coalesce(NEW.data, date_trunc('day', localtimestamp))
     WHERE sequencial_cheque_pre = v_cheque AND data_baixa IS NULL;
  ELSIF v_aberto > 0 THEN
    UPDATE skorv_fin.cheque_pre SET data_baixa = NULL
     WHERE sequencial_cheque_pre = v_cheque AND data_baixa IS NOT NULL;
  END IF;
  RETURN NULL;
END $$;
CREATE TRIGGER movimento_cheque_pre_baixa AFTER INSERT OR UPDATE OF valor_bruto OR DELETE
  ON skorv_fin.movimento_cheque_pre FOR EACH ROW EXECUTE FUNCTION skorv_fin.movimento_cheque_pre_baixa();

-- Undoes the identification of a title: the link to the credit and the
-- receipt go together. A link or receipt that is no longer there (another
-- user removed it) is an error, so a removal is never reported done when
-- nothing was removed.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_credito_identificado_exclui_identificacao(
  p_id_recebimento_titulo numeric, p_id_credito_identificado numeric) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  DELETE FROM skorv_fin.credito_identificado
   WHERE id_credito_identificado = p_id_credito_identificado AND id_recebimento_titulo = p_id_recebimento_titulo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Identificação % do recebimento % não encontrada.', p_id_credito_identificado,
                    p_id_recebimento_titulo;
  END IF;
  DELETE FROM skorv_fin.recebimento_titulo WHERE id_recebimento_titulo = p_id_recebimento_titulo;
  IF NOT FOUND THEN
    RAISE EXCEPTION 'Recebimento % não encontrado.', p_id_recebimento_titulo;
  END IF;
END $$;

-- ---------------------------------------------------------------------------
-- Collection instructions of titles sent to the bank.
-- ---------------------------------------------------------------------------

-- codigo_instrucao_cobranca 1: registration (with the remittance that sent
-- it); 2: withdrawal, waiting for the next remittance.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_instrucao_titulo;
CREATE TABLE IF NOT EXISTS skorv_fin.instrucao_titulo (
  sequencial_titulo_receber numeric(10) NOT NULL
);
ALTER TABLE skorv_fin.instrucao_titulo
  ADD COLUMN IF NOT EXISTS id_instrucao_titulo       numeric(10) DEFAULT nextval('skorv_fin.sq_instrucao_titulo'),
  ADD COLUMN IF NOT EXISTS codigo_instrucao_cobranca numeric(5),
  ADD COLUMN IF NOT EXISTS sequencial_remessa        numeric(10),
  ADD COLUMN IF NOT EXISTS data_instrucao            timestamp(0) DEFAULT localtimestamp(0),
  ADD COLUMN IF NOT EXISTS usuario                   varchar(30) DEFAULT user,
  ADD COLUMN IF NOT EXISTS automatica                numeric(1) DEFAULT 0;
CREATE INDEX IF NOT EXISTS instrucao_titulo_titulo ON skorv_fin.instrucao_titulo (sequencial_titulo_receber);

-- Asks the bank to withdraw a title settled outside the collection: one
-- withdrawal instruction, sent with the next remittance.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_instrucao_titulo_gerar_instrucao_retirada_auto(
  p_sequencial_titulo_receber numeric) RETURNS void
LANGUAGE sql AS $$
  INSERT INTO skorv_fin.instrucao_titulo (id_instrucao_titulo, sequencial_titulo_receber, codigo_instrucao_cobranca,
                                          sequencial_remessa, automatica)
  VALUES (nextval('skorv_fin.sq_instrucao_titulo'), p_sequencial_titulo_receber, 2, NULL, 1)
$$;

-- ---------------------------------------------------------------------------
-- Currencies.
-- ---------------------------------------------------------------------------

-- The currency in which a title is being settled, by title key.
CREATE TABLE IF NOT EXISTS skorv_fin.temp_moeda_liquidacao (
  chave numeric(10) PRIMARY KEY,
  moeda numeric(5)
);

-- Rate that turns an amount in currency p_origem into currency p_destino
-- on a day (p_tipo 'R': receivables): 1 for the same currency, else the
-- ratio of the two currencies' rates to the national one; 1 when a rate is
-- missing, so an amount is never lost to a null.
CREATE OR REPLACE FUNCTION skorv_fin.conversao_moedas(p_origem numeric, p_destino numeric, p_data timestamp,
                                                      p_tipo varchar) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN p_origem IS NULL OR p_destino IS NULL OR p_origem = p_destino THEN CAST(1 AS numeric)
              ELSE coalesce(round(skorv_fin.valor_indice(p_origem, p_data)
                                  / nullif(skorv_fin.valor_indice(p_destino, p_data), 0), 6), 1) END
$$;

-- ---------------------------------------------------------------------------
-- Descriptions and the sales side of a title.
-- ---------------------------------------------------------------------------

-- Who pays a title: the customer's name, and the cedente's when there is one.
CREATE OR REPLACE FUNCTION skorv_fin.descricao_titulo_receber(p_sequencial_titulo_receber numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(c.razao_social || CASE WHEN ce.codigo_cliente IS NOT NULL
                                     THEN ' / ' || ce.razao_social ELSE '' END AS varchar)
    FROM skorv_fin.titulo_receber t
    LEFT JOIN skorv_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN skorv_fin.cliente ce ON ce.codigo_cliente = t.codigo_cedente
   WHERE t.sequencial_titulo_receber = p_sequencial_titulo_receber
$$;

-- Sales orders and their invoices (skorv_ven.ordem_venda, skorv_ven.invoice)
-- are defined in 100_payables.sql.
CREATE TABLE IF NOT EXISTS skorv_ven.container (
  id_container numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.container
  ADD COLUMN IF NOT EXISTS id_invoice numeric(10);
CREATE TABLE IF NOT EXISTS skorv_ven.container_produto (
  id_container_produto numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.container_produto
  ADD COLUMN IF NOT EXISTS id_container numeric(10);
-- What a receivable title was made from (here: the containers of an export).
CREATE TABLE IF NOT EXISTS skorv_fin.relacionamento_titulo_receber (
  sequencial_titulo_receber numeric(10) NOT NULL
);
ALTER TABLE skorv_fin.relacionamento_titulo_receber
  ADD COLUMN IF NOT EXISTS id_container_produto numeric(10);
CREATE INDEX IF NOT EXISTS relacionamento_titulo_receber_titulo
  ON skorv_fin.relacionamento_titulo_receber (sequencial_titulo_receber);

