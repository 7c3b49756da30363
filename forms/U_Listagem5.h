#pragma once

#include "forms/U_Relatorio_Default5.h"

namespace skorv::ui {
class DBGrid;
class CxGridTableView;
} // namespace skorv::ui

/// A listing built at run time from the columns of a data grid or a grid
/// view, as TF_Listagem, that also prints hidden columns (of a data grid or
/// a table view; a banded view prints its visible ones), right-aligns
/// numbers, and prints its header and footer for an empty data set.
class TF_Listagem5 : public TF_Relatorio_Default5 {
    Q_OBJECT
public:
    explicit TF_Listagem5(QObject* AOwner = nullptr);
    ~TF_Listagem5() override;

    skorv::report::Band* ColumnHeaderBand1 = nullptr;
    skorv::report::Band* DetailBand1 = nullptr;

    /// From a data grid.
    void CriaRelatorio(skorv::ui::DBGrid* Grid);
    /// From a table view (cxGridTV) or a banded table view (cxGridBDTV)
    /// bound to a data set.
    void CriaRelatorio(skorv::ui::CxGridTableView* cxGridTV);

protected:
    void localizaElementos() override;
};

/// The listing while a browse form prints it.
extern TF_Listagem5* F_Listagem5;
