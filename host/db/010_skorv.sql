-- Product core: hand-over table, configuration, IN-list keys, audit log and
-- the session package (current company, permission flags, NLS set-up).

-- Rows that the code reads and deletes without a session condition live per
-- session: a base table keyed by the backend and a view that shows only the
-- rows of the calling session.
CREATE TABLE skorv.skorv_session_rows (
  sid     integer NOT NULL DEFAULT pg_backend_pid(),
  name    varchar(100) NOT NULL,
  c_value varchar(4000),
  n_value numeric
);
CREATE INDEX ON skorv.skorv_session_rows (sid);
CREATE VIEW skorv.skorv_session AS
  SELECT name, c_value, n_value FROM skorv.skorv_session_rows WHERE sid = pg_backend_pid();

CREATE TABLE skorv.config_skorv (
  id                  integer PRIMARY KEY DEFAULT 1 CHECK (id = 1),
  ativa_log_auditoria integer DEFAULT 1
);
INSERT INTO skorv.config_skorv (id) VALUES (1);

CREATE TABLE skorv.clausula_in_rows (
  sid      integer NOT NULL DEFAULT pg_backend_pid(),
  chave    integer NOT NULL,
  numero   numeric,
  data     timestamp(0),
  caracter varchar(4000)
);
CREATE INDEX ON skorv.clausula_in_rows (sid, chave);
CREATE VIEW skorv.clausula_in AS
  SELECT chave, numero, data, caracter FROM skorv.clausula_in_rows WHERE sid = pg_backend_pid();

CREATE TABLE skorv.log_skorv (
  usuario    varchar(30),
  data       timestamp(0),
  form       varchar(100),
  action     varchar(100),
  observacao varchar(4000)
);

-- Permission flags per database user (no row: nothing denied).
CREATE TABLE skorv.permissao_usuario (
  usuario   varchar(30) PRIMARY KEY,
  no_insert integer,
  no_update integer,
  no_delete integer
);

-- The session package keeps the current company in a session setting.
CREATE FUNCTION skorv.pkg_skorv_set_empresa(p_empresa numeric) RETURNS void
LANGUAGE sql AS $$ SELECT set_config('skorv.empresa', CAST(p_empresa AS text), false) $$;

CREATE FUNCTION skorv.pkg_skorv_get_empresa() RETURNS numeric
LANGUAGE sql STABLE AS $$ SELECT CAST(NULLIF(current_setting('skorv.empresa', true), '') AS numeric) $$;

CREATE FUNCTION skorv.pkg_skorv_get_no_insert() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT no_insert FROM skorv.permissao_usuario WHERE usuario = session_user $$;
CREATE FUNCTION skorv.pkg_skorv_get_no_update() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT no_update FROM skorv.permissao_usuario WHERE usuario = session_user $$;
CREATE FUNCTION skorv.pkg_skorv_get_no_delete() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT no_delete FROM skorv.permissao_usuario WHERE usuario = session_user $$;

-- The application role: a connection that a library opens by itself enables
-- it with the deployment's password. The stand-in keeps only a salted digest
-- of the password (public.crypt with a gen_salt('bf') salt, so equal
-- passwords never show equal digests) and records the enabled role in a
-- session setting (the login user stays the connection's user, as on the
-- original database).
CREATE TABLE skorv.papel_aplicacao (
  papel      varchar(30) PRIMARY KEY,
  senha_hash varchar(64) NOT NULL
);

CREATE FUNCTION skorv.set_role_skorv_user(p_senha text) RETURNS void
LANGUAGE plpgsql AS $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM skorv.papel_aplicacao
                  WHERE papel = 'SKORV_USER'
                    AND senha_hash = public.crypt(coalesce(p_senha, ''), senha_hash)) THEN
    RAISE EXCEPTION 'invalid password for role SKORV_USER' USING ERRCODE = '28P01';
  END IF;
  PERFORM set_config('skorv.papel', 'SKORV_USER', false);
END $$;

-- National-language settings of a connection that a library opened itself.
CREATE FUNCTION skorv.set_nls_parameters() RETURNS void
LANGUAGE sql AS $$ SELECT set_config('datestyle', 'ISO, DMY', false) $$;

-- User wording of a technical error text: the server's own prefix and
-- context lines are dropped; known constraint errors get a plain sentence.
CREATE FUNCTION skorv.pkg_erro_mensagem_erro(p_mensagem text) RETURNS text
LANGUAGE plpgsql STABLE AS $$
DECLARE
  m text := coalesce(p_mensagem, '');
BEGIN
  m := regexp_replace(m, '^(ERROR|ERRO):\s*', '');
  m := split_part(m, E'\n', 1);
  IF m LIKE 'duplicate key value violates unique constraint%' THEN
    RETURN 'Registro já cadastrado!';
  ELSIF m LIKE '%violates foreign key constraint%' THEN
    RETURN 'Registro relacionado a outros registros!';
  ELSIF m LIKE 'null value in column%' THEN
    RETURN 'Campo obrigatório não informado!';
  END IF;
  RETURN m;
END $$;
