#pragma once

#include <QObject>
#include <exception>
#include <functional>

namespace skorv::ui {

/// Receives every error that escapes an event handler of a screen (all but
/// the silent abort). A library installs its error form here at start-up.
using ErrorHandler = std::function<void(const std::exception&)>;

/// Replaces the library-wide error handler and returns the previous one.
/// An empty handler restores the default, which shows the error's text in
/// an error message box.
ErrorHandler setErrorHandler(ErrorHandler handler);

/// Hands an error to the installed handler. Never throws: an error raised by
/// the handler itself is shown by the default presentation instead.
void handleError(const std::exception& error) noexcept;

/// Runs one event handler so that no exception crosses the event loop: the
/// silent abort is swallowed, any other error goes to the error handler.
/// Returns false when the handler ended with an exception.
bool guard(const std::function<void()>& handler) noexcept;

/// A handler without arguments that runs under the guard.
template <typename F>
auto guarded(F f)
{
    return [f = std::move(f)](auto&&... args) { guard([&] { f(args...); }); };
}

/// An event handler bound to a component: called with the component as sender.
using NotifyEvent = std::function<void(QObject* Sender)>;

} // namespace skorv::ui
