#pragma once

#include "forms/C_Form5.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/gridview.h"

#include <functional>

/// The accounting inconsistencies recorded for the failed posting, listed
/// with a count in the footer; printable as a report.
class TF_ProcessarContabilizacaoInconsistencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_ProcessarContabilizacaoInconsistencia(QWidget* AOwner = nullptr);

    skorv::ui::SpeedButton* B_Imprime;
    skorv::ui::CxGrid* cxGrid1;
    skorv::ui::CxGridTableView* cxGrid1DBTableView1;
    skorv::db::Query* Q_Inconsistencia;
    skorv::ui::DataSource* DS_Inconsistencia;

    void FormCreate(QObject* Sender) override;
    void FormShow(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender);

    /// Company and period for the report header.
    QString empresaContabil() const { return sEmpresaContabil; }
    QString periodoContabil() const { return sPeriodoContabil; }

    /// The report layer prints the list through this (device: printer).
    using Impressao = std::function<void(TF_ProcessarContabilizacaoInconsistencia& lista)>;
    static void registerImpressao(Impressao impressao);

private:
    QString sEmpresaContabil;
    QString sPeriodoContabil;
};
