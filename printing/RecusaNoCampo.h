#pragma once

#include <QString>

class QWidget;

/// Refuses what a screen step was asked: the message as an error box with
/// OK, the focus back in the field, and the step ends with the silent abort.
[[noreturn]] void RecusaNoCampo(QWidget* campo, const QString& mensagem);
