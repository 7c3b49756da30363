/*
 * Resolves a printer name to a PDF file or a real device and sends the pages there. Callers go
 * through instance(), which follows one process-wide pointer set by install(), so an installed
 * service must stay alive for as long as it is installed.
 */
#include "platform/report/printerservice.h"

#include "platform/report/output.h"
#include "platform/report/pagemodel.h"

#include <QPrinter>
#include <QPrinterInfo>

namespace skorv::report {

namespace {

const PrinterService* installed = nullptr;

} // namespace

PrinterService::~PrinterService() = default;

QStringList PrinterService::printerNames() const
{
    return QPrinterInfo::availablePrinterNames();
}

QString PrinterService::defaultPrinterName() const
{
    // Read again on each call, so a changed setting counts from the next print on. A variable set
    // to an empty text is treated like one that is not set.
    const QString chosen = qEnvironmentVariable("SKORV_PRINTER");
    return chosen.isEmpty() ? QPrinterInfo::defaultPrinterName() : chosen;
}

void PrinterService::print(const PageModel& pages, const QString& name) const
{
    const QString printer = name.isEmpty() ? defaultPrinterName() : name;
    // Tested after the default is filled in, so a default ending in ".pdf" also goes to a file.
    if (isPdfFile(printer)) {
        exportPdf(pages, printer);
        return;
    }
    QPrinter device(QPrinter::HighResolution);
    device.setPrinterName(printer);
    printPages(pages, device);
}

bool PrinterService::isPdfFile(const QString& name)
{
    return name.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive);
}

const PrinterService& PrinterService::instance()
{
    static const PrinterService system;
    return installed ? *installed : system;
}

void PrinterService::install(const PrinterService* service)
{
    installed = service;
}

} // namespace skorv::report
