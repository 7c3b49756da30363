#pragma once

#include <QString>
#include <functional>

namespace skorv {

/// What a notice tells: it decides the icon and caption the screen gives it.
enum class NoticeKind { Information, Warning, Error };

/// Receives the notices of code that has no screens of its own (readers and
/// writers of files): each is shown with one OK button, and `notify` returns
/// once it has been acknowledged.
using NoticeSink = std::function<void(NoticeKind kind, const QString& text)>;

/// Wires the notices to a screen layer (a library does this at start-up);
/// returns the sink that was wired. An empty sink restores the default,
/// which writes each notice to the error output.
NoticeSink setNoticeSink(NoticeSink sink);

/// Tells the user one notice through the wired sink.
void notify(NoticeKind kind, const QString& text);

} // namespace skorv
