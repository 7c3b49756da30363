#pragma once

#include "forms/C_DetailGrid5.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/filedialog.h"

/// The attachment entry of a title: the chosen file's name and a
/// description, on the detail's attachment rows. The file itself is read
/// when the row is saved, from `arquivoAnexado`.
class TF_Titulo_Pagar_Detalhe_Anexos : public TF_DetailGrid5 {
    Q_OBJECT
public:
    /// `DS_TituloPagarAnexos` is the detail's data source of the attachments.
    TF_Titulo_Pagar_Detalhe_Anexos(QWidget* AOwner, skorv::ui::DataSource* DS_TituloPagarAnexos);

    skorv::ui::DBEdit* edtArquivo;
    skorv::ui::SpeedButton* B_Anexo;
    skorv::ui::DBMemo* edtDescricao;
    skorv::ui::OpenDialog* OpenDialogAnexo;

    /// Full path of the file chosen in this showing; empty when none was.
    QString arquivoAnexado;

    void FormShow(QObject* Sender) override;
    void B_NovoClick(QObject* Sender) override;
    void B_AnexoClick(QObject* Sender);
    void edtArquivoKeyDown(QObject* Sender, int& Key, skorv::ui::ShiftState Shift);
};
