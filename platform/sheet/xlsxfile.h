#pragma once

#include <QString>

namespace skorv::sheet {

class Workbook;

/// Writes the workbook as an Excel 2007 (.xlsx) file whatever the name's
/// extension: its sheet with texts in their font colours, numbers, formulas
/// with their calculated results as cached values (0 for an error value),
/// and every name defined workbook-wide. Raises skorv::Exception when the
/// file cannot be written (folder missing, file locked, disk full).
void writeXlsx(const Workbook& workbook, const QString& path);

} // namespace skorv::sheet
