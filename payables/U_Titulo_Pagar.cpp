/*
 * Runs the list screen of payable titles: search, grid, and the way into editing, deletion,
 * report, receipts and cheque requests. A search restores the base SQL, sets parameters from the
 * screen and opens Q_TituloPagar, whose beforeOpen hook adds the typed criteria. The detail form
 * works on that same dataset, and the dataset's insert, edit, post and delete events go to
 * regras_. FormCreate must run before the first search, because it saves the base SQL and creates
 * the detail and payment-date forms that the buttons use.
 */
#include "payables/U_Titulo_Pagar.h"

#include "forms/U_Preview.h"
#include "frame/U_SKORV.h"
#include "payables/CriteriosTituloPagar.h"
#include "payables/Recusa.h"
#include "payables/RegrasTituloPagar.h"
#include "payables/RelatorioTituloPagar.h"
#include "payables/TituloPagarSql.h"
#include "payables/U_Relatorio_Solicitacao_Cheque.h"
#include "payables/U_Titulo_Pagar_DataPagamento.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/checkbox.h"
#include "platform/report/label.h"
#include "platform/ui/application.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QRadioButton>

using namespace skorv;
using namespace skorv::ui;

// Set in FormCreate, not in the constructor, and cleared by the destructor of the instance it
// points to.
TF_Titulo_Pagar* F_Titulo_Pagar = nullptr;

namespace {

// Painting reads some cells by position, so the order is part of the logic: counting from 0,
// DATA_VENCIMENTO is 6, RETORNO is 10 and DATA_BAIXA is 15. A column inserted before one of them
// means changing the constants below.
constexpr Column kColunas[] = {
    {.field = "CODIGO_EMPRESA", .caption = "Empresa", .width = 56},
    {.field = "SEQUENCIAL_TITULO_PAGAR", .caption = "Chave", .width = 60},
    {.field = "CODIGO_ESPECIE", .caption = "Espécie", .width = 50},
    {.field = "NUMERO_TITULO", .caption = "Número", .width = 90},
    {.field = "CODIGO_FORNECEDOR", .caption = "Fornecedor", .width = 70},
    {.field = "RAZAO_SOCIAL_FORNECEDOR", .caption = "Favorecido", .width = 200},
    {.field = "DATA_VENCIMENTO", .caption = "Vencimento", .width = 84},
    {.field = "CIFRA", .caption = "Moeda", .width = 45},
    {.field = "VALOR", .caption = "Valor", .width = 90, .alignment = Qt::AlignRight},
    {.field = "SITUACAO", .caption = "Situação", .width = 80},
    {.field = "RETORNO", .caption = "PagFor", .width = 40, .alignment = Qt::AlignHCenter},
    {.field = "VALOR_ATUALIZADO", .caption = "Valor Atualizado", .width = 100, .alignment = Qt::AlignRight},
    {.field = "VALOR_PAGO", .caption = "Valor Pago", .width = 90, .alignment = Qt::AlignRight},
    {.field = "NUMERO_TITULO_BANCO", .caption = "Nº Título Banco", .width = 100},
    {.field = "DATA_VENCIMENTO_ORIGINAL", .caption = "Vencto Original", .width = 96},
    {.field = "DATA_BAIXA", .caption = "Liquidação", .width = 84},
    {.field = "CODIGO_TIPO_BAIXA", .caption = "Tipo Baixa", .width = 65},
    {.field = "DESCRICAO_MODALIDADE_PAGAMENTO", .caption = "Modalidade Pagamento", .width = 150},
    {.field = "CODIGO_BANCO_PAGAMENTO", .caption = "Banco Pagamento", .width = 95},
    {.field = "CODIGO_AGENCIA_PAGAMENTO", .caption = "Agência Pagamento", .width = 105},
    {.field = "NUMERO_CONTA_PAGAMENTO", .caption = "Conta Corrente Pagamento", .width = 140},
    {.field = "DOCUMENTO_PAGAMENTO", .caption = "Documento Pagamento", .width = 130},
    {.field = "NUMERO_ORDEM_VENDA", .caption = "No. Ordem Venda", .width = 100},
    {.field = "NUMERO_REFERENCIA_FRIGORIFICO", .caption = "No. Referência Frigorífico", .width = 140},
    {.field = "NUMERO_REFERENCIA_CLIENTE", .caption = "No. Frigorífico Cliente", .width = 130},
};

// Position of the "PagFor" column and of the columns the painting reads.
constexpr int ColunaPagFor = 10;
// These two decide the text colour in pintaCelula and must point at columns whose text is a date
// or blank.
constexpr int ColunaVencimento = 6;
constexpr int ColunaLiquidacao = 15;

// The position of an item in ComboBox1 is what the search receives as its field, so reordering the
// items changes what is searched. The items of ComboBox2 are only a start and are replaced by
// ComboBox1Change. The data sources are referred to by name.
constexpr Control kTela[] = {
    {.name = "B_Recibo", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Recibo",
     .hint = "Imprime o recibo de pagamento"},
    {.name = "b_solicitacao", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "Solicitação de C&heque",
     .hidden = true},
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Top, .at = {.height = 92}},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Empresa", .at = {8, 8, 60, 16}},
    {.name = "Combo_Empresa", .cls = "TDBLookupComboBox", .parent = "Panel1", .at = {8, 26, 300, 22},
     .list = {.source = "DS_Empresa", .key = "CODIGO_EMPRESA", .field = "RAZAO_SOCIAL"}, .tabOrder = 0},
    {.name = "GroupBox1", .cls = "TGroupBox", .parent = "Panel1", .caption = "Pesquisa", .at = {318, 2, 520, 86}},
    {.name = "ComboBox1", .cls = "TComboBox", .parent = "GroupBox1", .at = {8, 20, 170, 22},
     .items = {{"Numero_Titulo"}, {"Sequencial_Titulo_Pagar"}, {"Codigo_Especie"}, {"Numero_Titulo_Banco"},
               {"Favorecido"}, {"Nome_Fantasia_Fornecedor"}, {"Data_Emissao"}, {"Data_Vencimento"},
               {"Data_Baixa"}, {"Valor"}, {"Código Fornecedor"}, {"No. Ordem Venda"},
               {"No. Referência Frigorifico"}, {"No. Referência Cliente"}}},
    {.name = "ComboBox2", .cls = "TComboBox", .parent = "GroupBox1", .at = {184, 20, 95, 22},
     .items = {{"Contendo"}, {"Iniciado"}, {"Finalizado"}, {"="}, {"<"}, {"<="}, {">"}, {">="}, {"<>"}}},
    {.name = "Word_Search", .cls = "TEdit", .parent = "GroupBox1", .at = {285, 20, 145, 22}},
    {.name = "B_Pesquisa", .cls = "TBitBtn", .parent = "GroupBox1", .caption = "&Pesquisa", .at = {436, 19, 76, 24}},
    {.name = "RadioMaiuscula", .cls = "TRadioButton", .parent = "GroupBox1", .caption = "&Maiúsculas",
     .at = {8, 54, 100, 20}, .checked = true},
    {.name = "RadioMinuscula", .cls = "TRadioButton", .parent = "GroupBox1", .caption = "Mi&núsculas",
     .at = {116, 54, 100, 20}},
    {.name = "RadioIdentico", .cls = "TRadioButton", .parent = "GroupBox1", .caption = "&Idêntico",
     .at = {224, 54, 100, 20}},
    {.name = "GroupBox2", .cls = "TGroupBox", .parent = "Panel1", .caption = "Situação", .at = {846, 2, 190, 86}},
    {.name = "CheckBox1", .cls = "TCheckBox", .parent = "GroupBox2", .caption = "Abertos", .at = {8, 20, 85, 20},
     .checked = true},
    {.name = "CheckBox2", .cls = "TCheckBox", .parent = "GroupBox2", .caption = "Liquidados", .at = {96, 20, 90, 20}},
    {.name = "CheckBox3", .cls = "TCheckBox", .parent = "GroupBox2", .caption = "Vencidos", .at = {8, 52, 85, 20}},
    {.name = "CheckBox4", .cls = "TCheckBox", .parent = "GroupBox2", .caption = "PagFor", .at = {96, 52, 90, 20}},
    {.name = "DBGrid1", .cls = "TDBGrid", .source = "DS_TituloPagar", .dock = Align::Client,
     .gridColumns = kColunas, .readOnly = true},
    {.name = "Image1", .cls = "TImage", .at = {0, 0, 12, 12}, .hidden = true},
    {.name = "Image2", .cls = "TImage", .at = {0, 0, 12, 12}, .hidden = true},
};

// The entry without a control name is the form's own key handler. The case radio buttons and the
// Abertos and Vencidos boxes have no handler; their state is read when a search runs.
constexpr Handler<TF_Titulo_Pagar> kEventos[] = {
    {nullptr, Event::KeyDown, &TF_Titulo_Pagar::FormKeyDown},
    {"B_Novo", Event::Click, &TF_Titulo_Pagar::B_NovoClick},
    {"B_Pesquisa", Event::Click, &TF_Titulo_Pagar::B_PesquisaClick},
    {"Combo_Empresa", Event::Change, &TF_Titulo_Pagar::Combo_EmpresaCloseUp},
    {"ComboBox1", Event::Change, &TF_Titulo_Pagar::ComboBox1Change},
    {"CheckBox2", Event::Click, &TF_Titulo_Pagar::CheckBox2Click},
    {"CheckBox4", Event::Click, &TF_Titulo_Pagar::CheckBox4Click},
    {"b_solicitacao", Event::Click, &TF_Titulo_Pagar::b_solicitacaoClick},
    {"B_Recibo", Event::Click, &TF_Titulo_Pagar::B_ReciboClick},
    {"DBGrid1", Event::DblClick, &TF_Titulo_Pagar::B_AlteraClick},
};

// The glyphs of the "PagFor" column: paid or sent back (Image1), waiting for
// the bank's return (Image2).
QPixmap glifo(const QColor& cor, bool relogio)
{
    QPixmap p(12, 12);
    p.fill(Qt::transparent);
    QPainter pintor(&p);
    pintor.setRenderHint(QPainter::Antialiasing);
    pintor.setPen(QPen(cor.darker(150), 1));
    pintor.setBrush(cor);
    // The half-pixel inset leaves room for the 1-pixel outline: the circle spans 0.5 to 11.5, so
    // its stroke ends exactly at the edges 0 and 12.
    pintor.drawEllipse(QRectF(0.5, 0.5, 11, 11));
    pintor.setPen(QPen(Qt::white, 1.5));
    // Clock hands for the waiting state, otherwise a tick, so the two glyphs differ in shape as
    // well as in colour.
    if (relogio) {
        pintor.drawLine(QPointF(6, 6), QPointF(6, 2.5));
        pintor.drawLine(QPointF(6, 6), QPointF(8.5, 7.5));
    } else {
        pintor.drawLine(QPointF(3, 6), QPointF(5, 8.5));
        pintor.drawLine(QPointF(5, 8.5), QPointF(9, 3.5));
    }
    return p;
}

// The query takes its situation switches as the letters S and N, not as numbers.
QString sn(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("S") : QStringLiteral("N"); }

} // namespace

// regras_ receives this object before the body has created any query or control, so its
// constructor cannot rely on them; its methods run later, through the events hooked up below.
TF_Titulo_Pagar::TF_Titulo_Pagar(QWidget* AOwner)
    : TF_EntryGrid2(AOwner), impressora_(std::make_unique<QPrinter>()),
      regras_(std::make_unique<payables::RegrasTituloPagar>(*this))
{
    setUpWindow(this, {.name = "F_Titulo_Pagar", .cls = "TF_Titulo_Pagar", .caption = "Título a Pagar",
                       .width = 1044, .height = 600});

    Q_TituloPagar = new db::Query(this);
    Q_TituloPagar->setObjectName(QStringLiteral("Q_TituloPagar"));
    // The text comes first and its parameters after it, since they belong to the statement just
    // set.
    Q_TituloPagar->setSql(payables::SqlTituloPagar());
    payables::PreparaParametrosTituloPagar(*Q_TituloPagar);
    payables::PreparaUpdateSQL1(UpdateSQL1);
    // Edits stay in the dataset's cache until they are applied, and UpdateSQL1 supplies the
    // modify, insert and delete statements for that.
    Q_TituloPagar->setCachedUpdates(true);
    Q_TituloPagar->setUpdateObject(&UpdateSQL1);
    // Hooked to the dataset and not to the search button, so the criteria are applied however the
    // query is opened.
    Q_TituloPagar->beforeOpen = [this](db::DataSet& d) { Q_TituloPagarBeforeOpen(d); };
    Q_TituloPagar->afterOpen = [this](db::DataSet& d) { Q_TituloPagarAfterOpen(d); };
    Q_TituloPagar->afterInsert = [this](db::DataSet& d) { regras_->Q_TituloPagarAfterInsert(d); };
    Q_TituloPagar->beforePost = [this](db::DataSet& d) { regras_->Q_TituloPagarBeforePost(d); };
    Q_TituloPagar->afterEdit = [this](db::DataSet& d) { regras_->Q_TituloPagarAfterEdit(d); };
    Q_TituloPagar->afterPost = [this](db::DataSet& d) { regras_->Q_TituloPagarAfterPost(d); };
    Q_TituloPagar->beforeDelete = [this](db::DataSet& d) { regras_->Q_TituloPagarBeforeDelete(d); };
    DS_TituloPagar = new DataSource(QStringLiteral("DS_TituloPagar"), this, Q_TituloPagar);

    Q_Empresa = new db::Query(this);
    Q_Empresa->setObjectName(QStringLiteral("Q_Empresa"));
    // The union adds key 0 as <Todas>, the entry FormShow selects. The 09 mask pads to two digits
    // after a sign space, so company 3 reads ( 03) followed by its name.
    Q_Empresa->setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ E.CODIGO_EMPRESA, '(' || TO_CHAR(E.CODIGO_EMPRESA, '09') || ') ' || E.RAZAO_SOCIAL RAZAO_SOCIAL\n"
        "  FROM SKORV_FIS.EMPRESA E WHERE SKORV.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1\n"
        "UNION\n"
        "SELECT 0, '<Todas>' FROM DUAL\n"
        "ORDER BY 2"));
    DS_Empresa = new DataSource(QStringLiteral("DS_Empresa"), this, Q_Empresa);

    Q_BloqueiaAlteracaoTitulo = new db::Query(this);
    Q_BloqueiaAlteracaoTitulo->setObjectName(QStringLiteral("Q_BloqueiaAlteracaoTitulo"));
    Q_BloqueiaAlteracaoTitulo->setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ ALTERA_TITULO_PAGAR FROM SKORV_FIN.PARAMETROS WHERE CODIGO_EMPRESA = :CODIGO_EMPRESA"));

    // The abatement that the title's numeric abatement occurrences add up to;
    // the complement is typed with a decimal comma (a point alone is decimal too).
    Q_Ocorrencias = new db::Query(this);
    Q_Ocorrencias->setObjectName(QStringLiteral("Q_Ocorrencias"));
    // 1.234,50 loses its point and turns its comma into a point, giving 1234.50, while 12.5 has no
    // comma and passes unchanged. Without a matching occurrence the sum is null, not 0.
    Q_Ocorrencias->setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ SUM(TO_NUMBER(CASE WHEN INSTR(H.COMPLEMENTO, ',') > 0\n"
        "                         THEN REPLACE(REPLACE(H.COMPLEMENTO, '.', ''), ',', '.') ELSE H.COMPLEMENTO END)) VALOR\n"
        "  FROM SKORV_FIN.HISTORICO_OCORRENCIA H\n"
        "  JOIN SKORV_FIN.OCORRENCIA_PAGAR O ON O.ID_OCORRENCIA_PAGAR = H.ID_OCORRENCIA_PAGAR\n"
        " WHERE H.SEQUENCIAL_TITULO_PAGAR = :SEQUENCIAL_TITULO_PAGAR AND O.TIPO_COMPLEMENTO = 'N'\n"
        "   AND O.CAMPO_MODIFICACAO = 'A' AND O.TIPO_MODIFICACAO = 'A' AND O.ATUALIZA_TITULO = 1"));

    Q_ValidaEmpresa = new db::Query(this);
    Q_ValidaEmpresa->setObjectName(QStringLiteral("Q_ValidaEmpresa"));
    Q_ValidaEmpresa->setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ * FROM SKORV.EMPRESAS_PERMITIDAS WHERE CODIGO_EMPRESA = :codigo_empresa"));

    // Built after the data sources, because the grid and the company combo are tied to
    // DS_TituloPagar and DS_Empresa.
    const ScreenControls c = buildScreen(this, kTela, DS_TituloPagar);
    c.into(B_Recibo, "B_Recibo");
    c.into(b_solicitacao, "b_solicitacao");
    c.into(Combo_Empresa, "Combo_Empresa");
    c.into(ComboBox1, "ComboBox1");
    c.into(ComboBox2, "ComboBox2");
    c.into(Word_Search, "Word_Search");
    c.into(B_Pesquisa, "B_Pesquisa");
    c.into(RadioMaiuscula, "RadioMaiuscula");
    c.into(RadioMinuscula, "RadioMinuscula");
    c.into(RadioIdentico, "RadioIdentico");
    c.into(CheckBox1, "CheckBox1");
    c.into(CheckBox2, "CheckBox2");
    c.into(CheckBox3, "CheckBox3");
    c.into(CheckBox4, "CheckBox4");
    c.into(DBGrid1, "DBGrid1");
    c.into(Image1, "Image1");
    c.into(Image2, "Image2");
    // The two images stay hidden on the form; they only hold the glyphs that pintaCelula draws
    // into the grid.
    Image1->setPixmap(glifo(QColor(0x2e, 0x8b, 0x57), false));
    Image2->setPixmap(glifo(QColor(0xe0, 0x8a, 0x00), true));
    B_Print->setEnabled(true);
    Grid = DBGrid1;
    MainTable = Q_TituloPagar;
    DBGrid1->setMultiSelect(true);
    DBGrid1->OnTitleClick = [this](GridColumn* coluna) { OnCliqueTitulo(coluna); };
    // With default drawing off, the callback has to paint the whole cell, text included.
    DBGrid1->DefaultDrawing = false;
    DBGrid1->OnDrawColumnCell = [this](QPainter* p, const QRect& r, GridColumn* col, const QStyleOptionViewItem& s) {
        pintaCelula(p, r, col, s);
    };
    bindHandlers(this, kEventos);

    // The dialog is tied to impressora_, so what the user picks there applies to the printer that
    // b_solicitacaoClick later prints on.
    PrintDialog1 = new QPrintDialog(impressora_.get(), this);
    PrintDialog1->setObjectName(QStringLiteral("PrintDialog1"));
}

TF_Titulo_Pagar::~TF_Titulo_Pagar()
{
    // The editor goes first: its queries read the list's title.
    delete F_Titulo_Pagar_Detalhe;
    // The global outlives the object, so it must not keep the address of a deleted form.
    F_Titulo_Pagar_Detalhe = nullptr;
    // A newer instance may have taken over the global; its pointer is left alone.
    if (F_Titulo_Pagar == this)
        F_Titulo_Pagar = nullptr;
}

void TF_Titulo_Pagar::FormCreate(QObject* Sender)
{
    TF_EntryGrid2::FormCreate(Sender);
    F_Titulo_Pagar = this;
    F_Titulo_Pagar_Detalhe = Form::create<TF_Titulo_Pagar_Detalhe>(this);
    // The editor works on the list's own dataset, so it sees the current row and its edits appear
    // in the grid.
    F_Titulo_Pagar_Detalhe->MainTable = Q_TituloPagar;
    F_Titulo_Pagar_DataPagamento = Form::create<TF_Titulo_Pagar_DataPagamento>(this);
    v_origem = QStringLiteral("O");
    // Must be taken before the first open, while the text still has no search criteria in it. Each
    // search starts again from this copy.
    sql_titulo_pagar = Q_TituloPagar->sqlText();
    Q_BloqueiaAlteracaoTitulo->close();
    // Read once for the company current at creation. B_AlteraClick does not use this result and
    // looks the setting up for the title's own company.
    Q_BloqueiaAlteracaoTitulo->paramByName(QStringLiteral("CODIGO_EMPRESA")).setValue(EmpresaAtual());
    Q_BloqueiaAlteracaoTitulo->open();
}

// Loads the company list, resets the search fields and runs a first search, all before the base
// class shows the form.
void TF_Titulo_Pagar::FormShow(QObject* Sender)
{
    Q_Empresa->close();
    Q_Empresa->open();
    Combo_Empresa->setKeyValue(0);
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), 0);
    ComboBox1->setCurrentIndex(0);
    // Called by hand because setting index 0 on a combo already at 0 signals no change, and
    // ComboBox2 would keep its initial items.
    ComboBox1Change(ComboBox1);
    ComboBox2->setCurrentIndex(0);
    B_PesquisaClick(B_Pesquisa);
    B_Recibo->setVisible(payables::ConfiguracaoIgual("Recibo_Titulo_Pagar", 1));
    v_origem = QStringLiteral("T");
    TF_EntryGrid2::FormShow(Sender);
}

// Sets the parameters common to B_PesquisaClick and Combo_EmpresaCloseUp. RETORNO_PAGFOR is not
// among them: B_PesquisaClick sets it separately.
void TF_Titulo_Pagar::parametrosDaPesquisa(int chave)
{
    Q_TituloPagar->paramByName(QStringLiteral("empresa")).setAsInteger(Combo_Empresa->keyValue().toLongLong());
    Q_TituloPagar->paramByName(QStringLiteral("Usuario")).setAsString(UsuarioBanco());
    Q_TituloPagar->paramByName(QStringLiteral("Chave")).setAsInteger(chave);
    Q_TituloPagar->paramByName(QStringLiteral("aberto")).setAsString(sn(CheckBox1));
    Q_TituloPagar->paramByName(QStringLiteral("liquidado")).setAsString(sn(CheckBox2));
    Q_TituloPagar->paramByName(QStringLiteral("vencido")).setAsString(sn(CheckBox3));
}

// The order matters: the restored text drops the criteria of the previous search, the parameters
// are then set on it, and open triggers Q_TituloPagarBeforeOpen, which adds the current criteria.
void TF_Titulo_Pagar::B_PesquisaClick(QObject*)
{
    WaitCursor espera;
    Q_TituloPagar->close();
    Q_TituloPagar->setSqlText(sql_titulo_pagar);
    parametrosDaPesquisa(0);
    Q_TituloPagar->paramByName(QStringLiteral("RETORNO_PAGFOR")).setAsInteger(CheckBox4->isChecked() ? 1 : 0);
    Q_TituloPagar->open();
}

void TF_Titulo_Pagar::FormKeyDown(QObject* Sender, int& Key, ShiftState)
{
    if (Key == VK_F9)
        B_PesquisaClick(Sender);
}

void TF_Titulo_Pagar::Combo_EmpresaCloseUp(QObject*)
{
    // Moves the company query to the chosen row, so that its current record agrees with the combo.
    Q_Empresa->locate(QStringLiteral("CODIGO_EMPRESA"), Combo_Empresa->keyValue());
    Q_TituloPagar->close();
    parametrosDaPesquisa(0);
    Q_TituloPagar->open();
}

// The operators offered depend on the chosen field, so the list is rebuilt on each change and goes
// back to its first entry; an operator chosen earlier is not kept.
void TF_Titulo_Pagar::ComboBox1Change(QObject*)
{
    ComboBox2->clear();
    ComboBox2->addItems(payables::OperadoresPesquisaTitulo(ComboBox1->currentIndex()));
    ComboBox2->setCurrentIndex(0);
}

// PagFor looks at unpaid titles, so ticking it turns open and overdue on and settled off.
// Unticking it leaves the other boxes as they are.
void TF_Titulo_Pagar::CheckBox4Click(QObject*)
{
    if (!CheckBox4->isChecked())
        return;
    CheckBox1->setChecked(true);
    CheckBox3->setChecked(true);
    CheckBox2->setChecked(false);
}

void TF_Titulo_Pagar::CheckBox2Click(QObject*)
{
    // Runs on ticking and on unticking alike, so touching Liquidados ends the PagFor combination.
    CheckBox4->setChecked(false);
}

// The default is the narrow one: no employee row for the database user, a null or a 0 all
// restrict, and only a nonzero setting lifts it. It is asked again on each open, so a changed
// setting takes effect with the next search.
bool TF_Titulo_Pagar::RestringeAoCriador()
{
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ visualizar_titulo_pagar FROM skorv_rh.funcionario WHERE username = trim(user)"));
    q.open();
    return q.isEmpty() || q.field(0).isNull() || q.field(0).asInteger() == 0;
}

void TF_Titulo_Pagar::Q_TituloPagarBeforeOpen(db::DataSet&)
{
    // The criteria come from the screen at the moment of opening, so text typed since the last
    // search also counts when only the company was changed.
    payables::PesquisaTitulo pesquisa;
    pesquisa.campo = ComboBox1->currentIndex();
    pesquisa.operador = ComboBox2->currentText();
    pesquisa.texto = Word_Search->text();
    // If neither Maiúsculas nor Minúsculas is checked, the text is matched as typed.
    pesquisa.caixa = RadioMaiuscula->isChecked()   ? payables::PesquisaTitulo::Caixa::Maiusculas
                     : RadioMinuscula->isChecked() ? payables::PesquisaTitulo::Caixa::Minusculas
                                                   : payables::PesquisaTitulo::Caixa::Identico;
    // The reference date comes from the server, so it does not depend on the workstation's clock.
    payables::AplicaCriteriosTituloPagar(*Q_TituloPagar, RestringeAoCriador(), pesquisa, DataServidor().date(),
                                         UsuarioBanco());
}

void TF_Titulo_Pagar::Q_TituloPagarAfterOpen(db::DataSet& d)
{
    // Set again after each open, for amounts with grouping and two decimals: 1234.5 shows its
    // thousands separator and ends in 50. Every name listed must be a column of the title query.
    for (const char* campo :
         {"VALOR", "VALOR_TITULO", "Valor_Pago", "VALOR_LIQUIDO", "DESPESAS", "ABATIMENTO", "DESCONTO", "MULTA",
          "MORA_DIARIA", "JUROS_MULTA", "JUROS_MORA", "DESCONTO_DIARIO", "VALOR_JUROS", "VALOR_CARTEIRA",
          "TAXA_BOLETO", "VALOR_ATUALIZADO", "VALOR_ATUALIZADO_DOLAR", "VALOR_TOTAL", "VALOR_LIQUIDO_DOLAR"})
        d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.00"));
    // Exchange values need finer steps than money, hence four decimals.
    for (const char* campo : {"VALOR_FECHAMENTO_CAMBIO", "VALOR_CAMBIO", "COTACAO_HOJE"})
        d.fieldByName(QLatin1String(campo)).setDisplayFormat(QStringLiteral(",0.0000"));
}

void TF_Titulo_Pagar::B_NovoClick(QObject*)
{
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    // B_AlteraClick disables this button on the same shared form, so it has to be enabled again
    // for a new title.
    F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(true);
    F_Titulo_Pagar_Detalhe->NovoRegistro(MainTable);
}

// Opens the current title for change or, if it is approved or visaed and its company does not
// allow changes, for viewing only. An inactive or empty list does nothing.
void TF_Titulo_Pagar::B_AlteraClick(QObject*)
{
    db::Query& t = *Q_TituloPagar;
    if (!t.active() || t.isEmpty())
        return;
    auto f = [&](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    // Whether titles already visaed or approved may still be changed, for the title's company.
    const QVariant altera = BuscaValor(QStringLiteral("SKORV_FIN.PARAMETROS"), QStringLiteral("ALTERA_TITULO_PAGAR"),
                                       QStringLiteral("CODIGO_EMPRESA"), QString(), f("CODIGO_EMPRESA").value());
    // A title with one approval is not free: with ALTERA_TITULO_PAGAR at 1 it still opens for
    // change, with 0 or null only for viewing. A title with neither approval nor visa opens for
    // change whatever the setting.
    const bool livre = f("EXISTE_APROVACAO").asInteger() <= 0 && f("EXISTE_VISTO").asInteger() <= 0;
    if (livre || (!altera.isNull() && altera.toDouble() != 0)) {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
        const QString valores = QStringLiteral("###,###,##0.00");
        // Records the values as they are before the editor can alter them, so it must stay above
        // AlteraRegistro.
        Log_Skorv = QStringLiteral("Chave: ") + f("SEQUENCIAL_TITULO_PAGAR").asString()
                    + QStringLiteral("; Emissao: ") + f("DATA_EMISSAO").asString()
                    + QStringLiteral("; Vencimento: ") + f("DATA_VENCIMENTO").asString()
                    + QStringLiteral("; Valor: ") + fmt::formatFloat(valores, f("VALOR").asFloat())
                    + QStringLiteral("; Baixa: ") + f("DATA_BAIXA").asString()
                    + QStringLiteral("; Valor Pago: ") + fmt::formatFloat(valores, f("VALOR_PAGO").asFloat())
                    + QStringLiteral("; Local de cobrança: ") + f("CODIGO_EMPRESA_LOCAL").asString();
        F_Titulo_Pagar_Detalhe->b_parcela->setEnabled(false);
        F_Titulo_Pagar_Detalhe->AlteraRegistro(MainTable);
    } else {
        F_Titulo_Pagar_Detalhe->AtivaOuDesativa = false;
        // The viewing path does not pass through AlteraRegistro, so the dataset is assigned here
        // before the form is shown.
        F_Titulo_Pagar_Detalhe->MainTable = MainTable;
        F_Titulo_Pagar_Detalhe->ShowModal();
    }
}

void TF_Titulo_Pagar::B_ExcluiClick(QObject*)
{
    db::Query& t = *Q_TituloPagar;
    if (!t.active() || t.isEmpty())
        return;
    auto f = [&](const char* nome) -> db::Field& { return t.fieldByName(QLatin1String(nome)); };
    F_Titulo_Pagar_Detalhe->AtivaOuDesativa = true;
    const QString valores = QStringLiteral("###,###,##0.00");
    // Built before the deletion, since the row's values can no longer be read from the list once
    // it is gone.
    Log_Skorv = QStringLiteral("Número: ") + f("numero_titulo").asString() + QStringLiteral("; Emissao: ")
                + f("DATA_EMISSAO").asString() + QStringLiteral("; Vencimento: ") + f("DATA_VENCIMENTO").asString()
                + QStringLiteral("; Valor: ") + fmt::formatFloat(valores, f("VALOR").asFloat())
                + QStringLiteral("; Baixa: ") + f("DATA_BAIXA").asString() + QStringLiteral("; Valor Pago: ")
                + fmt::formatFloat(valores, f("VALOR_PAGO").asFloat());
    F_Titulo_Pagar_Detalhe->ExcluiRegistro(MainTable);
}

// The report's boxes repeat the filters on the screen so that the printed page shows which titles
// were asked for. They are copied at print time and may differ from the last search if the user
// changed them without searching.
void TF_Titulo_Pagar::B_PrintClick(QObject* Sender)
{
    TRelatorioTituloPagar relatorio(*this);
    relatorio.ppCheckBoxAbertos->setChecked(CheckBox1->isChecked());
    relatorio.ppCheckBoxLiquidados->setChecked(CheckBox2->isChecked());
    relatorio.ppCheckBoxVencidos->setChecked(CheckBox3->isChecked());
    relatorio.ppCheckBoxPagFor->setChecked(CheckBox4->isChecked());
    if (relatorio.ppLabelEmpresa)
        relatorio.ppLabelEmpresa->setText(Combo_Empresa->currentText());
    // A call from anything but the print button stops here, with the report prepared but no
    // preview shown.
    if (Sender != B_Print)
        return;
    Q_TituloPagar->disableControls();
    // The destructor turns the controls back on even if the preview throws; otherwise the grid
    // would stay frozen. previa is declared later, so it is destroyed before that happens.
    struct Reabilita {
        db::DataSet* d;
        ~Reabilita() { d->enableControls(); }
    } reabilita{Q_TituloPagar};
    std::unique_ptr<TF_Preview> previa(Form::create<TF_Preview>(this));
    previa->Execute(&relatorio.ppRelatorio);
}

void TF_Titulo_Pagar::B_ReciboClick(QObject* Sender)
{
    db::Query& t = *Q_TituloPagar;
    if (!t.active() || t.isEmpty())
        return;
    SelecaoRecibo selecao;
    // The current title is recorded separately from the selected ones, because reading the
    // selection moves the dataset's cursor.
    selecao.chaveAtual = t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    selecao.empresaAtual = t.fieldByName(QStringLiteral("CODIGO_EMPRESA")).asFloat();
    selecao.numeroAtual = t.fieldByName(QStringLiteral("numero_titulo")).asString();
    {
        // Reading the selected rows means visiting them, so the bookmark brings the cursor back
        // and the disabled controls keep the grid from following each step.
        const db::Bookmark volta = t.bookmark();
        t.disableControls();
        for (const int registro : DBGrid1->selectedRecords()) {
            t.setRecNo(registro);
            selecao.chaves << t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
        }
        t.gotoBookmark(volta);
        t.enableControls();
    }
    if (!selecao.chaves.contains(selecao.chaveAtual))
        DBGrid1->setFocus(Qt::OtherFocusReason);
    // The second argument is true only when the Recibo button itself made the call.
    F_Titulo_Pagar_DataPagamento->ImprimeRecibos(selecao, Sender == B_Recibo);
}

// Collects the selected keys, prints the request and then marks the titles. A cancelled print
// dialog or an empty selection ends it before anything is written.
void TF_Titulo_Pagar::b_solicitacaoClick(QObject*)
{
    db::Query& t = *Q_TituloPagar;
    if (!t.active() || t.isEmpty())
        return;
    if (PrintDialog1->exec() != QDialog::Accepted)
        return;
    QStringList chaves;
    {
        const db::Bookmark volta = t.bookmark();
        t.disableControls();
        for (const int registro : DBGrid1->selectedRecords()) {
            t.setRecNo(registro);
            chaves << t.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asString();
        }
        t.gotoBookmark(volta);
        t.enableControls();
    }
    if (chaves.isEmpty())
        return;
    // The keys travel through the IN-list table, never spliced into the text.
    constexpr int Chave = 1;
    // Keys left under this number by an earlier request must go first, or their titles would be
    // printed and marked again.
    LimpaClausulaIn(Chave);
    for (const QString& chave : chaves)
        InsereClausulaIn(Chave, chave.toDouble());
    {
        // The same Chave links the filling, the report and the update below, so all three work on
        // one set of titles and the number must not be changed in only one of them.
        std::unique_ptr<TF_Relatorio_Solicitacao_Cheque> relatorio(new TF_Relatorio_Solicitacao_Cheque(Chave));
        relatorio->Imprime(*impressora_);
    }
    // Marked only once the request was printed, so a failed print can be repeated.
    db::Query marca;
    // Selects through the stored keys and not through the grid, so a selection changed in the
    // meantime has no effect on what is marked.
    marca.setSqlText(QStringLiteral(
        "UPDATE /*PRG #4043*/ SKORV_FIN.TITULO_PAGAR SET PEDIDO_CHEQUE = 1 WHERE SEQUENCIAL_TITULO_PAGAR IN "
        "(SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = :CHAVE)"));
    marca.paramByName(QStringLiteral("CHAVE")).setAsInteger(Chave);
    marca.execSql();
}

void TF_Titulo_Pagar::FormKeyPress(QObject* Sender, QChar& Key)
{
    // In the grid Enter walks the columns, wrapping to the first; elsewhere
    // it moves to the next control, as the base does.
    if (Key == u'\r' && qobject_cast<DBGrid*>(ActiveControl())) {
        // With the 25 columns of kColunas, index 24 goes to 25 % 25 = 0. qMax keeps the divisor at
        // 1 when the grid has no columns, where a modulo by 0 would be undefined.
        DBGrid1->setSelectedIndex((DBGrid1->SelectedIndex() + 1) % qMax(1, DBGrid1->FieldCount()));
        // Clearing the key marks Enter as used up, so it does not also trigger the usual move to
        // the next control.
        Key = QChar();
        return;
    }
    TF_EntryGrid2::FormKeyPress(Sender, Key);
}

// Picks the text colour from the row's state: white for a selected row while the grid has the
// focus, red for unpaid and overdue, blue for unpaid otherwise. A settled title keeps an invalid
// QColor, which means that no colour was chosen.
void TF_Titulo_Pagar::pintaCelula(QPainter* painter, const QRect& rect, GridColumn* coluna,
                                  const QStyleOptionViewItem& estado)
{
    const int linha = estado.index.row();
    // The cell texts come from the grid's model by row, because the row being painted is usually
    // not the dataset's current record.
    DataSetModel* modelo = DBGrid1->dataModel();
    QColor cor;
    if ((estado.state & QStyle::State_Selected) && DBGrid1->hasFocus()) {
        cor = Qt::white;
    } else if (modelo->text(linha, ColunaLiquidacao).isEmpty()) {
        // left(10) cuts off a time part: 05/03/2024 00:00:00 is parsed as 05/03/2024.
        const QDate vencimento = QDate::fromString(modelo->text(linha, ColunaVencimento).left(10),
                                                   QStringLiteral("dd/MM/yyyy"));
        // A title due today is not yet overdue and stays blue, as does one whose due date cannot
        // be parsed.
        cor = vencimento.isValid() && vencimento < clock::today() ? QColor(Qt::red) : QColor(Qt::blue);
    }
    // value returns null when the grid has fewer columns, and the test on coluna keeps a null
    // column from matching that null.
    const bool pagFor = coluna && coluna == DBGrid1->Columns().value(ColunaPagFor);
    // The "PagFor" column shows its glyph in place of the number.
    DBGrid1->DefaultDrawColumnCell(painter, rect, estado, pagFor ? QColor(Qt::transparent) : cor);
    if (pagFor) {
        // A nonzero RETORNO is drawn as waiting. Blank text converts to 0 and so gets the other
        // glyph.
        const bool semRetorno = modelo->text(linha, ColunaPagFor).toInt() != 0;
        // The offset of 14 centres the 12-pixel glyph in the column's designed width of 40: (40 -
        // 12) / 2 = 14. It does not follow a resized column.
        painter->drawPixmap(rect.left() + 14, rect.top() + 2, (semRetorno ? Image2 : Image1)->pixmap());
    }
}

bool TF_Titulo_Pagar::habilitarDataEmissao(db::DataSet* dataSet)
{
    return regras_->habilitarDataEmissao(dataSet);
}

// log is passed on by reference, so regras_ works on the caller's own string.
void TF_Titulo_Pagar::Registra_Log_Skorv(QString& log, const QString& action, const QString& form)
{
    regras_->Registra_Log_Skorv(log, action, form);
}

QImage TF_Titulo_Pagar::Logotipo()
{
    // The separate flag lets a company without a logo be remembered too; testing the image for
    // emptiness would repeat the lookup on each call. A logo changed later is not picked up while
    // this form lives.
    if (!logotipoLido_) {
        logotipo_ = LogotipoEmpresa();
        logotipoLido_ = true;
    }
    return logotipo_;
}
