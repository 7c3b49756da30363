/*
 * Base of small dialogs that edit two numbers of the current bank row through the list's data
 * source. A derived dialog passes its control table to constroi, which must run before the dialog
 * is shown because FormShow uses the line editor.
 */
#include "bankregister/DetalheBancoCheque.h"

#include "bankregister/U_Banco.h"
#include "platform/core/errors.h"
#include "platform/ui/dbspinedit.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

DetalheBancoCheque::DetalheBancoCheque(QWidget* AOwner, bool focaLinha) : TF_Single_Form(AOwner), focaLinha_(focaLinha)
{
}

void DetalheBancoCheque::constroi(std::span<const Control> controles, const Window& janela)
{
    // The data source belongs to the list, so without the list there is nothing to bind to.
    if (!F_Banco)
        throw Exception(QStringLiteral("A lista de bancos não está aberta"));
    const ScreenControls c = buildScreen(this, controles, F_Banco->DS_Banco);
    setUpWindow(this, janela);
    c.into(cxDBSpinEdit1, "cxDBSpinEdit1");
    c.into(cxDBSpinEdit2, "cxDBSpinEdit2");
}

void DetalheBancoCheque::FormShow(QObject* Sender)
{
    TF_Single_Form::FormShow(Sender);
    if (focaLinha_)
        cxDBSpinEdit1->setFocus(Qt::OtherFocusReason);
}

void DetalheBancoCheque::B_SairClick(QObject* Sender)
{
    setActiveControl(nullptr);
    TF_Single_Form::B_SairClick(Sender);
}
