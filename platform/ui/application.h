#pragma once

class QWidget;

namespace skorv::ui {

/// The hidden window that stands for the library's application object:
/// screens created "owned by the application" take it as their owner and are
/// freed with it. Created on first use.
QWidget* applicationOwner();

/// Frees the application owner and every screen it still owns (library
/// unload). The next call of applicationOwner() makes a new one.
void destroyApplicationOwner();

/// Handles the window messages that are pending, then returns.
void ProcessMessages();

/// Shows the hourglass while it lives (restored also when an error passes).
class WaitCursor {
public:
    WaitCursor();
    ~WaitCursor();
    WaitCursor(const WaitCursor&) = delete;
    WaitCursor& operator=(const WaitCursor&) = delete;
};

} // namespace skorv::ui
