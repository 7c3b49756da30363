-- Electronic payment batches and what the remittance writers read and write:
-- the company's bank accounts with their remittance parameters, the batches
-- with their title and transfer items, and the validation log.

-- The CNPJ/CPF switch (skorv.config_skorv) comes from 100_payables.sql and the
-- company's address (skorv_fis.empresa) from 105_payables_parte2.sql.

-- INSS payment codes (the modality row points at one).
CREATE TABLE IF NOT EXISTS skorv_rh.parametro_pagamento_inss (
  id_parametro_pagamento_inss numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_rh.parametro_pagamento_inss
  ADD COLUMN IF NOT EXISTS codigo_parametro_pag_inss varchar(10),
  ADD COLUMN IF NOT EXISTS descricao                 varchar(1000);

-- The companies' own bank accounts (skorv_fin.conta_corrente, defined in
-- 100_payables.sql): the check digits and the description the files carry.
ALTER TABLE skorv_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS digito_agencia varchar(2),
  ADD COLUMN IF NOT EXISTS digito_conta   varchar(2),
  ADD COLUMN IF NOT EXISTS descricao      varchar(60);

-- Electronic payment parameters of an account.
CREATE TABLE skorv_fin.parametro_pagamento_eletronico (
  sequencial_conta_corrente  numeric(10) PRIMARY KEY,
  diretorio_arquivo_remessa  varchar(400),
  diretorio_arquivo_retorno  varchar(400),
  identificacao_empresa      varchar(20),
  codigo_convenio_pagamento  varchar(20),
  conta_complementar         varchar(10),
  sequencial_paga_eletronico numeric(10)
);

-- A payment batch: the items the host assembled for one account and date.
CREATE SEQUENCE skorv_fin.sq_pagamento_eletronico;
CREATE TABLE skorv_fin.pagamento_eletronico (
  sequencial_pagamento      numeric(10) PRIMARY KEY,
  numero_pagamento          numeric(10),
  codigo_empresa            numeric(5),
  sequencial_conta_corrente numeric(10),
  data_pagamento            timestamp(0),
  nome_arquivo              varchar(100),
  situacao                  varchar(1) DEFAULT 'A',
  remessa_pix               numeric(1) DEFAULT 0,
  usuario                   varchar(30) DEFAULT user,
  data_criacao              timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX ON skorv_fin.pagamento_eletronico (data_pagamento);

CREATE VIEW skorv_fin.v_pagamento_eletronico AS
  SELECT p.sequencial_pagamento, p.numero_pagamento, p.codigo_empresa,
         e.razao_social AS razao_social_empresa, p.sequencial_conta_corrente,
         c.codigo_banco, b.nome AS nome_banco, b.leiaute_pagfor,
         p.data_pagamento, p.nome_arquivo, p.situacao, p.remessa_pix, p.usuario
    FROM skorv_fin.pagamento_eletronico p
    LEFT JOIN skorv_fis.empresa e ON e.codigo_empresa = p.codigo_empresa
    LEFT JOIN skorv_fin.conta_corrente c ON c.sequencial_conta_corrente = p.sequencial_conta_corrente
    LEFT JOIN skorv_fin.banco b ON b.codigo_banco = c.codigo_banco;

-- Payable-title items; the key travels in the file as the company's number of
-- the payment and comes back in the bank's return.
CREATE SEQUENCE skorv_fin.sq_item_pagamento_eletronico;
CREATE TABLE skorv_fin.item_pagamento_eletronico (
  sequencial_item_pagamento  numeric(10) PRIMARY KEY,
  sequencial_pagamento       numeric(10) NOT NULL
                             REFERENCES skorv_fin.pagamento_eletronico ON DELETE CASCADE,
  sequencial_titulo_pagar    numeric(10) NOT NULL,
  id_titulo_pagar_modalidade numeric(10),
  retorno                    varchar(1),
  data_retorno               timestamp(0)
);
CREATE INDEX ON skorv_fin.item_pagamento_eletronico (sequencial_pagamento);
CREATE INDEX ON skorv_fin.item_pagamento_eletronico (id_titulo_pagar_modalidade);
CREATE INDEX ON skorv_fin.item_pagamento_eletronico (sequencial_titulo_pagar);
-- A remittance's item query builds some 140 columns per item: a large batch
-- spreads that over several server processes (the size rule alone would give
-- a 100,000-item table a single helper).
ALTER TABLE skorv_fin.item_pagamento_eletronico SET (parallel_workers = 8);

-- Transfers between the company's own accounts, paid in the same batch.
CREATE SEQUENCE skorv_fin.sq_item_pagamento_transferencia;
CREATE TABLE skorv_fin.item_pagamento_transferencia (
  id_item_pagamento_transf          numeric(10) PRIMARY KEY,
  sequencial_pagamento              numeric(10) NOT NULL
                                    REFERENCES skorv_fin.pagamento_eletronico ON DELETE CASCADE,
  sequencial_conta_corrente_destino numeric(10) NOT NULL,
  valor                             numeric(15,2),
  modalidade_pagamento              varchar(3),
  descricao_modalidade              varchar(100),
  finalidade_doc                    varchar(5),
  codigo_compensacao                varchar(3),
  retorno                           varchar(1),
  data_retorno                      timestamp(0)
);
CREATE INDEX ON skorv_fin.item_pagamento_transferencia (sequencial_pagamento);

-- Validation log of remittance runs. Each run takes its own number from
-- sq_log_remessa_pagfor and reads and reports only its own rows, so runs of
-- other batches, users or writers never see (or delete) each other's rows.
CREATE SEQUENCE skorv_fin.sq_log_remessa_pagfor;
CREATE TABLE skorv_fin.log_remessa_pagfor (
  sequencial_titulo_pagar numeric(10),
  codigo_fornecedor       numeric(10),
  observacao              varchar(4000),
  id_execucao             numeric(12),
  data_log                timestamp(0) DEFAULT localtimestamp(0)
);
CREATE INDEX ON skorv_fin.log_remessa_pagfor (id_execucao);
