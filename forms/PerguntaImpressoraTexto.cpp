/*
 * Gives the text printers a confirmation question that names the port; only the OK answer counts
 * as consent, every other result as refusal.
 */
#include "forms/PerguntaImpressoraTexto.h"

#include "platform/textprint/textprinter.h"
#include "platform/ui/messages.h"

namespace skorv::forms {

void LigaPerguntaImpressoraTexto()
{
    textprint::setSetupQuestion([](const QString& porta) {
        return ui::MessageDlg(QStringLiteral("Imprimir em ") + porta + QStringLiteral(" ?"),
                              ui::MsgDlgType::Confirmation, ui::mbOKCancel)
               == ui::mrOk;
    });
}

} // namespace skorv::forms
