#pragma once

// Helpers of the screen tests that open windows from inside handlers: act on
// a modal window found by its object name once it shows, keep a picture of a
// screen in the build folder, and close whatever modal window a failing test
// left open so that the program never hangs.

#include "tests/support/leiaute.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

namespace skorv::test {

/// Runs `acao` with the window as soon as the active modal window is the one
/// named `nome`. Fails the test when none shows within five seconds.
inline void quandoModal(const QString& nome, std::function<void(QWidget*)> acao)
{
    auto* timer = new QTimer;
    auto* espera = new int(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [=] {
        QWidget* w = QApplication::activeModalWidget();
        if (w && w->objectName() == nome && w->isVisible() && w->isActiveWindow()) {
            timer->stop();
            timer->deleteLater();
            delete espera;
            acao(w);
            return;
        }
        if (++*espera > 1000) {
            timer->stop();
            timer->deleteLater();
            delete espera;
            ADD_FAILURE() << "the modal window " << nome.toStdString() << " did not show";
        }
    });
    timer->start();
}

/// Saves a picture of the window as <build>/telas/<nome>.png, after its
/// pending layout, and answers the file; the picture's captions, controls
/// and names are checked as its user would read them.
inline QString salvaTela(QWidget* janela, const QString& nome)
{
    const QString pasta = QStringLiteral(SKORV_BINARY_DIR "/telas");
    QDir().mkpath(pasta);
    QCoreApplication::sendPostedEvents();
    QApplication::processEvents();
    confereLeiaute(janela);
    const QString arquivo = pasta + u'/' + nome + QStringLiteral(".png");
    EXPECT_TRUE(janela->grab().save(arquivo, "PNG")) << arquivo.toStdString();
    return arquivo;
}

/// After `segundos`, fails the running test and closes every modal window
/// still open (innermost first).
inline std::unique_ptr<QTimer> redeDeProtecao(int segundos = 60)
{
    auto timer = std::make_unique<QTimer>();
    timer->setSingleShot(true);
    QObject::connect(timer.get(), &QTimer::timeout, [] {
        ADD_FAILURE() << "a modal window was left open";
        while (QWidget* w = QApplication::activeModalWidget())
            w->hide();
    });
    timer->start(segundos * 1000);
    return timer;
}

} // namespace skorv::test
