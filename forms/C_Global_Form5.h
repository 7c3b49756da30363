#pragma once

#include "platform/ui/form.h"

/// The bare window frame of the second generation of screens: as
/// TF_Global_Form, the tool bar starting with a one-pixel separator.
class TF_Global_Form5 : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form5(QWidget* AOwner = nullptr);

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;
};
