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
-- The original database's dialect: Oracle-style functions on the path, DMY dates.
ALTER ROLE "FINANCEIRO" SET search_path = "$user", public, oracle;
ALTER ROLE "FINANCEIRO" SET datestyle = 'ISO, DMY';
ALTER ROLE "TESOURARIA" SET search_path = "$user", public, oracle;
ALTER ROLE "TESOURARIA" SET datestyle = 'ISO, DMY';
ALTER ROLE postgres SET search_path = "$user", public, oracle;
ALTER ROLE postgres SET datestyle = 'ISO, DMY';
-- Short transactional queries: compiling a plan to machine code costs far more
-- than it saves once a listing touches a few thousand rows.
ALTER ROLE "FINANCEIRO" SET jit = off;
ALTER ROLE "TESOURARIA" SET jit = off;
ALTER ROLE postgres SET jit = off;
GRANT "SKORV_USER" TO "FINANCEIRO", "TESOURARIA";
-- The lists sort many wide rows: in memory rather than on disk.
ALTER ROLE "FINANCEIRO" SET work_mem = '64MB';
ALTER ROLE "TESOURARIA" SET work_mem = '64MB';
-- A long title list computes its amounts on several server processes.
ALTER ROLE "FINANCEIRO" SET max_parallel_workers_per_gather = 8;
ALTER ROLE "TESOURARIA" SET max_parallel_workers_per_gather = 8;
