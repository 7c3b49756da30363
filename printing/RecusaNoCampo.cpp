/*
 * Shows the message, moves the focus, then leaves through Abort, so code after a call never runs.
 */
#include "printing/RecusaNoCampo.h"

#include "platform/core/errors.h"
#include "platform/ui/messages.h"

#include <QWidget>

void RecusaNoCampo(QWidget* campo, const QString& mensagem)
{
    skorv::ui::MessageDlg(mensagem, skorv::ui::MsgDlgType::Error, skorv::ui::mbOK);
    campo->setFocus(Qt::OtherFocusReason);
    skorv::Abort();
}
