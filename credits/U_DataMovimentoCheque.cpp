/*
 * Shows a small window with one date editor and, on OK, puts the chosen date into the data set its
 * caller assigned to Registro. The inherited OK handling runs afterwards, whether or not the date
 * was written.
 */
#include "credits/U_DataMovimentoCheque.h"

#include "platform/db/dataset.h"
#include "platform/ui/editors.h"
#include "platform/ui/screenbuilder.h"

using namespace skorv;
using namespace skorv::ui;

namespace {

constexpr Control kData[] = {
    {.name = "Panel1", .cls = "TPanel", .dock = Align::Client},
    {.name = "Label1", .cls = "TLabel", .parent = "Panel1", .caption = "Data Movimento", .at = {16, 12, 120, 16}},
    {.name = "DATA", .cls = "TcxDateEdit", .parent = "Panel1", .at = {16, 30, 100, 22}},
};

} // namespace

TF_DataMovimentoCheque::TF_DataMovimentoCheque(QWidget* AOwner) : TFilter(AOwner)
{
    const ScreenControls c = buildScreen(this, kData);
    setUpWindow(this, {.name = "F_DataMovimentoCheque", .cls = "TF_DataMovimentoCheque",
                       .caption = "Detalhes Identificação Crédito Cheques", .width = 300, .height = 120});
    c.into(DATA, "DATA");
}

void TF_DataMovimentoCheque::B_OKClick(QObject* Sender)
{
    // The date is the cheque editor's to check; a write it refuses changes nothing here.
    try {
        // Registro is null until the caller sets it and becomes null again when its data set is
        // destroyed; the date then goes nowhere.
        if (Registro)
            Registro->fieldByName(QStringLiteral("DATA")).setAsDate(DATA->date());
    } catch (...) {
    }
    TFilter::B_OKClick(Sender);
}
