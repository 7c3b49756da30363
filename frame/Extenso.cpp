/*
 * Turns a money amount into Portuguese words by cutting it into three-digit groups and joining
 * their words. GetExtensoFmt does the work on whole cents: palavrasGrupo words one group, and the
 * separators depend on which groups are zero and on centenaQuebrada. The component keeps the
 * result in text_, which setValue and setCurrency refresh through GetExtenso after storing their
 * input.
 */
#include "frame/Extenso.h"

#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/core/money.h"

namespace {

const char16_t* const kUnidades[10] = {
    u"", u"um", u"dois", u"três", u"quatro", u"cinco", u"seis", u"sete", u"oito", u"nove",
};
const char16_t* const kDezenas[10] = {
    u"", u"dez", u"vinte", u"trinta", u"quarenta", u"cinquenta", u"sessenta", u"setenta", u"oitenta", u"noventa",
};
const char16_t* const kCentenas[10] = {
    u"", u"cento", u"duzentos", u"trezentos", u"quatrocentos", u"quinhentos", u"seiscentos", u"setecentos",
    u"oitocentos", u"novecentos",
};
const char16_t* const kDezAteDezenove[10] = {
    u"dez", u"onze", u"doze", u"treze", u"quatorze", u"quinze", u"dezesseis", u"dezessete", u"dezoito", u"dezenove",
};

// Words of one group of three digits; nothing at all (not even the suffix)
// for 0.
QString palavrasGrupo(int n, const QString& singular, const QString& plural)
{
    if (n == 0)
        return {};
    const int d1 = n / 100;
    const int d2 = n / 10 % 10;
    const int d3 = n % 10;
    QStringList partes;
    // Exactly 100 reads "cem"; 101 to 199 begin with "cento".
    if (n == 100)
        partes << QStringLiteral("cem");
    else if (d1 != 0)
        partes << QString::fromUtf16(kCentenas[d1]);
    // 11 to 19 are single words that replace tens and units together; 10 itself takes "dez" from
    // kDezenas.
    if (d2 == 1 && d3 != 0) {
        partes << QString::fromUtf16(kDezAteDezenove[d3]);
    } else {
        if (d2 != 0)
            partes << QString::fromUtf16(kDezenas[d2]);
        if (d3 != 0)
            partes << QString::fromUtf16(kUnidades[d3]);
    }
    // The suffix brings its own leading blank and is singular only for exactly 1: 21 gives "vinte
    // e um milhões".
    return partes.join(QStringLiteral(" e ")) + (n == 1 ? singular : plural);
}

bool centenaQuebrada(int n)
{
    // True for 250, false for 200 and 50. Callers then put a comma before the group, which already
    // holds an " e " of its own.
    return n >= 100 && n % 100 != 0;
}

// A negative amount leaves its minus sign inside one of the digit groups;
// reading that group as a number is what fails.
[[noreturn]] void recusaNegativo(double valor)
{
    // -5 becomes "0000000000-5.00", twelve places before the decimal sign, so the error names the
    // group "0-5".
    const QString fixo = (QString(12, u'0') + skorv::fmt::formatFloat(QStringLiteral("0.00"), valor)).right(15);
    for (int inicio = 0; inicio < 12; inicio += 3) {
        const QString grupo = fixo.mid(inicio, 3);
        if (grupo.contains(u'-'))
            throw skorv::EInvalidInteger(grupo);
    }
    throw skorv::EInvalidInteger(fixo);
}

} // namespace

// setCurrency overwrites these four entries in place, so at(0) to at(3) stay valid. The empty
// text_ already matches the initial value 0.
TExtenso::TExtenso(QObject* owner)
    : QObject(owner),
      currency_{QStringLiteral("real"), QStringLiteral("reais"), QStringLiteral("centavo"), QStringLiteral("centavos")}
{
}

void TExtenso::setValue(double value)
{
    if (value == value_)
        return;
    value_ = value;
    text_ = GetExtenso(value);
}

void TExtenso::setCurrency(const QStringList& words)
{
    for (int i = 0; i < 4 && i < words.size(); ++i)
        currency_[i] = words.at(i);
    text_ = GetExtenso(value_);
}

QString TExtenso::GetExtenso(double AValue) const
{
    return GetExtensoFmt(AValue, currency_.at(0), currency_.at(1), currency_.at(2), currency_.at(3));
}

QString TExtenso::GetExtensoFmt(double AValue, const QString& AUnit, const QString& AUnits, const QString& AFrac,
                                const QString& AFracs)
{
    // Written as a negation so that NaN, which fails the comparison, also gives empty text.
    if (!(AValue != 0 && AValue < 1e12))
        return {};
    // Must come before the split: negative remainders would index the word tables below 0.
    if (AValue < 0)
        recusaNegativo(AValue);

    const qint64 centavos = skorv::money::toCents(AValue);
    // Rounding to the cent may carry the amount up to 1 000 000 000 000.
    if (centavos >= 100000000000000LL)
        return {};
    const qint64 inteiro = centavos / 100;
    // 1234567890.12 splits into B 1, M 234, T 567, U 890 and C 12.
    const int B = int(inteiro / 1000000000);
    const int M = int(inteiro / 1000000 % 1000);
    const int T = int(inteiro / 1000 % 1000);
    const int U = int(inteiro % 1000);
    const int C = int(centavos % 100);

    const QString b = palavrasGrupo(B, QStringLiteral(" bilhão"), QStringLiteral(" bilhões"));
    const QString mi = palavrasGrupo(M, QStringLiteral(" milhão"), QStringLiteral(" milhões"));
    const QString th = palavrasGrupo(T, QStringLiteral(" mil"), QStringLiteral(" mil"));
    const QString un = palavrasGrupo(U, QString(), QString());
    const QString c = palavrasGrupo(C, u' ' + AFrac, u' ' + AFracs);

    QString result = b;
    // " e " joins billions and millions only when the millions end the number and are not a broken
    // hundred: 2005000000 gives "dois bilhões e cinco milhões de reais".
    if (!result.isEmpty() && !mi.isEmpty()) {
        if (centenaQuebrada(M))
            result += QStringLiteral(", ");
        else
            result += (!th.isEmpty() || !un.isEmpty()) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    result += mi;
    // Here result holds billions and millions only. When just the units follow, nothing is added,
    // because the step after th supplies that separator.
    if (!result.isEmpty()) {
        if (th.isEmpty() && un.isEmpty())
            result += QStringLiteral(" de");
        else if (T != 0 && U != 0)
            result += QStringLiteral(", ");
        else if (!th.isEmpty())
            result += centenaQuebrada(T) ? QStringLiteral(", ") : QStringLiteral(" e ");
    }
    result += th;
    // 1200 reads "um mil e duzentos reais", 1250 "um mil, duzentos e cinquenta reais".
    if (!result.isEmpty() && !un.isEmpty())
        result += centenaQuebrada(U) ? QStringLiteral(", ") : QStringLiteral(" e ");
    result += un;
    // The unit word follows the amount as written, that is rounded to the
    // cent: 1.999 reads "dois reais", never "dois real".
    if (centavos >= 200)
        result += u' ' + AUnits;
    else if (centavos >= 100)
        result += u' ' + AUnit;
    if (!result.isEmpty() && !c.isEmpty())
        result += QStringLiteral(" e ");
    result += c;
    return result;
}
