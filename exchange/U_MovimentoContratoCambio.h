#pragma once

#include "forms/C_EntryGrid5.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/editors.h"

#include <QDate>

class TF_ContratoCambioDetalhe;
class TF_MovimentoContratoCambioDetalhe;

/// The invoice-link list ("Movimento de Contratos de Câmbio"): owner of the
/// movement query and of its save rules. The contract editor creates it
/// hidden for one action (new, change or delete) on the movements of one
/// contract and releases it afterwards.
class TF_MovimentoContratoCambio : public TF_EntryGrid5 {
    Q_OBJECT
public:
    explicit TF_MovimentoContratoCambio(TF_ContratoCambioDetalhe* AOwner);
    ~TF_MovimentoContratoCambio() override;

    TF_ContratoCambioDetalhe* Detalhe;
    /// The contract's operation ("C" until the caller sets it).
    QString OperacaoContrato = QStringLiteral("C");

    skorv::ui::DBLookupComboBox* lcbEmpresa;
    skorv::ui::DateEdit* edtDataInicial;
    skorv::ui::DateEdit* edtDataFinal;
    skorv::ui::CxGridTableView* cxGrid1DBTableView1;
    skorv::db::Query* Q_Empresa;
    skorv::ui::DataSource* DS_Empresa;
    TF_MovimentoContratoCambioDetalhe* F_MovimentoContratoCambioDetalhe = nullptr;

    /// Limits the list to a contract's movements, and then to one movement;
    /// the keys are bound, not written into the text.
    void RestringeContrato(double id_contrato_cambio);
    void RestringeMovimento(double id_movimento_contrato_cambio);
    int EmpresaSelecionada() const;
    void SelecionaEmpresa(int codigo);

    /// The nota fiscal numbered `numero` among the outgoing invoices of the
    /// orders loaded in the invoice's containers (and of the orders that
    /// re-invoiced a returned one): its key and description, or nothing.
    struct NotaFiscal {
        QVariant sequencial;
        QString descricao;
    };
    static std::optional<NotaFiscal> LocalizaNotaFiscal(const QVariant& id_invoice, const QString& numero,
                                                        bool formatado);
    /// The statement of the invoice's notas fiscais as the lookup lists them.
    static QString SqlNotasFiscais();

    void FormCreate(QObject* Sender) override;
    void MainTableAfterOpen(skorv::db::DataSet& DataSet) override;
    void B_NovoClick(QObject* Sender);
    void B_AlteraClick(QObject* Sender) override;
    void B_ExcluiClick(QObject* Sender) override;
    void MainTableNewRecord(skorv::db::DataSet& DataSet);
    void MainTableBeforePost(skorv::db::DataSet& DataSet);
    void MainTableBeforeDelete(skorv::db::DataSet& DataSet);
};
