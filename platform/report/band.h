#pragma once

#include "platform/report/element.h"

#include <QColor>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace skorv::report {

class Pipeline;

/// A laid-out band: items in band coordinates and the height it takes.
struct BandLayout {
    QList<DrawnItem> items;
    double height = 0;
};

/// A horizontal strip of a report that prints at a fixed moment of the run
/// (page header, detail, group footer ...), holding elements created at run
/// time. The band owns its elements.
class Band {
public:
    /// Runs before the band prints, at the row it prints for; may change the
    /// band's elements, or set `print` to false to leave this print out.
    using BeforePrint = std::function<void(Band& band, bool& print)>;

    explicit Band(QString name = {});
    ~Band();
    Band(const Band&) = delete;
    Band& operator=(const Band&) = delete;

    const QString& name() const { return name_; }
    void setName(const QString& name) { name_ = name; }

    /// Design height in millimetres; stretching elements can make it taller.
    double height() const { return height_; }
    void setHeight(double mm) { height_ = mm; }

    /// A disabled band never prints and its events do not run.
    bool enabled() const { return enabled_; }
    void setEnabled(bool on) { enabled_ = on; }

    /// Colour behind the whole band; invalid (the default) for none.
    QColor background() const { return background_; }
    void setBackground(const QColor& color) { background_ = color; }

    /// Page header: also on the first page. Page footer: also on the last page.
    bool printOnFirstPage() const { return printOnFirstPage_; }
    void setPrintOnFirstPage(bool on) { printOnFirstPage_ = on; }
    bool printOnLastPage() const { return printOnLastPage_; }
    void setPrintOnLastPage(bool on) { printOnLastPage_ = on; }

    /// Sub-detail bands: the pipeline whose rows each print the band once.
    /// None prints the band once per detail row.
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    BeforePrint beforePrint;

    /// Creates an element on the band and returns it.
    template <class T, class... Args>
    T& add(Args&&... args)
    {
        auto element = std::make_unique<T>(std::forward<Args>(args)...);
        T& ref = *element;
        elements_.push_back(std::move(element));
        return ref;
    }
    /// Removes and destroys an element of the band; false when it is not here.
    bool remove(const Element* element);
    const std::vector<std::unique_ptr<Element>>& elements() const { return elements_; }
    Element* find(const QString& name) const;
    /// Draws the element over (bringToFront) or under (sendToBack) every
    /// other element of the band.
    void bringToFront(Element& element);
    void sendToBack(Element& element);
    /// Right edge of the rightmost element (0 for an empty band).
    double contentRight() const;

    /// Runs the before-print event and lays the elements out; nothing when
    /// the band is disabled or the event declined the print.
    std::optional<BandLayout> layout(LayoutContext& context);

private:
    QString name_;
    double height_ = 0;
    bool enabled_ = true;
    QColor background_;
    bool printOnFirstPage_ = true;
    bool printOnLastPage_ = true;
    Pipeline* pipeline_ = nullptr;
    std::vector<std::unique_ptr<Element>> elements_;
};

} // namespace skorv::report
