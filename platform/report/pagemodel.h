#pragma once

#include <QColor>
#include <QImage>
#include <QLineF>
#include <QList>
#include <QRectF>
#include <QSizeF>
#include <QString>
#include <QStringList>

namespace skorv::report {

/// What one drawn item is.
enum class ItemKind { Text, Line, Rect, Ellipse, Image };

/// A page field whose text is known only once every page has been laid out.
enum class PageField { None, PageNumber, PageCount };

/// Text appearance of a drawn text, in the units report designers use.
struct TextStyle {
    QString family;
    double pointSize = 10;
    bool bold = false;
    bool italic = false;
    bool underline = false;
    QColor color = Qt::black;
    Qt::Alignment alignment = Qt::AlignLeft;
};

/// One thing drawn on a page. Coordinates are millimetres from the page's
/// top-left corner. Texts are single lines: wrapping happened during layout,
/// so every output device shows the same line breaks.
struct DrawnItem {
    ItemKind kind = ItemKind::Text;
    QRectF rect;            ///< Text, Rect, Ellipse and Image box.
    QLineF line;            ///< Line end points.
    QString text;           ///< Text items: the text as printed.
    TextStyle style;        ///< Text items.
    bool clip = false;      ///< Text items: cut at the box instead of running over.
    QColor penColor = Qt::black;
    double penWidth = 0.2;  ///< Millimetres; 0 draws no outline.
    QColor fill;            ///< Rect/Ellipse fill; invalid for none.
    QImage image;           ///< Image items.
    bool smooth = true;     ///< Image items: false draws every pixel as a sharp block.
    QString name;           ///< Name of the report element that produced it.
    PageField pageField = PageField::None;
    QString prefix;         ///< Page fields: text written before the number.
};

/// One laid-out page.
struct Page {
    QList<DrawnItem> items;

    /// Texts of the page in drawing order.
    QStringList texts() const;
    /// Items produced by the element called `name`, in drawing order.
    QList<DrawnItem> named(const QString& name) const;
};

/// The laid-out pages of one report run: what the preview shows, the printer
/// prints and the PDF holds. Tests read the computed texts from it.
class PageModel {
public:
    PageModel() = default;
    PageModel(QSizeF pageSizeMm, QString title);

    /// Page size in millimetres, orientation applied.
    QSizeF pageSize() const { return pageSize_; }
    bool landscape() const { return pageSize_.width() > pageSize_.height(); }
    /// Name of the document (print job, PDF title).
    const QString& title() const { return title_; }

    int pageCount() const { return int(pages_.size()); }
    bool isEmpty() const { return pages_.isEmpty(); }
    const Page& page(int index) const { return pages_.at(index); }
    Page& page(int index) { return pages_[index]; }
    const QList<Page>& pages() const { return pages_; }

    Page& addPage();
    /// Fills in the page numbers and the page count of the page fields.
    void resolvePageFields();

    /// Texts of every page, page after page.
    QStringList allTexts() const;
    /// Items produced by the element called `name` over all pages.
    QList<DrawnItem> named(const QString& name) const;

private:
    QSizeF pageSize_;
    QString title_;
    QList<Page> pages_;
};

} // namespace skorv::report
