-- Oracle compatibility (NVL, DECODE, DUAL, SYSDATE, TO_CHAR, ADD_MONTHS...)
-- and the product's schemas.
CREATE EXTENSION IF NOT EXISTS orafce;
-- NVL is pure, but the extension leaves it unmarked, which keeps any statement
-- naming it on a single server process.
ALTER FUNCTION oracle.nvl(anyelement, anyelement) PARALLEL SAFE;
ALTER FUNCTION oracle.nvl(bigint, integer) PARALLEL SAFE;
ALTER FUNCTION oracle.nvl(numeric, integer) PARALLEL SAFE;
ALTER FUNCTION oracle.nvl(integer, integer) PARALLEL SAFE;
-- Salted password digests (crypt, gen_salt).
CREATE EXTENSION IF NOT EXISTS pgcrypto WITH SCHEMA public;
CREATE SCHEMA skorv;
CREATE SCHEMA skorv_fin;
CREATE SCHEMA skorv_fis;
CREATE SCHEMA skorv_mat;
CREATE SCHEMA skorv_ven;
CREATE SCHEMA skorv_ger;
CREATE SCHEMA skorv_rh;
CREATE SCHEMA skorv_pcp;
CREATE SCHEMA skorv_pec;
CREATE SCHEMA skorv_acad;
CREATE SCHEMA skorv_coop;
-- skorv.dual is named by some statements as well as the plain DUAL.
CREATE VIEW skorv.dual AS SELECT CAST('X' AS varchar(1)) AS dummy;
