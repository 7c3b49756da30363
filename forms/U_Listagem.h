#pragma once

#include "forms/U_Relatorio_Default.h"

namespace skorv::ui {
class DBGrid;
} // namespace skorv::ui

/// A listing built at run time from the visible columns of a data grid: one
/// bold head and one value per column, side by side, in the grid's order and
/// widths, each with the alignment the grid gives it. Columns that do not fit
/// a portrait page turn it to landscape; columns that do not fit even then
/// are left out.
class TF_Listagem : public TF_Relatorio_Default {
    Q_OBJECT
public:
    explicit TF_Listagem(QObject* AOwner = nullptr);
    ~TF_Listagem() override;

    skorv::report::Band* ColumnHeaderBand1 = nullptr;
    skorv::report::Band* DetailBand1 = nullptr;

    /// Fills the listing from the grid; a grid without a data set gives no
    /// columns.
    void CriaRelatorio(skorv::ui::DBGrid* Grid);

protected:
    void localizaElementos() override;
};

/// The listing while a browse form prints it.
extern TF_Listagem* F_Listagem;

namespace skorv::forms {
/// Makes the browse forms print through TF_Listagem and TF_Listagem5 and
/// the preview (run at library start-up).
void RegistraListagens();
} // namespace skorv::forms
