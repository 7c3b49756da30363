/*
 * Runs the modal editing of one record: window set-up, view-only mode, and saving or deleting
 * inside a transaction. editaNovo and editaAltera read the permissions, undo a view-only state
 * left from the last use, let the caller prepare the row, show the window and cancel a row still
 * in edit when it closes. When updating is denied, editaAltera arms SaveObjectsNow;
 * aplicaVisualizacao then locks the controls and records their state in SavedObjects for
 * desfazVisualizacao to restore.
 */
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
    // NVL turns a null answer into 0, and only exactly 1 denies the operation, so an unset
    // permission allows it.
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

namespace {

constexpr ui::Control kMenus[] = {
    {.name = "PopupMenu1", .cls = "TPopupMenu"},
    {.name = "Novo1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Novo", .shortcut = "Insert"},
    {.name = "Grava1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Grava", .shortcut = "Ctrl+S"},
    {.name = "N1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "-"},
    {.name = "Sair1", .cls = "TMenuItem", .parent = "PopupMenu1", .caption = "&Sair", .shortcut = "Escape"},
    {.name = "PopupMenu2", .cls = "TPopupMenu"},
    {.name = "Adiciona1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "&Adiciona", .shortcut = "Insert"},
    {.name = "Modifica1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "&Modifica",
     .shortcut = "Alt+Enter"},
    {.name = "Exclui1", .cls = "TMenuItem", .parent = "PopupMenu2", .caption = "&Exclui", .shortcut = "Ctrl+Delete"},
};

} // namespace

RecordEditor::RecordEditor(QWidget* owner, const ui::Window& window, std::span<const ui::Control> toolBar)
    : ui::Form(owner)
{
    buildToolBarFrame(this, Panel_ToolBar, Panel_TopToolBar, ToolBar1, Bevel_Panel);
    const ui::ScreenControls botoes = ui::buildScreen(this, toolBar);
    const ui::ScreenControls menus = ui::buildScreen(this, kMenus);
    // A copy, because these two settings are the same for every editor, whatever the caller's
    // window says.
    ui::Window janela = window;
    janela.keyPreview = true;
    janela.popup = "PopupMenu1";
    ui::setUpWindow(this, janela);
    botoes.into(B_Novo, "B_Novo");
    botoes.into(B_Grava, "B_Grava");
    botoes.into(B_Sair, "B_Sair");
    menus.into(PopupMenu1, "PopupMenu1");
    menus.into(Novo1, "Novo1");
    menus.into(Grava1, "Grava1");
    menus.into(N1, "N1");
    menus.into(Sair1, "Sair1");
    menus.into(PopupMenu2, "PopupMenu2");
    menus.into(Adiciona1, "Adiciona1");
    menus.into(Modifica1, "Modifica1");
    menus.into(Exclui1, "Exclui1");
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
    // Slot 0 holds the OnShow handler and slots 1 to SavedObjectsCount the controls, hence the
    // inclusive bound: a count of 2 visits 0, 1 and 2.
    for (int i = 0; i <= SavedObjectsCount && i < int(SavedObjects.size()); ++i) {
        TSavedObject& s = SavedObjects[i];
        if (i == 0) {
            // With no controls saved and no handler stored there is nothing to undo, and the
            // current OnShow must not be overwritten with null.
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
    // Cleared first, so the lock is taken once; a call that comes back here during show() returns
    // at the top.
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
        // The exit button and, below, the exit menu item keep their state, so the user can still
        // close the window.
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
        // Keeps the index of the last slot filled: after three controls it is 3 and n is 4.
        // Objects of other classes use no slot.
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
        // Runs inside the transaction, so an exception from the handler rolls back the row as
        // well. The argument is 0 for a save and 1 for a deletion.
        if (OnCommit)
            OnCommit(0);
        transacao.commit();
    } catch (...) {
        transacao.rollback();
        // post may have ended the edit before the failure; the row goes back to edit so the user
        // can correct it and save again.
        if (MainTable && MainTable->state() == db::DataSet::State::Browse && !MainTable->isEmpty())
            MainTable->edit();
        throw;
    }
    // The cached changes are marked as done only after the commit; a failure before that leaves
    // them pending.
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
            // An open edit is cancelled first, then cancelUpdates drops the pending deletion so
            // that the row comes back.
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
    // The handler may destroy the edit, so a QPointer watches it; events points into the same
    // object and is touched afterwards only while the edit is alive.
    QPointer<QWidget> edit(active);
    ui::NotifyEvent saved = events->OnExit;
    // Removed while the focus is taken away, so that the handler does not run twice; it is called
    // by hand below.
    events->OnExit = nullptr;
    struct Restore {
        QPointer<QWidget>& edit;
        ui::FocusEvents* events;
        ui::NotifyEvent& saved;
        // Runs on return and on an exception alike. Focus goes back only to an edit that is still
        // enabled and visible, with focus tracking paused for the move.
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
    // A new record does not start view-only, even with NO_Update set.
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
