-- Fiscal schema: companies and the accounting-inconsistency list.
CREATE TABLE skorv_fis.empresa (
  codigo_empresa numeric(5) PRIMARY KEY,
  razao_social   varchar(100),
  nome_fantasia  varchar(60),
  cnpj           varchar(14),
  logotipo       bytea
);

CREATE TABLE skorv_fis.inconsistencia_rows (
  sid            integer NOT NULL DEFAULT pg_backend_pid(),
  codigo_empresa numeric(5),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE VIEW skorv_fis.inconsistencia_contabilizacao AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM skorv_fis.inconsistencia_rows WHERE sid = pg_backend_pid();

-- The accounting package records the inconsistencies of the failed posting
-- that it noted for the session (skorv_fis.inconsistencia_pendente) and
-- resets its state.
CREATE TABLE skorv_fis.inconsistencia_pendente_rows (
  sid            integer NOT NULL DEFAULT pg_backend_pid(),
  codigo_empresa numeric(5),
  data           timestamp(0),
  chave          varchar(100),
  especie        varchar(30),
  documento      varchar(60),
  descricao_erro varchar(4000)
);
CREATE VIEW skorv_fis.inconsistencia_pendente AS
  SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
    FROM skorv_fis.inconsistencia_pendente_rows WHERE sid = pg_backend_pid();

CREATE FUNCTION skorv_fis.pkg_inconsistencia_contabil_grava_inconsistencia() RETURNS void
LANGUAGE sql AS $$
  INSERT INTO skorv_fis.inconsistencia_contabilizacao
    SELECT codigo_empresa, data, chave, especie, documento, descricao_erro
      FROM skorv_fis.inconsistencia_pendente
$$;

CREATE FUNCTION skorv_fis.pkg_inconsistencia_contabil_zera_inconsistencia() RETURNS void
LANGUAGE sql AS $$ DELETE FROM skorv_fis.inconsistencia_pendente $$;
