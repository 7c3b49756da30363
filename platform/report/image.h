#pragma once

#include "platform/report/element.h"

#include <QByteArray>
#include <QImage>

namespace skorv::report {

/// A picture: from bytes (PNG, JPEG, BMP, as stored in the database), from a
/// QImage, or from a binary field at the current row. Bytes that are no
/// picture print nothing.
class Image : public Element {
public:
    enum class Fit {
        Stretch,    ///< fills the element's box
        KeepAspect, ///< as large as fits, centred
        Natural     ///< its own size (96 dpi unless it says otherwise), cut at the box
    };

    explicit Image(double left = 0, double top = 0, double width = 0, double height = 0);

    void setData(const QByteArray& bytes);
    void setImage(const QImage& image) { image_ = image; }
    const QImage& image() const { return image_; }
    void clear() { image_ = QImage(); }

    const QString& field() const { return field_; }
    void setField(const QString& field) { field_ = field; }
    Pipeline* pipeline() const { return pipeline_; }
    void setPipeline(Pipeline* pipeline) { pipeline_ = pipeline; }

    Fit fit() const { return fit_; }
    void setFit(Fit fit) { fit_ = fit; }

    ElementLayout layout(LayoutContext& context) override;

private:
    QImage image_;
    QString field_;
    Pipeline* pipeline_ = nullptr;
    Fit fit_ = Fit::Stretch;
};

} // namespace skorv::report
