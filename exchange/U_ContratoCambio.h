#pragma once

#include "forms/C_EntryGrid5.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/editors.h"

#include <QPointer>

class TF_ContratoCambioDetalhe;

/// The foreign-exchange contract list ("Contratos de Câmbio"): the
/// contracts of the permitted companies over a period of contract or due
/// dates with their balances. Its list query is the only copy of the
/// contract being edited: every insert, change and delete of a contract goes
/// through it, its update statements and the checks before a post.
class TF_ContratoCambio : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_ContratoCambio(QWidget* AOwner = nullptr);
    ~TF_ContratoCambio() override;

    skorv::ui::Panel* Panel_Filtro;
    skorv::ui::DBLookupComboBox* lcbEmpresa;
    skorv::ui::DateEdit* edtDataInicial;
    skorv::ui::DateEdit* edtDataFinal;
    skorv::ui::RadioGroup* rgPeriodo;
    skorv::ui::CxGrid* cxGrid1;
    skorv::ui::CxGridTableView* cxGrid1DBTableView1;
    skorv::db::Query* Q_Empresa;
    skorv::ui::DataSource* DS_Empresa;

    /// The record editor, created with the list and freed with it.
    TF_ContratoCambioDetalhe* F_ContratoCambioDetalhe = nullptr;

    /// The company of the combo's row (0 = all companies).
    int EmpresaSelecionada() const;
    /// Chooses the combo's row of a company (and makes it the current row
    /// of Q_Empresa).
    void SelecionaEmpresa(int codigo);
    /// Runs the list query for the combo's company, the period and its kind.
    void Pesquisa();

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void B_LocalizaClick(QObject* Sender) override;
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void B_NovoClick(QObject* Sender);
    void MainTableAfterOpen(skorv::db::DataSet& DataSet) override;
    void MainTableNewRecord(skorv::db::DataSet& DataSet);
    void MainTableBeforePost(skorv::db::DataSet& DataSet);
    void lcbEmpresaChange(QObject* Sender);
    void cxGrid1DBTableView1DblClick(QObject* Sender);
};

/// The screen variable of the library's export.
extern QPointer<TF_ContratoCambio> F_ContratoCambio;
