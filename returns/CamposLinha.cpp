/*
 * Turns fixed-position fields of one return line into text, numbers, amounts and dates. The typed
 * readers first demand that the whole field lies inside the line, then trim its blanks and convert
 * what is left, while trecho and trechoAparado accept a short line and give what is there. Bad
 * input in a typed reader ends in falha, which throws with the line number, field name and
 * positions. Text results are views, so the line's characters must outlive them.
 */
#include "returns/CamposLinha.h"

#include "platform/core/clock.h"
#include "returns/ERetornoInvalido.h"

namespace skorv::retorno {

// Trims only the space character; a tab stays and makes a numeric field fail. A text of spaces
// alone gives an empty view.
QStringView apara(QStringView texto)
{
    qsizetype inicio = 0;
    qsizetype fim = texto.size();
    while (inicio < fim && texto[inicio] == u' ')
        ++inicio;
    while (fim > inicio && texto[fim - 1] == u' ')
        --fim;
    return texto.sliced(inicio, fim - inicio);
}

bool soDigitos(QStringView texto)
{
    // Without this test the loop below would accept an empty text.
    if (texto.isEmpty())
        return false;
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

QString semZerosEsquerda(QStringView digitos)
{
    qsizetype i = 0;
    // Stops before the last digit, so "0070" gives "70" and "000" gives "0"; an empty text stays
    // empty.
    while (i + 1 < digitos.size() && digitos[i] == u'0')
        ++i;
    return digitos.sliced(i).toString();
}

namespace {

// The number that a text of digits 0-9 makes, read in one pass; false when
// a character is not such a digit. Exact for the widths of bank fields (at
// most 15 digits stay below 2^53).
bool leDigitos(QStringView texto, double& valor)
{
    // Up to 15 digits the whole number is exact either way: summed as an
    // integer, it is one conversion instead of a chain of floating steps.
    if (texto.size() <= 15) {
        qint64 inteiro = 0;
        for (QChar c : texto) {
            // The subtraction is unsigned, so a character below '0' wraps to a huge value and one
            // comparison rejects both sides of the digit range.
            const unsigned digito = unsigned(c.unicode()) - u'0';
            if (digito > 9)
                return false;
            inteiro = inteiro * 10 + digito;
        }
        valor = double(inteiro);
        return true;
    }
    // A longer text could overflow the 64-bit integer, so it is summed in floating point, which
    // may round above 2^53.
    double v = 0;
    for (QChar c : texto) {
        const unsigned digito = unsigned(c.unicode()) - u'0';
        if (digito > 9)
            return false;
        v = v * 10 + digito;
    }
    valor = v;
    return true;
}

// Does not check its input: the caller must have made sure that it holds digits only and is short
// enough for an int.
int inteiroDigitos(QStringView digitos)
{
    int v = 0;
    for (QChar c : digitos)
        v = v * 10 + (c.unicode() - u'0');
    return v;
}

QString citado(QStringView texto)
{
    return u'"' + texto.toString() + u'"';
}

} // namespace

QStringView CamposLinha::trecho(int de, int ate) const
{
    // Positions are 1-based and inclusive. On a line of 7 characters, positions 5 to 10 start at
    // index 4 and yield the 3 characters that remain.
    const qsizetype inicio = de - 1;
    if (inicio >= texto_.size())
        return {};
    return texto_.sliced(inicio, qMin<qsizetype>(ate - de + 1, texto_.size() - inicio));
}

QStringView CamposLinha::trechoAparado(int de, int ate) const
{
    return apara(trecho(de, ate));
}

void CamposLinha::falha(const QString& campo, int de, int ate, const QString& motivo) const
{
    throw ERetornoInvalido(linha_, campo, de, ate, motivo);
}

void CamposLinha::curta(int de, int ate, const QString& campo) const
{
    falha(campo, de, ate, QStringLiteral("a linha tem só %1 posições").arg(texto_.size()));
}

QStringView CamposLinha::texto(int de, int ate, const QString& campo) const
{
    return apara(exige(de, ate, campo));
}

QVariant CamposLinha::numero(int de, int ate, const QString& campo) const
{
    const std::optional<double> n = numeroOpcional(de, ate, campo);
    return n ? QVariant(*n) : QVariant();
}

std::optional<double> CamposLinha::numeroOpcional(int de, int ate, const QString& campo) const
{
    const QStringView t = apara(exige(de, ate, campo));
    // Blank has to be caught here, since leDigitos takes an empty text as 0.
    if (t.isEmpty())
        return std::nullopt;
    double v;
    if (!leDigitos(t, v))
        falha(campo, de, ate, citado(t) + QStringLiteral(" não é um número"));
    return v;
}

double CamposLinha::inteiro(int de, int ate, const QString& campo) const
{
    const QStringView t = apara(exige(de, ate, campo));
    if (t.isEmpty())
        falha(campo, de, ate, QStringLiteral("o número está em branco"));
    double v;
    if (!leDigitos(t, v))
        falha(campo, de, ate, citado(t) + QStringLiteral(" não é um número"));
    return v;
}

double CamposLinha::valor(int de, int ate, const QString& campo) const
{
    const QStringView t = apara(exige(de, ate, campo));
    if (t.isEmpty())
        falha(campo, de, ate, QStringLiteral("o valor está em branco"));
    double v;
    if (!leDigitos(t, v))
        falha(campo, de, ate, citado(t) + QStringLiteral(" não é um valor"));
    // The last two digits are the decimals: "0000012345" gives 123.45.
    return v / 100;
}

DataCampo CamposLinha::data(int de, int ate, const QString& campo, FormatoData formato, SeculoAno seculo) const
{
    const QStringView t = apara(exige(de, ate, campo));
    DataCampo d;
    if (t.isEmpty())
        return d;
    const bool quatro = formato == FormatoData::DDMMAAAA || formato == FormatoData::AAAAMMDD;
    const int largura = quatro ? 8 : 6;
    const auto invalida = [&] { falha(campo, de, ate, citado(t) + QStringLiteral(" não é uma data")); };
    // The width is checked after trimming, so a date with a digit missing is refused rather than
    // read with shifted groups. invalida does not return, because falha throws.
    if (t.size() != largura)
        invalida();
    // Digits only, counting the zeros on the way.
    int zeros = 0;
    for (QChar c : t) {
        const unsigned digito = unsigned(c.unicode()) - u'0';
        if (digito > 9)
            invalida();
        zeros += digito == 0;
    }
    // Tested before the date is built, as day 0 and month 0 would otherwise be rejected as
    // invalid.
    if (zeros == largura) {
        d.estado = DataCampo::Estado::Zeros;
        return d;
    }
    // Where day, month and year begin in the field, and the year's width.
    int pDia = 0, pMes = 2, pAno = 4;
    if (formato == FormatoData::AAAAMMDD)
        pAno = 0, pMes = 4, pDia = 6;
    else if (formato == FormatoData::AAMMDD)
        pAno = 0, pMes = 2, pDia = 4;
    const int dia = inteiroDigitos(t.sliced(pDia, 2));
    const int mes = inteiroDigitos(t.sliced(pMes, 2));
    int ano = inteiroDigitos(t.sliced(pAno, quatro ? 4 : 2));
    if (!quatro) {
        if (seculo == SeculoAno::Dois_Mil) {
            ano += 2000;
        } else {
            const int atual = skorv::clock::today().year();
            ano += 2000;
            // In 2030, "79" stays 2079 but "80" exceeds 2079 and becomes 1980. The other branch
            // matters once the current year is past 2050: in 2060, "05" gives 2005, which is below
            // 2010, and becomes 2105.
            if (ano > atual + 49)
                ano -= 100;
            else if (ano < atual - 50)
                ano += 100;
        }
    }
    // QDate checks the day against the month and leap years, so 29 February 2023 is refused, as is
    // year 0000 with a nonzero day or month.
    const QDate data(ano, mes, dia);
    if (ano < 1 || !data.isValid())
        invalida();
    d.estado = DataCampo::Estado::Valida;
    d.data = data;
    return d;
}

} // namespace skorv::retorno
