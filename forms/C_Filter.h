#pragma once

#include "platform/ui/form.h"

/// A small OK / Cancel dialog. Both buttons only close it, so the base
/// answers the cancel result either way; a descendant that must tell them
/// apart binds its own handlers. Enter follows rule B; Escape does nothing.
class TFilter : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TFilter(QWidget* AOwner = nullptr);

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
    skorv::ui::SpeedButton* B_OK;
    skorv::ui::SpeedButton* B_Cancela;

    virtual void B_OKClick(QObject* Sender);
    virtual void B_CancelaClick(QObject* Sender);
    virtual void FormKeyPress(QObject* Sender, QChar& Key);
};
