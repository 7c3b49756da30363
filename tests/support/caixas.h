#pragma once

// Answers the message boxes that a library loaded with dlopen shows (its
// messages go to real message boxes, not to the test's presenter): each box
// is recorded and answered with the next queued button caption, or with
// "OK" (else "&Não", else "Cancela") when none is queued. The library's
// error form is recorded as "F_Erro: <text>" and closed.

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QTimer>

namespace skorv::test {

class Caixas : public QObject {
public:
    Caixas()
    {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, this, [this] { atende(); });
        timer_.start();
    }

    /// The caption of the button that answers the next box ("&Sim", "&Não", "OK").
    void responde(const QString& botao) { respostas_ << botao; }
    /// Texts of the boxes shown so far, in order.
    QStringList textos() const { return textos_; }
    void limpa()
    {
        textos_.clear();
        respostas_.clear();
    }

private:
    void atende()
    {
        QWidget* w = QApplication::activeModalWidget();
        if (!w || !w->isVisible())
            return;
        if (auto* caixa = qobject_cast<QMessageBox*>(w)) {
            textos_ << caixa->text();
            const QString quero = respostas_.isEmpty() ? QString() : respostas_.takeFirst();
            QAbstractButton* escolhido = nullptr;
            for (const QString& legenda : {quero, QStringLiteral("OK"), QStringLiteral("&Não"), QStringLiteral("Cancela")})
                for (QAbstractButton* b : caixa->buttons())
                    if (!escolhido && !legenda.isEmpty() && b->text() == legenda)
                        escolhido = b;
            if (escolhido)
                escolhido->click();
            else
                caixa->reject();
        } else if (w->objectName() == QLatin1String("F_Erro")) {
            auto* memo = w->findChild<QPlainTextEdit*>();
            textos_ << QStringLiteral("F_Erro: ") + (memo ? memo->toPlainText() : QString());
            w->hide();
        }
    }

    QTimer timer_;
    QStringList textos_;
    QStringList respostas_;
};

} // namespace skorv::test
