#pragma once

#include "forms/C_Form.h"
#include "platform/db/query.h"
#include "platform/ui/datasource.h"
#include "platform/ui/gridview.h"

/// The attachments of an entry invoice: its own and those of the titles
/// that pay it, directly, through its due dates or through a livestock
/// settlement. A click on a file opens it.
class TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada : public TF_Single_Form {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Detalhe_Anexos_Nota_Entrada(QWidget* AOwner = nullptr);

    skorv::db::Query* Q_NotaEntradaAnexos;
    skorv::ui::DataSource* DS_NotaEntradaAnexos;
    skorv::ui::CxGrid* cxGridAnexos;

    /// Opens the attachments of the invoice; true when it has any.
    bool Abre(double sequencial_nota_entrada);
    /// Shows the invoice's attachments in a window of their own, or says
    /// that it has none.
    static void Mostra(double sequencial_nota_entrada);
    void cxGridAnexosDBTVNOME_ARQUIVOPropertiesStartClick(QObject* Sender);
};
