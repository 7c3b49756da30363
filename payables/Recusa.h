#pragma once

#include "platform/ui/messages.h"

#include <QString>

class QWidget;

// Small steps that the payables screens repeat in every rule.
namespace skorv::payables {

/// Tells the user why with a message dialog of `tipo` and OK, then stops the
/// running action with the silent abort.
[[noreturn]] void Recusa(const QString& texto, ui::MsgDlgType tipo = ui::MsgDlgType::Error);

/// Whether the configuration column holds the number `valor`; false for a
/// missing row or a null value.
bool ConfiguracaoIgual(const char* coluna, int valor);
/// The configuration column's text ("" for null).
QString ConfiguracaoTexto(const char* coluna);

/// Focuses the control when it can take the focus: enabled and shown,
/// which a control on a page not in front is not.
void FocaSePuder(QWidget* controle);

} // namespace skorv::payables
