/*
 * Shared steps of the payables rules: refuse an action, read one configuration column, move the
 * focus.
 */
#include "payables/Recusa.h"

#include "frame/U_SKORV.h"
#include "platform/core/errors.h"

#include <QWidget>

namespace skorv::payables {

void Recusa(const QString& texto, ui::MsgDlgType tipo)
{
    ui::MessageDlg(texto, tipo, ui::mbOK);
    // Abort must not return, since callers rely on nothing running after a refusal.
    Abort();
}

bool ConfiguracaoIgual(const char* coluna, int valor)
{
    const QVariant v = ValorConfiguracao(QLatin1String(coluna));
    if (v.isNull())
        return false;
    // Text that is not a number leaves ok false, so it never equals valor, not even 0.
    bool ok = false;
    const double numero = v.toDouble(&ok);
    return ok && numero == valor;
}

QString ConfiguracaoTexto(const char* coluna)
{
    const QVariant v = ValorConfiguracao(QLatin1String(coluna));
    return v.isNull() ? QString() : v.toString();
}

void FocaSePuder(QWidget* controle)
{
    if (controle && controle->isVisible() && controle->isEnabled() && controle->focusPolicy() != Qt::NoFocus)
        controle->setFocus(Qt::OtherFocusReason);
}

} // namespace skorv::payables
