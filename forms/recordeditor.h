#pragma once

#include "platform/db/dataset.h"
#include "platform/i18n/silang.h"
#include "platform/ui/form.h"
#include "platform/ui/screenbuilder.h"

#include <QPointer>
#include <array>
#include <functional>

namespace skorv::forms {

/// Permission flags of the connected user (1 = denied, missing = 0).
struct Permissoes {
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};
/// Asks the product package for the flags on a throw-away query; errors propagate.
Permissoes LePermissoes();

/// What the two modal record editors share: the frame with its commands,
/// the caller's query, the permission flags, the read-only view and its
/// undo, and the save and delete transactions.
class RecordEditor : public ui::Form {
    Q_OBJECT
public:
    ui::Panel* Panel_ToolBar;
    ui::Panel* Panel_TopToolBar;
    ui::ToolBar* ToolBar1;
    ui::Bevel* Bevel_Panel;
    ui::SpeedButton* B_Novo;
    ui::SpeedButton* B_Grava;
    ui::SpeedButton* B_Sair;
    ui::PopupMenu* PopupMenu1;
    ui::MenuItem* Novo1;
    ui::MenuItem* Grava1;
    ui::MenuItem* N1;
    ui::MenuItem* Sair1;
    ui::PopupMenu* PopupMenu2;
    ui::MenuItem* Adiciona1;
    ui::MenuItem* Modifica1;
    ui::MenuItem* Exclui1;

    /// The caller's query being edited; replaced at every entry.
    QPointer<db::DataSet> MainTable;
    /// The control focused when the editor shows.
    QWidget* FirstTabField = nullptr;
    /// Called inside the transaction after the cached updates were applied,
    /// before the commit: 0 after a save, 1 after a delete. An error rolls
    /// the whole save or delete back.
    std::function<void(quint8 Codigo)> OnCommit;
    std::function<void()> OnCancel;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;

protected:
    /// The frame named and sized by `window`, with the descendant's tool-bar
    /// buttons B_Novo, B_Grava and B_Sair from `toolBar`.
    RecordEditor(QWidget* owner, const ui::Window& window, std::span<const ui::Control> toolBar);

    void lePermissoes();
    /// Entry for a new record: `novo` opens the row on `tabela`, the editor
    /// shows modally, and a row still open afterwards is cancelled.
    void editaNovo(db::DataSet* tabela, const std::function<void()>& novo);
    /// Entry for a change, read-only without the update right; otherwise
    /// as editaNovo.
    void editaAltera(db::DataSet* tabela, const std::function<void()>& altera);
    /// Gives back what the last read-only view changed.
    void desfazVisualizacao();
    /// Disables every save command and makes every plain data grid
    /// read-only, once per showing.
    void aplicaVisualizacao();
    /// Post, apply, hook 0, commit; on error roll back, back to editing, re-raise.
    void gravaTransacao();
    /// Delete, apply, hook 1, commit; on error roll back, discard the cache, re-raise.
    void excluiTransacao();
    /// Cancels the row when it is still being edited.
    void cancelaLinhaPendente();
    /// The edit-control part of ExecutaOnExit: hands the value over and runs
    /// its exit handler once; answers false when the focus is not in a TDBEdit.
    bool executaOnExitDBEdit();
    bool editando() const;

    bool SaveObjectsNow = false;
    int SavedObjectsCount = 0;

private:
    struct TSavedObject {
        QPointer<QObject> SavedObject;
        QString SavedClass;
        bool Enabled = false;
        bool ReadOnly = false;
        ui::NotifyEvent OnShow;
        ui::NotifyEvent OnEnter;
        ui::NotifyEvent OnExit;
    };
    std::array<TSavedObject, 513> SavedObjects;
};

} // namespace skorv::forms
