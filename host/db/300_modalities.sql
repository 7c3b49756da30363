-- Payment modalities of payable titles: the barcode types and layouts the
-- modality editor splits barcodes by, the per-bank lists of modalities,
-- DOC purposes, service-type complements and TED purposes, the serial reader
-- settings of each workstation, and what the editor reads of the companies.
-- Loads after the bank register, whose barcode tables it takes as they are.

-- Barcode types of a bank (the bank register makes them; created here only
-- when that part of the stand-in is absent).
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_tipo_codbar;
CREATE TABLE IF NOT EXISTS skorv_fin.tipo_codbar (
  id_tipo_codbar      numeric(10) PRIMARY KEY,
  codigo_banco        numeric(5),
  descricao           varchar(60),
  codigo_barra_padrao numeric(1)
);

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_config_boleto;
CREATE TABLE IF NOT EXISTS skorv_fin.config_boleto (
  sequencial_config_boleto numeric(10) PRIMARY KEY,
  id_tipo_codbar           numeric(10),
  codigo_banco             numeric(5),
  tipo                     numeric(1),
  ordem                    numeric(3),
  nome_campo               varchar(30),
  descricao                varchar(60),
  posicao                  numeric(3),
  tamanho                  numeric(3)
);

CREATE OR REPLACE VIEW skorv_fin.v_config_boleto AS
  SELECT c.sequencial_config_boleto, c.id_tipo_codbar, c.codigo_banco, c.tipo, c.ordem, c.nome_campo,
         c.descricao, c.posicao, c.tamanho,
         CAST(CASE c.tipo WHEN 0 THEN 'Código Barra' WHEN 1 THEN 'Linha Digitável' END AS varchar(20)) AS descricao_tipo
    FROM skorv_fin.config_boleto c;

-- The forms of payment each bank offers in its electronic payment file, as
-- the tabs with lists from the database show them (Banrisul 41, Safra 422,
-- Sofisa 637, Sicoob 756). EVIAR_OBSERVACAO keeps the name the writers know.
CREATE OR REPLACE VIEW skorv_fin.v_descricao_modalidade_pagto AS
  SELECT CAST(m.modalidade_pagamento AS varchar(3)) AS modalidade_pagamento,
         CAST(m.descricao_modalidade AS varchar(100)) AS descricao_modalidade,
         CAST(m.codigo_banco AS numeric(5)) AS codigo_banco,
         CAST(m.tipo AS varchar(1)) AS tipo,
         CAST(m.eviar_observacao AS numeric(1)) AS eviar_observacao
    FROM (VALUES
      ('01', 'Crédito em Conta Corrente', 41, 'C', 1), ('03', 'DOC/TED', 41, 'C', 1),
      ('05', 'Crédito em Conta Poupança', 41, 'C', 1), ('10', 'Ordem de Pagamento', 41, 'C', 1),
      ('41', 'TED - Outra Titularidade', 41, 'C', 1), ('43', 'TED - Mesma Titularidade', 41, 'C', 1),
      ('45', 'Transferências via PIX', 41, 'C', 0), ('20', 'Pagamento com Autenticação', 41, 'B', 0),
      ('30', 'Liquidação de Títulos do Próprio Banco', 41, 'B', 0),
      ('31', 'Pagamento de Títulos de Outros Bancos', 41, 'B', 0),
      ('11', 'Pagamento de Contas e Tributos com Código de Barras', 41, 'T', 0),
      ('16', 'Tributo - DARF Normal', 41, 'T', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 41, 'T', 0),
      ('18', 'Tributo - DARF Simples', 41, 'T', 0),
      ('CC', 'Crédito em Conta Corrente', 422, 'C', 1), ('DOC', 'DOC', 422, 'C', 1), ('TED', 'TED', 422, 'C', 1),
      ('CHQ', 'Cheque Administrativo', 422, 'C', 1), ('CAB', 'Cobrança Safra', 422, 'B', 0),
      ('COB', 'Cobrança Outros Bancos', 422, 'B', 0),
      ('01', 'Crédito em Conta Corrente', 637, 'C', 1), ('03', 'DOC/TED', 637, 'C', 1),
      ('04', 'Cartão Salário', 637, 'C', 1), ('05', 'Crédito em Conta Poupança', 637, 'C', 1),
      ('41', 'TED - Outra Titularidade', 637, 'C', 1), ('43', 'TED - Mesma Titularidade', 637, 'C', 1),
      ('44', 'TED para Conta Investimento', 637, 'C', 1), ('50', 'Débito em Conta Corrente', 637, 'C', 1),
      ('70', 'Extrato para Gestão de Caixa', 637, 'C', 1),
      ('30', 'Liquidação de Títulos do Próprio Banco', 637, 'B', 0),
      ('31', 'Pagamento de Títulos de Outros Bancos', 637, 'B', 0),
      ('11', 'Pagamento de Contas e Tributos com Código de Barras', 637, 'T', 0),
      ('16', 'Tributo - DARF Normal', 637, 'T', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 637, 'T', 0),
      ('18', 'Tributo - DARF Simples', 637, 'T', 0), ('19', 'Tributo - IPTU', 637, 'T', 0),
      ('21', 'Tributo - DARJ', 637, 'T', 0), ('22', 'Tributo - GARE-SP ICMS', 637, 'T', 0),
      ('23', 'Tributo - GARE-SP DR', 637, 'T', 0), ('24', 'Tributo - GARE-SP ITCMD', 637, 'T', 0),
      ('25', 'Tributo - IPVA', 637, 'T', 0), ('26', 'Tributo - Licenciamento', 637, 'T', 0),
      ('27', 'Tributo - DPVAT', 637, 'T', 0),
      ('45', 'PIX Transferência', 637, 'C', 0), ('47', 'PIX QR-CODE', 637, 'C', 0),
      ('01', 'Crédito em Conta Corrente', 756, 'C', 1), ('03', 'DOC/TED', 756, 'C', 1),
      ('05', 'Crédito em Conta Poupança', 756, 'C', 1), ('41', 'TED - Outra Titularidade', 756, 'C', 1),
      ('43', 'TED - Mesma Titularidade', 756, 'C', 1),
      ('30', 'Liquidação de Títulos do Próprio Banco', 756, 'B', 0),
      ('31', 'Pagamento de Títulos de Outros Bancos', 756, 'B', 0),
      ('11', 'Pagamento de Contas e Tributos com Código de Barras', 756, 'T', 0),
      ('16', 'Tributo - DARF Normal', 756, 'T', 0), ('17', 'Tributo - GPS (Guia da Previdência Social)', 756, 'T', 0),
      ('18', 'Tributo - DARF Simples', 756, 'T', 0)
    ) AS m (modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao);

CREATE OR REPLACE VIEW skorv_fin.v_finalidade_doc_pagto AS
  SELECT CAST(f.finalidade_doc AS varchar(5)) AS finalidade_doc,
         CAST(f.descricao_finalidade_doc AS varchar(100)) AS descricao_finalidade_doc,
         CAST(b.codigo_banco AS numeric(5)) AS codigo_banco
    FROM (VALUES
      ('3', 'Pagamento de Duplicatas/Títulos'), ('10', 'Pagamento de Dividendos'), ('20', 'Pagamento a Fornecedores'),
      ('22', 'Pagamento de Contas, Tributos e Impostos'), ('30', 'Pagamento de Salários'),
      ('90', 'Pagamento de Benefícios'), ('98', 'Pagamentos Diversos')
    ) AS f (finalidade_doc, descricao_finalidade_doc)
   CROSS JOIN (VALUES (41), (422), (637), (756)) AS b (codigo_banco);

CREATE OR REPLACE VIEW skorv_fin.v_comp_tipo_servico_pagto AS
  SELECT CAST(c.comp_tipo_servico AS varchar(3)) AS comp_tipo_servico,
         CAST(c.descricao_comp_tipo_servico AS varchar(100)) AS descricao_comp_tipo_servico,
         CAST(b.codigo_banco AS numeric(5)) AS codigo_banco
    FROM (VALUES
      ('01', 'Crédito em Conta'), ('02', 'Pagamento de Aluguel/Condomínio'), ('03', 'Pagamento de Duplicata/Títulos'),
      ('06', 'Pagamento de Salários'), ('07', 'Pagamento a Fornecedores'), ('99', 'Outros')
    ) AS c (comp_tipo_servico, descricao_comp_tipo_servico)
   CROSS JOIN (VALUES (41), (422), (637), (756)) AS b (codigo_banco);

CREATE OR REPLACE VIEW skorv_fin.v_finalidade_ted_pagto AS
  SELECT CAST(t.finalidade_ted AS varchar(5)) AS finalidade_ted,
         CAST(t.descricao_finalidade_ted AS varchar(100)) AS descricao_finalidade_ted,
         CAST(b.codigo_banco AS numeric(5)) AS codigo_banco
    FROM (VALUES
      ('1', 'Pagamento de Impostos, Tributos e Taxas'), ('3', 'Pagamento de Dividendos'), ('4', 'Pagamento de Salários'),
      ('5', 'Pagamento de Fornecedores'), ('10', 'Crédito em Conta'), ('99999', 'Outros')
    ) AS t (finalidade_ted, descricao_finalidade_ted)
   CROSS JOIN (VALUES (41), (422), (637), (756)) AS b (codigo_banco);

-- Peripheral settings of each company and workstation; the modality editor
-- reads the barcode reader's port from them.
CREATE TABLE IF NOT EXISTS skorv_pcp.parametro_balanca (
  codigo_empresa numeric(5)  NOT NULL,
  estacao        varchar(60) NOT NULL,
  PRIMARY KEY (codigo_empresa, estacao)
);
ALTER TABLE skorv_pcp.parametro_balanca
  ADD COLUMN IF NOT EXISTS porta_leitor          varchar(100),
  ADD COLUMN IF NOT EXISTS bits_segundos_leitor  numeric(6),
  ADD COLUMN IF NOT EXISTS bits_dados_leitor     numeric(1),
  ADD COLUMN IF NOT EXISTS bits_parada_leitor    numeric(3,1),
  ADD COLUMN IF NOT EXISTS paridade_leitor       varchar(10),
  ADD COLUMN IF NOT EXISTS controle_fluxo_leitor varchar(10);

-- The payer of Itaú boletos is the local company: its document (the same
-- as its CNPJ) and kind.
ALTER TABLE skorv_fis.empresa
  ADD COLUMN IF NOT EXISTS cgc         varchar(14) GENERATED ALWAYS AS (cnpj) STORED,
  ADD COLUMN IF NOT EXISTS tipo_pessoa varchar(1) DEFAULT 'J';

-- INSS payment codes as the tax tabs look them up: by their number.
ALTER TABLE skorv_rh.parametro_pagamento_inss
  ADD COLUMN IF NOT EXISTS codigo numeric(10)
    GENERATED ALWAYS AS (CASE WHEN codigo_parametro_pag_inss ~ '^[0-9]+$'
                              THEN CAST(codigo_parametro_pag_inss AS numeric) END) STORED;
