#pragma once

#include "platform/db/query.h"
#include "platform/db/updatesql.h"
#include "platform/sheet/workbook.h"

#include <QObject>

class TF_ContratoCambioDetalhe;

namespace skorv::ui {
class CxGridTableView;
class DataSource;
} // namespace skorv::ui

/// The tab "Deságio" of the contract editor: for every invoice linked to
/// the contract, the anticipation period and the interest that the
/// contract's financial product charges on it, computed by the formula of
/// the product's calculation routine over named variables in a workbook.
/// Nothing of it is written to the database; the last workbook calculated
/// is written to the temporary folder.
class DesagioContrato : public QObject {
    Q_OBJECT
public:
    explicit DesagioContrato(TF_ContratoCambioDetalhe* editor);

    skorv::db::Query* Q_Desagio;
    skorv::db::UpdateSql UPD_Desagio;
    skorv::db::Query* Q_CamposFormula;
    skorv::ui::DataSource* DS_Desagio;
    skorv::ui::CxGridTableView* cxGridDesagioDBTableView1;
    /// The in-memory workbook, rebuilt for every row calculated.
    skorv::sheet::Workbook xls;
    /// Where the workbook is written ("calculos_juros_ACC_ACE.xls" in the
    /// temporary folder).
    QString ArquivoPlanilha;

    /// Sets the workbook's file name (each time the editor shows).
    void DefineArquivo();
    /// Reopens the rows with the query's own values, without calculation.
    void Abre();
    /// The tab became active: reopens the rows and calculates each one.
    void Calcula();

private:
    void PreparaPlanilhaJuros();
    void CarregaVariaveisJuros(skorv::db::DataSet& linha);
    void DefineNomePlanilha(const QString& nome, const QString& coluna, int linha, int colunaRotulo,
                            const QString& formula, double valor);

    TF_ContratoCambioDetalhe* editor_;
};
