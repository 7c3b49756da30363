#pragma once

// Helpers of the tests that drive a screen by its widgets' names, as a
// library loaded with dlopen shows it: find, click, type and read.

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <gtest/gtest.h>

namespace skorv::test {

template <typename T = QWidget>
inline T* achar(QWidget* tela, const char* nome)
{
    T* w = tela->findChild<T*>(QString::fromLatin1(nome));
    EXPECT_NE(w, nullptr) << nome;
    return w;
}

inline void clica(QWidget* tela, const char* nome)
{
    QTest::mouseClick(achar(tela, nome), Qt::LeftButton);
}

// A modeless screen takes the keyboard as the user's click would give it.
inline void ativa(QWidget* tela)
{
    tela->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(tela));
}

inline void digita(QWidget* tela, const char* nome, const QString& texto)
{
    auto* e = achar<QLineEdit>(tela, nome);
    if (!e->window()->isActiveWindow())
        ativa(e->window());
    e->setFocus();
    e->selectAll();
    if (texto.isEmpty())
        QTest::keyClick(e, Qt::Key_Delete);
    QTest::keyClicks(e, texto);
    QTest::keyClick(e, Qt::Key_Tab);
}

inline QString texto(QWidget* tela, const char* nome)
{
    if (auto* l = tela->findChild<QLabel*>(QString::fromLatin1(nome)))
        return l->text();
    return achar<QLineEdit>(tela, nome)->text();
}

} // namespace skorv::test
