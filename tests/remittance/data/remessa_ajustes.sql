-- After the demo rows: each account writes to its own directory, as the
-- expected messages and paths say.
UPDATE skorv_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = CASE sequencial_conta_corrente
    WHEN 10 THEN '/remessa/bradesco/' WHEN 20 THEN '/remessa/safra/'
    WHEN 30 THEN '/remessa/citibank/' WHEN 40 THEN '/remessa/unibanco/' END
 WHERE sequencial_conta_corrente IN (10, 20, 30, 40);
