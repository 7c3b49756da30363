/*
 * Edits one row of the bank's statement-history table through controls bound to the owner editor's
 * DS_HistConcBanco. The credit and debit codes share one pair of helpers: PesquisaHistorico picks
 * a code from a search, and VerificaHistorico turns the code in the edit into a description. The
 * two sides differ only in the kind letter, C or D, and in the fields they write. A picked code
 * goes through the same exit check as a typed one, so both routes fill the description the same
 * way.
 */
#include "bankregister/U_Banco_Detalhe_Extrato_Bancario.h"

#include "bankregister/DadosDetalheBanco.h"
#include "bankregister/U_Banco_Detalhe.h"
#include "forms/C_PesquisaGlobal.h"
#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The search mode is stored as 0 for exact text and 1 for text that starts with the description.
// DBEdit1 has tab order 0 although the radio group is drawn above it, so entry begins with the
// description. DBText1 and DBText2 only display; their fields are filled by VerificaHistorico.
constexpr Control kExtrato[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "RadioGroup1", .cls = "TDBRadioGroup", .parent = "Panel1", .caption = "Forma Busca",
     .field = "FORMA_BUSCA_HIST_BANCARIO", .at = {12, 8, 420, 42}, .items = {{"Texto Exato", "0"}, {"Texto Iniciado Por", "1"}},
     .columns = 2, .tabOrder = 1},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Descrição", .at = {12, 58, 100, 16}},
    {.name = "DBEdit1", .cls = "TDBEdit", .parent = "Panel1", .field = "HISTORICO_CORRESPONDENTE", .at = {12, 76, 420, 22},
     .length = 100, .upperCase = true, .tabOrder = 0},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Histórico Bancário Crédito", .at = {12, 106, 200, 16}},
    {.name = "DBEdit2", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_HISTORICO_BANCARIO", .at = {12, 124, 70, 22},
     .tabOrder = 2},
    {.name = "b_banco", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {84, 124, 22, 22},
     .hint = "Localiza o histórico de crédito"},
    {.name = "DBText1", .cls = "TDBText", .parent = "Panel1", .field = "DESC_HIST_CRE", .at = {112, 127, 320, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Histórico Bancário Débito", .at = {12, 154, 200, 16}},
    {.name = "DBEdit3", .cls = "TDBEdit", .parent = "Panel1", .field = "CODIGO_HISTORICO_BANCARIO_DEB",
     .at = {12, 172, 70, 22}, .tabOrder = 3},
    {.name = "b_bancoDeb", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {84, 172, 22, 22},
     .hint = "Localiza o histórico de débito"},
    {.name = "DBText2", .cls = "TDBText", .parent = "Panel1", .field = "DESC_HIST_DEB", .at = {112, 175, 320, 16}},
    {.name = "DBCheckBox1", .cls = "TDBCheckBox", .parent = "Panel1", .caption = "Atualiza Extrato",
     .field = "ATUALIZA_EXTRATO", .at = {12, 206, 200, 20}, .items = {{.value = "1"}, {.value = "0"}}, .tabOrder = 4},
};

using F = TF_Banco_Detalhe_Extrato_Bancario;
// The names here must match those in kExtrato, since they tie a handler to its control. Credit and
// debit have the same three triggers: button, exit and key.
const Handler<F> kEventos[] = {
    {"b_banco", Event::Click, &F::b_bancoClick},
    {"b_bancoDeb", Event::Click, &F::b_bancoDebClick},
    {"DBEdit2", Event::Exit, &F::DBEdit2Exit},
    {"DBEdit3", Event::Exit, &F::DBEdit3Exit},
    {"DBEdit2", Event::KeyDown, &F::DBEdit2KeyDown},
    {"DBEdit3", Event::KeyDown, &F::DBEdit3KeyDown},
};

} // namespace

TF_Banco_Detalhe_Extrato_Bancario::TF_Banco_Detalhe_Extrato_Bancario(TF_Banco_Detalhe* AOwner)
    : TF_DetailGrid2(AOwner)
{
    // The owner's data source must already exist here, because the bound controls are built on it.
    // The edit pointers have no initial value and are set by the into calls below, so nothing may
    // use them earlier.
    const ScreenControls c = buildScreen(this, kExtrato, AOwner->DS_HistConcBanco);
    setUpWindow(this, {.name = "F_Banco_Detalhe_Extrato_Bancario", .cls = "TF_Banco_Detalhe_Extrato_Bancario",
                       .caption = "Banco Extrato Bancário", .width = 460, .height = 300});
    c.into(DBEdit1, "DBEdit1");
    c.into(DBEdit2, "DBEdit2");
    c.into(DBEdit3, "DBEdit3");
    bindHandlers(this, kEventos);
}

void TF_Banco_Detalhe_Extrato_Bancario::FormCreate(QObject* Sender)
{
    TF_DetailGrid2::FormCreate(Sender);
    // Relies on the constructor having filled DBEdit1.
    FirstTabField = DBEdit1;
}

void TF_Banco_Detalhe_Extrato_Bancario::B_NovoClick(QObject* Sender)
{
    TF_DetailGrid2::B_NovoClick(Sender);
    // Comes after the base class has handled the new record, so that the cursor ends on the
    // statement description.
    DBEdit1->setFocus(Qt::OtherFocusReason);
}

void TF_Banco_Detalhe_Extrato_Bancario::PesquisaHistorico(QChar tipo, const QString& campo, DBEdit* edit)
{
    // The code is the second column of the SELECT, matching the 2 passed below. TIPO is bound
    // here, while WordSearch is left for the search dialog to supply. The join is needed because
    // the credit or debit kind belongs to the species, not to the history itself.
    const QVariant codigo = PesquisaGlobal(
        QStringLiteral("SELECT /*PRG# 3467*/ H.DESCRICAO \"Descrição\", H.CODIGO_HISTORICO_BANCARIO \"Código\""
                       " FROM SKORV_FIN.HISTORICO_BANCARIO H JOIN SKORV_FIN.ESPECIE_MOVIMENTO E"
                       " ON E.CODIGO_ESPECIE_MOVIMENTO = H.CODIGO_ESPECIE_MOVIMENTO"
                       " WHERE E.TIPO = :TIPO AND UPPER(H.DESCRICAO) LIKE :WordSearch ORDER BY H.DESCRICAO"),
        2, true, [&](db::Query& q) { q.paramByName(QStringLiteral("TIPO")).setAsString(tipo); });
    // A null code means nothing was chosen, and the row then stays as it was.
    if (codigo.isNull() || !MainTable)
        return;
    // A field can be written only while the row is in edit or insert. Only browse needs the
    // switch; a row being inserted keeps its state.
    if (MainTable->state() == db::DataSet::State::Browse)
        MainTable->edit();
    MainTable->fieldByName(campo).setValue(codigo);
    // Setting the field from code does not make the user leave the edit, so the exit handler is
    // run explicitly. For a credit pick that is DBEdit2Exit, which writes DESC_HIST_CRE from the
    // new code.
    edit->setFocus(Qt::OtherFocusReason);
    runExit(edit);
}

void TF_Banco_Detalhe_Extrato_Bancario::VerificaHistorico(DBEdit* edit, QChar tipo, const QString& descricao)
{
    // Tabbing through the edits of a row that is only being viewed must not write to it, so the
    // description is refreshed only in edit or insert.
    if (!MainTable || (MainTable->state() != db::DataSet::State::Edit && MainTable->state() != db::DataSet::State::Insert))
        return;
    MainTable->fieldByName(descricao).setAsString(DadosDetalheBanco::DescricaoHistorico(edit->text(), tipo));
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoClick(QObject*)
{
    PesquisaHistorico(u'C', QStringLiteral("CODIGO_HISTORICO_BANCARIO"), DBEdit2);
}

void TF_Banco_Detalhe_Extrato_Bancario::b_bancoDebClick(QObject*)
{
    PesquisaHistorico(u'D', QStringLiteral("CODIGO_HISTORICO_BANCARIO_DEB"), DBEdit3);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2Exit(QObject*)
{
    VerificaHistorico(DBEdit2, u'C', QStringLiteral("DESC_HIST_CRE"));
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3Exit(QObject*)
{
    VerificaHistorico(DBEdit3, u'D', QStringLiteral("DESC_HIST_DEB"));
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit2KeyDown(QObject*, int& Key, ShiftState)
{
    // The click handler ignores its sender, so null can be passed.
    if (Key == VK_F3)
        b_bancoClick(nullptr);
}

void TF_Banco_Detalhe_Extrato_Bancario::DBEdit3KeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_bancoDebClick(nullptr);
}
