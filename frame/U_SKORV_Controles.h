#pragma once

class QWidget;

// Control routines of U_SKORV: make whole panels of controls editable or
// read-only, and focus a control on its page. Controls are matched by their
// original class name (descendants included unless said otherwise).

/// Makes the container's edits writable or read-only and enables or
/// disables its other input controls, children of children first.
void HabilitaControles(QWidget* recipiente, bool habilitar);

/// Makes a container editable (modo 1; other non-zero modes edit but leave
/// buttons disabled) or read-only (modo 0). A control with exactly one
/// child of its own counts as a single control.
void HabilitaEdicao(QWidget* recipiente, int modo);

/// Makes one edit control editable (white, tab stop) or read-only (menu
/// colour, no tab stop; a memo keeps its tab stop). Acts only on the exact
/// classes of edits, memos, date and calculator edits, lookup and combo
/// boxes; never disables a control.
void AjustaControleEdicao(QWidget* controle, bool editavel);

/// Same as AjustaControleEdicao.
void HabilitaControle(QWidget* controle, bool editavel);

/// Brings every page that holds the control to the front and focuses it.
void FocaControle(QWidget* controle);
