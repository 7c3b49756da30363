/*
 * Edits one bank and, in tabs, the rows that hang on it. The header fields, payment data and
 * cheque data are bound to the list's data source, while the three grids have queries of their
 * own, held by dados_ and read again at each show. Before a barcode type, history or product is
 * added, a pending bank edit is saved and reopened, so the child rows refer to a bank already
 * stored. Types and histories open editors kept for the life of this form; cheque coordinates and
 * the type copy use dialogs made for each click. Menu items work by clicking the matching button.
 */
#include "bankregister/U_Banco_Detalhe.h"

#include "bankregister/DadosDetalheBanco.h"
#include "bankregister/U_Banco.h"
#include "bankregister/U_Banco_Detalhe_Extrato_Bancario.h"
#include "bankregister/U_Copia_Config_Boleto.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Ano.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Data.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Extenso.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Extenso2.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Nominal.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Valores.h"
#include "bankregister/U_Detalhe_Banco_Cheque_Vencimento.h"
#include "bankregister/U_TipoCodBar.h"
#include "bankregister/DadosBanco.h"
#include "forms/C_PesquisaGlobal5.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QPainter>

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Column kTipos[] = {
    {.field = "ID_TIPO_CODBAR", .caption = "Código", .width = 70, .alignment = Qt::AlignRight},
    {.field = "DESCRICAO", .caption = "Descrição", .width = 420},
};

// The two columns captioned \"Descrição\" show different fields: the credit history's text and the
// debit history's text, each beside its own code.
constexpr Column kHistoricos[] = {
    {.field = "HISTORICO_CORRESPONDENTE", .caption = "Descrição Extrato", .width = 130},
    {.field = "CODIGO_HISTORICO_BANCARIO", .caption = "Histórico Crédito", .width = 100, .alignment = Qt::AlignRight},
    {.field = "DESC_HIST_CRE", .caption = "Descrição", .width = 110},
    {.field = "CODIGO_HISTORICO_BANCARIO_DEB", .caption = "Histórico Débito", .width = 100, .alignment = Qt::AlignRight},
    {.field = "DESC_HIST_DEB", .caption = "Descrição", .width = 110},
    {.field = "DESCRICAO_FORMA_BUSCA", .caption = "Forma Busca", .width = 110},
    {.field = "DESCRICAO_ATUALIZA_EXTRATO", .caption = "Atualiza Extrato", .width = 100},
};

constexpr Column kProdutos[] = {
    {.field = "ID_PRODUTO_FINANCEIRO", .caption = "Código", .width = 70, .alignment = Qt::AlignRight},
    {.field = "DESCRICAO", .caption = "Descrição", .width = 420},
};

// The whole screen as a table. A control names its parent, and the parents stand before their
// children. Controls with a field but no source use the bank data source given to buildScreen,
// while the grids name their own. The names matter beyond this table: kEventos, the constructor's
// lookups and the menu handlers find controls by them, so a renamed control must be changed there
// too.
constexpr Control kBancoDetalhe[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 64}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Banco", .at = {8, 6, 60, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_BANCO", .at = {8, 24, 60, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Nome", .at = {76, 6, 60, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "NOME", .at = {76, 24, 250, 22}, .length = 40},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Página Web", .at = {334, 6, 80, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "HOME_PAGE", .at = {334, 24, 180, 22},
     .length = 40},
    {.name = "DBCheckBox1", .cls = "TDBCheckBox", .parent = "Panel1", .caption = "Banco Correspondente",
     .field = "BANCO_CORRESPONDENTE", .at = {526, 26, 180, 20}, .items = {{.value = "1"}, {.value = "0"}}},
    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},

    {.name = "TS_PagamentoEletronico", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Pagamento Eletrônico"},
    {.name = "Label4", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Gera Remessa", .at = {12, 10, 200, 16}},
    {.name = "DBEdit4", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "REMESSA_PAGAMENTO_ELETRONICO",
     .at = {12, 28, 400, 22}, .length = 100},
    {.name = "Label5", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Processa Retorno",
     .at = {12, 56, 200, 16}},
    {.name = "DBEdit5", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "RETORNO_PAGAMENTO_ELETRONICO",
     .at = {12, 74, 400, 22}, .length = 100},
    {.name = "Label6", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Leiaute", .at = {12, 102, 100, 16}},
    {.name = "DBComboBox1", .cls = "TDBComboBox", .parent = "TS_PagamentoEletronico", .field = "LEIAUTE_PAGFOR",
     .at = {12, 120, 120, 22},
     .items = {{"CNAB 240"}, {"CNAB 320"}, {"CNAB 400"}, {"CNAB 500"}, {"CNAB 600"}}},
    {.name = "Label7", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Codigo ISPB", .at = {140, 102, 100, 16}},
    {.name = "DBEdit6", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "CODIGO_ISPB",
     .at = {140, 120, 90, 22}, .length = 8},
    {.name = "Label8", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Versão Layout Arquivo",
     .at = {12, 148, 150, 16}},
    {.name = "DBEdit7", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "VERSAO_LEIAUTE_ARQUIVO_PAGFOR",
     .at = {12, 166, 60, 22}, .length = 3, .lowerCase = true},
    {.name = "Label9", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Densidade Gravação Remessa",
     .at = {170, 148, 200, 16}},
    {.name = "DBEdit8", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "DENSIDADE_GRAVACAO_PAGFOR",
     .at = {170, 166, 60, 22}, .length = 5, .lowerCase = true},
    {.name = "Label10", .cls = "TLabel", .parent = "TS_PagamentoEletronico", .caption = "Número Inícial Remessa",
     .at = {390, 148, 170, 16}},
    {.name = "DBEdit9", .cls = "TDBEdit", .parent = "TS_PagamentoEletronico", .field = "NUMERO_INICIAL_REMESSA_PAGFOR",
     .at = {390, 166, 70, 22}, .length = 5},

    {.name = "TS_Cheque", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Cheque"},
    {.name = "Panel_Cheque", .cls = "TPanel", .parent = "TS_Cheque", .at = {12, 8, 596, 226}, .color = 0xF4F8E8},
    {.name = "b_valor", .cls = "TSpeedButton", .parent = "Panel_Cheque", .caption = "&R$ 1.234,78",
     .at = {440, 10, 140, 24}},
    {.name = "Label11", .cls = "TLabel", .parent = "Panel_Cheque", .caption = "Pague por este cheque", .at = {10, 46, 140, 16}},
    {.name = "b_extenso1", .cls = "TSpeedButton", .parent = "Panel_Cheque",
     .caption = "(&Hum mil, Duzentos e trinta e quatro reais e Setenta e ", .at = {150, 42, 430, 24}},
    {.name = "b_extenso2", .cls = "TSpeedButton", .parent = "Panel_Cheque",
     .caption = "&Oito Centavos)*********************************************************************",
     .at = {10, 72, 570, 24}},
    {.name = "Label12", .cls = "TLabel", .parent = "Panel_Cheque", .caption = "Nominal a", .at = {10, 108, 70, 16}},
    {.name = "b_nominal", .cls = "TSpeedButton", .parent = "Panel_Cheque", .caption = "No&me da Empresa",
     .at = {80, 104, 500, 24}},
    {.name = "b_cidade", .cls = "TSpeedButton", .parent = "Panel_Cheque", .caption = "C&idade, Dia de Mês ",
     .at = {250, 140, 250, 24}},
    {.name = "b_ano", .cls = "TSpeedButton", .parent = "Panel_Cheque", .caption = "&Ano", .at = {506, 140, 74, 24}},
    {.name = "btVencimento", .cls = "TSpeedButton", .parent = "Panel_Cheque", .caption = "&Vencimento",
     .at = {10, 140, 150, 24}},
    {.name = "Bevel1", .cls = "TBevel", .parent = "Panel_Cheque", .at = {360, 192, 220, 2}},
    {.name = "Label13", .cls = "TLabel", .parent = "Panel_Cheque", .caption = "Assinatura", .at = {440, 198, 120, 16}},
    {.name = "Label14", .cls = "TLabel", .parent = "TS_Cheque", .caption = "Quantidade Cheques", .at = {12, 244, 130, 16}},
    {.name = "DBEdit10", .cls = "TDBEdit", .parent = "TS_Cheque", .field = "QUANTIDADE_CHEQUES", .at = {12, 262, 70, 22}},
    {.name = "Label15", .cls = "TLabel", .parent = "TS_Cheque", .caption = "Quantidade Linhas", .at = {152, 244, 130, 16}},
    {.name = "DBEdit11", .cls = "TDBEdit", .parent = "TS_Cheque", .field = "QUANTIDADE_LINHAS", .at = {152, 262, 70, 22}},
    {.name = "Label16", .cls = "TLabel", .parent = "TS_Cheque", .caption = "Largura", .at = {292, 244, 100, 16}},
    {.name = "DBEdit12", .cls = "TDBEdit", .parent = "TS_Cheque", .field = "LARGURA", .at = {292, 262, 70, 22}},
    {.name = "Label17", .cls = "TLabel", .parent = "TS_Cheque", .caption = "Digito Impressora", .at = {432, 244, 130, 16}},
    {.name = "DBEdit13", .cls = "TDBEdit", .parent = "TS_Cheque", .field = "DIGITO_IMPRESSORA_CHEQUE",
     .at = {432, 262, 50, 22}, .length = 2},

    {.name = "TS_TiposCodBar", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Tipos de Códigos de Barra"},
    {.name = "Panel_BotoesTpCodBar", .cls = "TPanel", .parent = "TS_TiposCodBar", .dock = Align::Right, .at = {.width = 96}},
    {.name = "bt_AdicionaTpCodBar", .cls = "TButton", .parent = "Panel_BotoesTpCodBar", .caption = "Adiciona",
     .at = {8, 8, 80, 25}},
    {.name = "bt_ModificaTpCodBar", .cls = "TButton", .parent = "Panel_BotoesTpCodBar", .caption = "Modifica",
     .at = {8, 38, 80, 25}},
    {.name = "bt_ExcluirTpCodBar", .cls = "TButton", .parent = "Panel_BotoesTpCodBar", .caption = "Exclui",
     .at = {8, 68, 80, 25}},
    {.name = "b_copiaTpCodBar", .cls = "TButton", .parent = "Panel_BotoesTpCodBar", .caption = "&Copia",
     .at = {8, 98, 80, 25}},
    {.name = "Panel_Legenda", .cls = "TPanel", .parent = "TS_TiposCodBar", .dock = Align::Bottom, .at = {.height = 24}},
    {.name = "Shape_Padrao", .cls = "TPanel", .parent = "Panel_Legenda", .at = {8, 6, 12, 12}, .color = 0x000080},
    {.name = "Label18", .cls = "TLabel", .parent = "Panel_Legenda", .caption = "Código de Barra Padrão",
     .at = {26, 4, 200, 16}},
    {.name = "DBGrid2", .cls = "TDBGrid", .parent = "TS_TiposCodBar", .source = "DS_TipoCodBar", .dock = Align::Client,
     .gridColumns = kTipos, .readOnly = true, .popup = "PopupMenu3"},

    {.name = "TS_ExtratoBancario", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Extrato Bancário"},
    {.name = "Panel_BotoesHist", .cls = "TPanel", .parent = "TS_ExtratoBancario", .dock = Align::Right, .at = {.width = 96}},
    {.name = "b_AdicionaHist", .cls = "TButton", .parent = "Panel_BotoesHist", .caption = "&Adiciona", .at = {8, 8, 80, 25}},
    {.name = "b_ModificaHist", .cls = "TButton", .parent = "Panel_BotoesHist", .caption = "&Modifica", .at = {8, 38, 80, 25}},
    {.name = "b_ExcluiHist", .cls = "TButton", .parent = "Panel_BotoesHist", .caption = "&Exclui", .at = {8, 68, 80, 25}},
    {.name = "DBGrid3", .cls = "TDBGrid", .parent = "TS_ExtratoBancario", .source = "DS_HistConcBanco",
     .dock = Align::Client, .gridColumns = kHistoricos, .readOnly = true, .popup = "PopupMenu4"},

    {.name = "TS_ProdutosFinanceiros", .cls = "TTabSheet", .parent = "PageControl1", .caption = "Produtos Financeiros"},
    {.name = "Panel_BotoesProduto", .cls = "TPanel", .parent = "TS_ProdutosFinanceiros", .dock = Align::Right,
     .at = {.width = 96}},
    {.name = "b_AdicionaProduto", .cls = "TButton", .parent = "Panel_BotoesProduto", .caption = "Adiciona",
     .at = {8, 8, 80, 25}},
    {.name = "b_ExcluiProduto", .cls = "TButton", .parent = "Panel_BotoesProduto", .caption = "Exclui",
     .at = {8, 38, 80, 25}},
    {.name = "DBGrid4", .cls = "TDBGrid", .parent = "TS_ProdutosFinanceiros", .source = "DS_ProdutosFinanceiros",
     .dock = Align::Client, .gridColumns = kProdutos, .readOnly = true},

    {.name = "PopupMenu3", .cls = "TPopupMenu"},
    {.name = "AdicionaTpCodBar1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Adiciona", .shortcut = "Insert"},
    {.name = "ModificaTpCodBar1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Modifica",
     .shortcut = "Alt+Enter"},
    {.name = "ExcluiTpCodBar1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Exclui", .shortcut = "Ctrl+Delete"},
    {.name = "CopiaTpCodBar1", .cls = "TMenuItem", .parent = "PopupMenu3", .caption = "Cópia"},
    {.name = "PopupMenu4", .cls = "TPopupMenu"},
    {.name = "AdicionaHist1", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "&Adiciona", .shortcut = "Insert"},
    {.name = "ModificaHist1", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "&Modifica", .shortcut = "Alt+Enter"},
    {.name = "ExcluiHist1", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
};

using F = TF_Banco_Detalhe;
// Ties control names to handlers. A double click on the type or history grid does the same as its
// Modifica button, so both paths save the bank first. Menu items have separate handlers that go
// through the button, and the product grid has neither a double click nor a menu.
const Handler<F> kEventos[] = {
    {"DBEdit1", Event::Enter, &F::DBEdit1Enter},
    {"DBEdit1", Event::Exit, &F::DBEdit1Exit},
    {"DBEdit6", Event::KeyPress, &F::DBEdit6KeyPress},
    {"b_valor", Event::Click, &F::b_valorClick},
    {"b_extenso1", Event::Click, &F::b_extenso1Click},
    {"b_extenso2", Event::Click, &F::b_extenso2Click},
    {"b_nominal", Event::Click, &F::b_nominalClick},
    {"b_cidade", Event::Click, &F::b_cidadeClick},
    {"b_ano", Event::Click, &F::b_anoClick},
    {"btVencimento", Event::Click, &F::btVencimentoClick},
    {"bt_AdicionaTpCodBar", Event::Click, &F::bt_AdicionaTpCodBarClick},
    {"bt_ModificaTpCodBar", Event::Click, &F::bt_ModificaTpCodBarClick},
    {"bt_ExcluirTpCodBar", Event::Click, &F::bt_ExcluirTpCodBarClick},
    {"b_copiaTpCodBar", Event::Click, &F::b_copiaTpCodBarClick},
    {"AdicionaTpCodBar1", Event::Click, &F::AdicionaTpCodBar1Click},
    {"ModificaTpCodBar1", Event::Click, &F::ModificaTpCodBar1Click},
    {"ExcluiTpCodBar1", Event::Click, &F::ExcluiTpCodBar1Click},
    {"CopiaTpCodBar1", Event::Click, &F::CopiaTpCodBar1Click},
    {"DBGrid2", Event::DblClick, &F::bt_ModificaTpCodBarClick},
    {"DBGrid2", Event::TitleClick, &F::DBGrid2TitleClick},
    {"b_AdicionaHist", Event::Click, &F::b_AdicionaHistClick},
    {"b_ModificaHist", Event::Click, &F::b_ModificaHistClick},
    {"b_ExcluiHist", Event::Click, &F::b_ExcluiHistClick},
    {"AdicionaHist1", Event::Click, &F::AdicionaHist1Click},
    {"ModificaHist1", Event::Click, &F::ModificaHist1Click},
    {"ExcluiHist1", Event::Click, &F::ExcluiHist1Click},
    {"DBGrid3", Event::DblClick, &F::b_ModificaHistClick},
    {"DBGrid3", Event::TitleClick, &F::DBGrid3TitleClick},
    {"b_AdicionaProduto", Event::Click, &F::b_AdicionaProdutoClick},
    {"b_ExcluiProduto", Event::Click, &F::b_ExcluiProdutoClick},
};

// True while there are changes that a save could write, in an edit or in a new row; a null data
// set counts as not being edited.
bool emEdicao(db::DataSet* ds)
{
    return ds && (ds->state() == db::DataSet::State::Edit || ds->state() == db::DataSet::State::Insert);
}

// A menu item acts only while its button does.
void clicaSeAtivo(QWidget* botao)
{
    // A widget that is missing or is no Button gives null here and nothing happens. The visibility
    // test also keeps shortcuts apart: Insert is used by both the type menu and the history menu,
    // and a button on a page that is not showing is not visible, so its action stays idle.
    if (auto* b = qobject_cast<Button*>(botao); b && b->isEnabled() && b->isVisible())
        b->Click();
}

} // namespace

TF_Banco_Detalhe::TF_Banco_Detalhe(TF_Banco* AOwner) : TF_DetailGrid2(AOwner)
{
    // Comes first because the queries, data sources and grids below are all taken from it. The
    // public query pointers are copies for easy access; dados_ remains the holder of the object
    // behind them.
    dados_ = std::make_unique<DadosDetalheBanco>(this, AOwner->Q_Banco);
    Q_TipoCodBar = dados_->Q_TipoCodBar;
    Upd_TipoCodBar = dados_->Upd_TipoCodBar;
    Q_HistConcBanco = dados_->Q_HistConcBanco;
    Upd_HistConcBanco = dados_->Upd_HistConcBanco;
    Q_ProdutoFinanceiro = dados_->Q_ProdutoFinanceiro;
    Upd_BancoProdutoFinanceiro = dados_->Upd_BancoProdutoFinanceiro;
    // The data sources are made before buildScreen because the grid entries refer to them by these
    // names.
    DS_TipoCodBar = new DataSource(QStringLiteral("DS_TipoCodBar"), this, Q_TipoCodBar);
    DS_HistConcBanco = new DataSource(QStringLiteral("DS_HistConcBanco"), this, Q_HistConcBanco);
    DS_ProdutosFinanceiros = new DataSource(QStringLiteral("DS_ProdutosFinanceiros"), this, Q_ProdutoFinanceiro);

    // The bank list's data source is passed as the default, so typing in a header field changes
    // the same row that the list shows.
    const ScreenControls c = buildScreen(this, kBancoDetalhe, AOwner->DS_Banco);
    setUpWindow(this, {.name = "F_Banco_Detalhe", .cls = "TF_Banco_Detalhe", .caption = "Detalhes do Banco",
                       .width = 720, .height = 480});
    c.into(DBEdit1, "DBEdit1");
    c.into(DBEdit2, "DBEdit2");
    c.into(DBCheckBox1, "DBCheckBox1");
    c.into(PageControl1, "PageControl1");
    c.into(TS_ExtratoBancario, "TS_ExtratoBancario");
    c.into(DBGrid2, "DBGrid2");
    c.into(DBGrid3, "DBGrid3");
    c.into(DBGrid4, "DBGrid4");
    bindHandlers(this, kEventos);

    // The bank's default type stands out in blue (white while selected).
    DBGrid2->DefaultDrawing = false;
    // With default drawing off, this handler has to paint the whole cell itself, background as
    // well as text.
    DBGrid2->OnDrawColumnCell = [this](QPainter* p, const QRect& r, GridColumn*, const QStyleOptionViewItem& state) {
        // The handler is given only a rectangle, so the row is found from the cell at its centre.
        const QModelIndex i = DBGrid2->indexAt(r.center());
        bool padrao = false;
        // Painting can happen while the query is closed or holds fewer rows than the grid still
        // shows. In those cases the flag stays false and the text is drawn in the normal colour.
        if (i.isValid() && Q_TipoCodBar->active() && i.row() < Q_TipoCodBar->rowCount())
            Q_TipoCodBar->readRow(i.row(), [&] {
                // readRow looks at the row being painted, which is usually not the current one.
                // Only the value 1 marks the default type.
                padrao = Q_TipoCodBar->fieldByName(QStringLiteral("CODIGO_BARRA_PADRAO")).asInteger() == 1;
            });
        const bool selecionada = state.state & QStyle::State_Selected;
        p->fillRect(r, selecionada ? state.palette.highlight() : state.palette.base());
        p->setPen(selecionada ? QColor(Qt::white) : padrao ? QColor(Qt::blue) : QColor(Qt::black));
        // Alignment and text come from the grid's model, so the code column keeps the right
        // alignment set in kTipos. The text is drawn 3 pixels in from both sides of the cell.
        p->drawText(r.adjusted(3, 0, -3, 0), DBGrid2->model()->data(i, Qt::TextAlignmentRole).toInt(),
                    DBGrid2->model()->data(i, Qt::DisplayRole).toString());
    };
}

TF_Banco_Detalhe::~TF_Banco_Detalhe()
{
    // The two editors are deleted in the destructor body, while dados_ still exists. Members are
    // destroyed only after the body ends, so the queries these editors work on outlive them.
    delete F_TipoCodBar;
    delete F_Banco_Detalhe_Extrato_Bancario;
}

void TF_Banco_Detalhe::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    FirstTabField = DBEdit1;
    // Both editors are made once and used again for each type or history; the query to work on is
    // handed over at each call. They take this form as their owner, so they are made after its
    // constructor has finished.
    F_TipoCodBar = Form::create<TF_TipoCodBar>(this);
    F_Banco_Detalhe_Extrato_Bancario = Form::create<TF_Banco_Detalhe_Extrato_Bancario>(this);
}

void TF_Banco_Detalhe::FormShow(QObject* Sender)
{
    TF_DetailGrid2::FormShow(Sender);
    // The form is kept between uses, so the tabs may still hold the rows of the bank shown before.
    // They are read again at each show for the current one.
    dados_->Abre();
    const bool inserindo = MainTable && MainTable->state() == db::DataSet::State::Insert;
    // Code, name and the correspondent flag can be changed in a new bank, or in an existing one
    // that has no boleto homologation. For a new bank the test ends at the first part and the
    // homologation lookup is not run.
    HabilitaIdentificacaoBanco(inserindo || !ExisteHomologacaoBoleto(dados_->CodigoBanco()));
    // Only the first show chooses the statement page. Later shows leave the page control on the
    // page where the user left it.
    if (primeiraAbertura_) {
        PageControl1->setActivePage(TS_ExtratoBancario);
        primeiraAbertura_ = false;
    }
}

bool TF_Banco_Detalhe::ExisteHomologacaoBoleto(const QVariant& codigoBanco) const
{
    return DadosBanco::ExisteHomologacaoBoleto(codigoBanco);
}

void TF_Banco_Detalhe::HabilitaIdentificacaoBanco(bool habilita)
{
    // The edits become read-only rather than disabled, so their text can still be selected, and
    // the menu colour shows that they are locked. The check box has no such state here and is
    // disabled instead.
    for (DBEdit* e : {DBEdit1, DBEdit2}) {
        e->setReadOnly(!habilita);
        setControlColor(e, habilita ? colorWindow() : colorMenu());
    }
    DBCheckBox1->setEnabled(habilita);
}

void TF_Banco_Detalhe::DBEdit1Enter(QObject*)
{
    // Keeps the code as it was on entry, for DBEdit1Exit to compare with. Without a bank table it
    // is an empty value.
    codigoAoEntrar_ = MainTable ? MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).value() : QVariant();
}

// Only a code changed in the edit brings the stored name and page: leaving
// the edit with the code it had (a save with the focus there does) must not
// wipe a name the user typed.
void TF_Banco_Detalhe::DBEdit1Exit(QObject*)
{
    // Entering with code 10 and leaving with 10 ends here; leaving with 25 goes on to the copy.
    // The bank must also be in edit or insert, because the copy writes into the bank row.
    if (!emEdicao(MainTable) || MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).value() == codigoAoEntrar_)
        return;
    // The new code becomes the one to compare with, so another exit with the same 25 does not copy
    // again over what was typed since.
    codigoAoEntrar_ = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO")).value();
    DadosBanco::CopiaNomeDoBancoGravado(*MainTable);
}

void TF_Banco_Detalhe::DBEdit6KeyPress(QObject*, QChar& Key)
{
    // Character 8 is the backspace, which must pass for the user to correct the code. Any other
    // key that is not a digit is replaced by a null character, which cancels it.
    if (!Key.isDigit() && Key != QChar(8))
        Key = QChar();
}

// Saves the bank and puts it back in edit, so the user can go on with the form after the child is
// done. A bank that is only being browsed has nothing pending and is left as it is. If Grava
// raises, neither the return to edit nor the caller's remaining steps are reached, so no child
// editor opens on an unsaved bank.
void TF_Banco_Detalhe::GravaBancoAntesDoFilho()
{
    if (emEdicao(MainTable)) {
        Grava();
        MainTable->edit();
    }
}

void TF_Banco_Detalhe::EditaBanco()
{
    // Acts only from browse: a row already in edit or insert keeps its state and its pending
    // values.
    if (MainTable && MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
}

// Makes the dialog for one use and frees it on return, also when ShowModal raises. Nothing is
// copied back afterwards, since the dialogs are bound to the bank row itself. A dialog type must
// be one that Form::create can build with this form as its owner.
template <typename Dialogo>
void TF_Banco_Detalhe::MostraCoordenadas()
{
    std::unique_ptr<Dialogo> dialogo(Form::create<Dialogo>(this));
    dialogo->ShowModal();
}

void TF_Banco_Detalhe::b_valorClick(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Valores>(); }
void TF_Banco_Detalhe::b_extenso1Click(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Extenso>(); }
void TF_Banco_Detalhe::b_extenso2Click(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Extenso2>(); }
void TF_Banco_Detalhe::b_nominalClick(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Nominal>(); }
// The button stands for the whole place and date line of the cheque, hence the Data dialog; the
// year has its own button and dialog.
void TF_Banco_Detalhe::b_cidadeClick(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Data>(); }
void TF_Banco_Detalhe::b_anoClick(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Ano>(); }
void TF_Banco_Detalhe::btVencimentoClick(QObject*) { MostraCoordenadas<TF_Detalhe_Banco_Cheque_Vencimento>(); }

void TF_Banco_Detalhe::bt_AdicionaTpCodBarClick(QObject*)
{
    // The order matters: the bank is saved first so that the new type has a stored bank to belong
    // to, and the type editor opens last.
    GravaBancoAntesDoFilho();
    // Needed when the bank was only being browsed, as GravaBancoAntesDoFilho then does nothing and
    // leaves it out of edit.
    EditaBanco();
    F_TipoCodBar->NovoRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ModificaTpCodBarClick(QObject*)
{
    GravaBancoAntesDoFilho();
    EditaBanco();
    // With no types there is no current row to alter. The test comes after the save, so a pending
    // bank edit has been written even when the editor does not open.
    if (!Q_TipoCodBar->isEmpty())
        F_TipoCodBar->AlteraRegistro(Q_TipoCodBar);
}

void TF_Banco_Detalhe::bt_ExcluirTpCodBarClick(QObject*)
{
    // The fields belong to the type, so they go before it. A false result means that there was
    // nothing to delete or that the user did not agree, and the type and the bank's state are then
    // left untouched.
    if (!dados_->ExcluiCamposDoTipo())
        return;
    F_TipoCodBar->ExcluiRegistro(Q_TipoCodBar);
    EditaBanco();
}

void TF_Banco_Detalhe::b_copiaTpCodBarClick(QObject*)
{
    // The copy starts from the current type row, so the query must be open and hold at least one
    // row; otherwise the user is warned and nothing is opened.
    if (!Q_TipoCodBar->active() || Q_TipoCodBar->isEmpty()) {
        MessageBox(QStringLiteral("Não foi encontrado nenhum \"Tipo de CodBar\" para ser copiado!"),
                   QStringLiteral(".:: Advertência ::."), MB_OK | MB_ICONWARNING);
        return;
    }
    // Read before the dialog opens because the query is closed and opened again below, which loses
    // the current row. The same value serves as the source of the copy and as the key to return
    // to.
    const QVariant tipo = Q_TipoCodBar->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).value();
    {
        // The inner block frees the dialog before the types are read again. The dialog receives
        // both source keys and two labels that show them in the form \"10 - name\", so it needs no
        // access to this form's queries.
        std::unique_ptr<TF_Copia_Config_Boleto> copia(Form::create<TF_Copia_Config_Boleto>(this));
        copia->codigoBancoOrigem = dados_->CodigoBanco();
        copia->idTipoCodBarOrigem = tipo;
        copia->L_BancoOrigem->setText(dados_->CodigoBanco().toString() + QStringLiteral(" - ")
                                      + MainTable->fieldByName(QStringLiteral("NOME")).asString());
        copia->L_TipoCodBarOrigem->setText(Q_TipoCodBar->fieldByName(QStringLiteral("ID_TIPO_CODBAR")).asString()
                                           + QStringLiteral(" - ")
                                           + Q_TipoCodBar->fieldByName(QStringLiteral("DESCRICAO")).asString());
        copia->ShowModal();
    }
    // The copy is written by the database and not through this query, so the grid would not show a
    // type copied to this same bank until the query is opened again.
    Q_TipoCodBar->close();
    Q_TipoCodBar->open();
    // Going back to the type that was selected is only a convenience. If the search raises, the
    // error is dropped and the grid stays on the row where the query left it.
    try {
        Q_TipoCodBar->locate(QStringLiteral("ID_TIPO_CODBAR"), tipo);
    } catch (...) {
    }
}

// Goes through the button so that the menu obeys the same enabled and visible state. The name must
// match the one in kBancoDetalhe; if no such child is found, clicaSeAtivo receives null and does
// nothing.
void TF_Banco_Detalhe::AdicionaTpCodBar1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("bt_AdicionaTpCodBar"))); }
void TF_Banco_Detalhe::ModificaTpCodBar1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("bt_ModificaTpCodBar"))); }
void TF_Banco_Detalhe::ExcluiTpCodBar1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("bt_ExcluirTpCodBar"))); }
void TF_Banco_Detalhe::CopiaTpCodBar1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("b_copiaTpCodBar"))); }

void TF_Banco_Detalhe::DBGrid2TitleClick(GridColumn* Column)
{
    OrdenaPorColuna(DBGrid2, Column);
}

void TF_Banco_Detalhe::b_AdicionaHistClick(QObject*)
{
    // A new mapping needs a stored bank too. Unlike the type buttons, this one does not put a
    // browsed bank into edit: the bank is back in edit only if it was being edited before.
    GravaBancoAntesDoFilho();
    F_Banco_Detalhe_Extrato_Bancario->NovoRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_ModificaHistClick(QObject*)
{
    GravaBancoAntesDoFilho();
    // Reached only with a current mapping; on an empty list the click does no more than save a
    // pending bank edit.
    if (!Q_HistConcBanco->isEmpty())
        F_Banco_Detalhe_Extrato_Bancario->AlteraRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::b_ExcluiHistClick(QObject*)
{
    // Deleting also saves the pending bank edit first, so the history editor works against the
    // stored bank here as it does when adding or altering.
    GravaBancoAntesDoFilho();
    if (!Q_HistConcBanco->isEmpty())
        F_Banco_Detalhe_Extrato_Bancario->ExcluiRegistro(Q_HistConcBanco);
}

void TF_Banco_Detalhe::AdicionaHist1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("b_AdicionaHist"))); }
void TF_Banco_Detalhe::ModificaHist1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("b_ModificaHist"))); }
void TF_Banco_Detalhe::ExcluiHist1Click(QObject*) { clicaSeAtivo(findChild<QWidget*>(QStringLiteral("b_ExcluiHist"))); }

void TF_Banco_Detalhe::DBGrid3TitleClick(GridColumn* Column)
{
    OrdenaPorColuna(DBGrid3, Column);
}

void TF_Banco_Detalhe::b_AdicionaProdutoClick(QObject*)
{
    // The link is committed as soon as it is made, so the bank it points to has to be stored
    // before the product search opens.
    GravaBancoAntesDoFilho();
    // The search text leaves out products already linked to this bank, so the user is not offered
    // the same one twice. It is built at each click and so takes in links added or removed since
    // the last one.
    const QVariant produto = F_PesquisaGlobal5->Open(dados_->SqlProdutosNaoVinculados(), 1, 2, 3, pgWordSearch);
    dados_->AdicionaProduto(produto);
}

void TF_Banco_Detalhe::b_ExcluiProdutoClick(QObject*)
{
    // The bank goes into edit before the question is asked, so it stays in edit even if the user
    // declines. No save is needed first, because a link shown in the grid belongs to a bank that
    // is already stored.
    EditaBanco();
    dados_->ExcluiProduto();
}
