/*
 * Sets the line, column and digit count used to print the year on a cheque. The digit count is
 * chosen from a two-row list produced by a constant query, while the rest of the dialog's
 * behaviour comes from DetalheBancoCheque.
 */
#include "bankregister/U_Detalhe_Banco_Cheque_Ano.h"

#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The combo box stores CODIGO and displays DESCRICAO, so choosing "2 - AA" puts 2 into
// ANO_QUANTIDADE_CASAS.
constexpr Control kControles[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Linha", .at = {16, 12, 80, 16}},
    {.name = "cxDBSpinEdit1", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "LINHA_ANO", .at = {16, 30, 80, 22}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Coluna", .at = {112, 12, 80, 16}},
    {.name = "cxDBSpinEdit2", .cls = "TcxDBSpinEdit", .parent = "Panel1", .field = "COLUNA_ANO", .at = {112, 30, 80, 22}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Qtd. Caracteres", .at = {16, 60, 120, 16}},
    {.name = "cxDBLookupComboBox1", .cls = "TcxDBLookupComboBox", .parent = "Panel1", .field = "ANO_QUANTIDADE_CASAS",
     .at = {16, 78, 176, 22}, .list = {.source = "DS_Caracteres", .key = "CODIGO", .field = "DESCRICAO"}},
};

} // namespace

TF_Detalhe_Banco_Cheque_Ano::TF_Detalhe_Banco_Cheque_Ano(QWidget* AOwner)
    : DetalheBancoCheque(AOwner)
{
    // The query and its data source are created before constroi because the combo box in
    // kControles refers to DS_Caracteres by name. The query has this dialog as its parent, which
    // deletes it.
    Q_Caracteres = new db::Query(this);
    Q_Caracteres->setObjectName(QStringLiteral("Q_Caracteres"));
    Q_Caracteres->setSql({QStringLiteral("SELECT 4 CODIGO, '4 - AAAA' DESCRICAO FROM DUAL"), QStringLiteral("UNION ALL"),
                          QStringLiteral("SELECT 2 CODIGO, '2 - AA' DESCRICAO FROM DUAL")});
    DS_Caracteres = new DataSource(QStringLiteral("DS_Caracteres"), this, Q_Caracteres);
    constroi(kControles, {.name = "F_Detalhe_Banco_Cheque_Ano", .cls = "TF_Detalhe_Banco_Cheque_Ano",
                          .caption = "Detalhes do Ano...", .width = 220, .height = 170});
}

void TF_Detalhe_Banco_Cheque_Ano::FormShow(QObject* Sender)
{
    // The list is reopened at each show and before the base class runs, so its rows are available
    // when the bound controls are shown.
    Q_Caracteres->close();
    Q_Caracteres->open();
    DetalheBancoCheque::FormShow(Sender);
}
