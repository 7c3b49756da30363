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

    /// True (the default): the picture is smoothed when scaled. False: every
    /// pixel prints as a sharp block and is stored without loss, as bars
    /// that a reader measures need.
    bool smooth() const { return smooth_; }
    void setSmooth(bool on) { smooth_ = on; }

    ElementLayout layout(LayoutContext& context) override;

private:
    QImage image_;
    QString field_;
    Pipeline* pipeline_ = nullptr;
    Fit fit_ = Fit::Stretch;
    bool smooth_ = true;
};

} // namespace skorv::report
