-- After the demo rows: the directory, the Santander agreement and the account
-- name the expected files were written with.
UPDATE skorv_fin.parametro_pagamento_eletronico SET diretorio_arquivo_remessa = '/remessa/'
 WHERE sequencial_conta_corrente BETWEEN 24010 AND 24070;
UPDATE skorv_fin.parametro_pagamento_eletronico SET codigo_convenio_pagamento = '0033432100007654'
 WHERE sequencial_conta_corrente = 24060;
UPDATE skorv_fin.conta_corrente SET descricao = 'Bradesco pagamentos' WHERE sequencial_conta_corrente = 24070;
