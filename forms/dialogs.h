#pragma once

#include <QString>
#include <QVariant>
#include <functional>
#include <memory>

#include "platform/db/field.h"

class QWidget;

namespace skorv::db {
class DataSet;
class Query;
} // namespace skorv::db
namespace skorv::ui {
class DBGrid;
class CxGridTableView;
} // namespace skorv::ui

// The browse forms call the filter dialogs and the listings through these
// interfaces; the dialogs' own units register their factories at start-up.
namespace skorv::forms {

/// One saved parameter of the list query: value, name and data type.
struct ParametroFiltro {
    QVariant value;
    QString name;
    db::FieldType type = db::FieldType::Unknown;
};

/// The free-criterion filter dialog (TF_FiltroGlobal) as the browse form
/// drives it: it gets the base SQL, the criterion, the extra condition and
/// the ordering, runs Filtro and hands back the statement with the values
/// of the list query's parameters.
class FiltroGlobalDialog {
public:
    virtual ~FiltroGlobalDialog();
    QString SQL_MAINTABLE;
    QString CONDICAO_EXTRA;
    /// Criterion text (MemoWhere) in and out.
    QString criterio;
    /// Ordering list as comma text (ListFieldOrderSelect) in and out.
    QString ordem;
    /// The statement for the list query; its current SQL when cancelled.
    virtual QString Filtro(db::Query& MainTable, bool Oculto) = 0;
    /// Parameters of the list query saved by Filtro.
    QList<ParametroFiltro> ParametersValues;
};

/// The criteria-grid filter dialog (TF_FiltroGlobal2).
class FiltroGlobal2Dialog {
public:
    virtual ~FiltroGlobal2Dialog();
    /// The dialog's criteria rows (Q_Criterio).
    virtual db::DataSet& criterios() = 0;
    /// Runs the dialog on the list query; true when it rewrote the list.
    virtual bool Filtro(db::Query& MTable) = 0;
};

/// "Erro no filtro!" with the database's text, then the silent abort.
[[noreturn]] void recusaFiltro(const QString& erro);

using FiltroGlobalFactory = std::function<std::unique_ptr<FiltroGlobalDialog>()>;
using FiltroGlobal2Factory = std::function<std::unique_ptr<FiltroGlobal2Dialog>(QWidget* owner)>;
void registerFiltroGlobal(FiltroGlobalFactory factory);
void registerFiltroGlobal2(FiltroGlobal2Factory factory);
/// A new dialog; raises an error when no filter dialog is registered.
std::unique_ptr<FiltroGlobalDialog> criaFiltroGlobal();
std::unique_ptr<FiltroGlobal2Dialog> criaFiltroGlobal2(QWidget* owner);

/// What a browse form lists: a data grid or a grid view, with the title of
/// the listing; `listagem5` picks the grid-view listing (TF_Listagem5).
struct PedidoListagem {
    ui::DBGrid* grid = nullptr;
    ui::CxGridTableView* view = nullptr;
    bool listagem5 = false;
    QString titulo;
};
using Listagem = std::function<void(const PedidoListagem&)>;
void registerListagem(Listagem listagem);
/// Creates, previews and frees the listing; raises an error when no listing
/// is registered.
void executaListagem(const PedidoListagem& pedido);

} // namespace skorv::forms
