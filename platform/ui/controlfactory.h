#pragma once

#include "platform/ui/screenbuilder.h"

namespace skorv::ui {

/// The widget or component that stands for a table row's original class,
/// made in `container` (the parent's widget that holds children) under
/// `parent`; null for a class no widget stands for.
QObject* makeControl(const Control& row, QObject* parent, QWidget* container);

/// A table's text (UTF-8; null is empty).
QString tableText(const char* s);

/// Raises the error that refuses a table row, naming it.
[[noreturn]] void refuseRow(const Control& row, const QString& why);

} // namespace skorv::ui
