/*
 * Builds the editing screen of a payable title from constant tables and hands its widgets to the
 * form. The column tables describe the grids, and kTela refers to them while listing panels,
 * pages, captions, edits, buttons and menus by name, each tied to its parent by that parent's
 * name. MontaTelaTituloPagarDetalhe passes kTela to buildScreen together with the form and its
 * DS_TituloPagar, then copies the widgets the form works with into its members, again by name. The
 * members it fills are therefore usable only after it has run. No click or change handler is
 * connected here.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Tela.h"

#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

// Field names are plain strings matched against the rows of DS_Custo_Titulo_Pagar, so the compiler
// can't notice a misspelt or renamed one. The three widths add up to 730 (100 + 300 + 330). The
// arrays have to stand above kTela, because its entries refer to them in a constant expression.
constexpr Column kColunasCusto[] = {
    {.field = "VALOR", .caption = "Valor", .width = 100, .alignment = Qt::AlignRight},
    {.field = "DESCRICAO_OBJETO_CUSTO", .caption = "Objeto Custo", .width = 300},
    {.field = "DESCRICAO_EMPENHO", .caption = "Empenho", .width = 330},
};

// Two columns carry the caption "Dígito", the first for the agency and the second for the account,
// so a column here can be told apart by its field but not by its caption. Each digit stands right
// after the number it completes, and that order has to be kept for the pair to be readable.
constexpr Column kColunasModalidade[] = {
    {.field = "CODIGO_BANCO_MODALIDADE", .caption = "Banco", .width = 50},
    {.field = "MODALIDADE_PAGAMENTO", .caption = "Modalidade", .width = 70},
    {.field = "DESCRICAO_MODALIDADE", .caption = "Descrição", .width = 200},
    {.field = "VALOR", .caption = "Valor", .width = 90, .alignment = Qt::AlignRight},
    {.field = "CODIGO_BANCO_FORNECEDOR", .caption = "Banco Fornecedor", .width = 100},
    {.field = "CODIGO_AGENCIA_FORNECEDOR", .caption = "Agencia Fornecedor", .width = 110},
    {.field = "DIGITO_AGENCIA_FORNECEDOR", .caption = "Dígito", .width = 40},
    {.field = "CONTA_CORRENTE_FORNECEDOR", .caption = "CC Fornecedor", .width = 90},
    {.field = "DIGITO_CONTA_FORNECEDOR", .caption = "Dígito", .width = 40},
};

// The note column reads OBSERVACAO_MOSTRAR, not a field called OBSERVACAO as in kColunasBaixa, so
// the data set behind DS_HistoricoOcorrencia must supply that name. ID_OCORRENCIA_PAGAR is the
// code of the kind and ID_HISTORICO_OCORRENCIA the key of the row; the two numbers should not be
// swapped when the columns are changed.
constexpr Column kColunasOcorrencia[] = {
    {.field = "ID_HISTORICO_OCORRENCIA", .caption = "Id", .width = 50},
    {.field = "DATA", .caption = "Data", .width = 84},
    {.field = "USUARIO", .caption = "Usuário", .width = 90},
    {.field = "ID_OCORRENCIA_PAGAR", .caption = "Ocorrência", .width = 70},
    {.field = "DESCRICAO_OCORRENCIA", .caption = "Descrição", .width = 180},
    {.field = "COMPLEMENTO", .caption = "Complemento", .width = 100},
    {.field = "OBSERVACAO_MOSTRAR", .caption = "Observação", .width = 220},
};

// These columns are given to the view cxGridAnexosDBTV and not to the grid around it. They are the
// ones in this screen that set a column kind: the description is a memo and the file name a
// hyperlink. The view also turns on columnAutoWidth, which the plain grids leave unset.
constexpr Column kColunasAnexos[] = {
    {.field = "DESCRICAO", .caption = "Descrição", .width = 380, .kind = ColumnKind::Memo},
    {.field = "NOME_ARQUIVO", .caption = "Arquivo", .width = 240, .kind = ColumnKind::HyperLink},
};

// The widest of the grids: the 17 widths add up to 1354, against 440 for the cancellations, so a
// new column is best placed by how soon it must be seen. Amounts and the rate are aligned to the
// right so that their digits line up, while CONCILIADO is centred in its 35 units.
constexpr Column kColunasBaixa[] = {
    {.field = "CONCILIADO", .caption = "Conc.", .width = 35, .alignment = Qt::AlignHCenter},
    {.field = "DATA", .caption = "Data", .width = 84},
    {.field = "CODIGO_TIPO_BAIXA", .caption = "Tipo", .width = 35},
    {.field = "CIFRA", .caption = "Moeda", .width = 45},
    {.field = "VALOR_BRUTO", .caption = "Bruto", .width = 80, .alignment = Qt::AlignRight},
    {.field = "ACRESCIMOS", .caption = "Acréscimos", .width = 75, .alignment = Qt::AlignRight},
    {.field = "DESCONTOS", .caption = "Descontos", .width = 75, .alignment = Qt::AlignRight},
    {.field = "VALOR_LIQUIDO", .caption = "Líquido", .width = 80, .alignment = Qt::AlignRight},
    {.field = "VALOR_COTACAO", .caption = "Cotação", .width = 60, .alignment = Qt::AlignRight},
    {.field = "CODIGO_BANCO", .caption = "Banco", .width = 45},
    {.field = "CODIGO_AGENCIA", .caption = "Agência", .width = 55},
    {.field = "NUMERO_CONTA", .caption = "Conta", .width = 75},
    {.field = "SITUACAO", .caption = "Situação", .width = 130},
    {.field = "DOCUMENTO", .caption = "Documento", .width = 120},
    {.field = "OBSERVACAO", .caption = "Observações", .width = 150},
    {.field = "USUARIO", .caption = "Usuário", .width = 90},
    {.field = "DATA_CRIACAO", .caption = "Data Criação", .width = 120},
};

// The date captions differ from those of kColunasBaixa although the field names are the same. Here
// DATA_CRIACAO is the moment of the cancellation and DATA the date of the settlement that was
// cancelled, whereas there DATA_CRIACAO is captioned "Data Criação". Copying a column from one
// table to the other would give it the wrong heading.
constexpr Column kColunasCancelamento[] = {
    {.field = "DATA_CRIACAO", .caption = "Cancelamento", .width = 130},
    {.field = "USUARIO", .caption = "Usuário", .width = 120},
    {.field = "DATA", .caption = "Baixa", .width = 90},
    {.field = "VALOR", .caption = "Valor", .width = 100, .alignment = Qt::AlignRight},
};

// Labels of the rows of the payment-history panels.
#define LINHA_PAINEL(nome, painel, legenda, y) \
    {.name = nome, .cls = "TLabel", .parent = painel, .caption = legenda, .at = {8, y, 112, 16}}

// A parent is declared before its children, and a popup menu before the grid that names it;
// ToolBar1 and PopupMenu2 have no entry and must come from elsewhere in the form. Positions are x,
// y, width and height inside the parent. An entry that takes its data from something other than
// DS_TituloPagar names it in .source. Designated initializers must follow the order in which
// Control declares its fields, so a new property can't be put just anywhere in an entry. Entries
// marked hidden wait for the form to show them.
constexpr Control kTela[] = {
    // Tool bar of the editor: the installments after a divider.
    {.name = "ToolButton1", .cls = "TToolButton", .parent = "ToolBar1"},
    {.name = "b_parcela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "G&erar Parcelas",
     .hint = "Gera as parcelas do Título"},

    // Header.
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 140}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Chave", .at = {8, 8, 60, 16}},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "SEQUENCIAL_TITULO_PAGAR",
     .at = {76, 8, 120, 16}},
    {.name = "Label32", .cls = "TLabel", .parent = "Panel1", .caption = "Emissão", .at = {220, 8, 60, 16},
     .hidden = true},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Local", .at = {8, 34, 60, 16}},
    {.name = "DBEdit13", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_EMPRESA_LOCAL",
     .at = {76, 31, 50, 22}, .tabOrder = 1},
    {.name = "B_Local", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {128, 31, 22, 22},
     .hint = "Pesquisa o local de cobrança"},
    {.name = "DBText16", .cls = "TDBText", .parent = "Panel1", .field = "RAZAO_SOCIAL_LOCAL", .at = {156, 34, 360, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Empresa", .at = {8, 60, 60, 16}},
    {.name = "DBEdit20", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_EMPRESA", .at = {76, 57, 50, 22},
     .tabOrder = 2},
    {.name = "b_Empresa", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {128, 57, 22, 22},
     .hint = "Pesquisa a empresa"},
    {.name = "DBText2", .cls = "TDBText", .parent = "Panel1", .field = "RAZAO_SOCIAL_EMPRESA", .at = {156, 60, 360, 16}},
    {.name = "Label4", .cls = "TLabel", .parent = "Panel1", .caption = "Espécie", .at = {8, 86, 60, 16}},
    {.name = "DBEdit15", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_ESPECIE", .at = {76, 83, 50, 22},
     .upperCase = true, .tabOrder = 3},
    {.name = "B_Especie", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {128, 83, 22, 22},
     .hint = "Pesquisa a espécie do título"},
    {.name = "DBText3", .cls = "TDBText", .parent = "Panel1", .field = "DESCRICAO_ESPECIE_TITULO",
     .at = {156, 86, 170, 16}},
    {.name = "Label5", .cls = "TLabel", .parent = "Panel1", .caption = "Número", .at = {332, 86, 50, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "NUMERO_TITULO", .at = {386, 83, 130, 22},
     .tabOrder = 4},
    {.name = "Label7", .cls = "TLabel", .parent = "Panel1", .caption = "Fornecedor", .at = {8, 112, 66, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_FORNECEDOR", .at = {76, 109, 60, 22},
     .tabOrder = 5},
    {.name = "b_Fornecedor", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {138, 109, 22, 22},
     .hint = "Pesquisa o fornecedor"},
    {.name = "DBText4", .cls = "TDBText", .parent = "Panel1", .field = "RAZAO_SOCIAL_FORNECEDOR",
     .at = {166, 112, 250, 16}},
    {.name = "Label8", .cls = "TLabel", .parent = "Panel1", .caption = "CNPJ", .at = {420, 112, 34, 16}},
    {.name = "DBText25", .cls = "TDBText", .parent = "Panel1", .field = "CGC_FORNECEDOR", .at = {456, 112, 120, 16}},
    {.name = "Label40", .cls = "TLabel", .parent = "Panel1", .caption = "Contrato", .at = {220, 8, 56, 16},
     .hidden = true},
    {.name = "DBEdit18", .cls = "TDBEdit", .parent = "Panel1", .field = "ID_CONTRATO", .at = {280, 5, 80, 22},
     .tabOrder = 6, .hidden = true},
    {.name = "B_Contrato", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {362, 5, 22, 22},
     .hint = "Pesquisa o contrato", .hidden = true},
    {.name = "lblDocumento", .cls = "TLabel", .parent = "Panel1", .caption = "Documento", .at = {392, 8, 66, 16},
     .hidden = true},
    {.name = "dbdtDocumento", .cls = "TDBEdit", .parent = "Panel1", .field = "DOCUMENTO", .at = {460, 5, 80, 22},
     .tabOrder = 7, .hidden = true},
    {.name = "b_Matricula", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {542, 5, 22, 22},
     .hint = "Pesquisa a matrícula", .hidden = true},
    {.name = "RG_Origem", .cls = "TcxDBRadioGroup", .parent = "Panel1", .caption = "Origem", .field = "ORIGEM",
     .at = {584, 4, 300, 104}, .columns = 2, .tabOrder = 0},
    {.name = "Label46", .cls = "TLabel", .parent = "Panel1", .caption = "Cotação Dia", .at = {584, 114, 80, 16},
     .hidden = true},
    {.name = "DBText32", .cls = "TDBText", .parent = "Panel1", .field = "COTACAO_DIA", .at = {668, 114, 200, 16},
     .hidden = true},

    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},

    // "Documento".
    {.name = "TabSheet1", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Documento"},
    {.name = "Label6", .cls = "TLabel", .parent = "TabSheet1", .caption = "Emissão", .at = {8, 6, 100, 16}},
    {.name = "DBDateEdit1", .cls = "TcxDBDateEdit", .parent = "TabSheet1", .field = "DATA_EMISSAO",
     .at = {8, 22, 100, 22}},
    {.name = "Label9", .cls = "TLabel", .parent = "TabSheet1", .caption = "Vencimento Original", .at = {116, 6, 124, 16}},
    {.name = "DBDateEdit2", .cls = "TcxDBDateEdit", .parent = "TabSheet1", .field = "DATA_VENCIMENTO_ORIGINAL",
     .at = {116, 22, 100, 22}},
    {.name = "Label10", .cls = "TLabel", .parent = "TabSheet1", .caption = "Vencimento", .at = {248, 6, 100, 16}},
    {.name = "DBDateEdit3", .cls = "TcxDBDateEdit", .parent = "TabSheet1", .field = "DATA_VENCIMENTO",
     .at = {248, 22, 100, 22}},
    {.name = "Label11", .cls = "TLabel", .parent = "TabSheet1", .caption = "Moeda", .at = {356, 6, 60, 16}},
    {.name = "DBEdit4", .cls = "TDBEdit", .parent = "TabSheet1", .field = "CODIGO_INDICE", .at = {356, 22, 40, 22}},
    {.name = "b_indice", .cls = "TSpeedButton", .parent = "TabSheet1", .caption = "...", .at = {398, 22, 22, 22},
     .hint = "Pesquisa a moeda"},
    {.name = "DBText5", .cls = "TDBText", .parent = "TabSheet1", .field = "DESCRICAO_INDICE", .at = {424, 26, 150, 16}},
    {.name = "Label45", .cls = "TLabel", .parent = "TabSheet1", .caption = "Cotação Dia", .at = {560, 6, 120, 16},
     .hidden = true},
    {.name = "DBText28", .cls = "TDBText", .parent = "TabSheet1", .field = "COTACAO_DIA", .at = {560, 26, 200, 16},
     .hidden = true},
    {.name = "Label12", .cls = "TLabel", .parent = "TabSheet1", .caption = "Valor", .at = {8, 50, 100, 16}},
    {.name = "DBEdit7", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "VALOR", .at = {8, 66, 100, 22}},
    {.name = "Label13", .cls = "TLabel", .parent = "TabSheet1", .caption = "Multa", .at = {116, 50, 60, 16}},
    {.name = "Label14", .cls = "TLabel", .parent = "TabSheet1", .caption = "%", .at = {162, 50, 20, 16}},
    {.name = "dbMultaPerc", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "JUROS_MULTA",
     .at = {116, 66, 46, 22}},
    {.name = "DBEdit8", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "MULTA", .at = {164, 66, 76, 22}},
    {.name = "Label15", .cls = "TLabel", .parent = "TabSheet1", .caption = "Mora Diária", .at = {248, 50, 70, 16}},
    {.name = "Label16", .cls = "TLabel", .parent = "TabSheet1", .caption = "%", .at = {320, 50, 20, 16}},
    {.name = "dbMoraPerc", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "JUROS_MORA",
     .at = {248, 66, 46, 22}},
    {.name = "DBEdit9", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "MORA_DIARIA", .at = {296, 66, 76, 22}},
    {.name = "Label17", .cls = "TLabel", .parent = "TabSheet1", .caption = "Valor Juros", .at = {380, 50, 80, 16}},
    {.name = "DBEdit12", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "VALOR_JUROS", .at = {380, 66, 80, 22}},
    {.name = "Label18", .cls = "TLabel", .parent = "TabSheet1", .caption = "Taxa de Boleto", .at = {468, 50, 90, 16}},
    {.name = "dbEdtTaxaBoleto", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "TAXA_BOLETO",
     .at = {468, 66, 80, 22}},
    {.name = "Label19", .cls = "TLabel", .parent = "TabSheet1", .caption = "Desconto", .at = {8, 94, 70, 16}},
    {.name = "DBCalcEditDesconto", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "DESCONTO",
     .at = {8, 110, 80, 22}},
    {.name = "DBComboBox1", .cls = "TcxDBComboBox", .parent = "TabSheet1", .field = "DESC_TIPO_DESCONTO",
     .at = {90, 110, 44, 22}, .items = {{"%"}, {"$"}}},
    {.name = "Label20", .cls = "TLabel", .parent = "TabSheet1", .caption = "Até", .at = {140, 94, 40, 16}},
    {.name = "DBDateEdit4", .cls = "TcxDBDateEdit", .parent = "TabSheet1", .field = "DATA_DESCONTO",
     .at = {140, 110, 100, 22}},
    {.name = "Label21", .cls = "TLabel", .parent = "TabSheet1", .caption = "Desconto Diário", .at = {248, 94, 100, 16}},
    {.name = "DBEdit16", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "DESCONTO_DIARIO",
     .at = {248, 110, 80, 22}},
    {.name = "Label22", .cls = "TLabel", .parent = "TabSheet1", .caption = "Até Vencimento", .at = {334, 114, 100, 16}},
    {.name = "Label23", .cls = "TLabel", .parent = "TabSheet1", .caption = "Despesas", .at = {468, 94, 80, 16}},
    {.name = "DBEdit14", .cls = "TcxDBCalcEdit", .parent = "TabSheet1", .field = "DESPESAS", .at = {468, 110, 80, 22}},
    {.name = "Label24", .cls = "TLabel", .parent = "TabSheet1", .caption = "Banco Portador", .at = {8, 138, 100, 16}},
    {.name = "DBEdit10", .cls = "TDBEdit", .parent = "TabSheet1", .field = "CODIGO_BANCO", .at = {8, 154, 50, 22}},
    {.name = "b_Banco", .cls = "TSpeedButton", .parent = "TabSheet1", .caption = "...", .at = {60, 154, 22, 22},
     .hint = "Pesquisa o banco"},
    {.name = "DBText6", .cls = "TDBText", .parent = "TabSheet1", .field = "NOME_BANCO", .at = {88, 158, 200, 16}},
    {.name = "Label25", .cls = "TLabel", .parent = "TabSheet1", .caption = "Nº Título Banco", .at = {296, 138, 100, 16}},
    {.name = "DBEdit11", .cls = "TDBEdit", .parent = "TabSheet1", .field = "NUMERO_TITULO_BANCO",
     .at = {296, 154, 150, 22}},
    {.name = "Label26", .cls = "TLabel", .parent = "TabSheet1", .caption = "Abatimento", .at = {456, 138, 80, 16}},
    {.name = "DBText7", .cls = "TDBText", .parent = "TabSheet1", .field = "ABATIMENTO", .at = {456, 158, 90, 16}},
    {.name = "Label27", .cls = "TLabel", .parent = "TabSheet1", .caption = "Valor Atualizado", .at = {556, 138, 100, 16}},
    {.name = "DBText35", .cls = "TDBText", .parent = "TabSheet1", .field = "VALOR_ATUALIZADO",
     .at = {556, 158, 100, 16}},
    {.name = "pnlFechamentoCambio", .cls = "TPanel", .parent = "TabSheet1", .at = {664, 50, 180, 86}},
    {.name = "Label28", .cls = "TLabel", .parent = "pnlFechamentoCambio", .caption = "Fechamento Câmbio",
     .at = {8, 4, 160, 16}},
    {.name = "cxDBDateEdit1", .cls = "TcxDBDateEdit", .parent = "pnlFechamentoCambio",
     .field = "DATA_FECHAMENTO_CAMBIO", .at = {8, 24, 100, 22}},
    {.name = "DBEdit3", .cls = "TcxDBCalcEdit", .parent = "pnlFechamentoCambio", .field = "VALOR_FECHAMENTO_CAMBIO",
     .at = {8, 52, 100, 22}},
    {.name = "GroupBox4", .cls = "TGroupBox", .parent = "TabSheet1", .caption = "Usuários", .at = {8, 184, 430, 118}},
    {.name = "Label29", .cls = "TLabel", .parent = "GroupBox4", .caption = "Criação", .at = {8, 22, 100, 16}},
    {.name = "DBText18", .cls = "TDBText", .parent = "GroupBox4", .field = "USUARIO_CRIACAO", .at = {124, 22, 120, 16}},
    {.name = "DBText19", .cls = "TDBText", .parent = "GroupBox4", .field = "DATA_CRIACAO", .at = {248, 22, 180, 16}},
    {.name = "Label30", .cls = "TLabel", .parent = "GroupBox4", .caption = "Visto", .at = {8, 44, 100, 16}},
    {.name = "DBText20", .cls = "TDBText", .parent = "GroupBox4", .field = "USUARIO_VISTO", .at = {124, 44, 120, 16}},
    {.name = "DBText21", .cls = "TDBText", .parent = "GroupBox4", .field = "DATA_VISTO", .at = {248, 44, 180, 16}},
    {.name = "Label31", .cls = "TLabel", .parent = "GroupBox4", .caption = "Aprovação", .at = {8, 66, 100, 16}},
    {.name = "DBText22", .cls = "TDBText", .parent = "GroupBox4", .field = "USUARIO_APROVACAO", .at = {124, 66, 120, 16}},
    {.name = "DBText23", .cls = "TDBText", .parent = "GroupBox4", .field = "DATA_APROVACAO", .at = {248, 66, 180, 16}},
    {.name = "Label33", .cls = "TLabel", .parent = "GroupBox4", .caption = "Redirecionamento", .at = {8, 88, 112, 16}},
    {.name = "DBText24", .cls = "TDBText", .parent = "GroupBox4", .field = "USUARIO_REDIRECIONAMENTO",
     .at = {124, 88, 120, 16}},
    {.name = "DBText26", .cls = "TDBText", .parent = "GroupBox4", .field = "DATA_HORA_REDIRECIONAMENTO",
     .at = {248, 88, 180, 16}},
    {.name = "pgcObservacao", .cls = "TPageControl", .parent = "TabSheet1", .at = {446, 184, 400, 118}},
    {.name = "tbsObservacaoPagar", .cls = "TTabSheet", .parent = "pgcObservacao", .caption = "Observação",
     .layout = Layout::Column, .margin = 2},
    {.name = "edmObservacao", .cls = "TcxDBMemo", .parent = "tbsObservacaoPagar", .field = "OBSERVACAO",
     .stretch = 1, .length = 1024},
    {.name = "tbsObservacaoPagamentoEletronico", .cls = "TTabSheet", .parent = "pgcObservacao",
     .caption = "Observação Pagamento Eletrônico", .layout = Layout::Column, .margin = 2},
    {.name = "edmObservacaoPagEletronico", .cls = "TcxDBMemo", .parent = "tbsObservacaoPagamentoEletronico",
     .field = "OBSERVACAO_PAGFOR", .stretch = 1, .length = 40},

    // "Distribuição Financeira".
    {.name = "TabSheet2", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Distribuição Financeira",
     .popup = "PopupMenu2"},
    {.name = "Panel11", .cls = "TPanel", .parent = "TabSheet2", .dock = Align::Top, .at = {.height = 40}},
    {.name = "b_adiciona", .cls = "TSpeedButton", .parent = "Panel11", .caption = "A&diciona", .at = {6, 8, 80, 24}},
    {.name = "b_modifica", .cls = "TSpeedButton", .parent = "Panel11", .caption = "M&odifica", .at = {88, 8, 80, 24}},
    {.name = "b_exclui", .cls = "TSpeedButton", .parent = "Panel11", .caption = "E&xclui", .at = {170, 8, 80, 24}},
    {.name = "Label34", .cls = "TLabel", .parent = "Panel11", .caption = "Valor Título", .at = {270, 12, 70, 16}},
    {.name = "DBText14", .cls = "TDBText", .parent = "Panel11", .field = "VALOR", .at = {344, 12, 90, 16}},
    {.name = "Label35", .cls = "TLabel", .parent = "Panel11", .caption = "Distribuído", .at = {444, 12, 70, 16}},
    {.name = "DBText13", .cls = "TDBText", .parent = "Panel11", .source = "DS_Total_Custo",
     .field = "VALOR_DISTRIBUIDO", .at = {516, 12, 90, 16}},
    {.name = "Label36", .cls = "TLabel", .parent = "Panel11", .caption = "A Distribuir", .at = {616, 12, 70, 16}},
    {.name = "DBText12", .cls = "TDBText", .parent = "Panel11", .source = "DS_Total_Custo", .field = "A_DISTRIBUIR",
     .at = {690, 12, 90, 16}},
    {.name = "Panel12", .cls = "TPanel", .parent = "TabSheet2", .dock = Align::Top, .at = {.height = 36},
     .hidden = true},
    {.name = "Label43", .cls = "TLabel", .parent = "Panel12", .caption = "Tabela", .at = {6, 10, 40, 16}},
    {.name = "Edit2", .cls = "TEdit", .parent = "Panel12", .at = {50, 6, 60, 22}},
    {.name = "SpeedButton4", .cls = "TSpeedButton", .parent = "Panel12", .caption = "...", .at = {112, 6, 22, 22},
     .hint = "Pesquisa a tabela de rateio"},
    {.name = "SpeedButton5", .cls = "TSpeedButton", .parent = "Panel12", .caption = "Aplica", .at = {136, 6, 60, 22},
     .hint = "Inclui a distribuição da tabela"},
    {.name = "Label44", .cls = "TLabel", .parent = "Panel12", .at = {204, 10, 400, 16}},
    {.name = "DBGrid2", .cls = "TDBGrid", .parent = "TabSheet2", .source = "DS_Custo_Titulo_Pagar",
     .dock = Align::Client, .gridColumns = kColunasCusto, .readOnly = true},

    // "Favorecido".
    {.name = "tbFavorecido", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Favorecido"},
    {.name = "Label37", .cls = "TLabel", .parent = "tbFavorecido", .caption = "Favorecido", .at = {8, 12, 80, 16}},
    {.name = "edtFavorecido", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "CODIGO_FAVORECIDO",
     .at = {96, 9, 70, 22}},
    {.name = "btnFavorecido", .cls = "TSpeedButton", .parent = "tbFavorecido", .caption = "...",
     .at = {168, 9, 22, 22}, .hint = "Pesquisa o favorecido"},
    {.name = "Label38", .cls = "TLabel", .parent = "tbFavorecido", .caption = "Razão Social", .at = {8, 42, 80, 16}},
    {.name = "txtFavorecido", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "RAZAO_FAVORECIDO",
     .at = {96, 39, 360, 22}, .readOnly = true, .tabStop = false, .color = 0xF0F0F0},
    {.name = "lblCNPJ", .cls = "TLabel", .parent = "tbFavorecido", .caption = "CNPJ", .at = {8, 72, 80, 16}},
    {.name = "txtCNPJ", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "CGC_FAVORECIDO",
     .at = {96, 69, 160, 22}, .readOnly = true, .tabStop = false, .color = 0xF0F0F0},
    {.name = "Label39", .cls = "TLabel", .parent = "tbFavorecido", .caption = "Banco", .at = {8, 102, 80, 16}},
    {.name = "txtBanco", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "BANCO_FAV", .at = {96, 99, 360, 22},
     .readOnly = true, .tabStop = false, .color = 0xF0F0F0},
    {.name = "Label41", .cls = "TLabel", .parent = "tbFavorecido", .caption = "Agência", .at = {8, 132, 80, 16}},
    {.name = "txtAgencia", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "CODIGO_AGENCIA_FAV",
     .at = {96, 129, 120, 22}, .readOnly = true, .tabStop = false, .color = 0xF0F0F0},
    {.name = "Label42", .cls = "TLabel", .parent = "tbFavorecido", .caption = "Conta", .at = {8, 162, 80, 16}},
    {.name = "txtConta", .cls = "TDBEdit", .parent = "tbFavorecido", .field = "CONTA_CORRENTE_FAV",
     .at = {96, 159, 160, 22}, .readOnly = true, .tabStop = false, .color = 0xF0F0F0},

    // "Modalidade Pagamento": the rows and their commands (filled by the modality rows).
    {.name = "TabSheet4", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Modalidade Pagamento"},
    {.name = "Panel13", .cls = "TPanel", .parent = "TabSheet4", .dock = Align::Top, .at = {.height = 40}},
    {.name = "SpeedButton1", .cls = "TSpeedButton", .parent = "Panel13", .caption = "Ad&iciona", .at = {6, 8, 80, 24}},
    {.name = "SpeedButton2", .cls = "TSpeedButton", .parent = "Panel13", .caption = "&Modifica", .at = {88, 8, 80, 24}},
    {.name = "SpeedButton3", .cls = "TSpeedButton", .parent = "Panel13", .caption = "Excl&ui", .at = {170, 8, 80, 24}},
    {.name = "Label47", .cls = "TLabel", .parent = "Panel13", .caption = "Valor Carteira", .at = {270, 12, 90, 16}},
    {.name = "DBText17", .cls = "TDBText", .parent = "Panel13", .field = "VALOR_CARTEIRA", .at = {364, 12, 100, 16}},
    {.name = "PopupMenu3", .cls = "TPopupMenu"},
    {.name = "MenuItem1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Ad&iciona", .shortcut = "Insert"},
    {.name = "MenuItem2", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "&Modifica", .shortcut = "Enter"},
    {.name = "MenuItem3", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Excl&ui", .shortcut = "Ctrl+Delete"},
    {.name = "DBGrid3", .cls = "TDBGrid", .parent = "TabSheet4", .source = "DS_Titulo_Modalidade",
     .dock = Align::Client, .gridColumns = kColunasModalidade, .readOnly = true, .popup = "PopupMenu3"},

    // "Histórico Pagamento".
    {.name = "TabSheet3", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Histórico Pagamento"},
    {.name = "Panel3", .cls = "TPanel", .parent = "TabSheet3", .dock = Align::Bottom, .at = {.height = 150},
     .layout = Layout::Row, .margin = 2},
    {.name = "pLegenda", .cls = "TPanel", .parent = "Panel3", .caption = "", .at = {.width = 110}},
    {.name = "Label48", .cls = "TLabel", .parent = "pLegenda", .caption = "Legenda", .at = {8, 6, 90, 16}},
    {.name = "Label49", .cls = "TLabel", .parent = "pLegenda", .caption = "Liquidação", .at = {8, 30, 90, 16}},
    {.name = "Label50", .cls = "TLabel", .parent = "pLegenda", .caption = "Estorno", .at = {8, 50, 90, 16}},
    {.name = "b_imprimir", .cls = "TSpeedButton", .parent = "pLegenda", .caption = "Im&prime", .at = {8, 110, 90, 26},
     .hint = "Imprime Histórico Pagamento"},
    {.name = "pMoedaNacional", .cls = "TPanel", .parent = "Panel3", .at = {.width = 409}},
    {.name = "lbMoedaNacional", .cls = "TLabel", .parent = "pMoedaNacional", .caption = "Moeda Nacional",
     .at = {8, 4, 300, 16}},
    LINHA_PAINEL("Label51", "pMoedaNacional", "Original", 24),
    {.name = "DBText15", .cls = "TDBText", .parent = "pMoedaNacional", .field = "VALOR_TITULO", .at = {124, 24, 110, 16}},
    LINHA_PAINEL("Label52", "pMoedaNacional", "Atualizado", 44),
    {.name = "DBText27", .cls = "TDBText", .parent = "pMoedaNacional", .field = "VALOR_ATUALIZADO",
     .at = {124, 44, 110, 16}},
    LINHA_PAINEL("LbNacional", "pMoedaNacional", "Liquidado", 64),
    {.name = "DBText8", .cls = "TDBText", .parent = "pMoedaNacional", .source = "DS_Resumo",
     .field = "VALOR_LIQUIDADO_N", .at = {124, 64, 110, 16}},
    LINHA_PAINEL("LbEstrangeira1", "pMoedaNacional", "Liquidado", 84),
    {.name = "DBText9", .cls = "TDBText", .parent = "pMoedaNacional", .source = "DS_Resumo",
     .field = "VALOR_LIQUIDADO1_E", .at = {124, 84, 110, 16}},
    LINHA_PAINEL("LbEstrangeira2", "pMoedaNacional", "Liquidado", 104),
    {.name = "DBText10", .cls = "TDBText", .parent = "pMoedaNacional", .source = "DS_Resumo",
     .field = "VALOR_LIQUIDADO2_E", .at = {124, 104, 110, 16}},
    LINHA_PAINEL("Label_EmAberto", "pMoedaNacional", "Em Aberto", 124),
    {.name = "DBText11", .cls = "TDBText", .parent = "pMoedaNacional", .field = "VALOR_ATUALIZADO",
     .at = {124, 124, 110, 16}},
    {.name = "pCotacao", .cls = "TPanel", .parent = "Panel3", .at = {.width = 140}},
    {.name = "Label53", .cls = "TLabel", .parent = "pCotacao", .caption = "Cotação", .at = {8, 4, 120, 16}},
    {.name = "DBText29", .cls = "TDBText", .parent = "pCotacao", .source = "DS_Cotacao", .field = "VALOR_CAMBIO",
     .at = {8, 24, 120, 16}},
    {.name = "DBText30", .cls = "TDBText", .parent = "pCotacao", .source = "DS_Cotacao", .field = "COTACAO_HOJE",
     .at = {8, 44, 120, 16}},
    {.name = "pMoedaEstrangeira", .cls = "TPanel", .parent = "Panel3", .at = {.width = 160}},
    {.name = "lbMoedaEstrangeira", .cls = "TLabel", .parent = "pMoedaEstrangeira", .at = {8, 4, 140, 16}},
    {.name = "DBText31", .cls = "TDBText", .parent = "pMoedaEstrangeira", .field = "VALOR_TOTAL", .at = {8, 24, 140, 16}},
    {.name = "DBText33", .cls = "TDBText", .parent = "pMoedaEstrangeira", .field = "VALOR_ATUALIZADO_DOLAR",
     .at = {8, 44, 140, 16}},
    {.name = "DBText34", .cls = "TDBText", .parent = "pMoedaEstrangeira", .field = "VALOR_LIQUIDO_DOLAR",
     .at = {8, 64, 140, 16}},
    {.parent = "Panel3", .stretch = 1},
    {.name = "PopupMenu5", .cls = "TPopupMenu"},
    {.name = "Imprime2", .cls = "TMenuItem", .parent = "PopupMenu5", .caption = "Imprime", .shortcut = "Ctrl+P"},
    {.name = "DBGrid1", .cls = "TDBGrid", .parent = "TabSheet3", .source = "DS_Baixa", .dock = Align::Client,
     .gridColumns = kColunasBaixa, .readOnly = true, .popup = "PopupMenu5"},

    // "Ocorrências" and "Anexos": commands and grids (filled by the occurrence and attachment rows).
    {.name = "TabSheet5", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Ocorrências"},
    {.name = "Panel14", .cls = "TPanel", .parent = "TabSheet5", .dock = Align::Top, .at = {.height = 40}},
    {.name = "b_add_ocorrencia", .cls = "TSpeedButton", .parent = "Panel14", .caption = "Adiciona",
     .at = {6, 8, 80, 24}},
    {.name = "b_del_ocorrencia", .cls = "TSpeedButton", .parent = "Panel14", .caption = "Exclui", .at = {88, 8, 80, 24}},
    {.name = "DBGrid4", .cls = "TDBGrid", .parent = "TabSheet5", .source = "DS_HistoricoOcorrencia",
     .dock = Align::Client, .gridColumns = kColunasOcorrencia, .readOnly = true},
    {.name = "tabAnexos", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Anexos"},
    {.name = "cxGridAnexos", .cls = "TcxGrid", .parent = "tabAnexos", .source = "DS_TituloPagarAnexos",
     .dock = Align::Client},
    {.name = "cxGridAnexosDBTV", .cls = "TcxGridDBTableView", .parent = "cxGridAnexos",
     .source = "DS_TituloPagarAnexos", .gridColumns = kColunasAnexos, .columnAutoWidth = true},

    // Links of the title's origin (filled by the origin rules).
    {.name = "TabSheet6", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Nota Entrada"},
    {.name = "gbNotaEntrada", .cls = "TGroupBox", .parent = "TabSheet6", .caption = "Nota Entrada",
     .dock = Align::Client},
    {.name = "TabSheet7", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Histórico Cancelamento PagFor"},
    {.name = "tbs_Conversao", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Conversão"},
    {.name = "tabTitulosAdiantamento", .cls = "TTabSheet", .parent = "PageControl1",
     .caption = "Títulos de Adiantamento"},

    // "Hist. Cancelamento Baixa".
    {.name = "tbHistoricoCancelamentoBaixa", .cls = "TTabSheet", .parent = "PageControl1",
     .caption = "Hist. Cancelamento Baixa"},
    {.name = "DBGrid8", .cls = "TDBGrid", .parent = "tbHistoricoCancelamentoBaixa",
     .source = "DS_HistoricoCancelamento", .dock = Align::Client, .gridColumns = kColunasCancelamento,
     .readOnly = true},
};

#undef LINHA_PAINEL

} // namespace

namespace skorv::payables {

// Expects f.DS_TituloPagar to be set already, since its value is read here and passed on. Whatever
// touches the members below has to wait until this returns. To add a control the form must reach,
// three places change together: the entry in kTela, the member of the form and a line here. A
// control that needs no code, such as a fixed caption or a description text, takes just the entry.
void MontaTelaTituloPagarDetalhe(TF_Titulo_Pagar_Detalhe& f)
{
    // The result is a local index of the widgets by name and ends with this function, while the
    // pointers copied out of it stay in the form. A widget without a member therefore has to be
    // handled before the return, as Label50 is at the end.
    const ScreenControls c = buildScreen(&f, kTela, f.DS_TituloPagar);
    // The string is what selects the widget; the member's name merely repeats it. Renaming an
    // entry of kTela means changing the string here too, and the compiler reports nothing if one
    // of them is forgotten. Both tool bar controls hang from ToolBar1, which has to exist in the
    // form beforehand.
    c.into(f.ToolButton1, "ToolButton1");
    c.into(f.b_parcela, "b_parcela");
    c.into(f.Panel1, "Panel1");
    c.into(f.DBText1, "DBText1");
    // A lookup row is an edit for the code, a "..." button and a text with the description; the
    // text follows its own field, so it gets no member. In this row the edit spans 76 to 126, the
    // button 128 to 150 and the text starts at 156. The rows are 26 apart: 31, 57, 83 and 109.
    c.into(f.DBEdit13, "DBEdit13");
    c.into(f.B_Local, "B_Local");
    // DBEdit20 holds CODIGO_EMPRESA, the company of the title, while DBEdit13 above it holds
    // CODIGO_EMPRESA_LOCAL, the place of collection. The control names give no hint of this, so
    // check the field in kTela before attaching a rule to either.
    c.into(f.DBEdit20, "DBEdit20");
    c.into(f.b_Empresa, "b_Empresa");
    // The species code is the one edit of the table with upperCase set, so code that compares or
    // searches it can be written for capital letters.
    c.into(f.DBEdit15, "DBEdit15");
    c.into(f.B_Especie, "B_Especie");
    c.into(f.DBEdit1, "DBEdit1");
    // The supplier code has 60 units where the codes above have 50, which moves its button to 138
    // and its description to 166. That text ends at 416, just before the CNPJ caption at 420, so
    // widening the edit again means moving the whole row.
    c.into(f.DBEdit2, "DBEdit2");
    c.into(f.b_Fornecedor, "b_Fornecedor");
    // The contract and document controls share the line of the title's key and start hidden, so
    // the form has to show a caption, its edit and its button together. They fill 220 to 564,
    // which leaves 20 units before the origin group at 584. Label40 stands at the same point as
    // Label32 (220, 8), and showing both would draw one over the other.
    c.into(f.Label40, "Label40");
    c.into(f.DBEdit18, "DBEdit18");
    c.into(f.B_Contrato, "B_Contrato");
    c.into(f.lblDocumento, "lblDocumento");
    c.into(f.dbdtDocumento, "dbdtDocumento");
    c.into(f.b_Matricula, "b_Matricula");
    // Tab order 0 makes the origin the first stop in the header, before the place of collection
    // with 1, although its entry comes near the end of the panel. The entry sets two columns but
    // no items, so the choices are not defined by this screen table.
    c.into(f.RG_Origem, "RG_Origem");
    c.into(f.Label32, "Label32");
    // The day's rate has two places bound to the same COTACAO_DIA: this pair in the header and
    // Label45 with DBText28 on the first page. Both start hidden, and a caption must be shown or
    // hidden along with its text. The header pair begins at 114, under the origin group that ends
    // at 108.
    c.into(f.Label46, "Label46");
    c.into(f.DBText32, "DBText32");
    // Panel1 is docked at the top with a height of 140 and this control takes the rest of the
    // client area, so raising the header's height shrinks the pages by the same amount.
    c.into(f.PageControl1, "PageControl1");
    // The twelve pages are bound in the order in which kTela declares them. The numbers in the
    // names are not positions: TabSheet4, the payment modalities, comes before TabSheet3, the
    // payment history. Code that needs a page should compare with these members and not count on
    // an index.
    c.into(f.TabSheet1, "TabSheet1");
    c.into(f.TabSheet2, "TabSheet2");
    c.into(f.tbFavorecido, "tbFavorecido");
    c.into(f.TabSheet4, "TabSheet4");
    c.into(f.TabSheet3, "TabSheet3");
    c.into(f.TabSheet5, "TabSheet5");
    c.into(f.tabAnexos, "tabAnexos");
    // This page and the three after it have no data controls in the table. TabSheet6 contains just
    // an empty group box, while TabSheet7, tbs_Conversao and tabTitulosAdiantamento contain
    // nothing, so these members are the points where content can be attached.
    c.into(f.TabSheet6, "TabSheet6");
    c.into(f.TabSheet7, "TabSheet7");
    c.into(f.tbs_Conversao, "tbs_Conversao");
    c.into(f.tabTitulosAdiantamento, "tabTitulosAdiantamento");
    c.into(f.tbHistoricoCancelamentoBaixa, "tbHistoricoCancelamentoBaixa");
    c.into(f.Label6, "Label6");
    // The three dates are easy to confuse: the first is the issue, the second the original due
    // date and the third the due date in force. DBDateEdit4, further down, is the limit for the
    // discount and not a fourth date of this row.
    c.into(f.DBDateEdit1, "DBDateEdit1");
    c.into(f.DBDateEdit2, "DBDateEdit2");
    c.into(f.DBDateEdit3, "DBDateEdit3");
    c.into(f.DBEdit4, "DBEdit4");
    c.into(f.b_indice, "b_indice");
    // A name beginning with DBEdit doesn't tell the class. This one is a TcxDBCalcEdit, as are 3,
    // 8, 9, 12, 14 and 16, while 1, 2, 4, 10, 11, 13, 15, 18 and 20 are TDBEdit. The member's
    // declared type has to agree with the class in the entry.
    c.into(f.DBEdit7, "DBEdit7");
    // Fine and daily interest are laid out alike: a narrow edit for the percentage, then a wider
    // one for the amount. The fine takes 116 to 162 and 164 to 240, the interest 248 to 294 and
    // 296 to 372. JUROS_MULTA and JUROS_MORA are the percentages, despite the first word of the
    // field names.
    c.into(f.dbMultaPerc, "dbMultaPerc");
    c.into(f.DBEdit8, "DBEdit8");
    c.into(f.dbMoraPerc, "dbMoraPerc");
    c.into(f.DBEdit9, "DBEdit9");
    c.into(f.DBEdit12, "DBEdit12");
    c.into(f.dbEdtTaxaBoleto, "dbEdtTaxaBoleto");
    // The number means little without the combo beside it, which offers "%" and "$": a 10 is ten
    // percent with the first and an amount of ten with the second. A rule that reads or checks the
    // discount has to look at both, and DBDateEdit4 gives the last day it applies.
    c.into(f.DBCalcEditDesconto, "DBCalcEditDesconto");
    c.into(f.DBComboBox1, "DBComboBox1");
    c.into(f.DBDateEdit4, "DBDateEdit4");
    // The daily discount has its own field and is captioned as running until the due date, so the
    // date in DBDateEdit4 belongs to the other discount and not to this one.
    c.into(f.DBEdit16, "DBEdit16");
    c.into(f.DBEdit10, "DBEdit10");
    c.into(f.b_Banco, "b_Banco");
    c.into(f.DBEdit11, "DBEdit11");
    // Expenses sit in the discount row, at 110, and not in the bank row at 154 that is bound just
    // before. The order of these lines has no effect on the layout, which comes from kTela alone.
    c.into(f.DBEdit14, "DBEdit14");
    c.into(f.Label45, "Label45");
    c.into(f.DBText28, "DBText28");
    // The exchange date and amount are children of this panel, so hiding the panel hides both and
    // no separate handling is needed. Their positions count from its corner: the date at (8, 24)
    // appears at (672, 74) of the page, because the panel starts at (664, 50).
    c.into(f.pnlFechamentoCambio, "pnlFechamentoCambio");
    c.into(f.cxDBDateEdit1, "cxDBDateEdit1");
    c.into(f.DBEdit3, "DBEdit3");
    // A second page control nested in the first page, with one memo on each of its two pages. When
    // looking for the active page, ask this control about the notes and PageControl1 about the
    // rest of the screen.
    c.into(f.pgcObservacao, "pgcObservacao");
    c.into(f.tbsObservacaoPagar, "tbsObservacaoPagar");
    c.into(f.tbsObservacaoPagamentoEletronico, "tbsObservacaoPagamentoEletronico");
    // The two memos have very different limits: 1024 for the general note and 40 for the one of
    // the electronic payment. A text of 100 characters fits the first and exceeds the second by
    // 60, so it can't simply be copied from one to the other.
    c.into(f.edmObservacao, "edmObservacao");
    c.into(f.edmObservacaoPagEletronico, "edmObservacaoPagEletronico");
    // DBGrid2 below these buttons is read-only, so a distribution is changed through them and not
    // by typing in a cell. Their mnemonics are D, O and X, chosen apart from the I, M and U of the
    // modality buttons, which have the same words as captions.
    c.into(f.b_adiciona, "b_adiciona");
    c.into(f.b_modifica, "b_modifica");
    c.into(f.b_exclui, "b_exclui");
    // The amount still to be distributed comes from DS_Total_Custo, whereas the title's value on
    // the same bar comes from DS_TituloPagar. The two are separate data sets, so a change of the
    // title's value shows here only once the totals are brought up to date.
    c.into(f.DBText12, "DBText12");
    c.into(f.DBGrid2, "DBGrid2");
    // Starts hidden. When shown it docks under the command bar and takes 36 units from the grid,
    // so the two bars together use 76.
    c.into(f.Panel12, "Panel12");
    // A plain edit with no field behind it: what is typed here stays out of the title's record and
    // has to be read from the control. Label44, at the end of the same bar, has no caption in the
    // table and stays blank until the form gives it a text.
    c.into(f.Edit2, "Edit2");
    c.into(f.SpeedButton4, "SpeedButton4");
    c.into(f.SpeedButton5, "SpeedButton5");
    c.into(f.Label44, "Label44");
    // The payee's code is the one edit of its page that accepts typing. The five beside and below
    // it are read-only, grey and out of the tab sequence; they show fields of the title's data
    // set, so a new code reaches them through the data and not by writing to the controls.
    c.into(f.edtFavorecido, "edtFavorecido");
    c.into(f.btnFavorecido, "btnFavorecido");
    c.into(f.lblCNPJ, "lblCNPJ");
    c.into(f.txtCNPJ, "txtCNPJ");
    // Names continue across pages: SpeedButton1 to 3 are the modality commands here, but 4 and 5
    // belong to the allocation table of the distribution page. PopupMenu3 repeats the three
    // commands with the shortcuts Insert, Enter and Ctrl+Delete, so a change to what a button does
    // has to reach its menu entry as well.
    c.into(f.SpeedButton1, "SpeedButton1");
    c.into(f.SpeedButton2, "SpeedButton2");
    c.into(f.SpeedButton3, "SpeedButton3");
    c.into(f.DBGrid3, "DBGrid3");
    // Occurrences can be added and deleted but this bar has no command to modify one, and the grid
    // is read-only. The grid reads DS_HistoricoOcorrencia, the name of the data source that the
    // constructor of TF_Titulo_Pagar_Detalhe_Ocorrencia takes, so an entry posted through that
    // source appears in these rows.
    c.into(f.b_add_ocorrencia, "b_add_ocorrencia");
    c.into(f.b_del_ocorrencia, "b_del_ocorrencia");
    c.into(f.DBGrid4, "DBGrid4");
    // This is the outer grid. The columns belong to its view, cxGridAnexosDBTV, which is not
    // copied to a member, so code that needs them has to reach the view through the grid.
    c.into(f.cxGridAnexos, "cxGridAnexos");
    c.into(f.DBGrid1, "DBGrid1");
    // The panel lays its four groups side by side with widths of 110, 409, 140 and 160, 819 in
    // all. The entry that ends the row has no name or class, only a stretch of 1: it absorbs the
    // spare width and keeps the groups together on the left. A new group must be declared before
    // it.
    c.into(f.Panel3, "Panel3");
    c.into(f.pLegenda, "pLegenda");
    c.into(f.pMoedaNacional, "pMoedaNacional");
    c.into(f.pCotacao, "pCotacao");
    c.into(f.pMoedaEstrangeira, "pMoedaEstrangeira");
    c.into(f.lbMoedaNacional, "lbMoedaNacional");
    // Unlike lbMoedaNacional, this heading has no caption in the table, so the group of the
    // foreign currency stays without a title until the form sets one.
    c.into(f.lbMoedaEstrangeira, "lbMoedaEstrangeira");
    // Three rows have the same caption, "Liquidado", and differ by the field of DS_Resumo they
    // show: VALOR_LIQUIDADO_N, VALOR_LIQUIDADO1_E and VALOR_LIQUIDADO2_E. Captions and values are
    // kept in pairs so that the form can rename or hide a row as a whole; hiding just one of the
    // two would leave a label without its amount.
    c.into(f.LbNacional, "LbNacional");
    c.into(f.DBText8, "DBText8");
    c.into(f.LbEstrangeira1, "LbEstrangeira1");
    c.into(f.DBText9, "DBText9");
    c.into(f.LbEstrangeira2, "LbEstrangeira2");
    c.into(f.DBText10, "DBText10");
    // The last of six rows spaced by 20 from 24, so it stands at 24 + 5 x 20 = 124 and ends at
    // 140. Panel3 is 150 high, and a seventh row at 144 would end at 160, so it would need a
    // taller panel.
    c.into(f.Label_EmAberto, "Label_EmAberto");
    c.into(f.DBText11, "DBText11");
    // Printing can be asked for in two ways, by this button and by Imprime2 in the grid's popup
    // menu, which also answers to Ctrl+P. Both are kept as members so that they can be given the
    // same action and be enabled or disabled together.
    c.into(f.b_imprimir, "b_imprimir");
    c.into(f.PopupMenu5, "PopupMenu5");
    c.into(f.Imprime2, "Imprime2");
    c.into(f.DBGrid8, "DBGrid8");
    // The legend shows reversals in red; "Liquidação" above it keeps the default colour. Label50
    // has no member in the form, so it is fetched from the index while that still exists. The test
    // for null means that without such a label the colour is skipped and the screen still opens.
    // setStyleSheet replaces the label's whole sheet, so any further style has to go into the same
    // string.
    if (auto* estorno = c.get<Label>(QStringLiteral("Label50")))
        estorno->setStyleSheet(QStringLiteral("color: red"));
}

} // namespace skorv::payables
