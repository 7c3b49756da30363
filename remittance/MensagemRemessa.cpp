#include "remittance/MensagemRemessa.h"

#include "platform/ui/messages.h"

namespace remessa {

void Informa(const QString& texto)
{
    skorv::ui::MessageDlg(texto, skorv::ui::MsgDlgType::Information, skorv::ui::mbOK);
}

void Adverte(const QString& texto)
{
    skorv::ui::MessageDlg(texto, skorv::ui::MsgDlgType::Warning, skorv::ui::mbOK);
}

void Erro(const QString& texto)
{
    skorv::ui::MessageDlg(texto, skorv::ui::MsgDlgType::Error, skorv::ui::mbOK);
}

} // namespace remessa
