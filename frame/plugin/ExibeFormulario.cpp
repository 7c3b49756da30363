#include "frame/plugin/ExibeFormulario.h"

namespace skorv::plugin {

void ExibeFormulario(skorv::ui::Form* formulario, bool modal)
{
    if (!formulario)
        return;
    if (!modal) {
        formulario->Show();
        return;
    }
    // The screen may free itself on closing (its close action); then there
    // is nothing left to free here.
    QPointer<skorv::ui::Form> tela(formulario);
    struct Libera {
        QPointer<skorv::ui::Form>& tela;
        ~Libera() { delete tela.data(); }
    } libera{tela};
    formulario->ShowModal();
}

} // namespace skorv::plugin
