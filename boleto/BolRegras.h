#pragma once

#include "boleto/BolRotinas.h"

#include <QString>
#include <QStringBuilder>

namespace skorv::boleto {
class TBolCedente;
class TBolContaBancaria;
class TBolTitulo;
} // namespace skorv::boleto

// Pieces shared by the bank-rule classes (BolCobNNN).
namespace skorv::boleto::regras {

// A field fitted by FormatarTexto. It is formatted where it is used: inside a
// concatenation straight into the result, so that a free field of eight
// pieces costs one allocation. The text must outlive the expression (a
// temporary does: it lives to the end of the full expression).
struct Campo {
    const QString& texto;
    int largura;
    bool esquerda;
    char16_t preenchimento;

    operator QString() const { return FormatarTexto(texto, largura, esquerda, preenchimento); }
};

// The field right-aligned in n characters with "0" fill: "12" is "00012" for
// n = 5, a longer field keeps its rightmost n characters.
inline Campo N(const QString& texto, int n) { return {texto, n, false, u'0'}; }
// Right-aligned in n characters with blank fill.
inline Campo B(const QString& texto, int n) { return {texto, n, false, u' '}; }
// Left-aligned in n characters with blank fill.
inline Campo A(const QString& texto, int n) { return {texto, n, true, u' '}; }

// The digit at index i; a character that is not a digit raises EInvalidInteger.
int DigitoEm(const QString& texto, qsizetype i);

// The last two digits of the title's year: of its document date, else of its
// processing date, else of today. A boleto printed again in another year must
// carry the nosso número and barcode the bank registered.
QString AnoDoTitulo(const TBolTitulo& ATitulo);

// The nosso-número digit of the banks that print "P": the remainder of
// modulo 11 with weights 2 to 7; 0 gives "0", 1 gives "P", r gives 11 - r.
QString DigitoRegraP(const QString& texto);

// Modulo 11 with weights 2 to base; the remainder form gives r, the digit
// form 1 for r = 0, 0 for r = 1 and 11 - r otherwise.
QString Modulo11Safra(const QString& texto, int base, bool resto);

// The agency and payee code as the boleto prints them, the agency in four
// digits and the code fitted to `largura`: "aaaa-d/cccccc-d" with the agency's
// digit, "aaaa/cccccc-d" without it.
QString AgenciaDigitoCodigoCedente(const TBolCedente& ced, int largura);
QString AgenciaCodigoCedente(const TBolCedente& ced, int largura);
// The width of a payee code printed with at least seven digits.
int LarguraCodigoCedente(const TBolCedente& ced);
// A bank-use text that is filled is printed in seven digits; a blank one
// leaves AUsoBanco as it was.
void UsoBancoSeteDigitos(const TBolContaBancaria& conta, QString& AUsoBanco);

// A bank without collection files refuses them naming its code and name.
[[noreturn]] void RecusaRemessa(const QString& codigo, const QString& nome);
[[noreturn]] void RecusaRetorno(const QString& codigo, const QString& nome);

} // namespace skorv::boleto::regras

template <>
struct QConcatenable<skorv::boleto::regras::Campo> {
    using type = skorv::boleto::regras::Campo;
    using ConvertTo = QString;
    enum { ExactSize = true };
    static qsizetype size(const type& c) { return c.largura < 0 ? 0 : c.largura; }
    static void appendTo(const type& c, QChar*& out)
    {
        skorv::boleto::FormatarTextoEm(out, c.texto, c.largura, c.esquerda, QChar(c.preenchimento));
        out += size(c);
    }
};
