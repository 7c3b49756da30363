#pragma once

// Helpers of the screen tests: a QApplication for the whole program, and a
// way to act on a modal window from inside its event loop.

#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>

namespace skorv::test {

/// Runs `action` from the event loop as soon as `window` is the active
/// modal window. Fails the test when it does not show within five seconds.
inline void whenModal(QWidget* window, std::function<void()> action)
{
    auto* timer = new QTimer;
    auto* waited = new int(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        if (window->isVisible() && QApplication::activeModalWidget() == window && window->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            action();
            return;
        }
        if (++*waited > 1000) {
            timer->stop();
            timer->deleteLater();
            delete waited;
            ADD_FAILURE() << "the modal window did not show";
        }
    });
    timer->start();
}

} // namespace skorv::test
