#pragma once

#include "platform/ui/form.h"

/// The bare window frame: a white tool-bar panel across the top (a thin
/// strip, the tool bar, a line underneath) and no data.
class TF_Global_Form : public skorv::ui::Form {
    Q_OBJECT
public:
    explicit TF_Global_Form(QWidget* AOwner = nullptr);

    skorv::ui::Panel* Panel_ToolBar;
    skorv::ui::Panel* Panel_TopToolBar;
    skorv::ui::ToolBar* ToolBar1;
    skorv::ui::Bevel* Bevel_Panel;

    /// Closes the form (a modal one ends with the cancel result).
    virtual void B_SairClick(QObject* Sender);
};

namespace skorv::forms {

/// Builds the white tool-bar frame shared by every base form into `form`.
/// With `separator` the tool bar starts with the one-pixel panel
/// Panel_Separator_1.
void buildToolBarFrame(skorv::ui::Form* form, skorv::ui::Panel*& panel, skorv::ui::Panel*& topStrip,
                       skorv::ui::ToolBar*& toolBar, skorv::ui::Bevel*& bevel, bool separator = false);

} // namespace skorv::forms
