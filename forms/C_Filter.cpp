/*
 * Builds a bare dialog from a control table and an event table, with OK and Cancela both ending in
 * Close and typed keys going through the Enter rule.
 */
#include "forms/C_Filter.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

constexpr Control kFilter[] = {
    {.name = "B_OK", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&OK"},
    {.name = "B_Cancela", .cls = "TSpeedButton", .parent = "ToolBar1", .caption = "&Cancela"},
};

const Handler<TFilter> kEventos[] = {
    {nullptr, Event::KeyPress, &TFilter::FormKeyPress},
    {"B_OK", Event::Click, &TFilter::B_OKClick},
    {"B_Cancela", Event::Click, &TFilter::B_CancelaClick},
};

} // namespace

TFilter::TFilter(QWidget* AOwner) : Form(AOwner)
{
    // The frame comes first because kFilter names ToolBar1 as the parent of both buttons.
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ScreenControls c = buildScreen(this, kFilter);
    // keyPreview lets the form see keys before the focused control does, and FormKeyPress depends
    // on that.
    setUpWindow(this, {.name = "Filter", .cls = "TFilter", .caption = "Filter", .width = 400, .height = 250,
                       .keyPreview = true});
    c.into(B_OK, "B_OK");
    c.into(B_Cancela, "B_Cancela");
    bindHandlers(this, kEventos);
}

void TFilter::B_OKClick(QObject*)
{
    Close();
}

void TFilter::B_CancelaClick(QObject*)
{
    Close();
}

void TFilter::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}
