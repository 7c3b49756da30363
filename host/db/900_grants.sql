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
GRANT CREATE ON SCHEMA public TO "SKORV_USER";
