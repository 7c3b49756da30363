/*
 * Builds a small window whose one control, a read-only memo, fills it, and empties that memo when
 * the form is created.
 */
#include "payables/U_Titulo_Pagar_Ocorrencia.h"

#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

constexpr Control kTela[] = {
    {.name = "mObservacao", .cls = "TMemo", .dock = Align::Client, .readOnly = true},
};

} // namespace

TF_Titulo_Pagar_Ocorrencia::TF_Titulo_Pagar_Ocorrencia(QWidget* AOwner) : TF_Single_Form5(AOwner)
{
    const ScreenControls c = buildScreen(this, kTela);
    setUpWindow(this, {.name = "F_Titulo_Pagar_Ocorrencia", .cls = "TF_Titulo_Pagar_Ocorrencia",
                       .caption = "Observação", .width = 460, .height = 260});
    // The lookup goes by name, so the string must match the one in kTela.
    c.into(mObservacao, "mObservacao");
}

void TF_Titulo_Pagar_Ocorrencia::FormCreate(QObject* Sender)
{
    TF_Single_Form5::FormCreate(Sender);
    mObservacao->clear();
}
