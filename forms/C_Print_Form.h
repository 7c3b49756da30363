#pragma once

#include "platform/ui/form.h"

#include <memory>

class QPrintDialog;
class QPrinter;

/// Small window with preview, print and printer set-up for a report. A
/// descendant binds its own handlers to the clicks of B_Visualiza and
/// B_Imprime; the base runs them one at a time: a click while an action is
/// still running does nothing.
class TF_Print_Form : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Print_Form(QWidget* AOwner = nullptr);
    ~TF_Print_Form() override;

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_Visualiza;
    skorv::ui::SpeedButton* B_Imprime;
    skorv::ui::SpeedButton* B_Sair;
    skorv::ui::PopupMenu* PopupMenu1;
    skorv::ui::MenuItem* Visualiza1;
    skorv::ui::MenuItem* Imprime1;
    skorv::ui::MenuItem* N1;
    skorv::ui::MenuItem* Sair1;
    /// The printer that PrintDialog1 sets up.
    QPrinter* Impressora;
    QPrintDialog* PrintDialog1;

    /// Shows the system print dialog.
    void B_ConfiguraClick(QObject* Sender);
    void B_SairClick(QObject* Sender);
    virtual void FormCreate(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
    virtual void FormShow(QObject* Sender);
    virtual void B_VisualizaClick(QObject* Sender);
    virtual void B_ImprimeClick(QObject* Sender);

private:
    void acaoProtegida(const skorv::ui::NotifyEvent& acao, QObject* Sender);

    bool BotaoClicado = false;
    skorv::ui::NotifyEvent EventoVisualizaFilho;
    skorv::ui::NotifyEvent EventoImprimeFilho;
    std::unique_ptr<QPrinter> impressora_;
};
