/*
 * Supplies an exchange list with its company and period filter: the controls, the SELECT behind
 * the combo, and helpers that read and set the chosen company. Seleciona moves the combo first and
 * then the open company query to the combo's key, so both stand on one company.
 */
#include "exchange/FiltroEmpresa.h"

#include "platform/db/query.h"
#include "platform/ui/datacontrols.h"

namespace FiltroEmpresa {

namespace {

using skorv::ui::Align;
using skorv::ui::Control;

constexpr Control kControles[] = {
    {.name = "Panel_Filtro", .cls = "TPanel", .dock = Align::Top, .at = {.height = 58}},
    {.name = "lblEmpresa", .cls = "TLabel", .parent = "Panel_Filtro", .caption = "Empresa",
     .at = {.left = 8, .top = 6}},
    {.name = "lcbEmpresa", .cls = "TcxLookupComboBox", .parent = "Panel_Filtro",
     .at = {.left = 8, .top = 24, .width = 330},
     .list = {.source = "DS_Empresa", .key = "CODIGO_EMPRESA", .field = "RAZAO_SOCIAL"}},
    {.name = "lblPeriodo", .cls = "TLabel", .parent = "Panel_Filtro", .caption = "Período",
     .at = {.left = 352, .top = 6}},
    {.name = "edtDataInicial", .cls = "TcxDateEdit", .parent = "Panel_Filtro",
     .at = {.left = 352, .top = 24, .width = 96}},
    {.name = "lblAte", .cls = "TLabel", .parent = "Panel_Filtro", .caption = "a", .at = {.left = 454, .top = 28}},
    {.name = "edtDataFinal", .cls = "TcxDateEdit", .parent = "Panel_Filtro",
     .at = {.left = 466, .top = 24, .width = 96}},
};

} // namespace

std::span<const skorv::ui::Control> Controles()
{
    return kControles;
}

QString Sql()
{
    // Format '09' keeps a leading blank for the sign, so code 7 reads "( 07) ". The row of code 0
    // skips the permission test and is there even for a user with no permitted company.
    return QStringLiteral(
        "SELECT E.CODIGO_EMPRESA, CONCAT('(', TO_CHAR(E.CODIGO_EMPRESA, '09'), ') ', E.RAZAO_SOCIAL) RAZAO_SOCIAL "
        "  FROM SKORV_FIS.EMPRESA E WHERE SKORV.PERMISSAO_EMPRESA(E.CODIGO_EMPRESA) = 1 "
        "UNION ALL SELECT 0, '(00) ' || '<Todas> ' FROM DUAL "
        "ORDER BY 2");
}

int Selecionada(const skorv::ui::DBLookupComboBox& combo)
{
    // An empty key converts to 0, so a combo without a choice counts as all companies.
    return combo.keyValue().toInt();
}

void Seleciona(skorv::ui::DBLookupComboBox& combo, skorv::db::Query& empresas, int codigo)
{
    // A code that is not in the list leaves the present choice as it was.
    for (int i = 0; i < combo.count(); ++i) {
        if (combo.itemData(i).toInt() == codigo) {
            combo.setCurrentIndex(i);
            break;
        }
    }
    // Locating by the combo's key rather than by codigo keeps the query with the combo even when
    // the code was not found.
    if (empresas.active())
        empresas.locate(QStringLiteral("CODIGO_EMPRESA"), combo.keyValue());
}

} // namespace FiltroEmpresa
