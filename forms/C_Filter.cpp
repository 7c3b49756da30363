#include "forms/C_Filter.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/controlclass.h"

using namespace skorv::ui;

TFilter::TFilter(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("Filter"));
    setControlClass(this, QStringLiteral("TFilter"));
    setWindowTitle(QStringLiteral("Filter"));
    resize(400, 250);
    setKeyPreview(true);
    skorv::forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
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
