-- What the libraries' small database routines call beyond the core: the
-- user id of the connection, the entity register's active flag and the
-- due-date release of payable titles.

-- Oracle's UID: the numeric id of the connection's database user.
CREATE FUNCTION public.uid() RETURNS integer
LANGUAGE sql STABLE AS $$ SELECT CAST(oid AS integer) FROM pg_roles WHERE rolname = current_user $$;

-- Entities (customers, suppliers, carriers...): the libraries read only the
-- active flag.
CREATE TABLE skorv_ven.entidade (
  id_entidade numeric(10) PRIMARY KEY,
  ativa       numeric(1) NOT NULL DEFAULT 1
);

-- Releases that let a user give a payable title a due date shorter than the
-- company's minimum term.
CREATE TABLE skorv_fin.liberacao_vencimento_pagar (
  codigo_empresa    numeric(5)   NOT NULL,
  codigo_fornecedor numeric(10)  NOT NULL,
  numero_titulo     varchar(30)  NOT NULL,
  usuario_liberado  varchar(30)  NOT NULL,
  data_vencimento   timestamp(0) NOT NULL
);

-- Non-zero when the user holds a release for that title and due date.
CREATE FUNCTION skorv_fin.pkg_titulo_pagar_liberacaovencimentopagar(
  p_codigo_empresa numeric, p_codigo_fornecedor numeric, p_numero_titulo varchar,
  p_usuario_liberado varchar, p_data_vencimento timestamp) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (
           SELECT 1 FROM skorv_fin.liberacao_vencimento_pagar l
            WHERE l.codigo_empresa = p_codigo_empresa
              AND l.codigo_fornecedor = p_codigo_fornecedor
              AND l.numero_titulo = p_numero_titulo
              AND upper(l.usuario_liberado) = upper(p_usuario_liberado)
              AND CAST(l.data_vencimento AS date) = CAST(p_data_vencimento AS date))
         THEN 1 ELSE 0 END
$$;
