/*
 * Funnels exceptions from event handlers into one replaceable error handler, so that none escapes
 * into the event loop. guard() drops silent aborts and passes the rest to handleError(), which
 * tries the installed handler and falls back to a message box, then to stderr. The handler is a
 * single slot shared by the whole process.
 */
#include "platform/ui/guard.h"

#include "platform/core/errors.h"
#include "platform/ui/messages.h"

#include <QString>
#include <cstdio>
#include <stdexcept>

namespace skorv::ui {
namespace {

ErrorHandler& installed()
{
    // Built on first use, so setErrorHandler() works even while other static objects are being
    // initialised.
    static ErrorHandler handler;
    return handler;
}

QString textOf(const std::exception& error)
{
    if (auto* e = dynamic_cast<const Exception*>(&error))
        return e->message();
    return QString::fromUtf8(error.what());
}

void showDefault(const std::exception& error) noexcept
{
    try {
        MessageDlg(textOf(error), MsgDlgType::Error, mbOK);
    } catch (...) {
        std::fprintf(stderr, "%s\n", error.what());
    }
}

} // namespace

ErrorHandler setErrorHandler(ErrorHandler handler)
{
    ErrorHandler previous = std::move(installed());
    installed() = std::move(handler);
    return previous;
}

void handleError(const std::exception& error) noexcept
{
    // Repeated from guard() because handleError() can also be called directly.
    if (dynamic_cast<const EAbort*>(&error))
        return;
    if (!installed()) {
        showDefault(error);
        return;
    }
    try {
        installed()(error);
    } catch (const EAbort&) {
    } catch (const std::exception& second) {
        // The handler failed (its database is gone, say): the user still
        // learns about the failure through the plain presentation.
        showDefault(second);
    } catch (...) {
        showDefault(std::runtime_error("Unknown error"));
    }
}

bool guard(const std::function<void()>& handler) noexcept
{
    try {
        handler();
        return true;
    } catch (const EAbort&) {
    } catch (const std::exception& error) {
        handleError(error);
    } catch (...) {
        handleError(std::runtime_error("Unknown error"));
    }
    return false;
}

} // namespace skorv::ui
