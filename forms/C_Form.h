#pragma once

#include "forms/C_Global_Form.h"

/// A plain window with one exit button; Escape closes it like the button.
/// Enter follows rule A.
class TF_Single_Form : public TF_Global_Form {
    Q_OBJECT
public:
    explicit TF_Single_Form(QWidget* AOwner = nullptr);
    ~TF_Single_Form() override;

    skorv::ui::SpeedButton* B_Sair;
    skorv::ui::PopupMenu* PopupMenu3;
    skorv::ui::MenuItem* Sair1;

    void B_SairClick(QObject* Sender) override;
    virtual void FormCreate(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
};
