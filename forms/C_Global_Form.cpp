#include "forms/C_Global_Form.h"

#include "platform/ui/controlclass.h"

namespace skorv::forms {

void buildToolBarFrame(ui::Form* form, ui::Panel*& panel, ui::Panel*& topStrip, ui::ToolBar*& toolBar,
                       ui::Bevel*& bevel, bool separator)
{
    panel = new ui::Panel(QStringLiteral("Panel_ToolBar"), form);
    panel->setColor(Qt::white);
    panel->resize(panel->width(), 35);
    ui::setAlign(panel, ui::Align::Top);

    topStrip = new ui::Panel(QStringLiteral("Panel_TopToolBar"), panel);
    topStrip->setColor(Qt::white);
    topStrip->resize(topStrip->width(), 4);
    ui::setAlign(topStrip, ui::Align::Top);

    bevel = new ui::Bevel(QStringLiteral("Bevel_Panel"), panel);
    ui::setAlign(bevel, ui::Align::Bottom);

    toolBar = new ui::ToolBar(QStringLiteral("ToolBar1"), panel);
    ui::setAlign(toolBar, ui::Align::Client);
    if (separator) {
        auto* sep = new ui::Panel(QStringLiteral("Panel_Separator_1"), toolBar);
        sep->setFixedWidth(1);
        toolBar->addControl(sep);
    }
}

} // namespace skorv::forms

TF_Global_Form::TF_Global_Form(QWidget* AOwner) : skorv::ui::Form(AOwner)
{
    setObjectName(QStringLiteral("F_Global_Form"));
    skorv::ui::setControlClass(this, QStringLiteral("TF_Global_Form"));
    setWindowTitle(QStringLiteral("<Inserir um Título>"));
    resize(500, 300);
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
}

void TF_Global_Form::B_SairClick(QObject*)
{
    Close();
}
