#pragma once

#include "platform/report/band.h"
#include "platform/report/group.h"
#include "platform/report/pagemodel.h"
#include "platform/report/pagesetup.h"

#include <functional>
#include <memory>
#include <vector>

namespace skorv::report {

class Pipeline;

/// A banded report built at run time. A run prints, top to bottom:
/// the page header on every page, the title on the first page, the column
/// header on every page, then for each row of the pipeline the group headers
/// that break, the detail band and the sub-detail bands, the group footers
/// that end, and at the end the summary; the page footer closes every page.
/// A report without pipeline prints its detail once.
class Report {
public:
    using BeforePrint = std::function<void(Report& report)>;

    Report();
    ~Report();
    Report(const Report&) = delete;
    Report& operator=(const Report&) = delete;

    /// Name of the document: the print job and the PDF title.
    const QString& documentName() const { return documentName_; }
    void setDocumentName(const QString& name) { documentName_ = name; }

    /// The printer the report prints on (see PrinterService); empty for the
    /// default printer.
    const QString& printerName() const { return printerName_; }
    void setPrinterName(const QString& name) { printerName_ = name; }

    PageSetup& pageSetup() { return pageSetup_; }
    const PageSetup& pageSetup() const { return pageSetup_; }

    /// The pipeline whose rows print the detail band (not owned).
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    /// False (the default): a run over an empty pipeline gives no page at all.
    /// True: it prints the headers, title, summary and footers without rows.
    bool printIfEmpty() const { return printIfEmpty_; }
    void setPrintIfEmpty(bool on) { printIfEmpty_ = on; }

    /// Runs at the start of every run, before the pipeline is read.
    BeforePrint beforePrint;

    Band& titleBand() { return title_; }
    Band& pageHeader() { return pageHeader_; }
    Band& columnHeader() { return columnHeader_; }
    Band& detail() { return detail_; }
    Band& summary() { return summary_; }
    Band& pageFooter() { return pageFooter_; }

    /// A band printed after each detail row, once per row of its own pipeline
    /// (Band::setPipeline) or once when it has none.
    Band& addSubDetail(const QString& name = {});
    const std::vector<std::unique_ptr<Band>>& subDetails() const { return subDetails_; }

    /// A group breaking on `field`; groups nest in the order added.
    Group& addGroup(const QString& field, Pipeline* pipeline = nullptr);
    const std::vector<std::unique_ptr<Group>>& groups() const { return groups_; }

    /// Every band of the report, in printing order.
    std::vector<Band*> bands();

    /// The element called `name` on any band, or null.
    Element* findElement(const QString& name);
    template <class T>
    T* find(const QString& name) { return dynamic_cast<T*>(findElement(name)); }

    /// Runs the report: lays out every page. Errors of events and pipelines
    /// reach the caller.
    PageModel generate();

private:
    QString documentName_;
    QString printerName_;
    PageSetup pageSetup_;
    Pipeline* pipeline_ = nullptr;
    bool printIfEmpty_ = false;
    Band title_;
    Band pageHeader_;
    Band columnHeader_;
    Band detail_;
    Band summary_;
    Band pageFooter_;
    std::vector<std::unique_ptr<Band>> subDetails_;
    std::vector<std::unique_ptr<Group>> groups_;
};

} // namespace skorv::report
