-- Bank register: agencies and accounts of the banks, movement species and
-- bank histories, the statement-history mappings, financial products,
-- boleto homologations, the barcode types with their layout fields, the
-- copy of a barcode type to another bank, and the dictionary view that the
-- layout editor checks field names against.

-- Agencies and accounts (skorv_fin.agencia and skorv_fin.conta_corrente are
-- defined in 100_payables.sql; the currencies, skorv_fin.indice, too): the
-- register's own agency number, an account's agency, correspondent account,
-- name, active flag and currency.
ALTER TABLE skorv_fin.agencia
  ADD COLUMN IF NOT EXISTS sequencial_agencia numeric(10);
CREATE INDEX IF NOT EXISTS agencia_banco ON skorv_fin.agencia (codigo_banco);

ALTER TABLE skorv_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS sequencial_agencia       numeric(10),
  ADD COLUMN IF NOT EXISTS seq_conta_correspondente numeric(10),
  ADD COLUMN IF NOT EXISTS nome                     varchar(60),
  ADD COLUMN IF NOT EXISTS ativa                    varchar(1) DEFAULT 'S',
  ADD COLUMN IF NOT EXISTS codigo_indice            numeric(5);
CREATE INDEX IF NOT EXISTS conta_corrente_agencia ON skorv_fin.conta_corrente (sequencial_agencia);
CREATE INDEX IF NOT EXISTS conta_corrente_empresa_numero ON skorv_fin.conta_corrente (codigo_empresa, numero_conta);

-- Movement species: 'C' credit, 'D' debit.
CREATE TABLE IF NOT EXISTS skorv_fin.especie_movimento (
  codigo_especie_movimento varchar(3) PRIMARY KEY
);
ALTER TABLE skorv_fin.especie_movimento
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS tipo      varchar(1);

-- Bank histories; a history names the species of its movements.
CREATE TABLE IF NOT EXISTS skorv_fin.historico_bancario (
  codigo_historico_bancario numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.historico_bancario
  ADD COLUMN IF NOT EXISTS descricao                varchar(60),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento varchar(3),
  ADD COLUMN IF NOT EXISTS transferencia            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS transferencia_automatica numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS gera_credito_indefinido  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS codigo_empenho           varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo      varchar(30);

-- How a bank's statement descriptions map to the bank histories.
CREATE SEQUENCE skorv_fin.sq_histor_conciliacao_extrato;
CREATE TABLE skorv_fin.historico_conciliacao_extrato (
  id_histor_conciliacao_extrato numeric(10) PRIMARY KEY,
  codigo_banco                  numeric(5)   NOT NULL,
  historico_correspondente      varchar(100) NOT NULL,
  codigo_historico_bancario     numeric(10),
  codigo_historico_bancario_deb numeric(10),
  forma_busca_hist_bancario     numeric(1) DEFAULT 0,
  atualiza_extrato              numeric(1) DEFAULT 1
);
CREATE INDEX ON skorv_fin.historico_conciliacao_extrato (codigo_banco);

-- Financial products and the banks that offer them.
CREATE TABLE IF NOT EXISTS skorv_fin.produto_financeiro (
  id_produto_financeiro numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.produto_financeiro
  ADD COLUMN IF NOT EXISTS descricao varchar(100);

CREATE SEQUENCE skorv_fin.sq_banco_produto_financeiro;
CREATE TABLE skorv_fin.banco_produto_financeiro (
  id_banco_produto_financeiro numeric(10) PRIMARY KEY,
  id_produto_financeiro       numeric(10) NOT NULL,
  codigo_banco                numeric(5)  NOT NULL
);
CREATE INDEX ON skorv_fin.banco_produto_financeiro (codigo_banco);

-- Boleto homologations of an account (a homologated bank keeps its identity).
CREATE TABLE IF NOT EXISTS skorv_fin.homologacao_boleto (
  id_homologacao_boleto numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.homologacao_boleto
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS data_homologacao          timestamp(0);
CREATE INDEX IF NOT EXISTS homologacao_boleto_conta ON skorv_fin.homologacao_boleto (sequencial_conta_corrente);

-- Barcode types of a bank; at most one default type per bank.
CREATE SEQUENCE skorv_fin.sq_tipo_codbar;
CREATE TABLE skorv_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY,
  codigo_banco        numeric(5),
  descricao           varchar(60),
  codigo_barra_padrao numeric(1)
);
CREATE INDEX ON skorv_fin.tipo_codbar (codigo_banco);

-- Layout of a barcode type: where each piece of the 44-digit barcode
-- (TIPO 0) or the 47-digit typeable line (TIPO 1) starts, how long it is,
-- and the column of the payment-modality row that receives it.
CREATE SEQUENCE skorv_fin.sq_config_boleto;
CREATE TABLE skorv_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY,
  id_tipo_codbar           numeric(10),
  codigo_banco             numeric(5),
  tipo                     numeric(1),
  ordem                    numeric(3),
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric(3),
  tamanho                  numeric(3)
);
CREATE INDEX ON skorv_fin.config_boleto (id_tipo_codbar, tipo, ordem);

CREATE OR REPLACE VIEW skorv_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.tipo, c.ordem, c.nome_campo,
         c.descricao, c.posicao, c.tamanho,
         CAST(CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END AS varchar(20)) AS descricao_tipo
    FROM skorv_fin.config_boleto c;

-- The dictionary view of the original database: owners, tables and
-- columns in upper case.
CREATE OR REPLACE VIEW public.all_tab_columns AS
  SELECT CAST(upper(c.table_schema) AS varchar(128)) AS owner,
         CAST(upper(c.table_name) AS varchar(128)) AS table_name,
         CAST(upper(c.column_name) AS varchar(128)) AS column_name,
         CAST(upper(c.data_type) AS varchar(128)) AS data_type,
         CAST(c.ordinal_position AS numeric) AS column_id
    FROM information_schema.columns c;
GRANT SELECT ON public.all_tab_columns TO PUBLIC;

-- Copies a barcode type with its fields to a bank (the same bank makes a
-- second type there). The new type is never the default. Every field name
-- must be a column of the payment-modality row, exactly as the layout editor
-- requires, or nothing is copied. A missing source type copies nothing.
CREATE OR REPLACE FUNCTION skorv_fin.copia_config_boleto(p_id_tipo_codbar_origem numeric,
                                                         p_codigo_banco_destino numeric) RETURNS void
LANGUAGE plpgsql AS $$
DECLARE
  v_descricao varchar(60);
  v_novo      numeric;
  v_campo     varchar(30);
BEGIN
  SELECT descricao INTO v_descricao FROM skorv_fin.tipo_codbar WHERE id_tipo_codbar = p_id_tipo_codbar_origem;
  IF NOT FOUND THEN
    RETURN;
  END IF;
  SELECT c.nome_campo INTO v_campo
    FROM skorv_fin.config_boleto c
   WHERE c.id_tipo_codbar = p_id_tipo_codbar_origem
     AND NOT EXISTS (SELECT 1 FROM public.all_tab_columns t
                      WHERE t.owner = 'SKORV_FIN' AND t.table_name = 'TITULO_PAGAR_MODALIDADE'
                        AND t.column_name = c.nome_campo)
   ORDER BY c.tipo, c.ordem
   LIMIT 1;
  IF FOUND THEN
    RAISE EXCEPTION 'Nome de Campo Inválido! (%)', coalesce(v_campo, '');
  END IF;
  v_novo := nextval('skorv_fin.sq_tipo_codbar');
  INSERT INTO skorv_fin.tipo_codbar (id_tipo_codbar, codigo_banco, descricao)
    VALUES (v_novo, p_codigo_banco_destino, v_descricao);
  INSERT INTO skorv_fin.config_boleto (sequencial_config_boleto, id_tipo_codbar, codigo_banco, ordem, descricao,
                                       nome_campo, posicao, tamanho, tipo)
    SELECT nextval('skorv_fin.sq_config_boleto'), v_novo, p_codigo_banco_destino, c.ordem, c.descricao,
           c.nome_campo, c.posicao, c.tamanho, c.tipo
      FROM skorv_fin.config_boleto c
     WHERE c.id_tipo_codbar = p_id_tipo_codbar_origem
     ORDER BY c.tipo, c.ordem;
END $$;
