/*
 * Builds the shared tool-bar frame with the separator switched on, then sets the window's name,
 * placeholder title and starting size.
 */
#include "forms/C_Global_Form5.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/screenbuilder.h"

TF_Global_Form5::TF_Global_Form5(QWidget* AOwner) : skorv::ui::Form(AOwner)
{
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel, true);
    skorv::ui::setUpWindow(this, {.name = "F_Global_Form5", .cls = "TF_Global_Form5", .caption = "<Inserir um Título>",
                                  .width = 500, .height = 300});
}
