#pragma once

#include "platform/db/query.h"

#include <QString>
#include <QVector>

class TExtenso;

/// A cheque of the screen's list as its copy needs it.
struct ChequeDaLista {
    qint64 movimento = 0;
    double valor = 0;
};

/// The file copies of the cheques of the list: "Cheque.txt" in the current
/// folder, one copy per cheque that pays titles or is drawn on a commitment
/// (a header, one line per title, pages of at most 14 titles with a
/// continuation block between them), numbered on from the first number the
/// user gave, then sent to the printer port.
class CopiasCheque {
public:
    explicit CopiasCheque(TExtenso& extenso);

    /// The lines of one copy; parameters seq (the movement, twice) and codigo_banco.
    skorv::db::Query Q_Impressao;

    /// Writes the copies into "Cheque.txt" of the current folder and sends
    /// the file to the printer port. A file or port error raises; nothing is
    /// sent after a file error.
    void Imprime(int primeiraCopia, const QVector<ChequeDaLista>& lista, int codigoBanco, const QString& agencia);
    /// Writes the copies into a file, created anew.
    void Grava(const QString& caminho, int primeiraCopia, const QVector<ChequeDaLista>& lista, int codigoBanco,
               const QString& agencia);

private:
    QStringList copia(int numero, const ChequeDaLista& cheque, const QString& agencia);

    TExtenso& Extenso1;
};
