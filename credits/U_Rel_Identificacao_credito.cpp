/*
 * Turns the choice between two radio buttons into a report over the register that opened the
 * window. Preview and print both go through Relatorio, so the choice that counts is the one at the
 * click.
 */
#include "credits/U_Rel_Identificacao_credito.h"

#include "credits/RelatorioIdentificacaoCredito.h"
#include "credits/U_Identificacao_Credito.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv::ui;

namespace {

constexpr Control kRelatorio[] = {
    {.name = "GroupBox1", .cls = "TGroupBox", .caption = "Tipo", .at = {12, 48, 236, 70}},
    {.name = "RbAnalitico", .cls = "TRadioButton", .parent = "GroupBox1", .caption = "Analítico", .at = {12, 20, 100, 20}},
    {.name = "RbSintetico", .cls = "TRadioButton", .parent = "GroupBox1", .caption = "Sintético", .at = {12, 42, 100, 20},
     .checked = true},
};

} // namespace

TF_Rel_Identificacao_credito::TF_Rel_Identificacao_credito(TF_Identificacao_Credito* AOwner)
    : TF_Print_Form(AOwner), registro_(AOwner)
{
    const ScreenControls c = buildScreen(this, kRelatorio);
    setUpWindow(this, {.name = "F_Rel_Identificacao_credito", .cls = "TF_Rel_Identificacao_credito",
                       .caption = "Relatório Identificação de Crédito", .width = 262, .height = 132});
    c.into(RbAnalitico, "RbAnalitico");
    c.into(RbSintetico, "RbSintetico");
}

TF_Rel_Identificacao_credito::~TF_Rel_Identificacao_credito() = default;

// The header only declares the report class, so a caller needs its full definition for the
// unique_ptr to destroy it.
std::unique_ptr<RelatorioIdentificacaoCredito> TF_Rel_Identificacao_credito::Relatorio() const
{
    // Only RbAnalitico is read; unchecked means the synthetic report.
    return std::make_unique<RelatorioIdentificacaoCredito>(*registro_, RbAnalitico->isChecked());
}

void TF_Rel_Identificacao_credito::B_VisualizaClick(QObject*)
{
    // The temporary report lives until Preview returns and is destroyed right after.
    Relatorio()->Preview();
}

void TF_Rel_Identificacao_credito::B_ImprimeClick(QObject*)
{
    Relatorio()->Print();
}
