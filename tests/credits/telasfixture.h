#pragma once

// The items fixture for the screens of the identification: the library-wide
// lookup dialogs, and small helpers that type into an edit the way a user
// does (the value handed over and the exit handler run when the focus moves on).

#include "forms/C_PesquisaGlobal.h"
#include "forms/C_PesquisaGlobal2.h"
#include "platform/ui/form.h"
#include "tests/credits/itensfixture.h"
#include "tests/platform/ui/guitest.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTest>

namespace skorv::test {

class TelasTest : public ItensTest {
protected:
    void SetUp() override
    {
        ItensTest::SetUp();
        F_PesquisaGlobal = ui::Form::create<TF_PesquisaGlobal>();
        F_PesquisaGlobal2 = ui::Form::create<TF_PesquisaGlobal2>();
    }
    void TearDown() override
    {
        delete F_PesquisaGlobal;
        delete F_PesquisaGlobal2;
        F_PesquisaGlobal = nullptr;
        F_PesquisaGlobal2 = nullptr;
        ItensTest::TearDown();
    }

    /// Types `texto` over what the edit holds and leaves it with Tab.
    static void digita(QLineEdit* edit, const QString& texto)
    {
        escreve(edit, texto);
        QTest::keyClick(edit, Qt::Key_Tab);
    }

    /// Types `texto` over what the edit holds and stays in it.
    static void escreve(QLineEdit* edit, const QString& texto)
    {
        edit->setFocus(Qt::OtherFocusReason);
        edit->selectAll();
        if (texto.isEmpty())
            QTest::keyClick(edit, Qt::Key_Delete);
        else
            QTest::keyClicks(edit, texto);
    }

    /// Chooses an item of a combo box as the user does.
    static void escolhe(QComboBox* combo, int indice)
    {
        combo->setCurrentIndex(indice);
        emit combo->activated(indice);
    }

    /// The messages shown since the last call.
    QStringList novasMensagens()
    {
        QStringList textos = mensagens().mid(vistas_);
        vistas_ = int(script->requests().size());
        return textos;
    }

private:
    int vistas_ = 0;
};

} // namespace skorv::test
