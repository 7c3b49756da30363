#pragma once

#include "forms/C_Global_Form5.h"

/// A plain window with one exit button; Escape closes it like the button.
/// Enter follows rule B (a memo keeps it).
class TF_Single_Form5 : public TF_Global_Form5 {
    Q_OBJECT
public:
    explicit TF_Single_Form5(QWidget* AOwner = nullptr);
    ~TF_Single_Form5() override;

    skorv::ui::SpeedButton* B_Sair;
    skorv::ui::PopupMenu* PopupMenu3;
    skorv::ui::MenuItem* Sair1;

    virtual void B_SairClick(QObject* Sender);
    virtual void FormCreate(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void Sair1Click(QObject* Sender);
    virtual void FormShow(QObject* Sender);
    void FormDestroy(QObject* Sender);
};
