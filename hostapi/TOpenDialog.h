#pragma once

#include <QString>

#include <functional>

/// The host's file-open dialog as the remittance run uses it: a file name,
/// a default extension and an answer. There is no window: the host (or a
/// test) answers through OnExecute, which may change FileName and returns
/// false to cancel. A dialog nobody answers counts as cancelled.
class TOpenDialog {
public:
    QString FileName;
    QString DefaultExt = QStringLiteral("REM");
    std::function<bool(TOpenDialog&)> OnExecute;

    /// True when the user chose a file (FileName then holds it).
    bool Execute();
};
