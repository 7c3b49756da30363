/*
 * Asks for a destination bank and copies the source barcode type to it. The bank code can be typed
 * or picked by name, and either way edtBancoExit shows the matching name beside it. B_OKClick
 * checks that the bank exists before it starts the copy. The caller must set idTipoCodBarOrigem
 * before OK is pressed, as that id tells the copy what to read.
 */
#include "bankregister/U_Copia_Config_Boleto.h"

#include "bankregister/DadosTipoCodBar.h"
#include "forms/C_PesquisaGlobal.h"
#include "frame/U_SKORV.h"
#include "platform/core/errors.h"
#include "platform/ui/handlers.h"
#include "platform/ui/screenbuilder.h"
#include "platform/ui/spinedit.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

// The two origin labels have no caption here because the caller supplies their text. Nothing is
// bound to a data field, so the destination lives only in the spin edit until OK.
constexpr Control kCopia[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Banco Origem:", .at = {12, 12, 140, 16}},
    {.name = "L_BancoOrigem", .cls = "TLabel", .parent = "Panel1", .at = {156, 12, 290, 16}},
    {.name = "Label2", .cls = "TLabel", .parent = "Panel1", .caption = "Tipo CodBar Origem:", .at = {12, 36, 140, 16}},
    {.name = "L_TipoCodBarOrigem", .cls = "TLabel", .parent = "Panel1", .at = {156, 36, 290, 16}},
    {.name = "Label3", .cls = "TLabel", .parent = "Panel1", .caption = "Banco Destino", .at = {12, 68, 120, 16}},
    {.name = "edtBanco", .cls = "TcxSpinEdit", .parent = "Panel1", .at = {12, 86, 80, 22}},
    {.name = "b_banco", .cls = "TSpeedButton", .parent = "Panel1", .caption = "...", .at = {94, 86, 22, 22},
     .hint = "Localiza o banco"},
    {.name = "lblNomeBanco", .cls = "TLabel", .parent = "Panel1", .at = {122, 89, 300, 16}},
};

using F = TF_Copia_Config_Boleto;
const Handler<F> kEventos[] = {
    {"b_banco", Event::Click, &F::b_bancoClick},
    {"edtBanco", Event::Exit, &F::edtBancoExit},
    {"edtBanco", Event::KeyDown, &F::edtBancoKeyDown},
};

// Title shared by both warnings of B_OKClick.
const QString kAdvertencia = QStringLiteral(".:: Advertência ::.");

} // namespace

TF_Copia_Config_Boleto::TF_Copia_Config_Boleto(QWidget* AOwner) : TFilter(AOwner)
{
    const ScreenControls c = buildScreen(this, kCopia);
    setUpWindow(this, {.name = "F_Copia_Config_Boleto", .cls = "TF_Copia_Config_Boleto",
                       .caption = "Copiar Configuração do Boleto de um Banco para Outro", .width = 460, .height = 180});
    c.into(L_BancoOrigem, "L_BancoOrigem");
    c.into(L_TipoCodBarOrigem, "L_TipoCodBarOrigem");
    c.into(edtBanco, "edtBanco");
    c.into(lblNomeBanco, "lblNomeBanco");
    // Bank codes are limited to 0 through 99999, and 0 stands for no bank chosen.
    edtBanco->setMinValue(0);
    edtBanco->setMaxValue(99999);
    bindHandlers(this, kEventos);
}

void TF_Copia_Config_Boleto::b_bancoClick(QObject*)
{
    // The user searches by name, but the value wanted is the code, which is the second column of
    // the SELECT.
    const QVariant codigo =
        PesquisaGlobal(QStringLiteral("SELECT /*PRG #3564*/ NOME \"Nome\", CODIGO_BANCO \"Código\" FROM SKORV_FIN.BANCO"
                                      " WHERE UPPER(NOME) LIKE :WordSearch ORDER BY NOME"),
                       2, true);
    if (codigo.isNull())
        return;
    edtBanco->setValue(codigo.toInt());
    // Setting the value from code does not count as leaving the edit, so the name lookup is called
    // directly.
    edtBancoExit(edtBanco);
}

void TF_Copia_Config_Boleto::edtBancoExit(QObject*)
{
    const int codigo = edtBanco->value();
    // Code 0 clears the name without a query. A code with no matching bank gives a null value,
    // whose text is empty, so the label goes blank then too.
    lblNomeBanco->setText(codigo == 0 ? QString()
                                      : BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("NOME"),
                                                   QStringLiteral("CODIGO_BANCO"), QString(), codigo)
                                            .toString());
}

void TF_Copia_Config_Boleto::edtBancoKeyDown(QObject*, int& Key, ShiftState)
{
    if (Key == VK_F3)
        b_bancoClick(nullptr);
}

void TF_Copia_Config_Boleto::B_OKClick(QObject* Sender)
{
    // The text as shown in the edit is kept for the warning, while the lookup uses the numeric
    // value.
    const QString digitado = edtBanco->text();
    // Looks up the bank's code by that same code, purely as an existence test: a null result means
    // there is no such bank. The test does not depend on the name label, so it also covers a code
    // whose name was never looked up.
    if (BuscaValor(QStringLiteral("SKORV_FIN.BANCO"), QStringLiteral("CODIGO_BANCO"), QStringLiteral("CODIGO_BANCO"),
                   QString(), edtBanco->value())
            .isNull()) {
        MessageBox(QStringLiteral("Banco Destino informado (") + digitado
                       + QStringLiteral(") não encontrado !\rInforme um Banco válido!"),
                   kAdvertencia, MB_OK | MB_ICONWARNING);
        // Returning before the base handler keeps the OK action from completing, and the focus
        // goes back to the code to be corrected.
        edtBanco->setFocus(Qt::OtherFocusReason);
        return;
    }
    try {
        // The database work is done by CopiaConfigBoleto, which receives the source type and the
        // destination bank. A failure arrives as an exception, and its message is shown to the
        // user.
        CopiaConfigBoleto(idTipoCodBarOrigem, edtBanco->value());
    } catch (const Exception& e) {
        MessageBox(QStringLiteral("Problemas ao Copiar Tipo. Processo Cancelado!\r\r") + e.message(), kAdvertencia,
                   MB_OK | MB_ICONWARNING);
    }
    TFilter::B_OKClick(Sender);
}
