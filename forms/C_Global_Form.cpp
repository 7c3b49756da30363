/*
 * Builds the tool-bar frame from a table of controls and hands the created parts back to the form
 * that asked for it. Forms of different base classes share it by calling the free function from
 * their constructors, before they add buttons to the tool bar.
 */
#include "forms/C_Global_Form.h"

#include "platform/ui/controlclass.h"
#include "platform/ui/screenbuilder.h"

namespace skorv::forms {
namespace {

// Each parent stands before its children. The 4-pixel strip lies inside the 35-pixel panel, so it
// takes its height from that panel.
constexpr ui::Control kMolduraBarra[] = {
    {.name = "Panel_ToolBar", .cls = "TPanel", .dock = ui::Align::Top, .at = {.height = 35}, .color = 0xFFFFFF},
    {.name = "Panel_TopToolBar", .cls = "TPanel", .parent = "Panel_ToolBar", .dock = ui::Align::Top,
     .at = {.height = 4}, .color = 0xFFFFFF},
    {.name = "Bevel_Panel", .cls = "TBevel", .parent = "Panel_ToolBar", .dock = ui::Align::Bottom},
    {.name = "ToolBar1", .cls = "TToolBar", .parent = "Panel_ToolBar", .dock = ui::Align::Client},
};

constexpr ui::Control kSeparador[] = {
    {.name = "Panel_Separator_1", .cls = "TPanel", .parent = "ToolBar1", .at = {.width = 1}},
};

} // namespace

void buildToolBarFrame(ui::Form* form, ui::Panel*& panel, ui::Panel*& topStrip, ui::ToolBar*& toolBar,
                       ui::Bevel*& bevel, bool separator)
{
    const ui::ScreenControls c = ui::buildScreen(form, kMolduraBarra);
    c.into(panel, "Panel_ToolBar");
    c.into(topStrip, "Panel_TopToolBar");
    c.into(toolBar, "ToolBar1");
    c.into(bevel, "Bevel_Panel");
    // Built in a second pass, since its parent ToolBar1 has to exist already.
    if (separator)
        ui::buildScreen(form, kSeparador);
}

} // namespace skorv::forms

TF_Global_Form::TF_Global_Form(QWidget* AOwner) : skorv::ui::Form(AOwner)
{
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    // Sets starting values; TF_Single_Form calls setUpWindow again with its own name.
    skorv::ui::setUpWindow(this, {.name = "F_Global_Form", .cls = "TF_Global_Form", .caption = "<Inserir um Título>",
                                  .width = 500, .height = 300});
}

void TF_Global_Form::B_SairClick(QObject*)
{
    Close();
}
