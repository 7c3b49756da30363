/*
 * Runs the tabs of the payable-title detail that hold payment modalities, occurrences and
 * attachments, plus the button that splits a title into instalments. prepara ties the queries to
 * the screen's data sources, creates the child forms and helpers and binds the clicks, so it has
 * to run before reabre or a handler, which use what it creates. A handler that adds or edits a
 * child row first saves a title that is still being inserted, passes the query to the child form,
 * and in most cases reopens that query so the grid shows the result. The title dataset belongs to
 * the detail screen and is shared by the handlers and helpers, which is why a save here puts it
 * straight back into edit.
 */
#include "payables/AbasTitulo.h"

#include "frame/U_SKORV.h"
#include "payables/AnexoTitulo.h"
#include "payables/CustoTitulo.h"
#include "payables/EditorModalidade.h"
#include "payables/HistoricoPagamentoTitulo.h"
#include "payables/ModalidadeTitulo.h"
#include "payables/ModalidadeTituloSql.h"
#include "payables/OcorrenciaTitulo.h"
#include "payables/RecarregaTitulo.h"
#include "payables/Recusa.h"
#include "payables/U_GerarParcelasContasPagar.h"
#include "payables/U_Titulo_Pagar.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"
#include "payables/U_Titulo_Pagar_Detalhe_Ocorrencia.h"
#include "platform/core/formats.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/gridview.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QWidget>

using namespace skorv::ui;

namespace skorv::payables {

namespace {

// What the tabs add to the detail's own controls.
constexpr Control kAbas[] = {
    {.name = "PopupMenu4", .cls = "TPopupMenu"},
    {.name = "Adiciona2", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "Adiciona", .shortcut = "Insert"},
    {.name = "Exclui2", .cls = "TMenuItem", .parent = "PopupMenu4", .caption = "Exclui", .shortcut = "Ctrl+Delete"},
    {.name = "Panel15", .cls = "TPanel", .parent = "tabAnexos", .dock = Align::Top, .at = {.height = 40}},
    {.name = "B_AdicionaAnexos", .cls = "TSpeedButton", .parent = "Panel15", .caption = "&Adiciona",
     .at = {6, 8, 80, 24}, .hint = "Adiciona Anexo"},
    {.name = "B_ModificaAnexos", .cls = "TSpeedButton", .parent = "Panel15", .caption = "&Modifica",
     .at = {88, 8, 80, 24}, .hint = "Modifica Anexo"},
    {.name = "B_ExcluiAnexos", .cls = "TSpeedButton", .parent = "Panel15", .caption = "E&xclui   ",
     .at = {170, 8, 80, 24}, .hint = "Exclui Anexo"},
    {.name = "PopupMenu7", .cls = "TPopupMenu"},
    {.name = "Adiciona3", .cls = "TMenuItem", .parent = "PopupMenu7", .caption = "&Adiciona", .shortcut = "Insert"},
    {.name = "Modifica3", .cls = "TMenuItem", .parent = "PopupMenu7", .caption = "&Modifica", .shortcut = "Alt+Enter"},
    {.name = "Exclui3", .cls = "TMenuItem", .parent = "PopupMenu7", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
};

// Runs a button's click when it is enabled, as the popup items do.
NotifyEvent clicaSeHabilitado(SpeedButton* botao)
{
    // The enabled state is read when the menu item fires, not when it is bound, so a shortcut
    // follows the button's current state. The lambda keeps the raw pointer, so the button has to
    // outlive the menu item.
    return [botao](QObject*) {
        if (botao->isEnabled())
            botao->Click();
    };
}

} // namespace

AbasTitulo::AbasTitulo(TF_Titulo_Pagar_Detalhe& tela) : tela_(tela) {}

// Defined here, where the helper classes are complete types, so that the owned helpers can be
// destroyed.
AbasTitulo::~AbasTitulo() = default;

// Gives null when no modality editor was created; the handlers test for that and then skip the
// editing step.
EditorModalidade* AbasTitulo::editor()
{
    return F_Titulo_Pagar_Detalhe_Modalidade;
}

// The order matters: controls first, because the bindings look them up by name; then the datasets
// behind the data sources; then the forms that take those sources; last the helpers that take the
// forms.
void AbasTitulo::prepara()
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    const ScreenControls c = buildScreen(&t, kAbas);
    setPopupMenu(t.DBGrid4, c.get<PopupMenu>(QStringLiteral("PopupMenu4")));
    setPopupMenu(t.cxGridAnexos, c.get<PopupMenu>(QStringLiteral("PopupMenu7")));

    // The modality queries are prepared before their data source is attached, so the grid never
    // sees them half set up.
    PreparaModalidadeTitulo(Q_Titulo_Modalidade, Upd_Titulo_Modalidade);
    PreparaTotalModalidade(Q_Total_Modalidade);
    t.DS_Titulo_Modalidade->setDataSet(&Q_Titulo_Modalidade);
    t.DS_HistoricoOcorrencia->setDataSet(&Q_HistoricoOcorrencia);
    t.DS_TituloPagarAnexos->setDataSet(&Q_TituloPagarAnexos);

    F_GerarParcelasContasPagar = Form::create<TF_GerarParcelasContasPagar>(&t);
    F_Titulo_Pagar_Detalhe_Ocorrencia =
        Form::create<TF_Titulo_Pagar_Detalhe_Ocorrencia>(&t, t.DS_HistoricoOcorrencia, &t.Titulo());
    F_Titulo_Pagar_Detalhe_Anexos = Form::create<TF_Titulo_Pagar_Detalhe_Anexos>(&t, t.DS_TituloPagarAnexos);
    // The editor comes from a factory registered at start-up, so this code needs only the
    // EditorModalidade interface. An empty factory tests false and no editor is created.
    if (const FabricaEditorModalidade& fabrica = FabricaDoEditorModalidade())
        F_Titulo_Pagar_Detalhe_Modalidade = fabrica(&t);

    // The callbacks capture the screen by reference and this object by pointer, so the helper must
    // not outlive either of them.
    ModalidadeTitulo::Tela m;
    m.titulo = &t.Titulo();
    // What is still open for modalities: the net value less what was paid without one. The paid
    // amount is read before reabreBaixa runs and the net value after it. For example, a net value
    // of 1000.00 with 300.00 paid outside leaves 700.00.
    m.valorAberto = [&t] {
        const double pagoFora = t.historico_->ValorPagoSemModalidade();
        t.historico_->reabreBaixa();
        return t.ValorLiquidoTitulo() - pagoFora;
    };
    m.calculaValorLiquido = [&t] { t.Calcula_Valor_Liquido(); };
    m.habilitaAdiciona = [&t](bool on) { t.SpeedButton1->setEnabled(on); };
    m.habilitaFavorecido = [&t](bool on) {
        t.edtFavorecido->setEnabled(on);
        t.btnFavorecido->setEnabled(on);
    };
    m.mostraValorCarteira = [&t](double valor) {
        t.findChild<DBText*>(QStringLiteral("DBText17"))->setText(fmt::formatFloat(QStringLiteral(",0.00"), valor));
    };
    // Passed as a call rather than a pointer, so the helper gets the editor that exists at the
    // moment it asks.
    m.editor = [this] { return editor(); };
    modalidade_ = std::make_unique<ModalidadeTitulo>(Q_Titulo_Modalidade, Q_Total_Modalidade, m);

    OcorrenciaTitulo::Tela o;
    o.titulo = &t.Titulo();
    o.gravaTitulo = [this] { gravaEEdita(); };
    // Rereads the title and its cost, then locks the header inputs. Nothing in this callback
    // enables them again.
    o.recarregaTitulo = [&t] {
        RecarregaTitulo(t.Titulo(), t.Lista()->UpdateSQL1);
        t.custo_->reabre();
        for (QWidget* w : std::initializer_list<QWidget*>{t.RG_Origem, t.DBEdit20, t.b_Empresa, t.DBEdit15, t.B_Especie,
                                                          t.DBEdit1, t.DBDateEdit2, t.DBDateEdit3, t.DBEdit4, t.b_indice,
                                                          t.DBEdit7, t.DBEdit2, t.b_Fornecedor})
            w->setEnabled(false);
        const QString origem = t.Titulo().fieldByName(QStringLiteral("ORIGEM")).asString();
        // Origins M, T and A show both the label and TabSheet6; any other value hides both. It is
        // worked out from the reloaded row, so it must come after the reload.
        const bool comNota = origem == QLatin1String("M") || origem == QLatin1String("T") || origem == QLatin1String("A");
        t.Label32->setVisible(comNota);
        t.TabSheet6->setTabVisible(comNota);
    };
    o.registraLog = [&t](const QString& texto) { t.Lista()->Log_Skorv = texto; };
    ocorrencia_ = std::make_unique<OcorrenciaTitulo>(Q_HistoricoOcorrencia, Upd_HistoricoOcorrencia,
                                                     *F_Titulo_Pagar_Detalhe_Ocorrencia, o);

    anexo_ = std::make_unique<AnexoTitulo>(Q_TituloPagarAnexos, UPD_TituloPagarAnexos, t.Titulo(),
                                           *F_Titulo_Pagar_Detalhe_Anexos);
    // Only commit code 0 makes the helper write the attachment's content; other codes do nothing
    // here.
    F_Titulo_Pagar_Detalhe_Anexos->OnCommit = [this](quint8 codigo) {
        if (codigo == 0)
            anexo_->gravaConteudo();
    };
    // Runs on each open of the query, so the buttons follow the list after every reload: an empty
    // list disables both, one row is enough to enable them.
    Q_TituloPagarAnexos.afterOpen = [this, &t](db::DataSet& d) {
        t.findChild<SpeedButton*>(QStringLiteral("B_ModificaAnexos"))->setEnabled(!d.isEmpty());
        t.findChild<SpeedButton*>(QStringLiteral("B_ExcluiAnexos"))->setEnabled(!d.isEmpty());
    };

    const auto liga = [&t](const char* nome, Event evento, NotifyEvent f) { bindEvent(&t, nome, evento, std::move(f)); };
    liga("b_parcela", Event::Click, [this](QObject* s) { b_parcelaClick(s); });
    liga("SpeedButton1", Event::Click, [this](QObject* s) { SpeedButton1Click(s); });
    liga("SpeedButton2", Event::Click, [this](QObject* s) { SpeedButton2Click(s); });
    liga("SpeedButton3", Event::Click, [this](QObject* s) { SpeedButton3Click(s); });
    liga("MenuItem1", Event::Click, [&t](QObject*) { t.SpeedButton1->Click(); });
    liga("MenuItem2", Event::Click, [&t](QObject*) { t.SpeedButton2->Click(); });
    liga("MenuItem3", Event::Click, [&t](QObject*) { t.SpeedButton3->Click(); });
    liga("DBGrid3", Event::DblClick, [this](QObject* s) { DBGrid3DblClick(s); });
    liga("b_add_ocorrencia", Event::Click, [this](QObject* s) { ocorrencia_->b_add_ocorrenciaClick(s); });
    liga("b_del_ocorrencia", Event::Click, [this](QObject* s) { ocorrencia_->b_del_ocorrenciaClick(s); });
    liga("Adiciona2", Event::Click, clicaSeHabilitado(t.b_add_ocorrencia));
    liga("Exclui2", Event::Click, clicaSeHabilitado(t.b_del_ocorrencia));
    // Bound directly rather than through liga, because this handler takes the clicked column
    // instead of the sender.
    bindEvent(&t, "DBGrid4", Event::CellClick, TitleClickEvent([this](GridColumn* c) { DBGrid4CellClick(c); }));
    liga("tabAnexos", Event::Show, [this](QObject* s) { tabAnexosShow(s); });
    liga("B_AdicionaAnexos", Event::Click, [this](QObject* s) { B_AdicionaAnexosClick(s); });
    liga("B_ModificaAnexos", Event::Click, [this](QObject* s) { B_ModificaAnexosClick(s); });
    liga("B_ExcluiAnexos", Event::Click, [this](QObject* s) { B_ExcluiAnexosClick(s); });
    // The attachment menu items call the same handlers as the buttons. They need no wrapper, since
    // each handler checks its button's enabled state itself.
    liga("Adiciona3", Event::Click, [this](QObject* s) { B_AdicionaAnexosClick(s); });
    liga("Modifica3", Event::Click, [this](QObject* s) { B_ModificaAnexosClick(s); });
    liga("Exclui3", Event::Click, [this](QObject* s) { B_ExcluiAnexosClick(s); });
    liga("cxGridAnexosDBTV", Event::DblClick, [this](QObject* s) { B_ModificaAnexosClick(s); });
    liga("cxGridAnexosDBTVNOME_ARQUIVO", Event::StartClick, [this](QObject*) { anexo_->abreAtual(); });
}

// Reloads the three lists for the title's current row; call it after the title dataset has moved
// or been reopened.
void AbasTitulo::reabre()
{
    reabreModalidades();
    ocorrencia_->reabre();
    reabreAnexos();
}

// Reloads both the total and the rows for the current title. Each query is closed before its key
// changes, because a new parameter value only takes effect on the next open.
void AbasTitulo::reabreModalidades()
{
    const double chave = tela_.Titulo().fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    Q_Total_Modalidade.close();
    Q_Total_Modalidade.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
    Q_Total_Modalidade.open();
    Q_Titulo_Modalidade.close();
    Q_Titulo_Modalidade.paramByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).setAsFloat(chave);
    Q_Titulo_Modalidade.open();
}

void AbasTitulo::reabreAnexos()
{
    anexo_->reabre();
}

// Calls edit() only when the title is not already being edited, so it can be called repeatedly
// without disturbing an edit in progress.
void AbasTitulo::tituloEmEdicao()
{
    if (!tela_.editandoTitulo())
        tela_.Titulo().edit();
}

// Saves the title so that child rows have a stored row to point at, then returns it to edit so the
// user can carry on in the same screen.
void AbasTitulo::gravaEEdita()
{
    tela_.Grava();
    tituloEmEdicao();
}

// Validates and saves the title, runs the instalment dialog modally, then reopens the title query
// on the resulting key. An empty value stops it before anything is saved.
void AbasTitulo::b_parcelaClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    db::Query& titulo = t.Titulo();
    if (t.DBEdit7->text().trimmed().isEmpty()) {
        MessageDlg(QStringLiteral("Valor deve ser digitado !"), MsgDlgType::Error, mbOK);
        FocaSePuder(t.DBEdit4);
        return;
    }
    t.GeraCustoTituloPagar();
    // The save happens only when AtivaOuDesativa is set, the title has no DATA_BAIXA and it is
    // being edited; otherwise the dialog opens on the title as it stands.
    if (t.AtivaOuDesativa && titulo.fieldByName(QStringLiteral("DATA_BAIXA")).isNull() && t.editandoTitulo())
        gravaEEdita();

    // The dialog is created once and reused, so its inputs are set again before each showing;
    // otherwise values from the previous title would remain.
    TF_GerarParcelasContasPagar& d = *F_GerarParcelasContasPagar;
    d.Titulo = &titulo;
    d.AtivaOuDesativa = t.AtivaOuDesativa;
    d.GravaTitulo = [this] { gravaEEdita(); };
    d.Verifica_Rateio = [&t] { t.Verifica_Rateio(); };
    d.RazaoSocialLocal = titulo.fieldByName(QStringLiteral("RAZAO_SOCIAL_LOCAL")).asString();
    d.Edit1->setText(QStringLiteral("1"));
    d.Label7->setText(fmt::formatFloat(QStringLiteral("##,###,##0.00"), titulo.fieldByName(QStringLiteral("VALOR")).asFloat()));
    d.cxDateEdit1->setDate(titulo.fieldByName(QStringLiteral("DATA_VENCIMENTO_ORIGINAL")).asDate());
    for (QWidget* w : std::initializer_list<QWidget*>{d.Label5, d.Label8, d.Label6, d.DBText1})
        w->setVisible(false);
    d.RadioGroupVencimento->setItemIndex(2);
    d.ShowModal();

    // Must be read before the title is closed, since its fields are needed for the fallback. With
    // v_new_sequencial 0 and a title key of 512, 512 is reopened; with 900, the screen moves to
    // 900.
    const double chave = d.v_new_sequencial != 0
                             ? d.v_new_sequencial
                             : titulo.fieldByName(QStringLiteral("SEQUENCIAL_TITULO_PAGAR")).asFloat();
    TF_Titulo_Pagar& lista = *t.Lista();
    titulo.close();
    // The SQL text is replaced only when the list holds one, and before the parameters are bound,
    // because they belong to the new text.
    if (!lista.sql_titulo_pagar.isEmpty())
        titulo.setSqlText(lista.sql_titulo_pagar);
    titulo.paramByName(QStringLiteral("empresa")).setAsInteger(0);
    titulo.paramByName(QStringLiteral("Usuario")).setAsString(UsuarioBanco());
    titulo.paramByName(QStringLiteral("chave")).setAsFloat(chave);
    for (const char* situacao : {"aberto", "liquidado", "vencido"})
        titulo.paramByName(QLatin1String(situacao)).setAsString(QStringLiteral("S"));
    titulo.open();
    // Reopening leaves the dataset browsing, so it is put back into edit before the user gets the
    // focus.
    titulo.edit();
    t.custo_->reabre();
    t.PageControl1->setActivePage(t.TabSheet1);
    FocaSePuder(t.DBDateEdit2);
    t.gerou_parcela = 1;
}

// The save and the editor run only when the button is enabled and the title is being edited.
// Returning to edit and reloading the modalities happen in either case.
void AbasTitulo::SpeedButton1Click(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    if (t.SpeedButton1->isEnabled() && t.editandoTitulo()) {
        gravaEEdita();
        if (EditorModalidade* e = editor())
            e->NovoRegistro(&Q_Titulo_Modalidade);
    }
    tituloEmEdicao();
    reabreModalidades();
}

void AbasTitulo::SpeedButton2Click(QObject*)
{
    // Only a title still being inserted is saved first; one that already has a stored row goes
    // straight to the editor.
    if (tela_.Titulo().state() == db::DataSet::State::Insert)
        gravaEEdita();
    if (EditorModalidade* e = editor())
        e->AlteraRegistro(&Q_Titulo_Modalidade);
    reabreModalidades();
}

// Checks the button itself because the popup item also leads here; when disabled, it returns
// without reloading.
void AbasTitulo::SpeedButton3Click(QObject*)
{
    if (!tela_.SpeedButton3->isEnabled())
        return;
    if (EditorModalidade* e = editor())
        e->ExcluiRegistro(&Q_Titulo_Modalidade);
    reabreModalidades();
}

void AbasTitulo::DBGrid3DblClick(QObject*)
{
    if (tela_.SpeedButton2->isEnabled())
        tela_.SpeedButton2->Click();
}

// Passes the column's position in the grid along with the column; the index is -1 if the grid does
// not hold it.
void AbasTitulo::DBGrid4CellClick(GridColumn* Column)
{
    ocorrencia_->DBGrid4CellClick(Column, int(tela_.DBGrid4->Columns().indexOf(Column)));
}

void AbasTitulo::tabAnexosShow(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    t.findChild<SpeedButton*>(QStringLiteral("B_AdicionaAnexos"))->setEnabled(true);
    // The query may still be closed when the tab is first shown, so active() is tested before
    // isEmpty().
    const bool tem = Q_TituloPagarAnexos.active() && !Q_TituloPagarAnexos.isEmpty();
    t.findChild<SpeedButton*>(QStringLiteral("B_ModificaAnexos"))->setEnabled(tem);
    t.findChild<SpeedButton*>(QStringLiteral("B_ExcluiAnexos"))->setEnabled(tem);
}

void AbasTitulo::B_AdicionaAnexosClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    if (!t.findChild<SpeedButton*>(QStringLiteral("B_AdicionaAnexos"))->isEnabled() || !t.editandoTitulo())
        return;
    // A new title gets its row before the first attachment points at it.
    if (t.Titulo().state() == db::DataSet::State::Insert)
        gravaEEdita();
    // After the form closes, the title is put back into edit if needed, then the list is reopened
    // to show the new row.
    F_Titulo_Pagar_Detalhe_Anexos->NovoRegistro(&Q_TituloPagarAnexos);
    tituloEmEdicao();
    reabreAnexos();
}

void AbasTitulo::B_ModificaAnexosClick(QObject*)
{
    TF_Titulo_Pagar_Detalhe& t = tela_;
    if (!t.findChild<SpeedButton*>(QStringLiteral("B_ModificaAnexos"))->isEnabled() || Q_TituloPagarAnexos.isEmpty())
        return;
    if (t.Titulo().state() == db::DataSet::State::Insert)
        gravaEEdita();
    F_Titulo_Pagar_Detalhe_Anexos->AlteraRegistro(&Q_TituloPagarAnexos);
}

// The reopen also fires afterOpen, so deleting the last attachment disables the modify and delete
// buttons.
void AbasTitulo::B_ExcluiAnexosClick(QObject*)
{
    if (!tela_.findChild<SpeedButton*>(QStringLiteral("B_ExcluiAnexos"))->isEnabled() || Q_TituloPagarAnexos.isEmpty())
        return;
    F_Titulo_Pagar_Detalhe_Anexos->ExcluiRegistro(&Q_TituloPagarAnexos, true, 0);
    reabreAnexos();
}

} // namespace skorv::payables
