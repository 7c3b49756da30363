/*
 * Lets the user choose a file and describe it on an attachment row of a payable title. The
 * controls come from a table and are bound to the data source the caller passes in, so edits go
 * straight to its current row. Choosing a file splits the result: the full path stays in the form,
 * while the row receives only the file name.
 */
#include "payables/U_Titulo_Pagar_Detalhe_Anexos.h"

#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

#include <QFileInfo>

using namespace skorv::ui;

namespace {

constexpr Control kTela[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Arquivo", .at = {12, 12, 80, 16}},
    {.name = "edtArquivo", .cls = "TDBEdit", .parent = "Panel1", .field = "NOME_ARQUIVO", .at = {12, 30, 420, 22},
     .readOnly = true, .color = 0xF0F0F0},
    {.name = "B_Anexo", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {436, 30, 24, 22},
     .tabStop = false, .hint = "Anexar arquivo"},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Descrição", .at = {12, 60, 80, 16}},
    {.name = "edtDescricao", .cls = "TDBMemo", .parent = "Panel1", .field = "DESCRICAO", .at = {12, 78, 448, 110},
     .length = 250},
};

using F = TF_Titulo_Pagar_Detalhe_Anexos;
// Handlers are matched to controls by name, so these names must agree with those in `kTela`.
const Handler<F> kEventos[] = {
    {"B_Anexo", Event::Click, &F::B_AnexoClick},
    {"edtArquivo", Event::KeyDown, &F::edtArquivoKeyDown},
};

} // namespace

TF_Titulo_Pagar_Detalhe_Anexos::TF_Titulo_Pagar_Detalhe_Anexos(QWidget* AOwner, DataSource* DS_TituloPagarAnexos)
    : TF_DetailGrid5(AOwner)
{
    // Must come first: the `into` calls and `bindHandlers` below work on the controls built here.
    const ScreenControls c = buildScreen(this, kTela, DS_TituloPagarAnexos);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Detalhe_Anexos", .cls = "TF_Titulo_Pagar_Detalhe_Anexos",
                       .caption = "Título Pagar Detalhe Anexos", .width = 480, .height = 250});
    c.into(edtArquivo, "edtArquivo");
    c.into(B_Anexo, "B_Anexo");
    c.into(edtDescricao, "edtDescricao");
    OpenDialogAnexo = new OpenDialog(QStringLiteral("OpenDialogAnexo"), this);
    OpenDialogAnexo->Filter = QStringLiteral("*.*");
    FirstTabField = edtArquivo;
    bindHandlers(this, kEventos);
}

void TF_Titulo_Pagar_Detalhe_Anexos::FormShow(QObject* Sender)
{
    // Drops the path left by an earlier showing, so it cannot be paired with another row.
    arquivoAnexado.clear();
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::FormShow(Sender);
}

void TF_Titulo_Pagar_Detalhe_Anexos::B_NovoClick(QObject* Sender)
{
    edtArquivo->setFocus(Qt::OtherFocusReason);
    TF_DetailGrid5::B_NovoClick(Sender);
}

// Cancelling the dialog returns before anything changes, so an earlier choice and the row both
// stay as they were.
void TF_Titulo_Pagar_Detalhe_Anexos::B_AnexoClick(QObject*)
{
    if (!OpenDialogAnexo->Execute())
        return;
    arquivoAnexado = OpenDialogAnexo->FileName;
    edtDescricao->setFocus(Qt::OtherFocusReason);
    skorv::db::DataSet* linhas = MainTable;
    if (!linhas)
        return;
    // A row already being inserted or edited keeps its state; only a browsing one has to be
    // switched before the field can be written.
    if (linhas->state() == skorv::db::DataSet::State::Browse)
        linhas->edit();
    // Stores the name without its directory: `/tmp/docs/nota.pdf` becomes `nota.pdf`.
    linhas->fieldByName(QStringLiteral("NOME_ARQUIVO")).setAsString(QFileInfo(arquivoAnexado).fileName());
}

void TF_Titulo_Pagar_Detalhe_Anexos::edtArquivoKeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == Qt::Key_F3)
        B_Anexo->Click();
}
