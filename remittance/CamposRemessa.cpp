/*
 * Turns texts, amounts, counts, dates and times into the characters of a record field. Numbers are
 * filled with zeros on the left and texts with blanks on the right, and a number longer than its
 * width stays whole. Amounts pass through cents as digits before they are padded, and an invalid
 * date or time gives an empty text instead of a filled field.
 */
#include "remittance/CamposRemessa.h"

#include "frame/Rotinas.h"
#include "platform/core/money.h"

#include <algorithm>
#include <charconv>
#include <cmath>

// The early return also covers a zero or negative width, so the fill count below is always
// positive.
QString ZerosEsquerda(const QString& texto, int largura)
{
    if (texto.size() >= largura)
        return texto;
    return QString(largura - texto.size(), u'0') + texto;
}

QString EspacosDireita(const QString& texto, int largura)
{
    if (texto.size() >= largura)
        return texto;
    return texto + QString(largura - texto.size(), u' ');
}

namespace remessa {

QString MaiusculasAZ(const QString& texto)
{
    // A text without a lower-case letter comes back as it is, uncopied.
    const QChar* p = texto.constData();
    const qsizetype n = texto.size();
    qsizetype i = 0;
    while (i < n && !(p[i] >= u'a' && p[i] <= u'z'))
        ++i;
    if (i == n)
        return texto;
    QString r = texto;
    // data() detaches r from the caller's text before the writes. The loop resumes at i because
    // nothing before it is lower case.
    QChar* q = r.data();
    for (; i < n; ++i)
        if (q[i] >= u'a' && q[i] <= u'z')
            q[i] = QChar(q[i].unicode() - (u'a' - u'A'));
    return r;
}

QString Texto(const QString& texto, int largura)
{
    // As QString::left: a width beyond the text, or below zero, takes all of it.
    const qsizetype tamanho = texto.size();
    const qsizetype n = size_t(largura) >= size_t(tamanho) ? tamanho : largura;
    // The result is as long as the wider of the two: "Ação" in a width of 6 takes n = 4 and total
    // = 6, giving "ACAO" and two blanks.
    const qsizetype total = std::max<qsizetype>(n, largura);
    if (total == 0)
        return EspacosDireita(MaiusculasAZ(RetiraAcentos(texto.left(largura))), largura);
    // The three steps in one pass over the characters, into one new text.
    QString r(total, Qt::Uninitialized);
    char16_t* destino = reinterpret_cast<char16_t*>(r.data());
    const char16_t* origem = reinterpret_cast<const char16_t*>(texto.constData());
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = SemAcento(origem[k]);
        destino[k] = c >= u'a' && c <= u'z' ? char16_t(c - (u'a' - u'A')) : c;
    }
    // The text was created uninitialized, so this loop must fill every position the first one
    // left.
    for (qsizetype k = n; k < total; ++k)
        destino[k] = u' ';
    return r;
}

QString Centavos(double valor)
{
    return QString::number(skorv::money::toCents(valor));
}

QString Valor(double valor, int largura)
{
    // An amount of 12.50 in a width of 6 becomes "1250" and then "001250".
    return ZerosEsquerda(Centavos(valor), largura);
}

QString NumeroDocumento(const QString& numeroTitulo)
{
    // The cut comes before the removals, so the result can be shorter than 10: "123456789-01" is
    // cut to "123456789-" and gives "123456789".
    QString s = numeroTitulo.left(10);
    const int traco = s.indexOf(u'-');
    if (traco >= 0)
        s.remove(traco, 1);
    const int barra = s.indexOf(u'/');
    if (barra >= 0)
        s.remove(barra, 1);
    return s;
}

Texto1252 NumeroDocumento(const Texto1252& numeroTitulo)
{
    if (!numeroTitulo.emBytes())
        return Texto1252::deTexto(NumeroDocumento(numeroTitulo.texto()));
    const Texto1252 dez = Esquerda(numeroTitulo, 10);
    const std::string_view b = dez.bytes();
    // Sized for the 10 bytes asked of Esquerda above; a longer cut there needs a larger array
    // here.
    char s[10];
    std::size_t n = 0;
    bool semTraco = false, semBarra = false;
    for (char c : b) {
        if (c == '-' && !semTraco) {
            semTraco = true;
            continue;
        }
        s[n++] = c;
    }
    // The first "/" of what is left, as the text's second removal finds it.
    std::size_t m = 0;
    // Compacts in place: m never passes k, so no byte is overwritten before it is read.
    for (std::size_t k = 0; k < n; ++k) {
        if (s[k] == '/' && !semBarra) {
            semBarra = true;
            continue;
        }
        s[m++] = s[k];
    }
    // s ends with this call, so the result must hold its own bytes.
    return Texto1252::copia(std::string_view(s, m));
}

QString Contagem(double contador, int largura)
{
    // Z(digits, n) written straight into the one text it gives.
    char digitos[24];
    // The count is rounded to the nearest whole number, halves away from zero. A 64-bit value
    // needs at most 20 characters with its sign, so the buffer suffices.
    const qsizetype n = std::to_chars(digitos, digitos + sizeof digitos, qint64(std::llround(contador))).ptr - digitos;
    const qsizetype total = std::max<qsizetype>(n, largura);
    QString r(total, u'0');
    // The digits go at the right end of a text already full of zeros: 42 in a width of 6 starts at
    // offset 4 and gives "000042".
    char16_t* destino = reinterpret_cast<char16_t*>(r.data()) + (total - n);
    for (qsizetype k = 0; k < n; ++k)
        destino[k] = char16_t(digitos[k]);
    return r;
}

namespace {
// The empty result does not keep the field's width, so a writer with a mandatory date must test
// for it.
QString comFormato(const QDate& data, const char* formato)
{
    return data.isValid() ? data.toString(QString::fromLatin1(formato)) : QString();
}
} // namespace

QString DataNaoInformada(const char* coluna)
{
    return QStringLiteral("Data não informada: ") + QString::fromLatin1(coluna).toUpper();
}

QString DDMMYYYY(const QDate& data) { return comFormato(data, "ddMMyyyy"); }
QString YYYYMMDD(const QDate& data) { return comFormato(data, "yyyyMMdd"); }
QString DDMMYY(const QDate& data) { return comFormato(data, "ddMMyy"); }
QString YYMMDD(const QDate& data) { return comFormato(data, "yyMMdd"); }

QString HHNNSS(const QTime& hora)
{
    // In Qt formats "mm" means minutes and "MM" the month, so the case matters. Midnight is a
    // valid time and gives "000000".
    return hora.isValid() ? hora.toString(QStringLiteral("HHmmss")) : QString();
}

} // namespace remessa
