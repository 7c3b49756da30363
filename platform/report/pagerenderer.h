#pragma once

#include <QPointF>

class QPainter;

namespace skorv::report {

struct Page;

/// Paints a laid-out page with QPainter: the one drawing routine behind the
/// preview, the printer and the PDF file.
class PageRenderer {
public:
    /// Paints `page` with its top-left corner at `origin` (device pixels),
    /// `pixelsPerMm` device pixels to the millimetre.
    static void paint(QPainter& painter, const Page& page, double pixelsPerMm, QPointF origin = {});
};

} // namespace skorv::report
