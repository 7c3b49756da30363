#pragma once

#include "forms/C_Form.h"

#include <span>

namespace skorv::ui {
struct Control;
struct Window;
class DBSpinEdit;
} // namespace skorv::ui

/// What the cheque-coordinate dialogs share: their controls are bound to the
/// bank list's data source, so the values land in the bank row being edited
/// at once; the "Linha" editor takes the focus at show, and leaving hands a
/// value still being typed to its column first.
class DetalheBancoCheque : public TF_Single_Form {
    Q_OBJECT
public:
    /// The line editor ("Linha").
    skorv::ui::DBSpinEdit* cxDBSpinEdit1 = nullptr;
    /// The column editor ("Coluna").
    skorv::ui::DBSpinEdit* cxDBSpinEdit2 = nullptr;

    void FormShow(QObject* Sender) override;
    void B_SairClick(QObject* Sender) override;

protected:
    /// `focaLinha` false keeps the base's show.
    explicit DetalheBancoCheque(QWidget* AOwner, bool focaLinha = true);
    /// Builds the dialog from its table (what the table names must exist by then).
    void constroi(std::span<const skorv::ui::Control> controles, const skorv::ui::Window& janela);

private:
    bool focaLinha_;
};
