#pragma once

#include <QString>
#include <QStringList>

namespace skorv::report {

class PageModel;

/// The workstation's printers. Reports list and reach them only through this
/// service, so tests can answer the list and print without a device.
///
/// A printer name that ends in ".pdf" (any letter case) is a PDF file
/// standing in for a printer: printing on it writes the pages into that file.
/// The environment setting SKORV_PRINTER names the default printer, a real
/// one or such a file.
class PrinterService {
public:
    virtual ~PrinterService();

    /// Names of the installed printers, in the system's order.
    virtual QStringList printerNames() const;
    /// The printer used when a report names none: SKORV_PRINTER when set,
    /// else the system's default printer (empty when there is none).
    virtual QString defaultPrinterName() const;
    /// Prints every page on the printer `name` (empty: the default one).
    /// Raises skorv::Exception when the printer or file cannot be started.
    virtual void print(const PageModel& pages, const QString& name) const;

    /// True when `name` is a PDF file standing in for a printer.
    static bool isPdfFile(const QString& name);

    /// The service in use: the system's unless one was installed.
    static const PrinterService& instance();
    /// Installs `service` (not owned) in place of the system's; null puts the
    /// system's back.
    static void install(const PrinterService* service);
};

} // namespace skorv::report
