#pragma once

#include "forms/C_DetailGrid2.h"
#include "platform/ui/datacontrols.h"

#include <QPointer>

/// The entry of one occurrence of a title: the kind (with its lookup of the
/// kinds granted to the user), the complement the kind asks for, and an
/// observation; the date is the server's.
class TF_Titulo_Pagar_Detalhe_Ocorrencia : public TF_DetailGrid2 {
    Q_OBJECT
public:
    /// `DS_HistoricoOcorrencia` is the detail's data source of the
    /// occurrences; `titulo` the title whose number fills some complements.
    TF_Titulo_Pagar_Detalhe_Ocorrencia(QWidget* AOwner, skorv::ui::DataSource* DS_HistoricoOcorrencia,
                                       skorv::db::DataSet* titulo);

    skorv::ui::DBDateEdit* DBDateEditData;
    skorv::ui::DBEdit* DBEdit1;
    skorv::ui::SpeedButton* b_ocorrencia;
    skorv::ui::DBText* DBText3;
    skorv::ui::Edit* MaskEditComplemento;
    skorv::ui::DBMemo* DBMemo1;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void b_ocorrenciaClick(QObject* Sender);
    void DBEdit1KeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
    void DBEdit1Exit(QObject* Sender);
    void MaskEditComplementoChange(QObject* Sender);

    /// The refusal of a kind the connected user may not record.
    static QString SemPermissao(const QString& descricao);
    /// Focuses the kind's edit when it can take the focus.
    void focaOcorrencia();

private:
    QPointer<skorv::db::DataSet> titulo_;
};
