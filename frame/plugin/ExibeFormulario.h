#pragma once

#include "platform/core/errors.h"
#include "platform/ui/application.h"
#include "platform/ui/form.h"

#include <QPointer>

namespace skorv::plugin {

/// The one routine through which every screen export shows its screen.
/// Modal: runs the screen's modal loop and frees the screen when the loop
/// ends; the export returns after that. Not modal: shows the screen and
/// returns at once; the screen stays with the application object (closing
/// hides it) and is freed when the library unloads.
void ExibeFormulario(skorv::ui::Form* formulario, bool modal);

/// Creates a screen through the application object's form factory and keeps
/// it in its screen variable, replacing what the variable held (an earlier
/// modeless screen stays alive with the application object). The screen's
/// creation handlers run now; when they fail, the screen is freed, the
/// variable is left empty and the error reaches the caller. The variable
/// empties itself when its screen is freed.
template <typename T>
T* CriaFormulario(QPointer<T>& variavel)
{
    variavel = nullptr;
    variavel = skorv::ui::Form::create<T>(skorv::ui::applicationOwner());
    return variavel.data();
}

} // namespace skorv::plugin

// A screen export under the C name the host looks up: the first argument is
// ignored, the second is the modal flag (one byte, nonzero = modal). Expand
// it in a source file of the library itself, so that the linker keeps it.
#define SKORV_ENTRADA_TELA(entrada, Classe, variavel)                                 \
    extern "C" SKORV_EXPORT void entrada(void* /*ignorado*/, unsigned char modal)     \
    {                                                                                 \
        skorv::plugin::ExibeFormulario(skorv::plugin::CriaFormulario<Classe>(variavel), \
                                       modal != 0);                                    \
    }
