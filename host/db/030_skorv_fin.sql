-- Finance schema: the bank register (later issues add the payables and
-- remittance tables here).
CREATE TABLE skorv_fin.banco (
  codigo_banco                  numeric(5) PRIMARY KEY,
  nome                          varchar(60) NOT NULL,
  leiaute_pagfor                varchar(30),
  remessa_pagamento_eletronico  numeric(1)
);
