#pragma once

#include "forms/C_Print_Form.h"

#include <QRadioButton>
#include <memory>

class RelatorioIdentificacaoCredito;
class TF_Identificacao_Credito;

/// Chooses the analytic or the synthetic report of the register's credits
/// and previews or prints it.
class TF_Rel_Identificacao_credito : public TF_Print_Form {
    Q_OBJECT
public:
    explicit TF_Rel_Identificacao_credito(TF_Identificacao_Credito* AOwner);
    ~TF_Rel_Identificacao_credito() override;

    QRadioButton* RbAnalitico;
    QRadioButton* RbSintetico;

    /// The report the radio buttons choose, made anew.
    std::unique_ptr<RelatorioIdentificacaoCredito> Relatorio() const;

    void B_VisualizaClick(QObject* Sender) override;
    void B_ImprimeClick(QObject* Sender) override;

private:
    TF_Identificacao_Credito* registro_;
};
