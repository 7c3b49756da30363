#include "platform/core/notices.h"

#include <QDebug>

namespace skorv {
namespace {

NoticeSink& sink()
{
    static NoticeSink wired;
    return wired;
}

} // namespace

NoticeSink setNoticeSink(NoticeSink newSink)
{
    NoticeSink previous = std::move(sink());
    sink() = std::move(newSink);
    return previous;
}

void notify(NoticeKind kind, const QString& text)
{
    if (sink()) {
        sink()(kind, text);
        return;
    }
    // Nobody wired a screen: the notice must not vanish.
    qWarning().noquote() << text;
}

} // namespace skorv
