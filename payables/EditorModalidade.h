#pragma once

#include <QString>
#include <functional>

class QWidget;

namespace skorv::db {
class DataSet;
}

namespace skorv::payables {

/// The payment-modality editor as the title detail reaches it. The editor
/// lives in the modalities subsystem, which depends on this one; the
/// library's start-up hands the detail a factory, and until it does the
/// detail's modality buttons open nothing.
class EditorModalidade {
public:
    virtual ~EditorModalidade();
    /// The editor's window, owned by the detail that asked for it.
    virtual QWidget* tela() = 0;
    /// The record-editor entries on the detail's modality rows.
    virtual void NovoRegistro(db::DataSet* linhas) = 0;
    virtual void AlteraRegistro(db::DataSet* linhas) = 0;
    virtual void ExcluiRegistro(db::DataSet* linhas) = 0;
    /// The paying bank's remittance layout ("CNAB 240" selects the Bradesco CNAB 240 tab).
    virtual QString leiaute_pagfor() const = 0;
    /// Copies every field of the boleto's barcode layout into the row being posted.
    virtual void SetaValorCampoBoleto() = 0;
    /// Where a refusal puts the focus: the value edit and the modality combo.
    virtual QWidget* campoValor() = 0;
    virtual QWidget* campoModalidade() = 0;
};

/// Makes the editor for a title detail (`dono` owns its window).
using FabricaEditorModalidade = std::function<EditorModalidade*(QWidget* dono)>;

/// Set once by the library's start-up; empty until then.
void DefineFabricaEditorModalidade(FabricaEditorModalidade fabrica);
const FabricaEditorModalidade& FabricaDoEditorModalidade();

} // namespace skorv::payables
