/*
 * Edits one payment-modality row of a payable title, in a window built from constant control
 * tables: a shared frame, then a tab for each paying bank's layout. The row's bank code selects
 * the tab in abaDaLinha, and MostraTabBanco shows it, opens its lookup lists and runs the rules.
 * Opening the window and leaving the bank edit both lead there. Rules, barcodes, taxes and tab
 * bindings live in four helpers that work on this form by reference. leiaute_pagfor_ must be set
 * before a tab is chosen, since it separates the two layouts of bank 237.
 */
#include "modalities/U_Titulo_Pagar_Detalhe_Modalidade.h"

#include "bankregister/U_Banco.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/U_SKORV.h"
#include "modalities/Abas.h"
#include "modalities/GrupoBoleto.h"
#include "modalities/GrupoTributo.h"
#include "modalities/LeitorCodBar.h"
#include "modalities/LigacoesAba.h"
#include "modalities/ListasFixas.h"
#include "modalities/RegrasTela.h"
#include "modalities/TabelaAba.h"
#include "platform/core/errors.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/ui/application.h"
#include "platform/ui/comdatapacket.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/handlers.h"
#include "platform/ui/messages.h"

using namespace skorv;
using namespace skorv::ui;
using namespace skorv::modalidades;

namespace {

// The frame every bank shares. Parents are given by name, so renaming a panel here means changing
// the parent of its children too. ToolBar1 is not an entry of this table, and the two ComPort
// entries are components without a place in the layout.
constexpr Control kQuadro[] = {
    {.name = "B_AtualizaCadForn", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Atualizar Fornecedor",
     .hint = "Atualizar dados de conta corrente no cadastro do fornecedor"},
    {.name = "B_Leitor", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Leitor",
     .hint = "Possibilita configurar o Dispositivo Óptico (Leitor CodBar)"},
    {.name = "ComPortLeitor", .cls = "TComPort"},
    {.name = "ComDataPacketLeitor", .cls = "TComDataPacket", .link = "ComPortLeitor"},
    {.name = "pnlBancoModalidade", .cls = "TPanel", .dock = Align::Bottom, .at = {.height = 36}, .layout = Layout::Row,
     .margin = 6},
    {.cls = "TLabel", .parent = "pnlBancoModalidade", .caption = "Banco"},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "pnlBancoModalidade", .field = "CODIGO_BANCO_MODALIDADE",
     .at = {.width = 60}},
    {.name = "SpeedButton6", .cls = "TSpeedButton", .parent = "pnlBancoModalidade", .caption = "...",
     .at = {.width = 24}, .hint = "Pesquisa Banco"},
    {.name = "SpeedButton7", .cls = "TSpeedButton", .parent = "pnlBancoModalidade", .caption = "+",
     .at = {.width = 24}, .hint = "Cadastrar Bancos"},
    {.name = "DBText2", .cls = "TDBText", .parent = "pnlBancoModalidade", .field = "BANCO_MODALIDADE", .stretch = 1},
    {.name = "PageControl1", .cls = "TPageControl", .dock = Align::Client},
};

using F = TF_Titulo_Pagar_Detalhe_Modalidade;
// Holds one event binding. The method's name is kept as text beside the pointer because constroi
// registers both: the pointer is called, the name is only recorded through nameHandler.
struct Evento {
    const char* controle;
    Event evento;
    const char* metodo;
    Handler<F> ligacao;
};
// A null control stands for the form itself. Control and event are written twice in each entry,
// and constroi binds by the first pair, so both must be kept alike. Method names need not follow
// the control: SpeedButton7 runs SpeedButton5Click.
const Evento kEventos[] = {
    {"DBEdit2", Event::Exit, "DBEdit2Exit", {"DBEdit2", Event::Exit, &F::DBEdit2Exit}},
    {"DBEdit2", Event::KeyDown, "DBEdit2KeyDown", {"DBEdit2", Event::KeyDown, &F::DBEdit2KeyDown}},
    {"SpeedButton6", Event::Click, "SpeedButton6Click", {"SpeedButton6", Event::Click, &F::SpeedButton6Click}},
    {"SpeedButton7", Event::Click, "SpeedButton5Click", {"SpeedButton7", Event::Click, &F::SpeedButton5Click}},
    {"B_AtualizaCadForn", Event::Click, "B_AtualizaCadFornClick",
     {"B_AtualizaCadForn", Event::Click, &F::B_AtualizaCadFornClick}},
    {"B_Leitor", Event::Click, "B_LeitorClick", {"B_Leitor", Event::Click, &F::B_LeitorClick}},
    {"PageControl1", Event::Change, "PageControl1Change", {"PageControl1", Event::Change, &F::PageControl1Change}},
    {nullptr, Event::Create, "FormCreate", {nullptr, Event::Create, &F::FormCreate}},
    {nullptr, Event::Show, "FormShow", {nullptr, Event::Show, &F::FormShow}},
    {"B_Grava", Event::Click, "B_GravaClick", {"B_Grava", Event::Click, &F::B_GravaClick}},
};

// Bank codes for which MostraTabBanco opens the four lookup queries. A bank whose tab reads those
// lists must be added here, or its lists are not reopened for it when the tab is shown.
constexpr int kBancosComListas[] = {41, 422, 637, 756};

// The plain barcode edits and the layout-kind radios the show step resets.
constexpr const char* kCodigos[] = {"ed_Codigo_Barra", "edtCodBarHSBC", "edtCodBarBB", "edtCodBarReal", "edtCodBarUnb",
                                    "edtCodBarCtb", "edtCodBarItau", "edtCodBarSantander", "edtCodBarBradesco"};
// Looked up by these strings in FormShow, so a radio group renamed in a tab's table must be
// renamed here as well.
constexpr const char* kLayouts[] = {"rg_Linha_Barra", "rgTipoLayoutHSBC", "rgTipoLayoutBB", "rgTipoLayoutReal",
                                    "rgTipoLayoutUnb", "rgTipoLayoutCtb", "rgTipoLayoutItau", "rgTipoLayoutSantander",
                                    "rgTipoLayoutBradesco", "RdGTipoLayoutSicoob", "RdGTipoLayoutTributosSicoob",
                                    "rgTipoLayoutSantanderCtaTriComCodigoBarra",
                                    "rgTipoLayoutBradescoCtaTriComCodigoBarra"};

// A title with a favoured party: its bank data are not changed here.
constexpr const char* kPesquisasFavorecido[] = {"SpeedButton29", "SpeedButton2", "SpeedButton8", "psqBancoBB1",
                                                "psqBancoReal1", "psqBancoUnb1", "psqBancoCtb1", "psqBancoItau1",
                                                "psqBancoSantander1", "psqBancoBradesco"};
// Matched against the field behind each edit, not against control names, so one entry locks every
// edit of that field on all the tabs.
constexpr const char* kCamposFavorecido[] = {"CODIGO_BANCO_FORNECEDOR", "CODIGO_AGENCIA_FORNECEDOR",
                                             "DIGITO_AGENCIA_FORNECEDOR", "DIGITO_CONTA_FORNECEDOR",
                                             "RAZAO_SOCIAL_FAVORECIDO", "CONTA_CORRENTE_FORNECEDOR",
                                             "CNPJ_CPF_FAVORECIDO"};

// Tabs that a paying bank not set up for electronic payment hides.
constexpr const char* kAbasRecusadas[] = {"TabBrasil", "TabSantander", "TabBradesco", "TabBradescoCNAB240", "TabItau",
                                          "TabReal", "TabHSBC", "TabUnibanco", "TabCitibank", "TbSSicoob", "tabSafra"};

// A text made only of blanks counts as empty, just like a null, so padraoFornecedor may fill it.
bool vazio(const db::Field& f)
{
    return f.isNull() || f.asString().trimmed().isEmpty();
}

// The query belongs to `dono`, which frees it, and carries an object name so that it can be found
// among the owner's children.
db::Query* consulta(QObject* dono, const char* nome)
{
    auto* q = new db::Query(dono);
    q->setObjectName(QString::fromUtf8(nome));
    return q;
}

} // namespace

// The order matters: sources and queries first, then the helpers, and constroi() last, because it
// hands DS_Titulo_Modalidade to the controls, sets events on Q_Grid and calls ligacoes_.
TF_Titulo_Pagar_Detalhe_Modalidade::TF_Titulo_Pagar_Detalhe_Modalidade(QWidget* AOwner)
    : TF_DetailGrid2(AOwner), controles_(this)
{
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe_Modalidade", .cls = "TF_Titulo_Pagar_Detalhe_Modalidade",
                       .caption = "Modalidade de Pagamento", .width = 980, .height = 660});
    // The detail's sources: its modality rows and its title. A detail that
    // has none lends the editor nothing; the editor then keeps its own.
    DS_Titulo_Modalidade = AOwner ? AOwner->findChild<DataSource*>(QStringLiteral("DS_Titulo_Modalidade")) : nullptr;
    if (!DS_Titulo_Modalidade)
        DS_Titulo_Modalidade = new DataSource(QStringLiteral("DS_Titulo_Modalidade"), this);
    // Always the editor's own source, unlike DS_Titulo_Modalidade. It has no data set until
    // entrada() copies the one of the detail, and until then titulo() throws.
    DS_TituloPagar = new DataSource(QStringLiteral("DS_TituloPagar"), this);
    Q_Grid = consulta(this, "Q_Grid");
    // Created without an owner, so the destructor has to free it.
    Upd_Grid = new db::UpdateSql;
    Q_Grid->setCachedUpdates(true);
    Q_Grid->setUpdateObject(Upd_Grid);
    DS_Grid = new DataSource(QStringLiteral("DS_Grid"), this, Q_Grid);
    Q_ParametroPerifericos = consulta(this, "Q_ParametroPerifericos");
    Q_ParametroPerifericos->setSqlText(QStringLiteral(
        "SELECT /*PRG #6018 */ * FROM SKORV_PCP.PARAMETRO_BALANCA WHERE codigo_empresa = :codigo_empresa AND estacao = "
        ":estacao"));
    Q_EmpresaLocal = consulta(this, "Q_EmpresaLocal");
    Q_EmpresaLocal->setSqlText(QStringLiteral(
        "SELECT /*PRG #6018 */ cgc, razao_social, tipo_pessoa FROM SKORV_FIS.EMPRESA WHERE codigo_empresa = "
        ":codigo_empresa"));
    Q_EmpresaLocal->paramByName(QStringLiteral("codigo_empresa")).setDataType(db::FieldType::Float);
    DS_EmpresaLocal = new DataSource(QStringLiteral("DS_EmpresaLocal"), this, Q_EmpresaLocal);
    // The first two members are references to the form's own pointers, so the loop below fills the
    // fields of the class while it creates the objects. The four queries share the parameter name
    // codigo_banco, which lets AbreListasBanco reopen them in one loop; a new list must use the
    // same name.
    const struct {
        db::Query*& consulta;
        DataSource*& fonte;
        const char* nome;
        const char* fonteNome;
        const char* sql;
    } listas[] = {
        {Q_ModalidadePagFor, DS_ModalidadePagFor, "Q_ModalidadePagFor", "DS_ModalidadePagFor",
         "SELECT /*PRG #6018 */ modalidade_pagamento, descricao_modalidade, codigo_banco, tipo, eviar_observacao "
         "FROM SKORV_FIN.V_DESCRICAO_MODALIDADE_PAGTO WHERE codigo_banco = :codigo_banco ORDER BY descricao_modalidade"},
        {Q_FinalidadeDocPagto, DS_FinalidadeDocPagto, "Q_FinalidadeDocPagto", "DS_FinalidadeDocPagto",
         "SELECT /*PRG #6018 */ finalidade_doc, descricao_finalidade_doc, codigo_banco "
         "FROM SKORV_FIN.V_FINALIDADE_DOC_PAGTO WHERE codigo_banco = :codigo_banco"},
        {Q_CompTipoServicoPagto, DS_CompTipoServicoPagto, "Q_CompTipoServicoPagto", "DS_CompTipoServicoPagto",
         "SELECT /*PRG #6018 */ comp_tipo_servico, descricao_comp_tipo_servico, codigo_banco "
         "FROM SKORV_FIN.V_COMP_TIPO_SERVICO_PAGTO WHERE codigo_banco = :codigo_banco"},
        {Q_FinalidadeTedPagto, DS_FinalidadeTedPagto, "Q_FinalidadeTedPagto", "DS_FinalidadeTedPagto",
         "SELECT /*PRG #6018 */ finalidade_ted, descricao_finalidade_ted, codigo_banco "
         "FROM SKORV_FIN.V_FINALIDADE_TED_PAGTO WHERE codigo_banco = :codigo_banco"},
    };
    for (const auto& l : listas) {
        l.consulta = consulta(this, l.nome);
        l.consulta->setSqlText(QString::fromUtf8(l.sql));
        l.consulta->paramByName(QStringLiteral("codigo_banco")).setDataType(db::FieldType::Float);
        l.fonte = new DataSource(QString::fromUtf8(l.fonteNome), this, l.consulta);
    }

    // The helpers receive the form while it is still without controls, so their constructors
    // cannot count on any control existing yet.
    regras_ = std::make_unique<RegrasTela>(*this);
    boleto_ = std::make_unique<GrupoBoleto>(*this);
    tributo_ = std::make_unique<GrupoTributo>(*this);
    ligacoes_ = std::make_unique<LigacoesAba>(*this);
    constroi();
}

TF_Titulo_Pagar_Detalhe_Modalidade::~TF_Titulo_Pagar_Detalhe_Modalidade()
{
    // The grid's query goes before its update object.
    delete Q_Grid;
    // Nothing else owns this object. Q_Grid is a child of the form, but deleting it above also
    // takes it off the form's list of children, so it is not freed twice.
    delete Upd_Grid;
}

// Works in passes: build the frame and all tabs, fetch the member pointers, bind the form's
// events, then bind the tabs. The later passes find controls by name, so they fail to find
// anything that has not been built yet.
void TF_Titulo_Pagar_Detalhe_Modalidade::constroi()
{
    buildScreen(this, kQuadro, DS_Titulo_Modalidade);
    for (const DefinicaoAba* aba : Abas()) {
        buildScreen(this, aba->controles, DS_Titulo_Modalidade);
        // A list of forms of launching shows its table's entries, in order.
        if (aba->formas)
            for (const Forma& f : aba->formas->formas)
                controle<QComboBox>(aba->formas->combo)->addItem(QString::fromUtf8(f.legenda));
    }
    // These pointers are used directly by the rest of the class. DBEdit1 and DBComboBox1 are not
    // in kQuadro, so this has to wait until the tabs' tables are built as well.
    controles_.into(PageControl1, "PageControl1");
    controles_.into(DBEdit2, "DBEdit2");
    controles_.into(B_AtualizaCadForn, "B_AtualizaCadForn");
    controles_.into(B_Leitor, "B_Leitor");
    controles_.into(ComPortLeitor, "ComPortLeitor");
    controles_.into(ComDataPacketLeitor, "ComDataPacketLeitor");
    controles_.into(DBEdit1, "DBEdit1");
    controles_.into(DBComboBox1, "DBComboBox1");
    for (const Evento& e : kEventos) {
        // The stored method is a variant, since handlers differ in signature: a click takes only
        // the sender, a key press also the key and the shift state. The visit calls bindHandler
        // with the type the entry really holds.
        std::visit([&](auto metodo) { bindHandler(this, e.controle, e.evento, metodo); }, e.ligacao.method);
        nameHandler(this, e.controle, e.evento, e.metodo);
    }
    // Bound apart from kEventos because the packet event carries the text that was read and is
    // wrapped in its own PacketEvent type.
    bindEvent(this, "ComDataPacketLeitor", Event::Packet,
              PacketEvent([this](QObject* s, const QString& p) { ComDataPacketLeitorPacket(s, p); }));
    nameHandler(this, "ComDataPacketLeitor", Event::Packet, "ComDataPacketLeitorPacket");
    Q_Grid->beforeInsert = [this](db::DataSet& d) { Q_GridBeforeInsert(d); };
    Q_Grid->beforeScroll = [this](db::DataSet& d) { Q_GridBeforeScroll(d); };
    Q_Grid->afterScroll = [this](db::DataSet& d) { Q_GridAfterScroll(d); };
    // The callbacks above are what runs; these properties only record the handlers' names, as
    // nameHandler does for controls.
    Q_Grid->setProperty("BeforeInsert", QStringLiteral("Q_GridBeforeInsert"));
    Q_Grid->setProperty("BeforeScroll", QStringLiteral("Q_GridBeforeScroll"));
    Q_Grid->setProperty("AfterScroll", QStringLiteral("Q_GridAfterScroll"));
    // A pass of its own rather than part of the building loop, so that a binding of one tab may
    // rely on the controls of every other.
    for (const DefinicaoAba* aba : Abas())
        ligacoes_->liga(*aba);
    // All tabs start hidden; MostraTabBanco later shows at most one of them.
    for (const DefinicaoAba* aba : Abas())
        controle<TabSheet>(aba->aba)->setTabVisible(false);
}

QObject* TF_Titulo_Pagar_Detalhe_Modalidade::controle(const QString& nome) const
{
    return controles_.get<QObject>(nome);
}

// Throws instead of returning null, so callers can use the reference without a test. Code that may
// run with no row, such as abaDaLinha and the reader's packet handler, tests MainTable itself
// first.
db::DataSet& TF_Titulo_Pagar_Detalhe_Modalidade::linha() const
{
    if (!MainTable)
        throw Exception(QStringLiteral("Modalidade de Pagamento: nenhuma linha em edição"));
    return *MainTable;
}

// The title is available only after entrada() has found the detail's source, and that source has a
// data set. Otherwise this throws, as linha() does.
db::DataSet& TF_Titulo_Pagar_Detalhe_Modalidade::titulo() const
{
    db::DataSet* t = DS_TituloPagar->dataSet();
    if (!t)
        throw Exception(QStringLiteral("Modalidade de Pagamento: título não encontrado"));
    return *t;
}

bool TF_Titulo_Pagar_Detalhe_Modalidade::editandoLinha() const
{
    return editando();
}

// Returns null when there is no row, its table is closed, the bank is null or no tab serves the
// bank. Callers must handle null: MostraTabBanco then hides every tab.
const DefinicaoAba* TF_Titulo_Pagar_Detalhe_Modalidade::abaDaLinha() const
{
    if (!MainTable || !MainTable->active())
        return nullptr;
    const db::Field& banco = MainTable->fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    if (banco.isNull())
        return nullptr;
    const bool cnab240 = leiaute_pagfor_ == QLatin1String("CNAB 240");
    // The layout only counts for bank 237, which has two tabs. With 237 and "CNAB 240" the tab
    // flagged cnab240 matches; with 237 and any other text, an empty one included, the other tab
    // does. For 341 the code alone decides and the first match wins.
    for (const DefinicaoAba* aba : Abas())
        if (aba->banco == banco.asInteger() && (aba->banco != 237 || aba->cnab240 == cnab240))
            return aba;
    return nullptr;
}

// ------------------------------------------------------------ entries

void TF_Titulo_Pagar_Detalhe_Modalidade::entrada(db::DataSet* linhas)
{
    // When the constructor borrowed the detail's own source, it usually holds these rows already,
    // and setting them again would detach and reattach every bound control for nothing.
    if (DS_Titulo_Modalidade->dataSet() != linhas)
        DS_Titulo_Modalidade->setDataSet(linhas);
    QWidget* dono = parentWidget();
    auto* titulo = dono ? dono->findChild<DataSource*>(QStringLiteral("DS_TituloPagar")) : nullptr;
    // Taken afresh at each entry, because the detail may have moved to another data set since the
    // last one. Without a parent or its source the title is cleared, so a previous title cannot
    // linger.
    DS_TituloPagar->setDataSet(titulo ? titulo->dataSet() : nullptr);
}

// As in the two entries below, the sources are attached before the base class acts, so whatever it
// shows or changes already sees the right rows and title.
void TF_Titulo_Pagar_Detalhe_Modalidade::NovoRegistro(db::DataSet* linhas)
{
    entrada(linhas);
    TF_DetailGrid2::NovoRegistro(linhas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AlteraRegistro(db::DataSet* linhas)
{
    entrada(linhas);
    TF_DetailGrid2::AlteraRegistro(linhas);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ExcluiRegistro(db::DataSet* linhas)
{
    entrada(linhas);
    TF_DetailGrid2::ExcluiRegistro(linhas);
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::campoValor()
{
    return DBEdit1;
}

QWidget* TF_Titulo_Pagar_Detalhe_Modalidade::campoModalidade()
{
    return DBComboBox1;
}

// ------------------------------------------------------------ create, show, save

void TF_Titulo_Pagar_Detalhe_Modalidade::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    SQL_TipoDocUnb = SqlTipoDocUnb();
    SQL_FilialCitiBank = SqlFilialCitiBank();
    SQL_Boleto = SqlBoleto();
}

// The order of the steps carries meaning: layout, tab, base class, resets, rules, supplier
// defaults, then the locks for a favoured party. The clearing for codes 45 and 47 comes after the
// defaults, and the locks come late so that they have the last word on read-only edits.
void TF_Titulo_Pagar_Detalhe_Modalidade::FormShow(QObject* Sender)
{
    FirstTabField = DBEdit2;
    db::DataSet& l = linha();
    const auto campo = [&](const char* nome) -> db::Field& { return l.fieldByName(QLatin1String(nome)); };
    // Has to precede MostraTabBanco, which picks between the two tabs of bank 237 by this value.
    // An inserted row has no stored layout; its value is fetched when the bank edit is left.
    if (l.state() == db::DataSet::State::Edit)
        leiaute_pagfor_ = campo("LEIAUTE_PAGFOR").asString();
    controle<QWidget>("pnlPagadorItau")->setVisible(false);
    MostraTabBanco();
    TF_DetailGrid2::FormShow(Sender);
    Q_Grid->close();
    const QString codigo = campo("MODALIDADE_PAGAMENTO").asString();
    // Runs the exit step of DBEdit19 as if the user had just left it, so what depends on its
    // content is worked out for a row that arrives already filled. Codes 45 and 47 skip it.
    if (codigo != QLatin1String("45") && codigo != QLatin1String("47")
        && !controle<QLineEdit>("DBEdit19")->text().isEmpty())
        regras_->executa(tabela::Sai("DBEdit19"), Momento::Padrao);
    // These edits are not tied to the row, so text typed for an earlier row would still be there.
    // The clearing comes after the exit step above, which may still use them.
    for (const char* nome : kCodigos)
        controle<QLineEdit>(nome)->clear();
    for (const char* nome : kLayouts)
        controle<RadioGroup>(nome)->setItemIndex(0);
    // Asks for the tab's own flag, since a widget inside a window not yet shown reports itself as
    // not visible. MostraTabBanco shows one tab at a time, so at most one branch applies.
    if (definidoVisivel(controle(QStringLiteral("TabBradesco"))))
        regras_->AplicaForma(kAbaBradesco, Momento::Exibe);
    else if (definidoVisivel(controle(QStringLiteral("TabHSBC"))))
        regras_->AplicaForma(kAbaHSBC, Momento::Exibe);
    controle<TabSheet>("TabPix")->setTabVisible(false);
    AplicaFormaLancamentoBB();
    AjustaTelaModalidade();
    if (l.state() == db::DataSet::State::Insert)
        padraoFornecedor();
    // Code 45 is cleaned on insert and on edit, code 47 only on edit. An inserted row with 45 thus
    // loses the "conta" fields padraoFornecedor has just filled, and PIX_QRCODE; an edited row
    // with 47 loses the "conta" fields and the key with its type. The code tested is the one read
    // before the rules ran.
    if (editandoLinha() && (codigo == QLatin1String("45")
                            || (codigo == QLatin1String("47") && l.state() == db::DataSet::State::Edit))) {
        regras_->limpa(QStringLiteral("conta"));
        regras_->limpa(codigo == QLatin1String("45") ? QStringLiteral("PIX_QRCODE") : QStringLiteral("TIPO_CHAVE CHAVE_PIX"));
    }
    const double favorecido = titulo().fieldByName(QStringLiteral("CODIGO_FAVORECIDO")).asFloat();
    // The button writes the row's bank data to the supplier's register, so it is offered only when
    // the title names no favoured party.
    B_AtualizaCadForn->setEnabled(favorecido == 0);
    ConfiguraLeitorCodBar();
    if (favorecido > 0)
        travaFavorecido();
    // Read last, so it holds the bank after defaults, rules and clearing, not the one the row was
    // opened with.
    NovoCodBanco = campo("CODIGO_BANCO_FORNECEDOR").asFloat();
}

// Fills the five bank fields of a new row from the supplier's register, one lookup each. A field
// that already has a value is kept, so the supplier's data never replace what the row brings.
void TF_Titulo_Pagar_Detalhe_Modalidade::padraoFornecedor()
{
    const QVariant fornecedor = titulo().fieldByName(QStringLiteral("CODIGO_FORNECEDOR")).value();
    const struct {
        const char* campo;
        const char* origem;
    } padroes[] = {{"CODIGO_BANCO_FORNECEDOR", "codigo_banco"},
                   {"CONTA_CORRENTE_FORNECEDOR", "conta_corrente_fornecedor"},
                   {"DIGITO_CONTA_FORNECEDOR", "digito_conta_corrente"},
                   {"CODIGO_AGENCIA_FORNECEDOR", "codigo_agencia"},
                   {"DIGITO_AGENCIA_FORNECEDOR", "digito_agencia"}};
    for (const auto& p : padroes) {
        db::Field& f = linha().fieldByName(QLatin1String(p.campo));
        if (!vazio(f))
            continue;
        try {
            const QVariant v = BuscaValor(QStringLiteral("SKORV_MAT.FORNECEDOR"), QLatin1String(p.origem),
                                          QStringLiteral("CODIGO_FORNECEDOR"), QString(), fornecedor);
            f.setValue(v);
        } catch (const std::exception&) {
            // Each default is taken on its own: one that fails leaves the field.
        }
    }
}

// Disables the lookups by control name but locks the edits by field, which reaches every bank's
// tab and not just the one shown. Nothing here unlocks them again.
void TF_Titulo_Pagar_Detalhe_Modalidade::travaFavorecido()
{
    for (const char* nome : kPesquisasFavorecido)
        controle<QWidget>(nome)->setEnabled(false);
    for (DBEdit* e : findChildren<DBEdit*>()) {
        for (const char* campo : kCamposFavorecido)
            if (e->link->fieldName().compare(QLatin1String(campo), Qt::CaseInsensitive) == 0)
                e->setReadOnly(true);
        // Tested after the loop over the fields, so edits that were read-only for some other
        // reason are greyed too.
        if (e->isReadOnly())
            setControlColor(e, palette().color(QPalette::Button));
    }
    for (DBRadioGroup* g : findChildren<DBRadioGroup*>())
        if (g->link->fieldName().compare(QLatin1String("TIPO_PESSOA_FAVORECIDO"), Qt::CaseInsensitive) == 0)
            g->setReadOnly(true);
}

// Brings the screen in line with the row's bank. It may be called again at any time, since it sets
// the visibility of every tab instead of changing only the old and the new one.
void TF_Titulo_Pagar_Detalhe_Modalidade::MostraTabBanco()
{
    const DefinicaoAba* mostrada = abaDaLinha();
    for (const DefinicaoAba* aba : Abas())
        controle<TabSheet>(aba->aba)->setTabVisible(aba == mostrada);
    if (mostrada)
        PageControl1->setActivePage(controle<TabSheet>(mostrada->aba));
    V_ModalidadePagamento.clear();
    // The lists are opened before the rules run, so that rules and controls find the entries of
    // this bank and not those of the previous one.
    if (mostrada && std::find(std::begin(kBancosComListas), std::end(kBancosComListas), mostrada->banco)
                        != std::end(kBancosComListas))
        AbreListasBanco();
    AjustaTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Grava()
{
    db::DataSet& l = linha();
    // Checked before the base class saves, so an exception from the check stops the save.
    if (l.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger() == 41)
        tributo_->verificaPixBanrisul();
    TF_DetailGrid2::Grava();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::B_GravaClick(QObject* Sender)
{
    // Done at the click and not in Grava, so a save that does not come from the button skips this
    // check. As there, an exception keeps the base class from going on.
    if (linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("45"))
        tributo_->verificaChave(controle(QStringLiteral("DBM_chave_pix")));
    TF_DetailGrid2::B_GravaClick(Sender);
}

// ------------------------------------------------------------ paying bank

QVariant TF_Titulo_Pagar_Detalhe_Modalidade::bancoDoFornecedor() const
{
    db::Query q;
    // The first bank found wins: the one stored in the row, then the supplier's, then that of one
    // active account of the supplier's entity. With 237 in the stored row and 341 at the supplier
    // the result is 237; with none in the row it is 341. The row is read from the database, so a
    // bank typed but not yet saved is not seen, and a row not yet stored matches nothing and falls
    // through to the supplier.
    q.setSqlText(QStringLiteral(
        "SELECT /*PRG #6018 */ NVL(M.CODIGO_BANCO_FORNECEDOR, NVL(F.CODIGO_BANCO, E.CODIGO_BANCO)) CODIGO_BANCO\n"
        "  FROM SKORV_FIN.TITULO_PAGAR T\n"
        "  JOIN SKORV_MAT.FORNECEDOR F ON F.CODIGO_FORNECEDOR = T.CODIGO_FORNECEDOR\n"
        "  LEFT JOIN SKORV_FIN.TITULO_PAGAR_MODALIDADE M ON M.ID_TITULO_PAGAR_MODALIDADE = :titulo_modalidade\n"
        "  LEFT JOIN LATERAL (SELECT C.CODIGO_BANCO FROM SKORV_FIN.CONTA_CORRENTE_ENTIDADE C\n"
        "                      WHERE C.ID_ENTIDADE = F.ID_ENTIDADE AND C.ATIVA = 1 LIMIT 1) E ON TRUE\n"
        " WHERE T.SEQUENCIAL_TITULO_PAGAR = :titulo"));
    q.paramByName(QStringLiteral("titulo_modalidade"))
        .setAsFloat(linha().fieldByName(QStringLiteral("ID_TITULO_PAGAR_MODALIDADE")).asFloat());
    q.paramByName(QStringLiteral("titulo")).setAsFloat(linha().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat());
    q.open();
    // Two different outcomes: an invalid value means the title was not found and the caller
    // changes nothing, while 0 means it was found but no bank is known, and the caller may write
    // that 0.
    if (q.isEmpty())
        return {};
    return q.field(0).isNull() ? QVariant(0.0) : q.field(0).value();
}

QString TF_Titulo_Pagar_Detalhe_Modalidade::nomeBanco(const QVariant& banco)
{
    return BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"), QStringLiteral("CODIGO_BANCO"),
                      QString(), banco)
        .toString();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2Exit(QObject*)
{
    db::DataSet& l = linha();
    const db::Field& banco = l.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE"));
    // A null or zero bank is no error: the lookups are skipped and the last line simply hides the
    // tabs.
    if (!banco.isNull() && banco.asFloat() != 0) {
        if (editandoLinha()) {
            const QVariant padrao = bancoDoFornecedor();
            db::Field& fornecedor = l.fieldByName(QStringLiteral("CODIGO_BANCO_FORNECEDOR"));
            if (padrao.isValid() && !fornecedor.readOnly()) {
                // An edited row takes the looked-up bank even over an existing value, whereas a
                // new row takes it only when the field is empty, so a bank already entered there
                // stays.
                if (l.state() == db::DataSet::State::Edit || vazio(fornecedor))
                    fornecedor.setValue(padrao);
                // Named after the field as it now stands, so the name fits whether or not the bank
                // was just replaced.
                l.fieldByName(QStringLiteral("BANCO_CREDITO")).setAsString(nomeBanco(fornecedor.value()));
            }
        }
        // Limits both lookups to banks set up for electronic payment. Any other bank yields no
        // layout and is refused below, even though it exists in the register.
        const QString condicao = QStringLiteral(" REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL ");
        const QVariant nome = BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                                         QStringLiteral("CODIGO_BANCO"), condicao, banco.value());
        if (editandoLinha())
            l.fieldByName(QStringLiteral("BANCO_MODALIDADE")).setAsString(nome.toString());
        // Stored before MostraTabBanco runs, because abaDaLinha needs it to choose the tab of bank
        // 237.
        leiaute_pagfor_ = BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("LEIAUTE_PAGFOR"),
                                     QStringLiteral("CODIGO_BANCO"), condicao, banco.value())
                              .toString();
        // An empty layout refuses the bank, whether the lookup found no bank or the bank has none
        // filled in. Abort leaves by exception, so MostraTabBanco is not reached; that is why the
        // tabs are hidden right here.
        if (leiaute_pagfor_.trimmed().isEmpty()) {
            MessageDlg(QStringLiteral("Banco não Localizado! Por favor, verifique!"), MsgDlgType::Error, mbOK);
            for (const char* aba : kAbasRecusadas)
                controle<TabSheet>(aba)->setTabVisible(false);
            Abort();
        }
    }
    MostraTabBanco();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::DBEdit2KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        SpeedButton6Click(nullptr);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton6Click(QObject*)
{
    DBEdit2->setFocus(Qt::OtherFocusReason);
    const QVariant escolhido = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG #6018 */ Nome \"Nome\", Codigo_Banco \"Código\" FROM SKORV_FIN.BANCO "
                       "WHERE REMESSA_PAGAMENTO_ELETRONICO IS NOT NULL AND Nome LIKE :wordsearch ORDER BY Nome"),
        2, true);
    // Nothing was chosen, so the row and the tab stay as they are.
    if (escolhido.isNull())
        return;
    linha().fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).setValue(escolhido);
    // Setting the field from code does not count as leaving the edit, so the exit handler is
    // called directly to fetch names, layout and tab for the chosen bank.
    DBEdit2Exit(DBEdit2);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SpeedButton5Click(QObject*)
{
    MostraCadastroBancos(applicationOwner());
}

void TF_Titulo_Pagar_Detalhe_Modalidade::PageControl1Change(QObject*)
{
    AjustaTelaModalidade();
}

// ------------------------------------------------------------ supplier's register

void TF_Titulo_Pagar_Detalhe_Modalidade::B_AtualizaCadFornClick(QObject*)
{
    if (MessageDlg(QStringLiteral("Confirma a atualização dos dados referente \r a banco, agência e conta-corrente no "
                                  "cadastro do fornecedor?"),
                   MsgDlgType::Information, mbYesNo)
        != mrYes)
        return;
    db::DataSet& l = linha();
    const int banco = int(l.fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asInteger());
    const QString codigo = l.fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString();
    try {
        // Chooses what goes to the register: the PIX key or the account. Bank 341 with code 45
        // updates tipo_chave and chave_pix only; bank 341 with another code, or a bank outside
        // these four with code 45, updates bank, branch and account instead. Never both.
        if ((banco == 341 || banco == 237 || banco == 41 || banco == 637)
            && (codigo == QLatin1String("45") || codigo == QLatin1String("47"))) {
            // Inside the try, so a key that fails the check with a standard exception ends in the
            // message below and the register is not touched.
            tributo_->verificaChave(controle(QStringLiteral("DBM_chave_pix")));
            db::Query q;
            q.setSqlText(QStringLiteral("UPDATE /*PRG #6018 */ SKORV_MAT.FORNECEDOR SET tipo_chave = :tipo_chave, "
                                        "chave_pix = :chave_pix WHERE codigo_fornecedor = :fornecedor"));
            q.paramByName(QStringLiteral("tipo_chave")).setAsString(l.fieldByName(QStringLiteral("TIPO_CHAVE")).asString());
            q.paramByName(QStringLiteral("chave_pix")).setAsString(l.fieldByName(QStringLiteral("CHAVE_PIX")).asString());
            q.paramByName(QStringLiteral("fornecedor"))
                .setAsFloat(titulo().fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
            q.execSql();
        } else {
            AtualizaContaFornecedor();
            MessageDlg(QStringLiteral("Dados atualizados!"), MsgDlgType::Warning, mbOK);
        }
    } catch (const std::exception&) {
        MessageDlg(QStringLiteral("Não foi possível atualizar os dados no cad. do forncedor!"), MsgDlgType::Warning,
                   mbOK);
        Abort();
    }
}

// Writes all five account columns at once from the row. It has no error handling of its own;
// B_AtualizaCadFornClick reports a failure.
void TF_Titulo_Pagar_Detalhe_Modalidade::AtualizaContaFornecedor()
{
    db::DataSet& l = linha();
    db::Query q;
    q.setSqlText(QStringLiteral(
        "UPDATE /*PRG #6018 */ SKORV_MAT.FORNECEDOR SET codigo_banco = :banco, codigo_agencia = :agencia, "
        "digito_agencia = :digito_agencia, conta_corrente_fornecedor = :conta, digito_conta_corrente = :digito_conta "
        "WHERE codigo_fornecedor = :fornecedor"));
    // The type is set even when the field is null, so the statement still knows what kind of
    // parameter it gets. The value is left unset in that case, so no 0 is passed in place of a
    // missing number.
    const auto numero = [&](const char* p, const char* campo) {
        const db::Field& f = l.fieldByName(QLatin1String(campo));
        db::Param& param = q.paramByName(QLatin1String(p));
        param.setDataType(db::FieldType::Float);
        if (!f.isNull())
            param.setAsFloat(f.asFloat());
    };
    numero("banco", "codigo_banco_fornecedor");
    numero("agencia", "codigo_agencia_fornecedor");
    numero("conta", "conta_corrente_fornecedor");
    q.paramByName(QStringLiteral("digito_agencia"))
        .setAsString(l.fieldByName(QStringLiteral("digito_agencia_fornecedor")).asString());
    q.paramByName(QStringLiteral("digito_conta"))
        .setAsString(l.fieldByName(QStringLiteral("digito_conta_fornecedor")).asString());
    q.paramByName(QStringLiteral("fornecedor"))
        .setAsFloat(titulo().fieldByName(QStringLiteral("codigo_fornecedor")).asFloat());
    q.execSql();
}

// ------------------------------------------------------------ rules

void TF_Titulo_Pagar_Detalhe_Modalidade::AjustaTelaModalidade()
{
    regras_->AjustaTelaModalidade();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AbreListasBanco()
{
    const double banco = linha().fieldByName(QStringLiteral("CODIGO_BANCO_MODALIDADE")).asFloat();
    // Each query is closed before its parameter changes and opened again after, since a result
    // already open would keep the rows of the former bank.
    for (db::Query* q : {Q_ModalidadePagFor, Q_FinalidadeDocPagto, Q_CompTipoServicoPagto, Q_FinalidadeTedPagto}) {
        q->close();
        q->paramByName(QStringLiteral("codigo_banco")).setAsFloat(banco);
        q->open();
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::AplicaFormaLancamentoBB()
{
    // Uses Momento::Troca, so the entry the list shows is applied and not the code stored in the
    // row. FormShow calls this too, after the bank's tab has been set up.
    regras_->AplicaForma(kAbaBrasil, Momento::Troca);
}

// ------------------------------------------------------------ barcodes

void TF_Titulo_Pagar_Detalhe_Modalidade::SetarCodBarraBoleto()
{
    boleto_->SetarCodBarraBoleto();
}

void TF_Titulo_Pagar_Detalhe_Modalidade::SetaValorCampoBoleto(bool todosCampos)
{
    boleto_->SetaValorCampoBoleto(todosCampos);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::CarregaCamposCodBar()
{
    boleto_->CarregaCamposCodBar();
}

double TF_Titulo_Pagar_Detalhe_Modalidade::TipoCodBarPadrao(double banco)
{
    return boleto_->TipoCodBarPadrao(banco);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::MostraCodBarOuBlocos(const QString& modo)
{
    tributo_->MostraCodBarOuBlocos(modo);
}

// Abort cancels the insert by exception. The grid's rows are the fields of a barcode layout, so
// the user fills in values but adds no rows.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeInsert(db::DataSet&)
{
    Abort();
}

// Runs while the row being left is still current; Q_GridAfterScroll makes the same call once the
// new row is current, so both rows are handled at each move.
void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridBeforeScroll(db::DataSet&)
{
    SetaValorCampoBoleto(false);
}

void TF_Titulo_Pagar_Detalhe_Modalidade::Q_GridAfterScroll(db::DataSet&)
{
    SetaValorCampoBoleto(false);
}

// ------------------------------------------------------------ serial reader

void TF_Titulo_Pagar_Detalhe_Modalidade::ConfiguraLeitorCodBar()
{
    try {
        // Closed first because this runs at every show: the port may still be open from the last
        // time, and it gets new settings below.
        ComPortLeitor->Close();
        Q_ParametroPerifericos->close();
        Q_ParametroPerifericos->paramByName(QStringLiteral("codigo_empresa")).setAsInteger(EmpresaAtual().toInt());
        // The name is compared in upper case, so a station registered in lower case finds no row.
        Q_ParametroPerifericos->paramByName(QStringLiteral("estacao")).setAsString(NomeEstacao().toUpper());
        Q_ParametroPerifericos->open();
        // A station without a parameter row has no reader: the port stays closed and no message
        // appears.
        if (Q_ParametroPerifericos->isEmpty())
            return;
        ComPortLeitor->setSettings(ConfiguracaoDoLeitor(*Q_ParametroPerifericos, ComPortLeitor->settings()));
        ComDataPacketLeitor->startString.clear();
        // A packet ends at the line break the reader sends after each code, so a barcode arriving
        // in several pieces is still delivered whole.
        ComDataPacketLeitor->stopString = QStringLiteral("\r\n");
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        // Reported but not passed on, so FormShow continues and the row can be edited without a
        // reader.
        MessageDlg(QStringLiteral("Problemas ao abrir conexão com o leitor de CodBar!\rVerifique as suas configurações "
                                  "no cadastro de parâmetros ou no botão \"Leitor\" desta Tela!"),
                   MsgDlgType::Error, mbOK);
    }
}

void TF_Titulo_Pagar_Detalhe_Modalidade::ComDataPacketLeitorPacket(QObject*, const QString& Str)
{
    // Removes the line break and any blanks around the code before it reaches an edit.
    const QString leitura = Str.trimmed();
    if (!MainTable)
        return;
    const DefinicaoAba* aba = abaDaLinha();
    // The target edit depends on the bank's tab, so without a tab, or with one that has no boleto
    // group, the reading is dropped after the message.
    if (!aba || !aba->boleto) {
        MessageDlg(QStringLiteral("Atenção!\rInforme o Banco da Modalidade para Ler o Codbar!"), MsgDlgType::Error, mbOK);
        return;
    }
    // Two targets are possible: with code 11 on a tab that has a tax reading edit, the code goes
    // there; with any other code, or on a tab without that edit, it goes to the boleto's edit.
    const bool conta = aba->leituraTributo
                       && linha().fieldByName(QStringLiteral("MODALIDADE_PAGAMENTO")).asString() == QLatin1String("11");
    auto* edit = controle<QLineEdit>(conta ? aba->leituraTributo : aba->boleto->codigo);
    edit->setText(leitura);
    // Setting the text from code does not tell the data link that the user changed it. Without
    // this mark a field-backed edit would show the reading but not pass it to the row; a plain
    // edit has no link and needs nothing.
    if (auto* dados = qobject_cast<DBEdit*>(edit))
        dados->link->markModified();
}

// Closes the port for the setup dialog and reopens it afterwards, so changed settings take effect
// at once. It reopens however the dialog was left.
void TF_Titulo_Pagar_Detalhe_Modalidade::B_LeitorClick(QObject*)
{
    try {
        ComPortLeitor->Close();
        ComPortLeitor->ShowSetupDialog();
        ComPortLeitor->Open();
    } catch (const std::exception&) {
        // The reader's own dialog: a port that does not open stays closed.
    }
}

// Hands the payables side a factory, so it can create this editor through the EditorModalidade
// interface without knowing the class. It must be called before the first editor is requested. The
// `dono` passed becomes the owner, in which the constructor looks for DS_Titulo_Modalidade.
void RegistraEditorModalidade()
{
    payables::DefineFabricaEditorModalidade([](QWidget* dono) -> payables::EditorModalidade* {
        return Form::create<TF_Titulo_Pagar_Detalhe_Modalidade>(dono);
    });
}
