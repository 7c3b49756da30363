#pragma once

#include "platform/db/query.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"

#include <QPointer>

/// Browse form over one list query shown in a plain data grid: new, change,
/// delete, filter, print and exit, driven by the user's permissions;
/// filtering through the free-criterion filter dialog, ordering by a click
/// on a column title, a listing of the grid, and the refresh of one row.
class TF_EntryGrid2 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid2(QWidget* AOwner = nullptr);
    ~TF_EntryGrid2() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_Novo;
    skorv::ui::SpeedButton* B_Altera;
    skorv::ui::SpeedButton* B_Exclui;
    skorv::ui::SpeedButton* B_Filtro;
    skorv::ui::SpeedButton* B_Print;
    skorv::ui::SpeedButton* B_Sair;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Novo1;
    skorv::ui::MenuItem* Altera1;
    skorv::ui::MenuItem* Exclui1;
    skorv::ui::MenuItem* N1;
    skorv::ui::MenuItem* Filtro1;
    skorv::ui::MenuItem* Imprime1;
    skorv::ui::MenuItem* N2;
    skorv::ui::MenuItem* Sair1;
    skorv::ui::MenuItem* N3;
    skorv::ui::MenuItem* Permisses1;

    QString SQL_INICIAL_Filtro;
    QString ULTIMO_CRITERIO_Filtro;
    QString ULTIMO_ORDER_BY_Filtro;
    QString ULTIMA_CONDICAO_EXTRA;
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
    QPointer<skorv::db::Query> MainTableFiltro;
    skorv::ui::DBGrid* Grid = nullptr;
    skorv::ui::CxGridTableView* cxGridTV = nullptr;
    skorv::ui::CxGridTableView* cxGridBandTV = nullptr;
    QPointer<skorv::db::Query> MainTable;
    QString Log_Skorv;

    void SetMaintableFiltro(skorv::db::Query* Query);
    QString GetCriterioFiltro() const;
    QString GetSQLPrincipal() const;
    void AtualizaValueFields(const QString& pChaveUnica);
    void AplicaFiltro(const QString& Condicao);

    virtual void B_SairClick(QObject* Sender);
    virtual void B_PrintClick(QObject* Sender);
    virtual void FormCreate(QObject* Sender);
    virtual void Novo1Click(QObject* Sender);
    virtual void Altera1Click(QObject* Sender);
    virtual void Exclui1Click(QObject* Sender);
    virtual void Filtro1Click(QObject* Sender);
    virtual void Imprime1Click(QObject* Sender);
    virtual void Sair1Click(QObject* Sender);
    virtual void B_FiltroClick(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
    virtual void B_AlteraClick(QObject* Sender);
    virtual void B_ExcluiClick(QObject* Sender);
    /// For the OnTitleClick of the descendant's data grid.
    void OnCliqueTitulo(skorv::ui::GridColumn* Column);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);

private:
    void filtra(const QString& condicao, bool oculto);
};

/// Title click of a data grid on a form that is not a browse form: orders
/// the column's query by it, always ascending.
void OrdenaPorColuna(QWidget* Grid, skorv::ui::GridColumn* Column);
