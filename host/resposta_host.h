#pragma once

#include <QTimer>

class QTextStream;

/// Answers what a library shows while a batch export runs, as nobody sits at
/// the stand-in: message boxes are printed and confirmed with their first
/// button, any other modal window (a report preview, an input box) is
/// printed by its title and closed, which cancels it.
class RespostaAutomatica {
public:
    explicit RespostaAutomatica(QTextStream& out);
    RespostaAutomatica(const RespostaAutomatica&) = delete;
    RespostaAutomatica& operator=(const RespostaAutomatica&) = delete;

private:
    void responde();

    QTextStream& out_;
    QTimer timer_;
};
