#pragma once

#include <QImage>
#include <QString>

class QIODevice;
class QPrinter;

namespace skorv::report {

class PageModel;

/// Writes every page of `pages` into the PDF file `path`, one PDF page per
/// report page, at the report's paper size. Raises skorv::Exception when the
/// file cannot be written.
void exportPdf(const PageModel& pages, const QString& path);
/// The same into an open device (a QSaveFile writes the file whole or not
/// at all). Raises skorv::Exception when the device cannot be written.
void exportPdf(const PageModel& pages, QIODevice& device);

/// Prints pages `fromPage` to `toPage` (counted from 1; 0 and 0 print the
/// range chosen in the printer's dialog, or every page). The printer gets the
/// report's paper and orientation. Raises skorv::Exception when the printer
/// cannot be started.
void printPages(const PageModel& pages, QPrinter& printer, int fromPage = 0, int toPage = 0);

/// One page as a picture at `dpi`, on white.
QImage renderPage(const PageModel& pages, int index, double dpi);

} // namespace skorv::report
