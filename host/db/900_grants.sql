-- The login roles work on every object of the product's schemas.
DO $$
DECLARE s text;
BEGIN
  FOREACH s IN ARRAY ARRAY['skorv','skorv_fin','skorv_fis','skorv_mat','skorv_ven','skorv_ger',
                           'skorv_rh','skorv_pcp','skorv_pec','skorv_acad','skorv_coop'] LOOP
    EXECUTE format('GRANT USAGE, CREATE ON SCHEMA %I TO "SKORV_USER"', s);
    EXECUTE format('GRANT ALL ON ALL TABLES IN SCHEMA %I TO "SKORV_USER"', s);
    EXECUTE format('GRANT ALL ON ALL SEQUENCES IN SCHEMA %I TO "SKORV_USER"', s);
    EXECUTE format('GRANT EXECUTE ON ALL FUNCTIONS IN SCHEMA %I TO "SKORV_USER"', s);
  END LOOP;
END $$;
GRANT USAGE ON SCHEMA oracle TO "SKORV_USER";
-- Nobody creates objects in public: it comes before oracle on every search
-- path, so an object there could stand in for a routine of the stand-in or
-- of orafce. What a user creates goes to the user's own schema, first on the
-- path (060_user_schemas.sql).
-- The schema belongs to the administrator, not to the database's owner, so a
-- user who owns a database (the tests' clones) gets no more there either.
ALTER SCHEMA public OWNER TO CURRENT_USER;
REVOKE CREATE ON SCHEMA public FROM PUBLIC;
