-- Payables, second half: what the cost lines, installments, origin tabs,
-- occurrences, attachments and payment receipts of a title read and call.
-- Tables that other parts of the stand-in create as well use the
-- create-if-missing form and add the columns read here.

-- ---------------------------------------------------------------------------
-- Cost distribution: commitment groups, commitment x company x cost object,
-- the cost objects an employee may use, ledger accounts with cost centres and
-- their objects, distribution tables.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS skorv_ger.grupo_empenho (
  codigo_grupo_empenho numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ger.grupo_empenho
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS tipo      varchar(1);

CREATE TABLE IF NOT EXISTS skorv_ger.empenho_conta (
  codigo_empenho      varchar(30) NOT NULL,
  codigo_empresa      numeric(5)  NOT NULL,
  codigo_objeto_custo varchar(30) NOT NULL
);
ALTER TABLE skorv_ger.empenho_conta
  ADD COLUMN IF NOT EXISTS conta varchar(20);

CREATE TABLE IF NOT EXISTS skorv_ger.objeto_custo_funcionario (
  codigo_objeto_custo varchar(30) NOT NULL,
  codigo_funcionario  numeric(10) NOT NULL,
  PRIMARY KEY (codigo_objeto_custo, codigo_funcionario)
);

CREATE TABLE IF NOT EXISTS skorv_fis.filial (
  codigo_empresa        numeric(5) NOT NULL,
  codigo_empresa_filial numeric(5) NOT NULL
);
CREATE TABLE IF NOT EXISTS skorv_fis.conta_contabil (
  codigo_conta_contabil varchar(20) PRIMARY KEY
);
ALTER TABLE skorv_fis.conta_contabil
  ADD COLUMN IF NOT EXISTS conta                     varchar(20),
  ADD COLUMN IF NOT EXISTS descricao                 varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_empresa            numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_conta_contabil_pai varchar(20),
  ADD COLUMN IF NOT EXISTS possui_centro_custo       numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS skorv_fis.conta_contabil_objeto_custo (
  codigo_conta_contabil varchar(20) NOT NULL,
  codigo_objeto_custo   varchar(30) NOT NULL,
  PRIMARY KEY (codigo_conta_contabil, codigo_objeto_custo)
);

CREATE TABLE IF NOT EXISTS skorv_ger.tabela_rateio (
  id_tabela_rateio numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ger.tabela_rateio
  ADD COLUMN IF NOT EXISTS descricao varchar(100);
CREATE TABLE IF NOT EXISTS skorv_ger.tabela_rateio_item (
  id_tabela_rateio    numeric(10) NOT NULL,
  codigo_empenho      varchar(30) NOT NULL,
  codigo_objeto_custo varchar(30),
  percentual          numeric(7,4) NOT NULL
);

-- Adds a title's cost lines from a distribution table: each item takes its
-- percentage of the title's value, the rounding remainder going to the last.
CREATE OR REPLACE FUNCTION skorv_ger.pkg_tabela_rateio_item_incluir_custo_titulo_pagar(
  p_id_tabela_rateio numeric, p_sequencial_titulo_pagar numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_valor  numeric;
  v_resto  numeric;
  v_parte  numeric;
  v_linhas integer;
  v_linha  integer := 0;
  r        record;
BEGIN
  SELECT valor INTO v_valor FROM skorv_fin.titulo_pagar WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT count(*) INTO v_linhas FROM skorv_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio;
  IF v_valor IS NULL OR v_linhas = 0 THEN
    RETURN;
  END IF;
  v_resto := v_valor;
  FOR r IN SELECT * FROM skorv_ger.tabela_rateio_item WHERE id_tabela_rateio = p_id_tabela_rateio
            ORDER BY codigo_empenho, codigo_objeto_custo LOOP
    v_linha := v_linha + 1;
    v_parte := CASE WHEN v_linha = v_linhas THEN v_resto ELSE round(v_valor * r.percentual / 100, 2) END;
    v_resto := v_resto - v_parte;
    INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor, origem)
    VALUES (nextval('skorv_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho,
            r.codigo_objeto_custo, v_parte, 'TR');
  END LOOP;
END $$;

-- Ledger account number of a commitment for a company and cost object: in the
-- unified chart the commitment is itself the number of an account of the
-- company (or of the company it is a branch of); otherwise the account the
-- commitment's link to the company and object names.
CREATE OR REPLACE FUNCTION skorv_fin.procura_conta_empenho(
  p_codigo_empenho varchar, p_codigo_empresa numeric, p_codigo_objeto_custo varchar) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT coalesce(
    (SELECT c.conta FROM skorv_fis.conta_contabil c
      WHERE c.conta = p_codigo_empenho
        AND (c.codigo_empresa = p_codigo_empresa
             OR c.codigo_empresa IN (SELECT f.codigo_empresa FROM skorv_fis.filial f
                                      WHERE f.codigo_empresa_filial = p_codigo_empresa))
      LIMIT 1),
    (SELECT ec.conta FROM skorv_ger.empenho_conta ec
      WHERE ec.codigo_empenho = p_codigo_empenho AND ec.codigo_empresa = p_codigo_empresa
        AND ec.codigo_objeto_custo = p_codigo_objeto_custo
      LIMIT 1))
$$;

-- ---------------------------------------------------------------------------
-- Entry invoices: categories, purchase orders, attachments.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS skorv_mat.categoria_nota_entrada (
  id_categoria_nota_entrada numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.categoria_nota_entrada
  ADD COLUMN IF NOT EXISTS numero_categoria numeric(5),
  ADD COLUMN IF NOT EXISTS descricao        varchar(60);
ALTER TABLE skorv_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS id_categoria_nota_entrada numeric(10);

CREATE TABLE IF NOT EXISTS skorv_mat.nota_entrada_ordem_compra (
  sequencial_nota_entrada numeric(10) NOT NULL,
  numero_ordem_compra     numeric(10) NOT NULL
);
-- The purchase orders delivered by an invoice, as one text.
CREATE OR REPLACE FUNCTION skorv_mat.pkg_ordem_compra_entregue_concatena_ordem_compra(
  p_sequencial_nota_entrada numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(CAST(numero_ordem_compra AS varchar), ', ' ORDER BY numero_ordem_compra)
    FROM skorv_mat.nota_entrada_ordem_compra WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
$$;

CREATE SEQUENCE IF NOT EXISTS skorv_mat.sq_nota_entrada_anexos;
CREATE TABLE IF NOT EXISTS skorv_mat.nota_entrada_anexos (
  id_nota_entrada_anexos numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.nota_entrada_anexos
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS descricao               varchar(250),
  ADD COLUMN IF NOT EXISTS nome_arquivo            varchar(250),
  ADD COLUMN IF NOT EXISTS arquivo                 bytea;

-- ---------------------------------------------------------------------------
-- Livestock settlements paid through payable titles.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS skorv_pec.acerto (
  id_acerto numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_pec.acerto
  ADD COLUMN IF NOT EXISTS data_acerto         timestamp(0),
  ADD COLUMN IF NOT EXISTS ordem_compra_gado   numeric(10),
  ADD COLUMN IF NOT EXISTS valor_adiantamento  numeric(15,2);
CREATE TABLE IF NOT EXISTS skorv_pec.acerto_nota_fiscal (
  id_acerto               numeric(10) NOT NULL,
  sequencial_nota_entrada numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS skorv_pec.acerto_forma_pagamento (
  id_acerto               numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL
);

-- ---------------------------------------------------------------------------
-- Supplier advances, their reimbursements and the settlements that used them.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS skorv_fin.adiantamento_fornecedor (
  id_adiantamento_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.adiantamento_fornecedor
  ADD COLUMN IF NOT EXISTS codigo_fornecedor  numeric(10),
  ADD COLUMN IF NOT EXISTS valor_adiantamento numeric(15,2);
CREATE TABLE IF NOT EXISTS skorv_fin.adiantamento_resarcimento (
  id_adiantamento_fornecedor numeric(10) NOT NULL,
  sequencial_titulo_receber  numeric(10) NOT NULL
);
CREATE TABLE IF NOT EXISTS skorv_ven.adiantamento_viagem (
  id_adiantamento_viagem numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.adiantamento_viagem
  ADD COLUMN IF NOT EXISTS id_adiantamento_fornecedor numeric(10);

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_pagamento_tit_com_adiantamento;
CREATE TABLE IF NOT EXISTS skorv_fin.pagamento_tit_com_adiantamento (
  id_pagamento_tit_com_adiantamento numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.pagamento_tit_com_adiantamento
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar        numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_adiantamento numeric(10),
  ADD COLUMN IF NOT EXISTS data                           timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_pago                     numeric(15,2);

CREATE TABLE IF NOT EXISTS skorv_fin.titulo_receber (
  sequencial_titulo_receber numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.titulo_receber
  ADD COLUMN IF NOT EXISTS valor      numeric(15,2),
  ADD COLUMN IF NOT EXISTS data_baixa timestamp(0);

-- ---------------------------------------------------------------------------
-- Conversions of titles and cancellations of electronic payments.
-- ---------------------------------------------------------------------------
CREATE TABLE IF NOT EXISTS skorv_fin.conversao_titulo_pagar (
  sequencial_conversao numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.conversao_titulo_pagar
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
  ADD COLUMN IF NOT EXISTS data           timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario        varchar(30);

CREATE TABLE IF NOT EXISTS skorv_fin.historico_cancelamento_pagfor (
  id_historico_cancelamento_pagfor numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.historico_cancelamento_pagfor
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_pagamento       numeric(10),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
  ADD COLUMN IF NOT EXISTS data_pagamento             timestamp(0),
  ADD COLUMN IF NOT EXISTS retorno                    varchar(1),
  ADD COLUMN IF NOT EXISTS data_baixa                 timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario                    varchar(30),
  ADD COLUMN IF NOT EXISTS data                       timestamp(0);

-- ---------------------------------------------------------------------------
-- Attachments of a title.
-- ---------------------------------------------------------------------------
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_titulo_pagar_anexos;
CREATE TABLE IF NOT EXISTS skorv_fin.titulo_pagar_anexos (
  id_titulo_pagar_anexos numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.titulo_pagar_anexos
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS descricao               varchar(250),
  ADD COLUMN IF NOT EXISTS nome_arquivo            varchar(250),
  ADD COLUMN IF NOT EXISTS arquivo                 bytea;
CREATE INDEX IF NOT EXISTS titulo_pagar_anexos_titulo ON skorv_fin.titulo_pagar_anexos (sequencial_titulo_pagar);

-- ---------------------------------------------------------------------------
-- Occurrences: kinds restricted to granted users, logistics occurrences, and
-- the title-updating kinds.
-- ---------------------------------------------------------------------------
ALTER TABLE skorv_fin.ocorrencia_pagar
  ADD COLUMN IF NOT EXISTS restrita numeric(1) DEFAULT 0;
CREATE TABLE IF NOT EXISTS skorv_fin.ocorrencia_pagar_usuario (
  id_ocorrencia_pagar numeric(10) NOT NULL,
  usuario             varchar(30) NOT NULL,
  PRIMARY KEY (id_ocorrencia_pagar, usuario)
);
-- 1 when the connected user may record occurrences of the kind: every user
-- for an unrestricted kind, the granted users for a restricted one.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_ocorrencia_pagar_permissao_usuario(p_id_ocorrencia_pagar numeric)
RETURNS integer LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN coalesce(o.restrita, 0) = 0 THEN 1
              WHEN EXISTS (SELECT 1 FROM skorv_fin.ocorrencia_pagar_usuario u
                            WHERE u.id_ocorrencia_pagar = o.id_ocorrencia_pagar AND u.usuario = user) THEN 1
              ELSE 0 END
    FROM skorv_fin.ocorrencia_pagar o WHERE o.id_ocorrencia_pagar = p_id_ocorrencia_pagar
$$;

CREATE TABLE IF NOT EXISTS skorv_fin.ocorrencia_logistica (
  id_ocorrencia_logistica numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.ocorrencia_logistica
  ADD COLUMN IF NOT EXISTS id_historico_ocorrencia numeric(10);

-- A title-updating kind that modifies the due date ("V") moves the title's
-- due date to the complement, a date typed as ddmmyyyy or dd/mm/yyyy.
CREATE OR REPLACE FUNCTION skorv_fin.historico_ocorrencia_atualiza_titulo() RETURNS trigger
LANGUAGE plpgsql AS $$
DECLARE
  k record;
BEGIN
  SELECT atualiza_titulo, campo_modificacao INTO k FROM skorv_fin.ocorrencia_pagar
   WHERE id_ocorrencia_pagar = NEW.id_ocorrencia_pagar;
  IF coalesce(k.atualiza_titulo, 0) = 1 AND k.campo_modificacao = 'V'
     AND regexp_replace(coalesce(NEW.complemento, ''), '[^0-9]', '', 'g') ~ '^[0-9]{8}$' THEN
    UPDATE skorv_fin.titulo_pagar
       SET data_vencimento = to_date(regexp_replace(NEW.complemento, '[^0-9]', '', 'g'), 'DDMMYYYY')
     WHERE sequencial_titulo_pagar = NEW.sequencial_titulo_pagar;
  END IF;
  RETURN NEW;
END $$;
DROP TRIGGER IF EXISTS historico_ocorrencia_atualiza_titulo ON skorv_fin.historico_ocorrencia;
CREATE TRIGGER historico_ocorrencia_atualiza_titulo AFTER INSERT ON skorv_fin.historico_ocorrencia
  FOR EACH ROW EXECUTE FUNCTION skorv_fin.historico_ocorrencia_atualiza_titulo();

-- ---------------------------------------------------------------------------
-- Receipts: addresses and phones of companies, suppliers and customers, the
-- document formatters, the net value of a title, the texts the receipts
-- gather per payee, and the per-session transaction rows.
-- ---------------------------------------------------------------------------
ALTER TABLE skorv_fis.empresa
  ADD COLUMN IF NOT EXISTS inscricao_estadual varchar(20),
  ADD COLUMN IF NOT EXISTS endereco    varchar(100),
  ADD COLUMN IF NOT EXISTS cidade      varchar(60),
  ADD COLUMN IF NOT EXISTS cep         varchar(9),
  ADD COLUMN IF NOT EXISTS uf          varchar(2),
  ADD COLUMN IF NOT EXISTS numero      varchar(10),
  ADD COLUMN IF NOT EXISTS fone        varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1) DEFAULT 'J';
ALTER TABLE skorv_mat.fornecedor
  ADD COLUMN IF NOT EXISTS numero varchar(10);
ALTER TABLE skorv_fin.cliente
  ADD COLUMN IF NOT EXISTS endereco varchar(100),
  ADD COLUMN IF NOT EXISTS numero   varchar(10),
  ADD COLUMN IF NOT EXISTS cidade   varchar(60),
  ADD COLUMN IF NOT EXISTS uf       varchar(2),
  ADD COLUMN IF NOT EXISTS fone     varchar(20);

CREATE OR REPLACE FUNCTION skorv.formata_cnpj(p_cnpj varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN length(d) = 14
              THEN substr(d, 1, 2) || '.' || substr(d, 3, 3) || '.' || substr(d, 6, 3) || '/' || substr(d, 9, 4)
                   || '-' || substr(d, 13, 2)
              ELSE p_cnpj END
    FROM (SELECT regexp_replace(coalesce(p_cnpj, ''), '[^0-9]', '', 'g') AS d) x
$$;
CREATE OR REPLACE FUNCTION skorv.formata_cpf(p_cpf varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN length(d) = 11
              THEN substr(d, 1, 3) || '.' || substr(d, 4, 3) || '.' || substr(d, 7, 3) || '-' || substr(d, 10, 2)
              ELSE p_cpf END
    FROM (SELECT regexp_replace(coalesce(p_cpf, ''), '[^0-9]', '', 'g') AS d) x
$$;
-- A registration number in groups of three digits from the left.
CREATE OR REPLACE FUNCTION skorv.formata_rg_inscricao(p_numero varchar) RETURNS varchar
LANGUAGE sql IMMUTABLE AS $$
  SELECT CASE WHEN d = '' THEN p_numero
              ELSE trim(BOTH '.' FROM regexp_replace(d, '([0-9]{3})', '\1.', 'g')) END
    FROM (SELECT regexp_replace(coalesce(p_numero, ''), '[^0-9]', '', 'g') AS d) x
$$;

-- Additions and deductions of a title as a receipt shows them, on its
-- settlement date or, while unsettled, today: the fine once when that day is
-- after the first due date, the daily interest per whole day after it, the
-- interest; the discount once up to its date ("P": a percentage of the
-- value), the abatement, the daily discount per whole day before the first
-- due date.
CREATE OR REPLACE FUNCTION skorv_fin.acrescimos_titulo_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN d > v THEN coalesce(t.multa, 0) + coalesce(t.mora_diaria, 0) * (d - v) ELSE 0 END
         + coalesce(t.valor_juros, 0)
    FROM skorv_fin.titulo_pagar t,
         LATERAL (SELECT CAST(coalesce(t.data_baixa, current_date) AS date) AS d,
                         CAST(t.data_vencimento_original AS date) AS v) x
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION skorv_fin.descontos_titulo_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_desconto IS NOT NULL AND d <= CAST(t.data_desconto AS date)
              THEN CASE WHEN t.tipo_desconto = 'P' THEN coalesce(t.desconto, 0) / 100 * t.valor
                        ELSE coalesce(t.desconto, 0) END
              ELSE 0 END
         + coalesce(t.abatimento, 0)
         + CASE WHEN d < v THEN coalesce(t.desconto_diario, 0) * (v - d) ELSE 0 END
    FROM skorv_fin.titulo_pagar t,
         LATERAL (SELECT CAST(coalesce(t.data_baixa, current_date) AS date) AS d,
                         CAST(t.data_vencimento_original AS date) AS v) x
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
-- Net value of a title: its value with the additions, less the deductions.
CREATE OR REPLACE FUNCTION skorv_fin.valor_liquido_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT round(t.valor + skorv_fin.acrescimos_titulo_pagar(t.sequencial_titulo_pagar)
               - skorv_fin.descontos_titulo_pagar(t.sequencial_titulo_pagar), 2)
    FROM skorv_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- The payee of a title: its customer when it has one, else its supplier.
CREATE OR REPLACE FUNCTION skorv_fin.favorecido_titulo_pagar(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT coalesce(codigo_cliente, codigo_fornecedor) FROM skorv_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- Texts gathered over the titles of IN-list key 0 owed to one payee (paid on
-- the day when one is given): numbers, issue dates, due dates, observations.
CREATE OR REPLACE FUNCTION skorv_fin.titulos_recibo(p_codigo_fornecedor numeric, p_data timestamp)
RETURNS SETOF skorv_fin.titulo_pagar LANGUAGE sql STABLE AS $$
  SELECT t.* FROM skorv_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar IN (SELECT numero FROM skorv.clausula_in WHERE chave = 0)
     AND coalesce(t.codigo_cliente, t.codigo_fornecedor) = p_codigo_fornecedor
     AND (p_data IS NULL
          OR EXISTS (SELECT 1 FROM skorv_fin.pagamento_titulo p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND CAST(p.data AS date) = CAST(p_data AS date))
          OR EXISTS (SELECT 1 FROM skorv_fin.pagamento_fatura p
                      WHERE p.sequencial_titulo_pagar = t.sequencial_titulo_pagar
                        AND CAST(p.data AS date) = CAST(p_data AS date)))
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_concatena_numero_titulo(
  p_codigo_fornecedor numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(numero_titulo, ', ' ORDER BY data_vencimento, numero_titulo)
    FROM skorv_fin.titulos_recibo(p_codigo_fornecedor, p_data)
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_concatena_data_emissao(
  p_codigo_fornecedor numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT to_char(data_emissao, 'DD/MM/YYYY'), ', ')
    FROM skorv_fin.titulos_recibo(p_codigo_fornecedor, p_data)
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_concatena_data_vencimento(
  p_codigo_fornecedor numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(DISTINCT to_char(data_vencimento, 'DD/MM/YYYY'), ', ')
    FROM skorv_fin.titulos_recibo(p_codigo_fornecedor, p_data)
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_concatena_obs_titulo_recibo(
  p_codigo_fornecedor numeric, p_data timestamp) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT string_agg(observacao, '; ' ORDER BY data_vencimento, numero_titulo)
    FROM skorv_fin.titulos_recibo(p_codigo_fornecedor, p_data) WHERE observacao IS NOT NULL
$$;

-- Net values of titles within the transactions of a settlement run, per session.
CREATE TABLE IF NOT EXISTS skorv_fin.temp_transacao_titulo_pagar_rows (
  sid                     integer NOT NULL DEFAULT pg_backend_pid(),
  id_transacao            numeric(10) NOT NULL,
  sequencial_titulo_pagar numeric(10) NOT NULL,
  valor_liquido           numeric(15,2)
);
CREATE OR REPLACE VIEW skorv_fin.temp_transacao_titulo_pagar AS
  SELECT id_transacao, sequencial_titulo_pagar, valor_liquido
    FROM skorv_fin.temp_transacao_titulo_pagar_rows WHERE sid = pg_backend_pid();

-- Titles with their payee's address and bank data, for the receipts.
CREATE OR REPLACE VIEW skorv_fin.v_titulo_pagar AS
  SELECT t.sequencial_titulo_pagar, t.codigo_empresa, e.razao_social AS razao_social_empresa,
         t.numero_titulo, es.codigo_especie, t.codigo_fornecedor,
         skorv_fin.descricao_titulo(t.sequencial_titulo_pagar) AS favorecido,
         t.data_emissao, t.data_vencimento, t.valor, t.data_baixa, t.valor_pago, t.pedido_cheque,
         t.codigo_cliente, t.data_vencimento_original,
         coalesce(c.razao_social, f.razao_social) AS razao_social,
         CASE WHEN c.codigo_cliente IS NOT NULL THEN trim(c.endereco || ', ' || coalesce(c.numero, ''))
              ELSE trim(f.endereco || ', ' || coalesce(f.numero, '')) END AS endereco,
         coalesce(c.uf, f.uf) AS uf, coalesce(c.cidade, f.cidade) AS cidade, coalesce(c.fone, f.fone) AS fone,
         coalesce(c.tipo_pessoa, f.tipo_pessoa) AS tipo_pessoa, coalesce(c.cgc, f.cgc) AS cgc,
         CASE WHEN c.codigo_cliente IS NULL THEN f.codigo_banco END AS codigo_banco,
         CASE WHEN c.codigo_cliente IS NULL THEN f.codigo_agencia END AS codigo_agencia,
         CASE WHEN c.codigo_cliente IS NULL THEN f.digito_agencia END AS digito_agencia,
         CASE WHEN c.codigo_cliente IS NULL THEN f.conta_corrente_fornecedor END AS conta_corrente,
         CASE WHEN c.codigo_cliente IS NULL THEN f.digito_conta_corrente END AS digito_conta_corrente,
         e.cidade AS cidade_empresa
    FROM skorv_fin.titulo_pagar t
    LEFT JOIN skorv_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
    LEFT JOIN skorv_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo
    LEFT JOIN skorv_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
    LEFT JOIN skorv_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor;

-- Amount paid of a title up to today, in its own currency.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_valor_pago(p_sequencial_titulo_pagar numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT skorv_fin.pkg_titulo_pagar_valor_liquidado(t.sequencial_titulo_pagar, CAST(current_date AS timestamp),
                                                    t.codigo_indice)
    FROM skorv_fin.titulo_pagar t WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
