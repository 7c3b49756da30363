#pragma once

#include "platform/report/pagemodel.h"
#include "platform/report/previewwidget.h"

#include <QString>

class QWidget;

namespace skorv::report {

/// Shows `pages` in a modal preview window (with printing) called
/// `objectName` and titled `title`; returns when the window is closed.
/// Errors raised while printing from it go to `onError`.
void previewModal(PageModel pages, const QString& objectName, const QString& title,
                  PreviewWidget::ErrorHandler onError, QWidget* parent = nullptr);

} // namespace skorv::report
