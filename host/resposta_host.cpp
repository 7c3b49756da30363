/*
 * A 20 ms timer polls for the active modal widget, prints what it shows and then answers it from
 * the event loop.
 */
#include "host/resposta_host.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTextStream>

RespostaAutomatica::RespostaAutomatica(QTextStream& out) : out_(out)
{
    QObject::connect(&timer_, &QTimer::timeout, [this] { responde(); });
    timer_.start(20);
}

void RespostaAutomatica::responde()
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal)
        return;
    // QMessageBox derives from QDialog, so it is tested first; in the other order every message
    // box would be rejected instead of confirmed.
    if (auto* caixa = qobject_cast<QMessageBox*>(modal)) {
        out_ << "[" << caixa->windowTitle() << "] " << caixa->text() << "\n";
        out_.flush();
        const auto botoes = caixa->buttons();
        if (!botoes.isEmpty())
            botoes.first()->click();
        else
            caixa->reject();
    } else if (auto* janela = qobject_cast<QDialog*>(modal)) {
        out_ << "[" << janela->windowTitle() << "]\n";
        out_.flush();
        janela->reject();
    }
}
