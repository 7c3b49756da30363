#pragma once

#include "platform/ui/form.h"

#include <exception>

/// The library's error form: shows the user's wording of an error (asked
/// from the database) with the error's own text kept for the clipboard; an
/// error of the accounting integration ("CTB_ONLINE") lists the accounting
/// inconsistencies instead.
class TF_Erro : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Erro(QWidget* AOwner = nullptr);

    skorv::ui::Image* Image1;
    skorv::ui::Image* Image2;
    skorv::ui::Memo* Memo1;
    skorv::ui::SpeedButton* SpeedButton1;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Copiarinformaestcnicas1;
    skorv::ui::MenuItem* Fechar1;

    void SpeedButton1Click(QObject* Sender);
    /// The library's error handler (installed by DBSync).
    void Translate(QObject* Sender, const std::exception& E);
    void Copiarinformaestcnicas1Click(QObject* Sender);

    /// The technical text of the error shown last.
    QString mensagemTecnica() const { return sMensagemTecnica; }

private:
    QString sMensagemTecnica;
};

/// The library-wide error form (from start-up to LibExit).
extern TF_Erro* F_Erro;
