#include "forms/recordeditor.h"

#include "forms/C_Global_Form.h"
#include "platform/db/query.h"
#include "platform/db/transactionscope.h"
#include "platform/ui/controlclass.h"
#include "platform/ui/dbgrid.h"

namespace skorv::forms {

Permissoes LePermissoes()
{
    db::Query q;
    q.setSqlText(QStringLiteral(
        "SELECT NVL(skorv.pkg_skorv_get_no_insert(),0) NO_INSERT, NVL(skorv.pkg_skorv_get_no_update(),0) NO_UPDATE, "
        "NVL(skorv.pkg_skorv_get_no_delete(),0) NO_DELETE from DUAL"));
    q.open();
    Permissoes p;
    p.NO_Insert = q.fieldByName(QStringLiteral("NO_INSERT")).asInteger() == 1;
    p.NO_Update = q.fieldByName(QStringLiteral("NO_UPDATE")).asInteger() == 1;
    p.NO_Delete = q.fieldByName(QStringLiteral("NO_DELETE")).asInteger() == 1;
    return p;
}

RecordEditor::RecordEditor(QWidget* owner, const QString& name, const QString& className, const Hints& hints,
                           bool glyphs)
    : ui::Form(owner)
{
    setObjectName(name);
    ui::setControlClass(this, className);
    setWindowTitle(name);
    resize(600, 400);
    setKeyPreview(true);
    buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    B_Novo = ToolBar1->addButton(QStringLiteral("B_Novo"), QStringLiteral("&Novo"), hints.novo);
    B_Grava = ToolBar1->addButton(QStringLiteral("B_Grava"), QStringLiteral("&Grava"), hints.grava);
    B_Sair = ToolBar1->addButton(QStringLiteral("B_Sair"), QStringLiteral("&Sair"), hints.sair);
    for (ui::SpeedButton* b : {B_Novo, B_Grava, B_Sair})
        b->setGlyphAbove(glyphs);

    PopupMenu1 = new ui::PopupMenu(QStringLiteral("PopupMenu1"), this);
    Novo1 = PopupMenu1->add(QStringLiteral("Novo1"), QStringLiteral("&Novo"), QKeySequence(Qt::Key_Insert));
    Grava1 = PopupMenu1->add(QStringLiteral("Grava1"), QStringLiteral("&Grava"), QKeySequence(Qt::CTRL | Qt::Key_S));
    N1 = PopupMenu1->addDivider(QStringLiteral("N1"));
    Sair1 = PopupMenu1->add(QStringLiteral("Sair1"), QStringLiteral("&Sair"), QKeySequence(Qt::Key_Escape));
    setPopupMenu(PopupMenu1);

    PopupMenu2 = new ui::PopupMenu(QStringLiteral("PopupMenu2"), this);
    Adiciona1 = PopupMenu2->add(QStringLiteral("Adiciona1"), QStringLiteral("&Adiciona"), QKeySequence(Qt::Key_Insert));
    Modifica1 = PopupMenu2->add(QStringLiteral("Modifica1"), QStringLiteral("&Modifica"),
                                QKeySequence(Qt::ALT | Qt::Key_Return));
    Exclui1 = PopupMenu2->add(QStringLiteral("Exclui1"), QStringLiteral("&Exclui"),
                              QKeySequence(Qt::CTRL | Qt::Key_Delete));
}

void RecordEditor::lePermissoes()
{
    const Permissoes p = LePermissoes();
    NO_Insert = p.NO_Insert;
    NO_Update = p.NO_Update;
    NO_Delete = p.NO_Delete;
}

void RecordEditor::desfazVisualizacao()
{
    for (int i = 0; i <= SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
        TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            if (SavedObjectsCount > 0 || s.OnShow)
                OnShow = s.OnShow;
            s.OnShow = nullptr;
            continue;
        }
        if (!s.SavedObject)
            continue;
        if (s.SavedClass == QStringLiteral("TSpeedButton")) {
            if (auto* w = qobject_cast<QWidget*>(s.SavedObject))
                w->setEnabled(s.Enabled);
        } else if (s.SavedClass == QStringLiteral("TMenuItem")) {
            if (auto* a = qobject_cast<QAction*>(s.SavedObject))
                a->setEnabled(s.Enabled);
        } else if (s.SavedClass == QStringLiteral("TDBGrid")) {
            if (auto* w = qobject_cast<QWidget*>(s.SavedObject))
                ui::setReadOnly(w, s.ReadOnly);
        }
        s = TSavedObject();
    }
    SavedObjectsCount = 0;
}

void RecordEditor::aplicaVisualizacao()
{
    if (!SaveObjectsNow)
        return;
    SaveObjectsNow = false;
    if (!isVisible())
        show();
    raise();
    SavedObjects[0].OnShow = OnShow;
    OnShow = nullptr;
    int n = 1;
    const int last = int(SavedObjects.size()) - 1;
    for (QObject* c : findChildren<QObject*>()) {
        if (n > last)
            break;
        const QString cls = ui::controlClass(c);
        TSavedObject& s = SavedObjects[n];
        if (cls == QStringLiteral("TSpeedButton") && c != B_Sair) {
            auto* w = static_cast<QWidget*>(c);
            s.SavedObject = c;
            s.SavedClass = cls;
            s.Enabled = w->isEnabled();
            w->setEnabled(false);
        } else if (cls == QStringLiteral("TMenuItem") && c != Sair1) {
            auto* a = static_cast<QAction*>(c);
            s.SavedObject = c;
            s.SavedClass = cls;
            s.Enabled = a->isEnabled();
            a->setEnabled(false);
        } else if (cls == QStringLiteral("TDBGrid")) {
            auto* w = static_cast<QWidget*>(c);
            s.SavedObject = c;
            s.SavedClass = cls;
            s.ReadOnly = ui::isReadOnly(w);
            ui::setReadOnly(w, true);
        } else {
            continue;
        }
        SavedObjectsCount = n++;
    }
}

bool RecordEditor::editando() const
{
    if (!MainTable)
        return false;
    const auto s = MainTable->state();
    return s == db::DataSet::State::Edit || s == db::DataSet::State::Insert;
}

// The save ends whatever transaction is open, also one that the caller
// opened before, so that a caller's earlier work is committed with the row.
void RecordEditor::gravaTransacao()
{
    db::TransactionScope transacao(MainTable->database(), db::TransactionEnd::Open);
    try {
        if (editando())
            MainTable->post();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(0);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        if (MainTable && MainTable->state() == db::DataSet::State::Browse && !MainTable->isEmpty())
            MainTable->edit();
        throw;
    }
    MainTable->commitUpdates();
}

void RecordEditor::excluiTransacao()
{
    db::TransactionScope transacao(MainTable->database(), db::TransactionEnd::Open);
    try {
        MainTable->deleteRecord();
        MainTable->applyUpdates();
        if (OnCommit)
            OnCommit(1);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        if (MainTable) {
            if (editando())
                MainTable->cancel();
            MainTable->cancelUpdates();
        }
        throw;
    }
    MainTable->commitUpdates();
}

void RecordEditor::cancelaLinhaPendente()
{
    if (editando())
        MainTable->cancel();
}

bool RecordEditor::executaOnExitDBEdit()
{
    QWidget* active = ActiveControl();
    if (!active || !ui::inheritsControlClass(active, u"TDBEdit"))
        return false;
    auto* events = dynamic_cast<ui::FocusEvents*>(active);
    if (!events)
        return false;
    QPointer<QWidget> edit(active);
    ui::NotifyEvent saved = events->OnExit;
    events->OnExit = nullptr;
    struct Restore {
        QPointer<QWidget>& edit;
        ui::FocusEvents* events;
        ui::NotifyEvent& saved;
        ~Restore()
        {
            if (!edit)
                return;
            events->OnExit = saved;
            if (edit->isEnabled() && edit->isVisible()) {
                ui::FocusTrackingPause pause;
                edit->setFocus(Qt::OtherFocusReason);
            }
        }
    } restore{edit, events, saved};
    setActiveControl(nullptr);
    if (saved)
        saved(active);
    return true;
}

void RecordEditor::editaNovo(db::DataSet* tabela, const std::function<void()>& novo)
{
    lePermissoes();
    desfazVisualizacao();
    MainTable = tabela;
    SaveObjectsNow = false;
    novo();
    ShowModal();
    cancelaLinhaPendente();
}

void RecordEditor::editaAltera(db::DataSet* tabela, const std::function<void()>& altera)
{
    // The caller's query is kept even when reading the permissions fails.
    MainTable = tabela;
    lePermissoes();
    desfazVisualizacao();
    SaveObjectsNow = NO_Update;
    altera();
    ShowModal();
    cancelaLinhaPendente();
}

} // namespace skorv::forms
