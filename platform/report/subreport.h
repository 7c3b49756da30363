#pragma once

#include "platform/report/element.h"

#include <memory>

namespace skorv::report {

class Report;

/// A report inside a band: at each print of the band it walks its own
/// pipeline from the first row and stacks its title, column header, details,
/// groups and summary from the element's top, pushing down what lies below.
/// Its page set-up, page header and page footer are not used; its band
/// elements are placed relative to the sub-report's left edge.
class SubReport : public Element {
public:
    explicit SubReport(double left = 0, double top = 0, double width = 0, double height = 0);
    ~SubReport() override;

    Report& report() { return *report_; }
    const Report& report() const { return *report_; }

    bool stretches() const override { return true; }
    ElementLayout layout(LayoutContext& context) override;

private:
    std::unique_ptr<Report> report_;
};

} // namespace skorv::report
