#pragma once

#include "platform/db/memdataset.h"
#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/i18n/silang.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/form.h"
#include "platform/ui/gridview.h"

/// Browse form over its own list query (cached updates) shown in a grid
/// view: commands enabled by permission and by whether a record is current,
/// filtering through the criteria-grid filter dialog with the criteria kept
/// until the form closes, translated captions.
class TF_EntryGrid5 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_EntryGrid5(QWidget* AOwner = nullptr);
    ~TF_EntryGrid5() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_Novo;
    skorv::ui::SpeedButton* B_Altera;
    skorv::ui::SpeedButton* B_Exclui;
    skorv::ui::SpeedButton* B_Localiza;
    skorv::ui::SpeedButton* B_Pesquisa_Principal;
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

    skorv::db::Query* MainTable;
    skorv::db::UpdateSql UPD_MainTable;
    skorv::ui::DataSource* DS_MainTable;
    skorv::db::MemDataSet* Q_Criterio_Filtro2;
    skorv::db::UpdateSql Upd_Criterio;
    skorv::i18n::SiLang* siLang_F_EntryGrid5;

    skorv::ui::DBGrid* Grid = nullptr;
    skorv::ui::CxGridTableView* cxGridTV = nullptr;
    skorv::ui::CxGridTableView* cxGridBandTV = nullptr;
    QString Log_Skorv;

    void Ativa_Desativa_Botoes();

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
    void CliqueTitulo(skorv::ui::GridColumn* Column);
    void CliqueTituloCxGrid(skorv::ui::CxGridTableView* pGrid, skorv::ui::ViewColumn* Column);
    virtual void MainTableAfterDelete(skorv::db::DataSet& DataSet);
    virtual void MainTableAfterPost(skorv::db::DataSet& DataSet);
    virtual void MainTableAfterOpen(skorv::db::DataSet& DataSet);
    virtual void FormClose(QObject* Sender, skorv::ui::CloseAction& Action);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void B_LocalizaClick(QObject* Sender);

private:
    bool NO_Insert = false;
    bool NO_Update = false;
    bool NO_Delete = false;
};

namespace skorv::forms {
/// Creates the in-memory criteria rows of the criteria-grid filter
/// (CONECTOR, CAMPO, OPERADOR, VALOR1, VALOR2), changeable and never written.
void CriaTabelaCriterios(db::MemDataSet& tabela, db::UpdateSql& atualizacao);
/// Empties `destino` and appends every row of `origem`, field by field in
/// position order.
void CopiaCriterios(db::DataSet& origem, db::DataSet& destino);
} // namespace skorv::forms
