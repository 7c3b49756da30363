-- Cluster-wide login roles of the stand-in. Database users are upper-case
-- roles, so "user" answers in upper case as the libraries expect.
DO $$
BEGIN
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'FINANCEIRO') THEN
    CREATE ROLE "FINANCEIRO" LOGIN CREATEDB;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'TESOURARIA') THEN
    CREATE ROLE "TESOURARIA" LOGIN;
  END IF;
  IF NOT EXISTS (SELECT 1 FROM pg_roles WHERE rolname = 'SKORV_USER') THEN
    CREATE ROLE "SKORV_USER" NOLOGIN;
  END IF;
END $$;
-- The original database's dialect: Oracle-style functions on the path, DMY
-- dates, and the Brazilian decimal comma and thousands point where numbers
-- are written with the locale's separators (TO_CHAR "G" and "D").
ALTER ROLE "FINANCEIRO" SET search_path = "$user", public, oracle;
ALTER ROLE "FINANCEIRO" SET datestyle = 'ISO, DMY';
ALTER ROLE "FINANCEIRO" SET lc_numeric = 'pt_BR.UTF-8';
ALTER ROLE "TESOURARIA" SET search_path = "$user", public, oracle;
ALTER ROLE "TESOURARIA" SET datestyle = 'ISO, DMY';
ALTER ROLE "TESOURARIA" SET lc_numeric = 'pt_BR.UTF-8';
ALTER ROLE postgres SET search_path = "$user", public, oracle;
ALTER ROLE postgres SET datestyle = 'ISO, DMY';
ALTER ROLE postgres SET lc_numeric = 'pt_BR.UTF-8';
GRANT "SKORV_USER" TO "FINANCEIRO", "TESOURARIA";
