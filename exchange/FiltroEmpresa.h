#pragma once

#include "platform/ui/screenbuilder.h"

#include <QString>
#include <span>

namespace skorv::db {
class Query;
}
namespace skorv::ui {
class DBLookupComboBox;
}

/// The company filter of the exchange lists: a lookup combo over the
/// companies the connected user may see, with a row of code 0 for all of
/// them, whose chosen row is also the current row of the company query.
namespace FiltroEmpresa {

/// The companies as "(", the code formatted '09', ") " and the name, with
/// the row "(00) <Todas> ", ordered by that text.
QString Sql();

/// The filter panel "Panel_Filtro" docked on top: the company combo
/// "lcbEmpresa" over the data source "DS_Empresa" and the period's date
/// edits "edtDataInicial" and "edtDataFinal".
std::span<const skorv::ui::Control> Controles();

/// The code of the combo's row (0 = all companies).
int Selecionada(const skorv::ui::DBLookupComboBox& combo);

/// Chooses the combo's row of a company and makes it the current row of
/// the company query.
void Seleciona(skorv::ui::DBLookupComboBox& combo, skorv::db::Query& empresas, int codigo);

} // namespace FiltroEmpresa
