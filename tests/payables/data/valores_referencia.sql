-- The amounts of a payable title as first written, one SQL statement each,
-- kept as the reference the faster functions must answer alike.
DROP SCHEMA IF EXISTS referencia CASCADE;
CREATE SCHEMA referencia;

CREATE FUNCTION referencia.titulo_pagar_liquidado(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric)
RETURNS TABLE (valor numeric) LANGUAGE sql STABLE AS $$
  SELECT coalesce(sum(x.valor), 0) FROM (
    SELECT CASE WHEN p.codigo_indice IS NULL OR p.codigo_indice = p_codigo_indice THEN p.valor_liquido
                WHEN p_codigo_indice = c.moeda_nacional THEN p.valor_liquido * coalesce(p.valor_cotacao, 1)
                ELSE p.valor_liquido / coalesce(nullif(p.valor_cotacao, 0), 1) END
      FROM skorv_fin.pagamento_titulo p CROSS JOIN skorv.config_skorv c
     WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND p.data < CAST(p_data AS date) + 1
       AND NOT EXISTS (SELECT 1 FROM skorv_fin.estorno_pagamento_titulo e
                        WHERE e.id_pagamento_titulo = p.id_pagamento_titulo)
    UNION ALL
    SELECT f.valor_liquido FROM skorv_fin.pagamento_fatura f
     WHERE f.sequencial_titulo_pagar = p_sequencial_titulo_pagar
       AND f.data < CAST(p_data AS date) + 1) x (valor)
$$;
CREATE FUNCTION referencia.valor_liquidado(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT l.valor FROM referencia.titulo_pagar_liquidado(p_sequencial_titulo_pagar, p_data, p_codigo_indice) l
$$;

CREATE FUNCTION referencia.titulo_pagar_aberto(p_sequencial_titulo_pagar numeric, p_data timestamp)
RETURNS TABLE (aberto numeric, data_baixa timestamp, valor numeric, codigo_indice numeric,
               data_vencimento_original timestamp, multa numeric, mora_diaria numeric, valor_juros numeric,
               despesas numeric, taxa_boleto numeric, data_desconto timestamp, tipo_desconto varchar, desconto numeric)
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN CAST(0 AS numeric)
              ELSE greatest(t.valor - coalesce(t.abatimento, 0) - l.valor, 0) END,
         t.data_baixa, t.valor, t.codigo_indice, t.data_vencimento_original, t.multa, t.mora_diaria,
         t.valor_juros, t.despesas, t.taxa_boleto, t.data_desconto, t.tipo_desconto, t.desconto
    FROM skorv_fin.titulo_pagar t
   CROSS JOIN LATERAL referencia.titulo_pagar_liquidado(t.sequencial_titulo_pagar, p_data, t.codigo_indice) l
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
CREATE FUNCTION referencia.valor_aberto(p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT a.aberto FROM referencia.titulo_pagar_aberto(p_sequencial_titulo_pagar, p_data) a
$$;

CREATE FUNCTION referencia.valor_atualizado(p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN CAST(0 AS numeric)
    ELSE round(greatest(
           t.aberto
           + CASE WHEN CAST(p_data AS date) > CAST(t.data_vencimento_original AS date)
                  THEN coalesce(t.multa, 0)
                       + coalesce(t.mora_diaria, 0) * (CAST(p_data AS date) - CAST(t.data_vencimento_original AS date))
                  ELSE 0 END
           + coalesce(t.valor_juros, 0) + coalesce(t.despesas, 0) + coalesce(t.taxa_boleto, 0)
           - CASE WHEN t.data_desconto IS NOT NULL AND CAST(p_data AS date) <= CAST(t.data_desconto AS date)
                  THEN CASE WHEN t.tipo_desconto = 'P' THEN coalesce(t.desconto, 0) / 100 * t.valor
                            ELSE coalesce(t.desconto, 0) END
                  ELSE 0 END, 0)
         * coalesce(c.valor, 1), 2) END
    FROM referencia.titulo_pagar_aberto(p_sequencial_titulo_pagar, p_data) t
   CROSS JOIN LATERAL skorv_fin.cotacao_indice(t.codigo_indice, p_data) c
$$;

-- Every title, on days before, between and after its settlements, and the
-- settled amount also in the national currency, in dollars and in none:
-- the rows where a function answers otherwise than its reference, as text,
-- so that a different scale counts too.
CREATE VIEW referencia.diferencas AS
  WITH dias (dia) AS (
         SELECT CAST(current_date + d AS timestamp) FROM unnest(ARRAY[-400, -30, -8, -4, -3, -1, 0, 45]) d),
       moedas (moeda) AS (SELECT unnest(ARRAY[CAST(NULL AS numeric), 1, 2]))
  SELECT 'liquidado' funcao, t.sequencial_titulo_pagar, d.dia, m.moeda,
         CAST(skorv_fin.pkg_titulo_pagar_valor_liquidado(t.sequencial_titulo_pagar, d.dia, coalesce(m.moeda, t.codigo_indice)) AS text) novo,
         CAST(referencia.valor_liquidado(t.sequencial_titulo_pagar, d.dia, coalesce(m.moeda, t.codigo_indice)) AS text) referencia
    FROM skorv_fin.titulo_pagar t CROSS JOIN dias d CROSS JOIN moedas m
  UNION ALL
  SELECT 'aberto', t.sequencial_titulo_pagar, d.dia, NULL,
         CAST(skorv_fin.pkg_titulo_pagar_valor_aberto(t.sequencial_titulo_pagar, d.dia) AS text),
         CAST(referencia.valor_aberto(t.sequencial_titulo_pagar, d.dia) AS text)
    FROM skorv_fin.titulo_pagar t CROSS JOIN dias d
  UNION ALL
  SELECT 'atualizado', t.sequencial_titulo_pagar, d.dia, NULL,
         CAST(skorv_fin.pkg_titulo_pagar_valor_atualizado(t.sequencial_titulo_pagar, d.dia) AS text),
         CAST(referencia.valor_atualizado(t.sequencial_titulo_pagar, d.dia) AS text)
    FROM skorv_fin.titulo_pagar t CROSS JOIN dias d;
