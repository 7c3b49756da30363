/*
 * Stateless text helpers; positions count from 1 and are turned into QString's zero-based ones in
 * TrechoTexto.
 */
#include "printing/TextoImpressao.h"

#include "platform/core/formats.h"

#include <QStringList>

QString MaiusculasAZ(const QString& texto)
{
    QString r = texto;
    for (QChar& c : r)
        if (c >= u'a' && c <= u'z')
            c = QChar(c.unicode() - (u'a' - u'A'));
    return r;
}

QString TrechoTexto(const QString& texto, int inicio, int fim)
{
    // A start past the end gives an empty text; an end past it is cut, so 2 to 9 of "ABCD" gives
    // "BCD".
    if (fim < inicio || inicio > texto.size())
        return {};
    return texto.mid(inicio - 1, fim - inicio + 1);
}

QString AlinhaDireita(const QString& texto, int largura)
{
    return texto.size() >= largura ? texto : QString(largura - texto.size(), u' ') + texto;
}

// No keys give "{}", a valid empty array.
QString ListaParaArray(const QVector<qint64>& chaves)
{
    QStringList t;
    for (qint64 c : chaves)
        t << QString::number(c);
    return u'{' + t.join(u',') + u'}';
}

QString ValorCheque(double valor)
{
    return skorv::fmt::formatFloat(QStringLiteral("###,###,##0.00"), valor);
}

PartesData PartesDaData(const QDate& data)
{
    // Cuts at fixed positions: "05/03/2024" gives "05", "03" and "2024", skipping the separators
    // at 3 and 6.
    const QString texto = skorv::fmt::dateToStr(data);
    return {TrechoTexto(texto, 1, 2), TrechoTexto(texto, 4, 5), TrechoTexto(texto, 7, 10)};
}
