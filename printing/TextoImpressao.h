#pragma once

#include <QDate>
#include <QString>
#include <QVector>

// Small text rules shared by the cheque, boleto and duplicata printouts.

/// The letters a to z as capitals; every other character (accented letters
/// included) stays as it is.
QString MaiusculasAZ(const QString& texto);

/// Characters `inicio` to `fim` of the text (from 1, both included); shorter
/// or empty when the text ends before.
QString TrechoTexto(const QString& texto, int inicio, int fim);

/// The text padded on the left with blanks to `largura` characters; a longer
/// text is left whole.
QString AlinhaDireita(const QString& texto, int largura);

/// Keys as the text of an array parameter: "{1,2,3}" (bound with
/// `= ANY(CAST(:keys AS numeric[]))`, never spliced into the statement).
QString ListaParaArray(const QVector<qint64>& chaves);

/// Amount in the pattern "###,###,##0.00" of the cheques.
QString ValorCheque(double valor);

/// Day, month and year of a date as cut from its "dd/mm/yyyy" text.
struct PartesData {
    QString dia;
    QString mes;
    QString ano;
};
PartesData PartesDaData(const QDate& data);
