#pragma once

#include <QDate>
#include <QString>
#include <QStringView>

// Text and check-digit routines of the boleto engine, shared by the model and
// the bank rules. Every fixed-width field of a barcode or a bank file passes
// through FormatarTexto.
namespace skorv::boleto {

// Upper-cases, trims, folds accents (other characters outside plain ASCII and
// "?" become blanks) and fits the text to `largura`: left-aligned keeps the
// first characters and pads on the right, right-aligned keeps the last ones
// and pads on the left. A fill that is not a digit or an ASCII letter is a blank.
QString FormatarTexto(const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento);
// The same, written at `destino`, which has room for `largura` characters
// (the result always has exactly that many).
void FormatarTextoEm(QChar* destino, const QString& texto, int largura, bool alinhadoEsquerda, QChar preenchimento);

// The text as FormatarTexto prepares it, before fitting: upper-cased, trimmed,
// accents folded, other characters blanks. The collection files fit it to
// each field by the field's alignment and fill.
QString PrepararTexto(const QString& texto);

// The text laid into an edit mask ("!##\.###\.###\/####\-##;0; ") as grids
// show masked fields (fmt::EditMask::format).
QString FormatarMascara(const QString& mascara, const QString& texto);

// The text from its first "-" or digit 1 to 9 onwards; empty when it has none.
QString RetiraZerosEsquerda(const QString& texto);

// Check digits. A character that is not a digit raises EInvalidInteger.
QString Modulo10(QStringView texto);
// The same digits as numbers (Modulo10 0..9, Modulo11 0..10), for callers
// that write them into a buffer of their own.
int DigitoModulo10(QStringView texto);
int DigitoModulo11(QStringView texto, int base = 9, bool resto = false);
inline QString Modulo10(const QString& texto) { return Modulo10(QStringView(texto)); }
// Weights 2..base from the right; the remainder form returns the sum mod 11,
// the digit form 11 - r, or 0 when r is 0 or 1.
QString Modulo11(QStringView texto, int base = 9, bool resto = false);
inline QString Modulo11(const QString& texto, int base = 9, bool resto = false)
{
    return Modulo11(QStringView(texto), base, resto);
}
QString Modulo11Base9(const QString& texto);

// Due-date factor as decimal text (days since 07/10/1997, 1000 again after 9999).
QString FatorVencimento(const QDate& data);

// A date that is not set counts as day 0, 30/12/1899, where a date must be
// worked with (the due date in a free field, the days up to a protest, the
// report); the collection files write it as zeros instead.
QDate DataOuDiaZero(const QDate& data);

} // namespace skorv::boleto
