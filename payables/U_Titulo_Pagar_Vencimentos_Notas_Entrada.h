#pragma once

#include "forms/C_Form5.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/dbgrid.h"

/// The payable titles of an entry invoice: those that name it and have no
/// due-date rows, and those its due-date rows list.
class TF_Titulo_Pagar_Vencimentos_Notas_Entrada : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Vencimentos_Notas_Entrada(QWidget* AOwner = nullptr);

    skorv::db::Query* Q_VencimentosNotaEntrada;
    skorv::ui::DataSource* DS_VencimentosNotaEntrada;
    skorv::ui::DBGrid* DBGrid1;
    /// The entry invoice, set by the caller before showing.
    int pb_Sequencial_Nota_Entrada = 0;

    void FormShow(QObject* Sender) override;
    void Q_VencimentosNotaEntradaBeforeOpen(skorv::db::DataSet& DataSet);
    void Q_VencimentosNotaEntradaAfterOpen(skorv::db::DataSet& DataSet);
};
