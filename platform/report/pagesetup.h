#pragma once

#include <QMarginsF>
#include <QPageLayout>
#include <QRectF>
#include <QSizeF>

namespace skorv::report {

/// Millimetres of a length given in screen pixels (96 to the inch), for
/// layouts measured on a screen form.
inline constexpr double pixelsToMm(double pixels)
{
    return pixels * 25.4 / 96.0;
}

/// Paper, orientation and margins of a report, in millimetres.
class PageSetup {
public:
    enum class Paper { A4, Letter, Custom };
    enum class Orientation { Portrait, Landscape };

    Paper paper() const { return paper_; }
    void setPaper(Paper paper) { paper_ = paper; }
    /// Size of a custom paper, width and height as it stands in portrait.
    void setCustomSize(const QSizeF& mm);

    Orientation orientation() const { return orientation_; }
    void setOrientation(Orientation orientation) { orientation_ = orientation; }

    const QMarginsF& margins() const { return margins_; }
    void setMargins(const QMarginsF& mm) { margins_ = mm; }

    /// Page size with the orientation applied.
    QSizeF pageSize() const;
    /// The printable area inside the margins, in page coordinates.
    QRectF body() const;
    double bodyWidth() const { return body().width(); }

    /// The same set-up for a printer or a PDF writer (margins 0: the pages
    /// carry their margins themselves).
    QPageLayout pageLayout() const;
    /// Page layout for pages of `mm` (wider than high means landscape).
    static QPageLayout layoutFor(const QSizeF& mm);

private:
    Paper paper_ = Paper::A4;
    Orientation orientation_ = Orientation::Portrait;
    QSizeF customSize_ = QSizeF(210, 297);
    QMarginsF margins_ = QMarginsF(10, 10, 10, 10);
};

} // namespace skorv::report
