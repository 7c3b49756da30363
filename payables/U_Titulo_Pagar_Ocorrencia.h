#pragma once

#include "forms/C_Form5.h"

/// The whole observation of an occurrence, read-only.
class TF_Titulo_Pagar_Ocorrencia : public TF_Single_Form5 {
    Q_OBJECT
public:
    explicit TF_Titulo_Pagar_Ocorrencia(QWidget* AOwner = nullptr);

    skorv::ui::Memo* mObservacao;

    void FormCreate(QObject* Sender) override;
};
