/*
 * Builds the control field with decimal arithmetic on strings of digits, so a large product stays
 * exact. Each operand is checked and stripped of leading zeros; the first two are added, the sum
 * is multiplied by the one-digit type, and the product is padded and cut to 18 characters.
 */
#include "remittance/CampoControleUnibanco.h"

#include "remittance/CamposRemessa.h"

#include "platform/core/errors.h"

#include <algorithm>
#include <string>

namespace {

// Decimal digits of a non-negative whole number, most significant first,
// without leading zeros ("0" for zero).
std::string digitos(const QString& texto)
{
    std::string d;
    d.reserve(texto.size());
    for (QChar c : texto) {
        if (c < u'0' || c > u'9')
            throw skorv::EConvertError(
                QStringLiteral("'%1' não é um número válido para o campo de controle").arg(texto));
        d += char(c.unicode());
    }
    const auto primeiro = d.find_first_not_of('0');
    return primeiro == std::string::npos ? std::string("0") : d.substr(primeiro);
}

// Adds from the units column leftwards and reverses at the end. The loop also runs while a carry
// remains, so 95 + 7 gives 102.
std::string soma(const std::string& a, const std::string& b)
{
    std::string r;
    int vai = 0;
    for (std::size_t i = 0; i < std::max(a.size(), b.size()) || vai; ++i) {
        int s = vai;
        if (i < a.size())
            s += a[a.size() - 1 - i] - '0';
        if (i < b.size())
            s += b[b.size() - 1 - i] - '0';
        r += char('0' + s % 10);
        vai = s / 10;
    }
    std::reverse(r.begin(), r.end());
    return r;
}

// fator must be one digit: a column then reaches at most 9 * 9 + 8 = 89, and the carry stays below
// ten.
std::string vezes(const std::string& a, int fator)
{
    if (fator == 0)
        return "0";
    std::string r;
    int vai = 0;
    for (std::size_t i = 0; i < a.size() || vai; ++i) {
        int p = vai;
        if (i < a.size())
            p += (a[a.size() - 1 - i] - '0') * fator;
        r += char('0' + p % 10);
        vai = p / 10;
    }
    std::reverse(r.begin(), r.end());
    const auto primeiro = r.find_first_not_of('0');
    return primeiro == std::string::npos ? std::string("0") : r.substr(primeiro);
}

} // namespace

QString CampoControleUnibanco(const QString& favorecido, const QString& valor, const QString& tipoOperacao)
{
    // Tested before any operand is parsed, so one empty operand gives zeros even when another is
    // malformed.
    if (favorecido.isEmpty() || valor.isEmpty() || tipoOperacao.isEmpty())
        return QString(18, u'0');
    const std::string t = digitos(tipoOperacao);
    // Leading zeros are already gone: "03" passes as 3, while "12" raises.
    if (t.size() != 1)
        throw skorv::EConvertError(QStringLiteral("'%1' não é um tipo de operação válido").arg(tipoOperacao));
    const QString produto = QString::fromStdString(vezes(soma(digitos(favorecido), digitos(valor)), t[0] - '0'));
    const QString texto = ZerosEsquerda(produto, 18);
    // One-based start: 20 digits give 2, which drops the first and the last digit.
    const int inicio = std::max(1, int(texto.size()) - 18);
    return ZerosEsquerda(texto.mid(inicio - 1, 18), 18);
}
