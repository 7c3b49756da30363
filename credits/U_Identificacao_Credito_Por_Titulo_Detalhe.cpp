/*
 * Editor for how one receivable title is settled, built on EditorItemCredito, which receives the
 * header layout, the control names and the behaviour switches as constant tables. The constructor
 * points MainTable at the data set of the item in the context, so the form edits that row rather
 * than one of its own. What is added here is a limit on the gross value and a save that first
 * leaves the active field.
 */
#include "credits/U_Identificacao_Credito_Por_Titulo_Detalhe.h"

#include "platform/core/errors.h"
#include "platform/core/money.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/datasource.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// Each .at holds left, top, width and height. Rows are 20 apart and the last ends at 108 + 16 =
// 124, short of the 140 passed to the base with this table.
constexpr Control kCabecalho[] = {
    {.name = "LabelTitulo", .cls = "TLabel", .caption = "Título:", .at = {16, 48, 90, 16}},
    {.name = "lblEspecie", .cls = "TDBText", .field = "CODIGO_ESPECIE", .at = {124, 48, 28, 16}},
    {.name = "LabelHifen", .cls = "TLabel", .caption = "-", .at = {154, 48, 8, 16}},
    {.name = "lblTitulo", .cls = "TDBText", .field = "NUMERO_TITULO", .at = {164, 48, 200, 16}},
    {.name = "LabelVencimento", .cls = "TLabel", .caption = "Vencimento:", .at = {16, 68, 90, 16}},
    {.name = "lblVencimento", .cls = "TDBText", .field = "DATA_VENCIMENTO", .at = {124, 68, 100, 16}},
    {.name = "LabelValorTitulo", .cls = "TLabel", .caption = "Valor:", .at = {16, 88, 90, 16}},
    {.name = "lblValor", .cls = "TDBText", .field = "VALOR", .at = {124, 88, 100, 16}},
    {.name = "LabelValorAberto", .cls = "TLabel", .caption = "Valor em Aberto:", .at = {16, 108, 106, 16}},
    {.name = "lblValorAberto", .cls = "TDBText", .field = "VALOR_ABERTO", .at = {124, 108, 90, 16}},
    {.name = "LabelEm1", .cls = "TLabel", .caption = "em", .at = {218, 108, 18, 16}},
    {.name = "lblValorAbertoEm", .cls = "TDBText", .field = "DATA_BASE", .at = {240, 108, 80, 16}},
    {.name = "lblValorAbertoDia", .cls = "TDBText", .field = "VALOR_ABERTO_DIA", .at = {340, 108, 90, 16}},
    {.name = "LabelEm2", .cls = "TLabel", .caption = "em", .at = {434, 108, 18, 16}},
    {.name = "lblValorAbertoDiaEm", .cls = "TDBText", .field = "DATA_DIA", .at = {456, 108, 80, 16}},
};

// The four-element lists run in parallel: index 0 ties Edit3 to account Edit4, button b_ca1 and
// label lblDescrCA1, so reorder them together.
const EditorItemCredito::Controles kControles{
    .bruto = "Edit1",
    .liquido = "Edit2",
    .valores = {"Edit3", "Edit5", "Edit7", "Edit9"},
    .contas = {"Edit4", "Edit6", "Edit8", "Edit10"},
    .botoes = {"b_ca1", "b_ca2", "b_cd1", "b_cd2"},
    .descricoes = {"lblDescrCA1", "lblDescrCA2", "lblDescrCD1", "lblDescrCD2"},
    .legendaSugestao = "Label1",
    .valorSugestao = "lblAcresDesc",
};

const EditorItemCredito::Variante kVariante{
    .tag = "/*PRG # 6747*/",
    .comModo = false,
    .somenteContasAtivas = false,
    .sugestaoAoSairLiquido = true,
    .recalculaAoMostrar = false,
    .contaComCodigo = true,
    .arredondaValores = true,
};

} // namespace

TF_Identificacao_Credito_Por_Titulo_Detalhe::TF_Identificacao_Credito_Por_Titulo_Detalhe(QWidget* AOwner,
                                                                                         ContextoItem contexto)
    : EditorItemCredito(AOwner,
                        {.name = "F_Identificacao_Credito_Por_Titulo_Detalhe",
                         .cls = "TF_Identificacao_Credito_Por_Titulo_Detalhe", .caption = "Detalhes Título",
                         .width = 630, .height = 400},
                        kCabecalho, 140, kControles, kVariante, std::move(contexto))
{
    B_Novo->setVisible(false);
    Novo1->setVisible(false);
    // The parameter has been moved from by now, so the item is reached through contexto_.
    MainTable = contexto_.item->dataSet();
}

// Compares in whole cents, so float noise cannot reject an equal amount: with 100.00 open on the
// day, 100.00 passes and 100.01 is refused.
void TF_Identificacao_Credito_Por_Titulo_Detalhe::depoisDeSairBruto()
{
    db::DataSet& r = item();
    if (money::toCents(r.fieldByName(QStringLiteral("VALOR_ABERTO_DIA")).asFloat())
        >= money::toCents(r.fieldByName(QStringLiteral("VALOR_BRUTO")).asFloat()))
        return;
    MessageDlg(QStringLiteral("O valor bruto não pode ser maior que o valor em aberto do título."), MsgDlgType::Error,
               mbOK);
    // Focus returns to the gross value before Abort() cuts the exit handling short, leaving the
    // user on the field to correct.
    EditBruto->setFocus(Qt::OtherFocusReason);
    Abort();
}

void TF_Identificacao_Credito_Por_Titulo_Detalhe::B_GravaClick(QObject*)
{
    // Dropping the active control makes the field being edited lose focus before the row is saved.
    setActiveControl(nullptr);
    GravaLinhaDeTrabalho();
}
