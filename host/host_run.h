#pragma once

#include <QString>
#include <QStringList>
#include <QTextStream>

struct pg_conn;

/// What the host stand-in hands to the runner of one export: its open
/// connection and the export's own command-line arguments.
struct HostRun {
    pg_conn* conn = nullptr;
    QString exportName;
    QStringList args;       ///< arguments after "--"
    QString outputDir;      ///< --out, where batch exports write their files
    bool modal = true;      ///< --modal, for screen exports
    QString screenshot;     ///< --screenshot, the picture file of a screen export
    QTextStream* out = nullptr;
};

/// Calls one export of the loaded library the way the host would: builds the
/// host objects it takes, calls it, and prints what it produced. Returns the
/// process exit code. Errors of the export propagate as exceptions.
using ExportRunner = int (*)(const HostRun& run, void* exportSymbol);
