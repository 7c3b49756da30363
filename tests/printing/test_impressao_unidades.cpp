// The pure rules of the printouts: the words lines of a cheque face, the
// CNPJ and CPF groups of the duplicatas, and the text helpers.
#include "platform/core/errors.h"
#include "printing/LinhasExtensoCheque.h"
#include "printing/TextoImpressao.h"
#include "printing/U_Impressao_Duplicata_Tremadina.h"

#include <gtest/gtest.h>

namespace {

// Checks the text functions of the printouts by comparing results with literal expected strings,
// with no screen and no database. The cheque cases build their input here: a text of exactly n
// characters that does not end in a blank, so that lengths can be counted at the cut positions.
// The same n gives the same text again, which lets a table of cases hold the expected lines while
// the loop rebuilds the input from the length alone.
QString palavras(int n)
{
    // Words with blanks inside, as amounts in words have them.
    QString w;
    while (w.size() < n)
        w += QStringLiteral("CENTO E ");
    // For n = 40 the cut falls just after a blank; trimming leaves 39 characters and one X brings
    // the length back to 40.
    return w.left(n).trimmed().leftJustified(n, u'X');
}

QString estrelas(int n) { return QString(n, u'*'); }

// Without figures the first line takes 55 characters of words after its bracket. With
// "(1.234,56)(" in front, 11 characters long, it takes 44. Of 80 characters, 25 go to the second
// line, where 28 stars and the bracket make 54. At 110 both lines are full, with no room for stars
// or a closing bracket; at 111 the last character is dropped and cabe turns false.
TEST(LinhasExtensoCheque, CutAtPositionsAndFilledWithStars)
{
    struct Caso {
        const char* nome;
        int tamanho;
        int parametro;
        QString valor;
        QString linha1;
        QString linha2;
        bool cabe;
    };
    const QString w30 = palavras(30), w80 = palavras(80), w54 = palavras(54), w40 = palavras(40);
    const QString w110 = palavras(110), w111 = palavras(111);
    const Caso casos[] = {
        {"30 chars, figures off", 30, 0, QString(), u'(' + w30 + estrelas(23) + u')', u'(' + estrelas(54) + u')', true},
        {"80 chars, figures off", 80, 0, QString(), u'(' + w80.left(55), w80.mid(55) + estrelas(28) + u')', true},
        {"54 chars, figures off", 54, 0, QString(), u'(' + w54, estrelas(53) + u')', true},
        {"40 chars, figures on", 40, 1, QStringLiteral("1.234,56"),
         QStringLiteral("(1.234,56)(") + w40 + estrelas(2) + u')', u'(' + estrelas(57) + u')', true},
        {"110 chars fit", 110, 0, QString(), u'(' + w110.left(55), w110.mid(55), true},
        {"111 chars overflow", 111, 0, QString(), u'(' + w111.left(55), w111.mid(55, 55), false},
        {"figures on, words on two lines", 60, 1, QStringLiteral("1.234,56"),
         QStringLiteral("(1.234,56)(") + palavras(60).left(44),
         palavras(60).mid(44) + estrelas(37) + u')', true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const QString w = palavras(c.tamanho);
        const LinhasExtenso l = LinhasExtensoCheque(w, c.parametro, c.valor);
        EXPECT_EQ(l.linha1, c.linha1);
        EXPECT_EQ(l.linha2, c.linha2);
        EXPECT_EQ(l.cabe, c.cabe);
    }
    // The lengths the forms are drawn for.
    EXPECT_EQ(LinhasExtensoCheque(w30, 0, {}).linha1.size(), 55);
    // A first line that closes itself adds up to 1 + 30 + 23 + 1 = 55 without figures, and to 11 +
    // 40 + 2 + 1 = 54 with them.
    EXPECT_EQ(LinhasExtensoCheque(w40, 1, QStringLiteral("1.234,56")).linha1.size(), 54);
}

// Other characters are dropped before the digits are counted. Too few are filled with zeros on the
// left: "456789 09" has 8 digits, becomes 00045678909 and prints as 000.456.789-09. Of too many
// the first ones are kept, 14 of the 16 in the CNPJ case.
TEST(FormataCnpjCpf, DigitsGroupedAfterLeadingZeros)
{
    struct Caso {
        const char* entrada;
        bool cnpj;
        const char* saida;
    };
    const Caso casos[] = {
        {"12345678000195", true, "12.345.678/0001-95"},
        {"12.345.678/0001-95", true, "12.345.678/0001-95"},
        {"345678000195", true, "00.345.678/0001-95"},
        {"1234567800019599", true, "12.345.678/0001-95"},
        {"12345678909", false, "123.456.789-09"},
        {"123.456.789-09", false, "123.456.789-09"},
        {"456789 09", false, "000.456.789-09"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.entrada);
        // The functions write their result back into the argument, so each case needs a variable
        // of its own.
        QString argumento = QString::fromLatin1(c.entrada);
        const QString r = c.cnpj ? FormataCNPJ(argumento) : FormataCPF(argumento);
        EXPECT_EQ(r, QString::fromLatin1(c.saida));
        EXPECT_EQ(argumento, r) << "the argument receives the result";
    }
    // Text without a single digit is an error, not a number made of zeros.
    QString semDigitos = QStringLiteral("ISENTO");
    EXPECT_THROW(FormataCNPJ(semDigitos), skorv::EConvertError);
    QString vazio;
    EXPECT_THROW(FormataCPF(vazio), skorv::EConvertError);
}

TEST(TextoImpressao, UpperCaseOfPlainLettersAndPieces)
{
    // Letters outside a to z keep their case, so ç, ã and é stay small.
    EXPECT_EQ(MaiusculasAZ(QStringLiteral("março, ação é")), QStringLiteral("MARçO, AçãO é"));
    // Both numbers are positions counted from 1, and the second is the last character taken, not a
    // length: 3 and 4 give "cd". An end beyond the text is cut back to it, and a start beyond it
    // gives an empty text.
    EXPECT_EQ(TrechoTexto(QStringLiteral("abcdef"), 3, 4), QStringLiteral("cd"));
    EXPECT_EQ(TrechoTexto(QStringLiteral("abc"), 2, 90), QStringLiteral("bc"));
    EXPECT_EQ(TrechoTexto(QStringLiteral("abc"), 4, 90), QString());
    EXPECT_EQ(AlinhaDireita(QStringLiteral("42"), 5), QStringLiteral("   42"));
    // A text wider than the field is returned whole, so a column may shift but no digit is lost.
    EXPECT_EQ(AlinhaDireita(QStringLiteral("1234567890"), 8), QStringLiteral("1234567890"));
    EXPECT_EQ(ValorCheque(1234567.5), QStringLiteral("1.234.567,50"));
    const PartesData p = PartesDaData(QDate(2024, 3, 5));
    EXPECT_EQ(p.dia + u'|' + p.mes + u'|' + p.ano, QStringLiteral("05|03|2024"));
}

} // namespace
