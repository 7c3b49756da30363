#include "forms/C_Global_Form5.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/controlclass.h"

TF_Global_Form5::TF_Global_Form5(QWidget* AOwner) : skorv::ui::Form(AOwner)
{
    setObjectName(QStringLiteral("F_Global_Form5"));
    skorv::ui::setControlClass(this, QStringLiteral("TF_Global_Form5"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    resize(500, 300);
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, true);
}
