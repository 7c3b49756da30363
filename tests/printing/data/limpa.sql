-- Empties what the printing fixtures fill, so each test starts from its own rows.
DELETE FROM skorv_fin.pagamento_titulo;
DELETE FROM skorv_fin.titulo_pagar;
DELETE FROM skorv_fin.movimento_bancario;
DELETE FROM skorv_fin.conta_corrente;
DELETE FROM skorv_fin.agencia;
DELETE FROM skorv_fin.banco;
DELETE FROM skorv_fin.especie_titulo;
DELETE FROM skorv_mat.fornecedor;
DELETE FROM skorv_fin.cliente;
DELETE FROM skorv_ger.empenho;
DELETE FROM skorv_fin.parametros;
DELETE FROM skorv_fis.empresa;
DELETE FROM skorv_fin.titulo_receber_observacao;
DELETE FROM skorv_fin.titulo_receber;
DELETE FROM skorv_fin.relacionamento_titulo_receber;
DELETE FROM skorv_mat.nota_saida;
DELETE FROM skorv_fin.venda_pdv;
DELETE FROM skorv_coop.propriedade_rural;
DELETE FROM skorv_fin.instrucao_titulo;
DELETE FROM skorv_fin.instrucao_cobranca;
DELETE FROM skorv_ven.item_pedido;
DELETE FROM skorv_ven.pedido;
DELETE FROM skorv_fin.representante;
DELETE FROM skorv_fin.especie_cobranca;
DELETE FROM skorv.clausula_in;
UPDATE skorv.config_skorv SET obrigatorio_banco_pagar = NULL, codigo_cooperativa = NULL,
       impressao_vencimento_fat = NULL;
DROP TABLE IF EXISTS work_cheque;
