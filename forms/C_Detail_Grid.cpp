#include "forms/C_Detail_Grid.h"

#include "forms/C_Global_Form.h"
#include "platform/ui/controlclass.h"

using namespace skorv;
using namespace skorv::ui;

TF_Detail_Grid::TF_Detail_Grid(QWidget* AOwner) : Form(AOwner)
{
    setObjectName(QStringLiteral("F_Detail_Grid"));
    setControlClass(this, QStringLiteral("TF_Detail_Grid"));
    setWindowTitle(QStringLiteral("Inserir o nome"));
    setWindowFlag(Qt::WindowMinimizeButtonHint, false);
    setWindowFlag(Qt::WindowMaximizeButtonHint, false);
    resize(450, 300);
    setKeyPreview(true);
    forms::buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_OK = ToolBar1->addButton(QStringLiteral("B_OK"), QStringLiteral("&OK"));
    B_Cancela = ToolBar1->addButton(QStringLiteral("B_Cancela"), QStringLiteral("&Cancela"));

    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    B_OK->OnClick = [this](QObject* s) { B_OKClick(s); };
    B_Cancela->OnClick = [this](QObject* s) { B_CancelaClick(s); };
}

void TF_Detail_Grid::focaPrimeiro()
{
    if (FirstTabField && FirstTabField->isEnabled())
        FirstTabField->setFocus(Qt::OtherFocusReason);
}

void TF_Detail_Grid::FormActivate(QObject*)
{
    press_ok = false;
    if (!MainTable) {
        // Shown without one of its entries: nothing to edit.
        MessageDlg(QStringLiteral("Procedimento inválido de ativação do formulário."), MsgDlgType::Error, mbOK);
        Close();
        return;
    }
    if (operation == u'A') {
        MainTable->edit();
        focaPrimeiro();
    } else if (operation == u'N') {
        MainTable->insert();
        focaPrimeiro();
    } else if (operation == u'C') {
        for (;;) {
            QWidget* next = nullptr;
            for (QWidget* w = nextInFocusChain(); w && w != this; w = w->nextInFocusChain())
                if (isAncestorOf(w) && w->isEnabled() && w->isVisibleTo(this) && tabStop(w)) {
                    next = w;
                    break;
                }
            if (!next)
                break;
            ObjectField = next;
            ObjectFieldClass = controlClass(next).left(255);
            next->setEnabled(false);
        }
        B_OK->setEnabled(true);
    }
}

void TF_Detail_Grid::B_OKClick(QObject*)
{
    // A speed button takes no focus: the value still being typed reaches
    // the record before it is posted.
    setActiveControl(nullptr);
    press_ok = true;
    if (operation == u'A') {
        MainTable->post();
        MainTable->refresh();
        Close();
    } else if (operation == u'C') {
        Close();
    } else if (operation == u'N') {
        MainTable->post();
        MainTable->refresh();
        MainTable->insert();
        focaPrimeiro();
    }
}

void TF_Detail_Grid::B_CancelaClick(QObject*)
{
    if (MainTable)
        MainTable->cancel();
    Close();
}

void TF_Detail_Grid::NovoRegistro(db::DataSet* CurrentTable)
{
    operation = u'N';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::AlteraRegistro(db::DataSet* CurrentTable)
{
    operation = u'A';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::ConsultaRegistro(db::DataSet* CurrentTable)
{
    operation = u'C';
    MainTable = CurrentTable;
    ShowModal();
}

void TF_Detail_Grid::FormClose(QObject*, CloseAction&)
{
    if (!press_ok && MainTable)
        MainTable->cancel();
}

void TF_Detail_Grid::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}
