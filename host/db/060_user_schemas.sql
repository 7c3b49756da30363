-- Each database user has a schema of its own, first on its search path
-- ("$user"), where the tables that the libraries create unqualified for that
-- user land (the cheque screen's work table).
DO $$
DECLARE r text;
BEGIN
  FOREACH r IN ARRAY ARRAY['FINANCEIRO', 'TESOURARIA'] LOOP
    EXECUTE format('CREATE SCHEMA IF NOT EXISTS %I AUTHORIZATION %I', r, r);
  END LOOP;
END $$;
