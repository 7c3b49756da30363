#pragma once

// The cheque screen on the stand-in, in this process: the printing fixture,
// the shared lookup dialog, and a way to act on the modal windows that the
// screen opens.

#include "forms/C_PesquisaGlobal.h"
#include "frame/plugin/ExibeFormulario.h"
#include "platform/db/tabledataset.h"
#include "platform/ui/application.h"
#include "platform/ui/controls.h"
#include "platform/ui/datacontrols.h"
#include "platform/ui/dbgrid.h"
#include "platform/ui/spinedit.h"
#include "printing/U_Impressao_Cheque_Orvalis.h"
#include "tests/printing/impressaofixture.h"

#include <QApplication>
#include <QWindow>
#include <QTest>
#include <QTimer>

namespace skorv::test {

class TelaChequeTest : public ImpressaoTest {
protected:
    QStringList fixtures() const override { return {QStringLiteral("cheques.sql")}; }

    void SetUp() override
    {
        ImpressaoTest::SetUp();
        F_PesquisaGlobal = ui::Form::create<TF_PesquisaGlobal>(ui::applicationOwner());
    }
    void TearDown() override
    {
        ui::destroyApplicationOwner();
        F_PesquisaGlobal = nullptr;
        ImpressaoTest::TearDown();
    }

    /// Opens the screen as the export does, modeless, on its recording printer.
    TF_Impressao_Cheque_Orvalis* abre()
    {
        TF_Impressao_Cheque_Orvalis* t = plugin::CriaFormulario(F_Impressao_Cheque_Orvalis);
        t->RDprint1->setOutput(gravacao);
        t->Show();
        QApplication::setActiveWindow(t);
        return t;
    }

    /// Offscreen, a closed dialog stays the platform's active window, so a
    /// second showing would not be activated: the screen takes it back, as
    /// a window manager gives it back.
    static void reativa(QWidget* tela)
    {
        tela->windowHandle()->requestActivate();
        QApplication::setActiveWindow(tela);
        QCoreApplication::processEvents();
    }

    /// Leaves a field as the user does: its pending value and its exit step,
    /// with errors going where the screen sends them.
    static void sai(QWidget* campo)
    {
        ui::guard([&] { ui::runExit(campo); });
    }
    /// Puts the focus on a control without running the exit step of the one
    /// that had it (the tests run the steps themselves through sai).
    static void focaSemSair(QWidget* campo)
    {
        ui::FocusTrackingPause pausa;
        campo->setFocus(Qt::OtherFocusReason);
    }
    static void clica(QWidget* botao) { QTest::mouseClick(botao, Qt::LeftButton); }

    /// Runs `acao` on the modal window of that object name once it shows
    /// (and `pronto`, when given, holds).
    static void quandoModal(const QString& nome, std::function<void(QWidget*)> acao,
                            std::function<bool()> pronto = {})
    {
        auto* timer = new QTimer;
        auto* tentativas = new int(0);
        QObject::connect(timer, &QTimer::timeout, [=] {
            QWidget* w = QApplication::activeModalWidget();
            if (w && w->objectName() == nome && w->isVisible() && w->isActiveWindow() && (!pronto || pronto())) {
                timer->stop();
                timer->deleteLater();
                delete tentativas;
                acao(w);
                return;
            }
            if (++*tentativas > 1000) {
                timer->stop();
                timer->deleteLater();
                delete tentativas;
                ADD_FAILURE() << "the modal window " << nome.toStdString() << " did not show";
            }
        });
        timer->start(5);
    }

    /// The chosen account of the fixture: Bradesco 237, agency 3456, account 12345.
    void escolheConta10(TF_Impressao_Cheque_Orvalis* t)
    {
        t->SpinEdit1->setValue(237);
        sai(t->SpinEdit1);
        clica(t->b_executa);
    }

    /// Documents of the rows in view, in order.
    static QStringList lista(TF_Impressao_Cheque_Orvalis* t)
    {
        QStringList l;
        db::DataSet& d = *t->TB_Work_Cheque;
        const auto marca = d.bookmark();
        for (d.first(); !d.eof(); d.next())
            l << d.fieldByName(QStringLiteral("SEQUENCIAL_MOVIMENTO_BANCARIO")).asString() + u'='
                     + d.fieldByName(QStringLiteral("DOCUMENTO")).asString();
        if (marca.isValid() && d.bookmarkValid(marca))
            d.gotoBookmark(marca);
        return l;
    }
    static bool botoesHabilitados(TF_Impressao_Cheque_Orvalis* t, bool esperado)
    {
        for (QWidget* b : std::initializer_list<QWidget*>{t->B_Print, t->SpeedButton1, t->b_modifica, t->b_exclui,
                                                          t->SpeedButton2, t->b_verso, t->b_relacao, t->B_selecionar})
            if (b->isEnabled() != esperado)
                return false;
        return true;
    }
    /// Saves a picture of a window into the build folder.
    static void fotografa(QWidget* janela, const QString& nome)
    {
        QDir().mkpath(QStringLiteral(SKORV_BINARY_DIR "/screenshots"));
        janela->grab().save(QStringLiteral(SKORV_BINARY_DIR "/screenshots/") + nome + QStringLiteral(".png"));
    }
};

} // namespace skorv::test
