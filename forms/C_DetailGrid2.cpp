#include "forms/C_DetailGrid2.h"

#include "frame/U_SKORV.h"

using namespace skorv;
using namespace skorv::ui;

TF_DetailGrid2::TF_DetailGrid2(QWidget* AOwner)
    : RecordEditor(AOwner, QStringLiteral("F_DetailGrid2"), QStringLiteral("TF_DetailGrid2"),
                   {QStringLiteral("Grava e insere um novo registro"), QStringLiteral("Grava e fecha a tela"),
                    QStringLiteral("Fechar a tela")},
                   false)
{
    setWindowFlag(Qt::WindowMinimizeButtonHint, true);
    setSizeGripEnabled(true);
    siLang_F_DetailGrid2 =
        new i18n::SiLang(QStringLiteral("siLang_F_DetailGrid2"), QStringLiteral("TF_DetailGrid2"), this);
    siLang_F_DetailGrid2->apply();

    OnActivate = [this](QObject* s) { FormActivate(s); };
    OnClose = [this](QObject* s, CloseAction& a) { FormClose(s, a); };
    OnCreate = [this](QObject* s) { FormCreate(s); };
    OnKeyPress = [this](QObject* s, QChar& k) { FormKeyPress(s, k); };
    OnShow = [this](QObject* s) { FormShow(s); };
    B_Novo->OnClick = [this](QObject* s) { B_NovoClick(s); };
    B_Grava->OnClick = [this](QObject* s) { B_GravaClick(s); };
    B_Sair->OnClick = [this](QObject* s) { B_SairClick(s); };
    Novo1->OnClick = [this](QObject* s) { Novo1Click(s); };
    Grava1->OnClick = [this](QObject* s) { Grava1Click(s); };
    Sair1->OnClick = [this](QObject* s) { Sair1Click(s); };
}

void TF_DetailGrid2::NovoRegistro(db::DataSet* MTable)
{
    editaNovo(MTable, [this] { Novo(); });
}

void TF_DetailGrid2::AlteraRegistro(db::DataSet* MTable)
{
    editaAltera(MTable, [this] { Altera(); });
}

void TF_DetailGrid2::ExcluiRegistro(db::DataSet* MTable)
{
    if (MessageDlg(QStringLiteral("Deseja excluir registro?"), MsgDlgType::Confirmation, mbYes | mbNo) != mrYes)
        return;
    MainTable = MTable;
    excluiTransacao();
}

void TF_DetailGrid2::ConsultaRegistro(db::DataSet* MTable)
{
    MainTable = MTable;
    B_Grava->setEnabled(false);
    B_Novo->setEnabled(false);
    Grava1->setEnabled(false);
    Novo1->setEnabled(false);
    ShowModal();
    B_Grava->setEnabled(true);
    B_Novo->setEnabled(true);
    Grava1->setEnabled(true);
    Novo1->setEnabled(true);
}

void TF_DetailGrid2::Novo()
{
    MainTable->insert();
}

void TF_DetailGrid2::Altera()
{
    MainTable->edit();
}

void TF_DetailGrid2::Grava()
{
    ExecutaOnExit();
    gravaTransacao();
}

void TF_DetailGrid2::Cancela()
{
    cancelaLinhaPendente();
    MainTable->cancelUpdates();
}

void TF_DetailGrid2::ExecutaOnExit()
{
    executaOnExitDBEdit();
}

void TF_DetailGrid2::B_NovoClick(QObject* Sender)
{
    Grava();
    Novo();
    if (OnShow)
        OnShow(Sender);
}

void TF_DetailGrid2::B_GravaClick(QObject*)
{
    Grava();
    Close();
}

void TF_DetailGrid2::B_SairClick(QObject*)
{
    Close();
}

void TF_DetailGrid2::FormShow(QObject*)
{
    try {
        if (FirstTabField && FirstTabField->isEnabled() && FirstTabField->focusPolicy() != Qt::NoFocus)
            FirstTabField->setFocus(Qt::OtherFocusReason);
    } catch (...) {
    }
}

void TF_DetailGrid2::Sair1Click(QObject*)
{
    B_Sair->Click();
}

void TF_DetailGrid2::Grava1Click(QObject*)
{
    B_Grava->Click();
}

void TF_DetailGrid2::Novo1Click(QObject*)
{
    B_Novo->Click();
}

void TF_DetailGrid2::FormKeyPress(QObject*, QChar& Key)
{
    applyEnterRule(EnterRule::B, Key);
}

void TF_DetailGrid2::FormCreate(QObject*)
{
    // A hook that the screen set before its creation step stays.
    if (!OnCommit)
        OnCommit = [](quint8) {};
    if (!OnCancel)
        OnCancel = [] {};
    SavedObjectsCount = 0;
}

void TF_DetailGrid2::FormClose(QObject*, CloseAction& Action)
{
    if (!MainTable || NO_Update || !MainTable->cachedUpdates)
        return;
    if (!MainTable->updatesPending() && !RegistroAlterado(MainTable))
        return;
    switch (MessageDlg(QStringLiteral("Dados alterados. Deseja gravar o registro?"), MsgDlgType::Confirmation,
                       mbYesNoCancel)) {
    case mrYes: Grava(); break;
    case mrNo: Cancela(); break;
    default: Action = CloseAction::None; break;
    }
}

void TF_DetailGrid2::FormActivate(QObject*)
{
    aplicaVisualizacao();
}
