-- Payables: suppliers (the columns the payables and remittance code read),
-- the payable title and its payment-modality rows.

-- Other parts of the stand-in may create the supplier register as well; each
-- adds the columns it reads.
CREATE TABLE IF NOT EXISTS skorv_mat.fornecedor (
  codigo_fornecedor numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.fornecedor
  ADD COLUMN IF NOT EXISTS razao_social              varchar(100),
  ADD COLUMN IF NOT EXISTS nome_fantasia             varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_pessoa               varchar(1),
  ADD COLUMN IF NOT EXISTS cgc                       varchar(20),
  ADD COLUMN IF NOT EXISTS inscricao_estadual        varchar(20),
  ADD COLUMN IF NOT EXISTS endereco                  varchar(100),
  ADD COLUMN IF NOT EXISTS bairro                    varchar(60),
  ADD COLUMN IF NOT EXISTS cidade                    varchar(60),
  ADD COLUMN IF NOT EXISTS cep                       varchar(9),
  ADD COLUMN IF NOT EXISTS uf                        varchar(2),
  ADD COLUMN IF NOT EXISTS email                     varchar(100),
  ADD COLUMN IF NOT EXISTS fone                      varchar(20),
  ADD COLUMN IF NOT EXISTS codigo_banco              numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia            numeric(10),
  ADD COLUMN IF NOT EXISTS digito_agencia            varchar(2),
  ADD COLUMN IF NOT EXISTS conta_corrente_fornecedor numeric(20),
  ADD COLUMN IF NOT EXISTS digito_conta_corrente     varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_chave                varchar(2),
  ADD COLUMN IF NOT EXISTS chave_pix                 varchar(100),
  ADD COLUMN IF NOT EXISTS ativo                     numeric(1) DEFAULT 1;

-- The payable title.
CREATE SEQUENCE skorv_fin.sq_titulo_pagar;
CREATE TABLE skorv_fin.titulo_pagar (
  sequencial_titulo_pagar       numeric(10) PRIMARY KEY,
  codigo_objeto_custo           varchar(30),
  codigo_empenho                varchar(30),
  codigo_fornecedor             numeric(10),
  data_emissao                  timestamp(0),
  data_vencimento_original      timestamp(0),
  data_vencimento               timestamp(0),
  valor                         numeric(15,2),
  numero_titulo                 varchar(30),
  multa                         numeric(15,2),
  mora_diaria                   numeric(15,4),
  desconto                      numeric(15,4),
  data_desconto                 timestamp(0),
  data_baixa                    timestamp(0),
  valor_pago                    numeric(15,2),
  sequencial_especie_titulo     numeric(10),
  origem                        varchar(1),
  justificativa                 varchar(4000),
  usuario_baixa                 varchar(30),
  abatimento                    numeric(15,2),
  despesas                      numeric(15,2),
  codigo_empresa                numeric(5),
  codigo_indice                 numeric(5),
  numero_titulo_banco           varchar(30),
  codigo_tipo_baixa             numeric(5),
  numero_recno_dataflex         numeric(10),
  codigo_usuario                numeric(10),
  codigo_banco                  numeric(5),
  desconto_diario               numeric(15,4),
  sequencial_nota_entrada       numeric(10),
  juros_multa                   numeric(15,4),
  juros_mora                    numeric(15,4),
  finalidade_cheque             varchar(60),
  observacao                    varchar(4000),
  finalidade_titulo             varchar(60),
  codigo_representante          numeric(10),
  codigo_cliente                numeric(10),
  pedido_cheque                 numeric(1),
  codigo_banco_fornecedor       numeric(5),
  codigo_agencia_fornecedor     numeric(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     numeric(20),
  digito_conta_fornecedor       varchar(2),
  nosso_numero                  varchar(30),
  carteira                      varchar(5),
  campo_livre                   varchar(30),
  fator_vencimento              numeric(5),
  digito_codigo_barra           varchar(1),
  valor_documento               numeric(15,2),
  instrucao                     varchar(100),
  ano_nosso_numero              numeric(4),
  status_pagfor                 varchar(2),
  data_baixa_pagfor             timestamp(0),
  modalidade_pagamento          varchar(2) DEFAULT '00',
  finalidade_doc                varchar(5),
  tipo_documento                varchar(5),
  tipo_conta                    varchar(5),
  usuario_aprovacao_pagto       varchar(30),
  data_aprovacao_pagto          timestamp(0),
  id_contrato                   numeric(10),
  valor_juros                   numeric(15,2),
  situacao_aprovacao            varchar(1),
  documento                     varchar(30),
  usuario_criacao               varchar(30),
  codigo_empresa_local          numeric(5),
  usuario_redirecionamento      varchar(30),
  data_redirecionamento         timestamp(0),
  data_integracao               timestamp(0),
  data_envio                    timestamp(0),
  data_criacao                  timestamp(0) DEFAULT localtimestamp(0),
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1),
  cnpj_cpf_favorecido           varchar(20),
  valor_carteira                numeric(15,2),
  excluir_fluxo_caixa           numeric(1),
  taxa_boleto                   numeric(15,2),
  tipo_desconto                 varchar(1),
  data_fechamento_cambio        timestamp(0),
  valor_fechamento_cambio       numeric(15,6),
  compra_gado_aprovada          numeric(1),
  id_integracao_contabil        numeric(10),
  id_boletim_ocorrencia_dev     numeric(10),
  id_boletim_ocorrencia_gnre    numeric(10),
  sequencial_tributacao_entrada numeric(10),
  codigo_favorecido             numeric(10),
  id_cte_viagem                 numeric(10),
  titulo_icms_frete             numeric(1),
  pagamento_antecipado_liberado numeric(1),
  id_adiantamento_fornecedor    numeric(10),
  sequencial_romaneio           numeric(10),
  observacao_pagfor             varchar(40),
  id_conta_corrente_entidade    numeric(10),
  id_contrato_cambio            numeric(10)
);
CREATE INDEX ON skorv_fin.titulo_pagar (codigo_fornecedor);
-- The title list calls the amount functions once per title: let a long list
-- spread them over as many server processes as the desk's role allows (the
-- size rule alone would give a 100,000-title table a single helper).
ALTER TABLE skorv_fin.titulo_pagar SET (parallel_workers = 8);

-- How (part of) a title is paid through a paying bank's electronic file.
CREATE SEQUENCE skorv_fin.sq_titulo_pagar_modalidade;
CREATE TABLE skorv_fin.titulo_pagar_modalidade (
  id_titulo_pagar_modalidade    numeric(10) PRIMARY KEY,
  sequencial_titulo_pagar       numeric(10) NOT NULL
                                REFERENCES skorv_fin.titulo_pagar ON DELETE CASCADE,
  valor                         numeric(15,2),
  modalidade_pagamento          varchar(3),
  descricao_modalidade          varchar(100),
  codigo_banco_modalidade       numeric(5),
  razao_social_favorecido       varchar(100),
  tipo_pessoa_favorecido        varchar(1),
  cnpj_cpf_favorecido           varchar(20),
  codigo_banco_fornecedor       numeric(5),
  codigo_agencia_fornecedor     numeric(10),
  digito_agencia_fornecedor     varchar(2),
  conta_corrente_fornecedor     numeric(20),
  digito_conta_fornecedor       varchar(2),
  tipo_conta                    varchar(2),
  tipo_documento                varchar(3),
  campo_livre                   varchar(30),
  finalidade_doc                varchar(5),
  finalidade_ted                varchar(5),
  comp_tipo_servico             varchar(5),
  codigo_compensacao            varchar(3),
  indicativo_forma_pagamento    varchar(2),
  instrucao                     varchar(100),
  hora_consulta_saldo           timestamp(0),
  codigo_filial                 varchar(3),
  id_tipo_codbar                numeric(10),
  codigo_barra_boleto           varchar(44),
  linha_digitavel_boleto        varchar(48),
  codigo_banco                  varchar(3),
  moeda                         varchar(1),
  digito_codigo_barra           varchar(1),
  fator_vencimento              varchar(4),
  valor_documento               numeric(15,2),
  carteira                      varchar(5),
  nosso_numero                  varchar(30),
  codigo_empresa_local          varchar(10),
  data_vencimento_boleto        timestamp(0),
  data_pagamento_boleto         timestamp(0),
  codigo_rastreamento           varchar(30),
  reconhecimento_divida         varchar(2),
  codigo_motivo_alegacao        varchar(4),
  tipo_contribuinte             varchar(2),
  id_contribuinte               varchar(20),
  nome_contribuinte             varchar(100),
  codigo_receita_tributo        varchar(6),
  numero_referencia_tributo     varchar(20),
  codigo_divida_ativa           varchar(20),
  inscricao_estadual            varchar(20),
  numero_parcela_notificacao    varchar(20),
  exercicio                     varchar(10),
  valor_receita_bruta_acumulada numeric(15,2),
  valor_outras_entidades        numeric(15,2),
  valor_honorario               numeric(15,2),
  id_parametro_pagamento_inss   numeric(10),
  renavam                       varchar(20),
  novo_renavam                  varchar(20),
  unidade_federativa            varchar(2),
  codigo_municipio              varchar(10),
  placa                         varchar(10),
  pagamento_fgts                numeric(1),
  id_fgts                       varchar(20),
  numero_lacre_conect_social    varchar(20),
  digito_lacre_conect_social    varchar(2),
  razao_social_pagador          varchar(100),
  tipo_pessoa_pagador           varchar(1),
  cnpj_cpf_pagador              varchar(20),
  razao_social_sacador          varchar(100),
  tipo_pessoa_sacador           varchar(1),
  cnpj_cpf_sacador              varchar(20),
  tipo_chave                    varchar(2),
  chave_pix                     varchar(100),
  pix_qrcode                    varchar(500),
  codigo_indice                 numeric(5)
);
CREATE INDEX ON skorv_fin.titulo_pagar_modalidade (sequencial_titulo_pagar);
ALTER TABLE skorv_fin.titulo_pagar_modalidade SET (parallel_workers = 8);

-- ---------------------------------------------------------------------------
-- What the payable-title list, its posting rules and the title detail read.
-- Tables that other parts of the stand-in may create as well use the
-- create-if-missing form and add the columns read here.
-- ---------------------------------------------------------------------------

-- Configuration switches of the payables screens.
ALTER TABLE skorv.config_skorv
  ADD COLUMN IF NOT EXISTS moeda_nacional            numeric(5) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS moeda_estrangeira1        numeric(5),
  ADD COLUMN IF NOT EXISTS moeda_estrangeira2        numeric(5),
  ADD COLUMN IF NOT EXISTS conta_moeda_internacional numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS calculo_faturamento       varchar(20),
  ADD COLUMN IF NOT EXISTS aprovacao_pagamento       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_replicacao_dados  numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS utiliza_academico         numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS plano_contas_unificado    numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS recibo_titulo_pagar       numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS imprime_recibo_pagar      varchar(20),
  ADD COLUMN IF NOT EXISTS data_sistema_custo_ne     timestamp(0),
  ADD COLUMN IF NOT EXISTS mascara_cnpj              varchar(30) DEFAULT '99.999.999/9999-99;0;_',
  ADD COLUMN IF NOT EXISTS mascara_cpf               varchar(30) DEFAULT '999.999.999-99;0;_',
  ADD COLUMN IF NOT EXISTS validar_cnpj_cpf          numeric(1);

-- The company's currency.
ALTER TABLE skorv_fis.empresa
  ADD COLUMN IF NOT EXISTS codigo_indice numeric(5) DEFAULT 1;

-- Companies each database user may work for; the view answers for the
-- connected user.
CREATE TABLE IF NOT EXISTS skorv.empresa_usuario (
  usuario        varchar(30) NOT NULL,
  codigo_empresa numeric(5)  NOT NULL,
  PRIMARY KEY (usuario, codigo_empresa)
);
CREATE OR REPLACE VIEW skorv.empresas_permitidas AS
  SELECT codigo_empresa FROM skorv.empresa_usuario WHERE usuario = user;

CREATE OR REPLACE FUNCTION skorv.permissao_empresa(p_codigo_empresa numeric) RETURNS integer
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM skorv.empresa_usuario
                            WHERE usuario = user AND codigo_empresa = p_codigo_empresa)
              THEN 1 ELSE 0 END
$$;

-- Currencies and their daily rates.
CREATE TABLE IF NOT EXISTS skorv_fin.indice (
  codigo_indice numeric(5) PRIMARY KEY
);
ALTER TABLE skorv_fin.indice
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS cifra     varchar(5),
  ADD COLUMN IF NOT EXISTS mascara   varchar(30);

CREATE TABLE IF NOT EXISTS skorv_fin.indice_valor (
  codigo_indice numeric(5)   NOT NULL,
  data          timestamp(0) NOT NULL,
  valor         numeric(15,6),
  PRIMARY KEY (codigo_indice, data)
);

-- Rate of a currency on a day: 1 for the national currency, else the last
-- rate on or before the day (null when there is none). The table form is
-- planned into the statements that use it; the scalar one is what callers use.
CREATE OR REPLACE FUNCTION skorv_fin.cotacao_indice(p_codigo_indice numeric, p_data timestamp)
RETURNS TABLE (valor numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN p_codigo_indice = c.moeda_nacional THEN CAST(1 AS numeric)
              ELSE (SELECT v.valor FROM skorv_fin.indice_valor v
                     WHERE v.codigo_indice = p_codigo_indice AND v.data <= p_data
                     ORDER BY v.data DESC LIMIT 1) END
    FROM skorv.config_skorv c
$$;
CREATE OR REPLACE FUNCTION skorv_fin.valor_indice(p_codigo_indice numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE COST 500 AS $$
  SELECT c.valor FROM skorv_fin.cotacao_indice(p_codigo_indice, p_data) c
$$;

-- Species of title and the users each one is granted to.
CREATE TABLE IF NOT EXISTS skorv_fin.especie_titulo (
  sequencial_especie_titulo numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.especie_titulo
  ADD COLUMN IF NOT EXISTS codigo_especie                 varchar(5),
  ADD COLUMN IF NOT EXISTS descricao                      varchar(60),
  ADD COLUMN IF NOT EXISTS obrigatorio_rateio_custo_pagar numeric(1) DEFAULT 0;

CREATE TABLE IF NOT EXISTS skorv_fin.especie_titulo_usuario (
  id_especie_titulo numeric(10) NOT NULL,
  usuario           varchar(30) NOT NULL,
  PRIMARY KEY (id_especie_titulo, usuario)
);

-- Suppliers: situation, entity, account kind and the blocked flag.
ALTER TABLE skorv_mat.fornecedor
  ADD COLUMN IF NOT EXISTS situacao    varchar(1) DEFAULT 'A',
  ADD COLUMN IF NOT EXISTS id_entidade numeric(10),
  ADD COLUMN IF NOT EXISTS tipo_conta  varchar(2),
  ADD COLUMN IF NOT EXISTS bloqueado   numeric(1) DEFAULT 0;

-- Situation of a supplier as the purchasing side sees it: "B" for a blocked
-- one, else its register situation.
CREATE OR REPLACE FUNCTION skorv_mat.situacao_fornecedor(p_codigo_fornecedor numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CASE WHEN f.bloqueado = 1 THEN CAST('B' AS varchar) ELSE f.situacao END
    FROM skorv_mat.fornecedor f WHERE f.codigo_fornecedor = p_codigo_fornecedor
$$;

CREATE OR REPLACE VIEW skorv_ven.v_entidade AS
  SELECT id_entidade, ativa FROM skorv_ven.entidade;

-- Customers to whom a title may be payable.
CREATE TABLE IF NOT EXISTS skorv_fin.cliente (
  codigo_cliente numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.cliente
  ADD COLUMN IF NOT EXISTS razao_social varchar(100),
  ADD COLUMN IF NOT EXISTS cgc          varchar(20),
  ADD COLUMN IF NOT EXISTS tipo_pessoa  varchar(1);

-- Bank accounts registered for an entity, possibly favouring another one.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_conta_corrente_entidade;
CREATE TABLE IF NOT EXISTS skorv_fin.conta_corrente_entidade (
  id_conta_corrente_entidade numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.conta_corrente_entidade
  ADD COLUMN IF NOT EXISTS id_entidade            numeric(10),
  ADD COLUMN IF NOT EXISTS id_entidade_favorecido numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_banco           numeric(5),
  ADD COLUMN IF NOT EXISTS agencia                numeric(10),
  ADD COLUMN IF NOT EXISTS digito_agencia         varchar(2),
  ADD COLUMN IF NOT EXISTS conta                  numeric(20),
  ADD COLUMN IF NOT EXISTS digito_conta           varchar(2),
  ADD COLUMN IF NOT EXISTS tipo_pessoa_favorecido varchar(1),
  ADD COLUMN IF NOT EXISTS cnpj_cpf_favorecido    varchar(20),
  ADD COLUMN IF NOT EXISTS ativa                  numeric(1) DEFAULT 1;

-- Exchange contracts, as far as the title list joins them.
CREATE TABLE IF NOT EXISTS skorv_fin.contrato_cambio (
  id_contrato_cambio numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.contrato_cambio
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS numero_contrato         varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_empresa          numeric(5),
  ADD COLUMN IF NOT EXISTS valor_cambio            numeric(15,6);

-- Approval workflow rows: "V" visa, "A" approval, "R" refusal.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_titulo_pagar_aprovacao;
CREATE TABLE IF NOT EXISTS skorv_fin.titulo_pagar_aprovacao (
  id_titulo_pagar_aprovacao numeric(10) PRIMARY KEY DEFAULT nextval('skorv_fin.sq_titulo_pagar_aprovacao'),
  sequencial_titulo_pagar   numeric(10) NOT NULL,
  tipo                      varchar(1)  NOT NULL,
  usuario                   varchar(30),
  data                      timestamp(0)
);
CREATE INDEX IF NOT EXISTS titulo_pagar_aprovacao_titulo ON skorv_fin.titulo_pagar_aprovacao (sequencial_titulo_pagar);

-- Per-company parameters of the finance module.
CREATE TABLE IF NOT EXISTS skorv_fin.parametros (
  id_parametro numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.parametros
  ADD COLUMN IF NOT EXISTS codigo_empresa                 numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_empresa_local_tit_pagar numeric(5),
  ADD COLUMN IF NOT EXISTS dias_vencimento_futuro_pagar   numeric(5),
  ADD COLUMN IF NOT EXISTS dias_minimo_vencimento         numeric(5),
  ADD COLUMN IF NOT EXISTS altera_titulo_pagar            numeric(1) DEFAULT 0,
  ADD COLUMN IF NOT EXISTS ocorrencia_adiantamento        numeric(10);

CREATE TABLE IF NOT EXISTS skorv_fin.parametros_empenho (
  id_parametro           numeric(10) NOT NULL,
  codigo_empenho         varchar(30) NOT NULL,
  dias_minimo_vencimento numeric(5)
);

-- Local collection company per company and user.
CREATE TABLE IF NOT EXISTS skorv_fin.parametro_local_cobranca (
  codigo_empresa       numeric(5)  NOT NULL,
  codigo_empresa_local numeric(5)  NOT NULL,
  usuario              varchar(30) NOT NULL
);

-- Accounting parameters by name.
CREATE TABLE IF NOT EXISTS skorv_fis.parametro_contabil (
  nome varchar(100) PRIMARY KEY
);
ALTER TABLE skorv_fis.parametro_contabil
  ADD COLUMN IF NOT EXISTS valor_n numeric(15,4),
  ADD COLUMN IF NOT EXISTS valor_c varchar(400);

-- Employees: the per-user switches of the payables screens.
CREATE TABLE IF NOT EXISTS skorv_rh.funcionario (
  codigo_funcionario numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_rh.funcionario
  ADD COLUMN IF NOT EXISTS nome                        varchar(100),
  ADD COLUMN IF NOT EXISTS username                    varchar(30),
  ADD COLUMN IF NOT EXISTS visualizar_titulo_pagar     numeric(1),
  ADD COLUMN IF NOT EXISTS permite_excluir_distrib_fin numeric(1),
  ADD COLUMN IF NOT EXISTS alterar_distribuicao        numeric(1),
  ADD COLUMN IF NOT EXISTS permite_excluir_ocorrencia  numeric(1);

-- Supplier contracts and their kinds.
CREATE TABLE IF NOT EXISTS skorv_fin.tipo_contrato (
  id_tipo_contrato numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.tipo_contrato
  ADD COLUMN IF NOT EXISTS descricao              varchar(60),
  ADD COLUMN IF NOT EXISTS tipo                   varchar(2),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor_tit  numeric(10);

CREATE TABLE IF NOT EXISTS skorv_fin.contrato (
  id_contrato numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.contrato
  ADD COLUMN IF NOT EXISTS id_tipo_contrato  numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empresa    numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0),
  ADD COLUMN IF NOT EXISTS data_vencimento   timestamp(0),
  ADD COLUMN IF NOT EXISTS valor             numeric(15,2);

-- Academic enrolments (academic-origin titles).
CREATE TABLE IF NOT EXISTS skorv_acad.curso (
  id_curso numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_acad.curso
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
  ADD COLUMN IF NOT EXISTS descricao      varchar(60);
CREATE TABLE IF NOT EXISTS skorv_acad.serie (
  id_serie numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_acad.serie
  ADD COLUMN IF NOT EXISTS id_curso  numeric(10),
  ADD COLUMN IF NOT EXISTS descricao varchar(60);
CREATE TABLE IF NOT EXISTS skorv_acad.matricula (
  id_matricula numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_acad.matricula
  ADD COLUMN IF NOT EXISTS id_serie              numeric(10),
  ADD COLUMN IF NOT EXISTS id_pessoa_contratante numeric(10),
  ADD COLUMN IF NOT EXISTS ano                   numeric(4);

-- Occurrence kinds and the occurrences of a title.
CREATE TABLE IF NOT EXISTS skorv_fin.ocorrencia_pagar (
  id_ocorrencia_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.ocorrencia_pagar
  ADD COLUMN IF NOT EXISTS descricao         varchar(60),
  ADD COLUMN IF NOT EXISTS tipo_complemento  varchar(1),
  ADD COLUMN IF NOT EXISTS campo_modificacao varchar(1),
  ADD COLUMN IF NOT EXISTS tipo_modificacao  varchar(1),
  ADD COLUMN IF NOT EXISTS complemento       numeric(1),
  ADD COLUMN IF NOT EXISTS atualiza_titulo   numeric(1);

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_historico_ocorrencia;
CREATE TABLE IF NOT EXISTS skorv_fin.historico_ocorrencia (
  id_historico_ocorrencia numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.historico_ocorrencia
  ADD COLUMN IF NOT EXISTS id_ocorrencia_pagar     numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS data                    timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario                 varchar(30),
  ADD COLUMN IF NOT EXISTS complemento             varchar(100),
  ADD COLUMN IF NOT EXISTS observacao              varchar(4000),
  ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS origem                  varchar(1);

-- Commitments, cost objects and accounting histories (named by the cost lines).
CREATE TABLE IF NOT EXISTS skorv_ger.empenho (
  codigo_empenho varchar(30) PRIMARY KEY
);
ALTER TABLE skorv_ger.empenho
  ADD COLUMN IF NOT EXISTS descricao               varchar(100),
  ADD COLUMN IF NOT EXISTS codigo_grupo_empenho    numeric(10),
  ADD COLUMN IF NOT EXISTS ativo                   numeric(1) DEFAULT 1,
  ADD COLUMN IF NOT EXISTS tipo_empenho_financeiro numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS skorv_ger.objeto_custo (
  codigo_objeto_custo varchar(30) PRIMARY KEY
);
ALTER TABLE skorv_ger.objeto_custo
  ADD COLUMN IF NOT EXISTS descricao varchar(100),
  ADD COLUMN IF NOT EXISTS ativo     numeric(1) DEFAULT 1;
CREATE TABLE IF NOT EXISTS skorv_fis.historico (
  id_historico numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fis.historico
  ADD COLUMN IF NOT EXISTS codigo_historico numeric(10),
  ADD COLUMN IF NOT EXISTS descricao        varchar(200);

-- The cost distribution of a title.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_custo_titulo_pagar;
CREATE TABLE IF NOT EXISTS skorv_fin.custo_titulo_pagar (
  id_custo_titulo_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.custo_titulo_pagar
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS codigo_empenho          varchar(30),
  ADD COLUMN IF NOT EXISTS codigo_objeto_custo     varchar(30),
  ADD COLUMN IF NOT EXISTS valor                   numeric(15,2),
  ADD COLUMN IF NOT EXISTS observacao              varchar(500),
  ADD COLUMN IF NOT EXISTS id_historico            numeric(10),
  ADD COLUMN IF NOT EXISTS origem                  varchar(2);
CREATE INDEX IF NOT EXISTS custo_titulo_pagar_titulo ON skorv_fin.custo_titulo_pagar (sequencial_titulo_pagar);

-- Entry invoices, their cost distribution and due dates; the sales side they
-- may come from.
CREATE TABLE IF NOT EXISTS skorv_mat.nota_entrada (
  sequencial_nota_entrada numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.nota_entrada
  ADD COLUMN IF NOT EXISTS codigo_empresa    numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_fornecedor numeric(10),
  ADD COLUMN IF NOT EXISTS numero_nota       numeric(10),
  ADD COLUMN IF NOT EXISTS especie           varchar(5),
  ADD COLUMN IF NOT EXISTS serie             varchar(5),
  ADD COLUMN IF NOT EXISTS origem            varchar(1),
  ADD COLUMN IF NOT EXISTS data_entrada      timestamp(0),
  ADD COLUMN IF NOT EXISTS data_emissao      timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_total       numeric(15,2);

CREATE TABLE IF NOT EXISTS skorv_mat.nota_entrada_custo (
  sequencial_nota_entrada numeric(10) NOT NULL,
  codigo_empenho          varchar(30) NOT NULL,
  codigo_objeto_custo     varchar(30),
  valor                   numeric(15,2)
);

CREATE SEQUENCE IF NOT EXISTS skorv_mat.sq_vencimentos_nota;
CREATE TABLE IF NOT EXISTS skorv_mat.vencimentos_nota (
  id_vencimentos_nota numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.vencimentos_nota
  ADD COLUMN IF NOT EXISTS sequencial_nota_entrada numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS data_vencimento         timestamp(0),
  ADD COLUMN IF NOT EXISTS valor_pago              numeric(15,2);
CREATE INDEX IF NOT EXISTS vencimentos_nota_titulo ON skorv_mat.vencimentos_nota (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS skorv_ven.ordem_venda (
  id_ordem_venda numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.ordem_venda
  ADD COLUMN IF NOT EXISTS numero_referencia_frigorifico varchar(30),
  ADD COLUMN IF NOT EXISTS numero_referencia_cliente     varchar(30);
CREATE TABLE IF NOT EXISTS skorv_ven.invoice (
  id_invoice numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ven.invoice
  ADD COLUMN IF NOT EXISTS id_ordem_venda numeric(10),
  ADD COLUMN IF NOT EXISTS numero_invoice varchar(30);
CREATE TABLE IF NOT EXISTS skorv_mat.nota_entrada_invoice (
  sequencial_nota_entrada numeric(10) NOT NULL,
  id_invoice              numeric(10) NOT NULL
);

-- Rebuilds a title's cost lines from its entry invoice: each line of the
-- invoice's distribution takes its share of the title's value, the rounding
-- remainder going to the last line. Lines that the routine wrote before are
-- replaced; lines entered by hand stay.
CREATE OR REPLACE FUNCTION skorv_mat.pkg_nota_entrada_custo_gera_custo_titulo_pagar(
  p_sequencial_nota_entrada numeric, p_sequencial_titulo_pagar numeric, p_data_vencimento timestamp)
RETURNS void LANGUAGE plpgsql AS $$
DECLARE
  v_valor_titulo numeric;
  v_total        numeric;
  v_resto        numeric;
  v_parte        numeric;
  v_linhas       integer;
  v_linha        integer := 0;
  r              record;
BEGIN
  SELECT valor INTO v_valor_titulo FROM skorv_fin.titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar;
  SELECT sum(valor), count(*) INTO v_total, v_linhas FROM skorv_mat.nota_entrada_custo
   WHERE sequencial_nota_entrada = p_sequencial_nota_entrada;
  DELETE FROM skorv_fin.custo_titulo_pagar
   WHERE sequencial_titulo_pagar = p_sequencial_titulo_pagar AND origem = 'NE';
  IF coalesce(v_total, 0) = 0 OR v_valor_titulo IS NULL THEN
    RETURN;
  END IF;
  v_resto := v_valor_titulo;
  FOR r IN SELECT * FROM skorv_mat.nota_entrada_custo
            WHERE sequencial_nota_entrada = p_sequencial_nota_entrada
            ORDER BY codigo_empenho, codigo_objeto_custo LOOP
    v_linha := v_linha + 1;
    IF v_linha = v_linhas THEN
      v_parte := v_resto;
    ELSE
      v_parte := round(v_valor_titulo * r.valor / v_total, 2);
    END IF;
    v_resto := v_resto - v_parte;
    INSERT INTO skorv_fin.custo_titulo_pagar (id_custo_titulo_pagar, sequencial_titulo_pagar, codigo_empenho,
                                              codigo_objeto_custo, valor, origem)
    VALUES (nextval('skorv_fin.sq_custo_titulo_pagar'), p_sequencial_titulo_pagar, r.codigo_empenho,
            r.codigo_objeto_custo, v_parte, 'NE');
  END LOOP;
END $$;

-- Banks' agencies, bank movements, settlement types and the payments of titles.
CREATE TABLE IF NOT EXISTS skorv_fin.agencia (
  codigo_banco   numeric(5)  NOT NULL,
  codigo_agencia varchar(10) NOT NULL,
  PRIMARY KEY (codigo_banco, codigo_agencia)
);
ALTER TABLE skorv_fin.agencia
  ADD COLUMN IF NOT EXISTS nome varchar(60);

CREATE TABLE IF NOT EXISTS skorv_fin.conta_corrente (
  sequencial_conta_corrente numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.conta_corrente
  ADD COLUMN IF NOT EXISTS codigo_empresa numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_banco   numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_agencia varchar(10),
  ADD COLUMN IF NOT EXISTS numero_conta   varchar(20);

CREATE TABLE IF NOT EXISTS skorv_fin.movimento_bancario (
  sequencial_movimento_bancario numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.movimento_bancario
  ADD COLUMN IF NOT EXISTS sequencial_conta_corrente numeric(10),
  ADD COLUMN IF NOT EXISTS data                      timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_especie_movimento  varchar(3),
  ADD COLUMN IF NOT EXISTS documento                 varchar(30),
  ADD COLUMN IF NOT EXISTS situacao                  varchar(1),
  ADD COLUMN IF NOT EXISTS valor                     numeric(15,2);

CREATE TABLE IF NOT EXISTS skorv_fin.tipo_baixa (
  codigo_tipo_baixa numeric(5) PRIMARY KEY
);
ALTER TABLE skorv_fin.tipo_baixa
  ADD COLUMN IF NOT EXISTS descricao varchar(60),
  ADD COLUMN IF NOT EXISTS pagar     numeric(1),
  ADD COLUMN IF NOT EXISTS tipo      varchar(1);

CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_pagamento_titulo;
CREATE TABLE IF NOT EXISTS skorv_fin.pagamento_titulo (
  id_pagamento_titulo numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.pagamento_titulo
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar    numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_movimento_bancario numeric(10),
  ADD COLUMN IF NOT EXISTS data                       timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa          numeric(5),
  ADD COLUMN IF NOT EXISTS codigo_indice              numeric(5),
  ADD COLUMN IF NOT EXISTS valor_cotacao              numeric(15,6),
  ADD COLUMN IF NOT EXISTS valor_bruto                numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2                 numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2                  numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido              numeric(15,2),
  ADD COLUMN IF NOT EXISTS id_titulo_pagar_modalidade numeric(10),
  ADD COLUMN IF NOT EXISTS usuario                    varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao               timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao                 varchar(400);
CREATE INDEX IF NOT EXISTS pagamento_titulo_titulo ON skorv_fin.pagamento_titulo (sequencial_titulo_pagar);

-- Settlements of titles by invoices (netting), and those awaiting approval.
CREATE SEQUENCE IF NOT EXISTS skorv_fin.sq_pagamento_fatura;
CREATE TABLE IF NOT EXISTS skorv_fin.pagamento_fatura (
  id_pagamento_fatura numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.pagamento_fatura
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS data                    timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa       numeric(5),
  ADD COLUMN IF NOT EXISTS valor_bruto             numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1              numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2              numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1               numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido           numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario                 varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao              varchar(400);
CREATE INDEX IF NOT EXISTS pagamento_fatura_titulo ON skorv_fin.pagamento_fatura (sequencial_titulo_pagar);

CREATE TABLE IF NOT EXISTS skorv_ger.pagamento_fatura_wf (
  id_pagamento_fatura_wf numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_ger.pagamento_fatura_wf
  ADD COLUMN IF NOT EXISTS sequencial_titulo_pagar numeric(10),
  ADD COLUMN IF NOT EXISTS situacao                varchar(1),
  ADD COLUMN IF NOT EXISTS data                    timestamp(0),
  ADD COLUMN IF NOT EXISTS codigo_tipo_baixa       numeric(5),
  ADD COLUMN IF NOT EXISTS valor_bruto             numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo1              numeric(15,2),
  ADD COLUMN IF NOT EXISTS acrescimo2              numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto1               numeric(15,2),
  ADD COLUMN IF NOT EXISTS desconto2               numeric(15,2),
  ADD COLUMN IF NOT EXISTS valor_liquido           numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario                 varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao            timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao              varchar(400);

-- Returned invoices whose value abated a title through an invoice payment.
CREATE TABLE IF NOT EXISTS skorv_mat.nota_devolucao (
  sequencial_nota_devolucao numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.nota_devolucao
  ADD COLUMN IF NOT EXISTS numero_nota numeric(10);
CREATE TABLE IF NOT EXISTS skorv_mat.nota_devolucao_abatimento (
  id_nota_devolucao_abatimento numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_mat.nota_devolucao_abatimento
  ADD COLUMN IF NOT EXISTS sequencial_nota_devolucao numeric(10),
  ADD COLUMN IF NOT EXISTS id_pagamento_fatura       numeric(10);

-- Reversals of payments.
CREATE TABLE IF NOT EXISTS skorv_fin.estorno_pagamento (
  id_estorno_pagamento numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.estorno_pagamento
  ADD COLUMN IF NOT EXISTS data         timestamp(0),
  ADD COLUMN IF NOT EXISTS usuario      varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0),
  ADD COLUMN IF NOT EXISTS observacao   varchar(400);
CREATE TABLE IF NOT EXISTS skorv_fin.estorno_pagamento_titulo (
  id_estorno_pagamento numeric(10) NOT NULL,
  id_pagamento_titulo  numeric(10) NOT NULL
);
-- The settled amount looks up the reversal of each payment.
CREATE INDEX IF NOT EXISTS estorno_pagamento_titulo_pagamento
  ON skorv_fin.estorno_pagamento_titulo (id_pagamento_titulo);

-- Cancelled settlements ("P": of a payable title).
CREATE TABLE IF NOT EXISTS skorv_fin.historico_cancelamento_liquida (
  id_historico_cancelamento numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.historico_cancelamento_liquida
  ADD COLUMN IF NOT EXISTS tipo         varchar(1),
  ADD COLUMN IF NOT EXISTS id_documento numeric(10),
  ADD COLUMN IF NOT EXISTS data         timestamp(0),
  ADD COLUMN IF NOT EXISTS valor        numeric(15,2),
  ADD COLUMN IF NOT EXISTS usuario      varchar(30),
  ADD COLUMN IF NOT EXISTS data_criacao timestamp(0);

-- Conversion items (read by the minimum due-term check of the detail).
CREATE TABLE IF NOT EXISTS skorv_fin.item_conversao_pagar (
  id_item_conversao_pagar numeric(10) PRIMARY KEY
);
ALTER TABLE skorv_fin.item_conversao_pagar
  ADD COLUMN IF NOT EXISTS sequencial_conversao      numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_origem  numeric(10),
  ADD COLUMN IF NOT EXISTS sequencial_titulo_destino numeric(10),
  ADD COLUMN IF NOT EXISTS valor                     numeric(15,2);

-- Settled amount of a title up to a day, in the currency asked for:
-- payments not reversed (converted through their own rate when paid in
-- another currency) and invoice settlements. The list asks it of every title,
-- several times over, so the sum runs only for a title that has some payment
-- or invoice settlement at all (most open titles have none), and in PL/pgSQL,
-- whose plan lasts the session: a SQL function called from another statement
-- would be planned again on every call. The package's functions build on the
-- table form, which the planner folds into their statements.
CREATE OR REPLACE FUNCTION skorv_fin.titulo_pagar_soma_liquidada(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric) RETURNS numeric
LANGUAGE plpgsql STABLE PARALLEL SAFE AS $$
BEGIN
  RETURN (SELECT coalesce(sum(x.valor), 0) FROM (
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
       AND f.data < CAST(p_data AS date) + 1) x (valor));
END
$$;
CREATE OR REPLACE FUNCTION skorv_fin.titulo_pagar_liquidado(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric)
RETURNS TABLE (valor numeric) LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN EXISTS (SELECT 1 FROM skorv_fin.pagamento_titulo p
                            WHERE p.sequencial_titulo_pagar = p_sequencial_titulo_pagar)
                OR EXISTS (SELECT 1 FROM skorv_fin.pagamento_fatura f
                            WHERE f.sequencial_titulo_pagar = p_sequencial_titulo_pagar)
              THEN skorv_fin.titulo_pagar_soma_liquidada(p_sequencial_titulo_pagar, p_data, p_codigo_indice)
              ELSE CAST(0 AS numeric) END
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_valor_liquidado(
  p_sequencial_titulo_pagar numeric, p_data timestamp, p_codigo_indice numeric) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE COST 1000 AS $$
  SELECT l.valor FROM skorv_fin.titulo_pagar_liquidado(p_sequencial_titulo_pagar, p_data, p_codigo_indice) l
$$;

-- Open amount of a title in its own currency: 0 once settled, else the
-- value less abatement and what was settled, never below 0 (what was settled
-- is only looked up for a title still open). The table form answers the
-- title's columns with it, for the amount due to build on.
CREATE OR REPLACE FUNCTION skorv_fin.titulo_pagar_aberto(p_sequencial_titulo_pagar numeric, p_data timestamp)
RETURNS TABLE (aberto numeric, data_baixa timestamp, valor numeric, codigo_indice numeric,
               data_vencimento_original timestamp, multa numeric, mora_diaria numeric, valor_juros numeric,
               despesas numeric, taxa_boleto numeric, data_desconto timestamp, tipo_desconto varchar, desconto numeric)
LANGUAGE sql STABLE PARALLEL SAFE AS $$
  SELECT CASE WHEN t.data_baixa IS NOT NULL THEN CAST(0 AS numeric)
              ELSE greatest(t.valor - coalesce(t.abatimento, 0)
                            - (SELECT l.valor
                                 FROM skorv_fin.titulo_pagar_liquidado(t.sequencial_titulo_pagar, p_data, t.codigo_indice) l),
                            0) END,
         t.data_baixa, t.valor, t.codigo_indice, t.data_vencimento_original, t.multa, t.mora_diaria,
         t.valor_juros, t.despesas, t.taxa_boleto, t.data_desconto, t.tipo_desconto, t.desconto
    FROM skorv_fin.titulo_pagar t
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_valor_aberto(
  p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE COST 1000 AS $$
  SELECT a.aberto FROM skorv_fin.titulo_pagar_aberto(p_sequencial_titulo_pagar, p_data) a
$$;

-- Amount due on a day in national currency: the open amount with fine, mora
-- per day late, interest, expenses and boleto fee, less the discount up to
-- its date; 0 once settled.
CREATE OR REPLACE FUNCTION skorv_fin.pkg_titulo_pagar_valor_atualizado(
  p_sequencial_titulo_pagar numeric, p_data timestamp) RETURNS numeric
LANGUAGE sql STABLE PARALLEL SAFE COST 2000 AS $$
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
    FROM skorv_fin.titulo_pagar_aberto(p_sequencial_titulo_pagar, p_data) t
   CROSS JOIN LATERAL skorv_fin.cotacao_indice(t.codigo_indice, p_data) c
$$;

-- The party of a payable title: its supplier, else its customer, else the
-- payee named on it.
CREATE OR REPLACE FUNCTION skorv_fin.descricao_titulo(p_sequencial_titulo_pagar numeric) RETURNS varchar
LANGUAGE sql STABLE AS $$
  SELECT CAST(COALESCE(f.razao_social, c.razao_social, t.razao_social_favorecido) AS varchar)
    FROM skorv_fin.titulo_pagar t
    LEFT JOIN skorv_mat.fornecedor f ON f.codigo_fornecedor = t.codigo_fornecedor
    LEFT JOIN skorv_fin.cliente c ON c.codigo_cliente = t.codigo_cliente
   WHERE t.sequencial_titulo_pagar = p_sequencial_titulo_pagar
$$;

-- Titles as the printed reports read them.
CREATE OR REPLACE VIEW skorv_fin.v_titulo_pagar AS
  SELECT t.sequencial_titulo_pagar, t.codigo_empresa, e.razao_social AS razao_social_empresa,
         t.numero_titulo, es.codigo_especie, t.codigo_fornecedor,
         skorv_fin.descricao_titulo(t.sequencial_titulo_pagar) AS favorecido,
         t.data_emissao, t.data_vencimento, t.valor, t.data_baixa, t.valor_pago, t.pedido_cheque
    FROM skorv_fin.titulo_pagar t
    LEFT JOIN skorv_fis.empresa e ON e.codigo_empresa = t.codigo_empresa
    LEFT JOIN skorv_fin.especie_titulo es ON es.sequencial_especie_titulo = t.sequencial_especie_titulo;

CREATE INDEX IF NOT EXISTS titulo_pagar_vencimento ON skorv_fin.titulo_pagar (data_vencimento);
