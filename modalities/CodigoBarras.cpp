/*
 * Checks, converts and takes apart barcodes held as text, and turns their pieces into typed column
 * values. Bad input ends either in a returned message (the checks) or in a conversion exception
 * (the split and the grid numbers). Nothing is kept between calls, so storing a result is the
 * caller's part. LinhaDigitavelParaCodigoBarra cuts at fixed positions without looking at the
 * text, so RecusaCodigo has to accept a line before it is converted.
 */
#include "modalities/CodigoBarras.h"

#include "frame/Rotinas.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"

#include <QLocale>
#include <algorithm>
#include <cmath>

namespace skorv::modalidades {

namespace {

// An empty text passes, so callers must test the length or emptiness themselves.
bool soDigitos(const QString& texto)
{
    for (QChar c : texto)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// Positions counted from 1, as the layouts give them.
QString trecho(const QString& texto, int de, int ate)
{
    // Both ends are included: 5 to 15 becomes mid(4, 11), eleven characters.
    return texto.mid(de - 1, ate - de + 1);
}

double numero(const QString& digitos)
{
    if (digitos.isEmpty() || !soDigitos(digitos))
        throw EInvalidFloat(digitos);
    return QLocale::c().toDouble(digitos);
}

} // namespace

QString RecusaCodigo(const QString& texto, bool linhaDigitavel)
{
    // A short text or one with other characters would be read with its
    // missing positions as zeros: it is refused for its count instead.
    if (linhaDigitavel) {
        if (texto.size() != 47 || !soDigitos(texto))
            return QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
        if (!ValidaLinhaDigitavel(texto))
            return QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");
        return {};
    }
    if (texto.size() != 44 || !soDigitos(texto))
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    if (!ValidaCodigoBarras(texto))
        return QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
    return {};
}

QString LinhaDigitavelParaCodigoBarra(const QString& linha)
{
    // Positions 10, 21 and 32, the check digits of the line's first three fields, are dropped; 3 +
    // 1 + 1 + 14 + 5 + 10 + 10 gives the 44 digits.
    return trecho(linha, 1, 3) + trecho(linha, 4, 4) + trecho(linha, 33, 33) + trecho(linha, 34, 47)
           + trecho(linha, 5, 9) + trecho(linha, 11, 20) + trecho(linha, 22, 31);
}

QDate VencimentoCodBarFEBRABAN(const QString& codigo, const QDate& emissao)
{
    // mid counts from 0, so index 1 is the segment, the second digit of the barcode.
    const QString digitos = codigo.mid(1, 1) == QLatin1String("6") ? trecho(codigo, 24, 31) : trecho(codigo, 20, 27);
    if (digitos.size() != 8 || !soDigitos(digitos))
        return {};
    const QDate data(digitos.left(4).toInt(), digitos.mid(4, 2).toInt(), digitos.mid(6, 2).toInt());
    // An invalid emissao lifts the lower limit.
    if (!data.isValid() || (emissao.isValid() && data < emissao))
        return {};
    return data;
}

bool CodBarTemVencimento(const QString& codigo, const QDate& emissao)
{
    return codigo.size() == 44 && VencimentoCodBarFEBRABAN(codigo, emissao).isValid();
}

int ModuloDoBloco(const QString& bloco1)
{
    // Only the third character is read, so a whole barcode serves as well as its first block.
    const QString terceiro = bloco1.mid(2, 1);
    return terceiro == QLatin1String("6") || terceiro == QLatin1String("7") ? 10 : 11;
}

QString DecompoeCodBarFEBRABAN(const QString& codigo, const QDate& emissao, TCodBarFEBRABAN& resultado)
{
    if (codigo.size() != 44 || !soDigitos(codigo))
        return QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
    TCodBarFEBRABAN r;
    r.codigoBarra = codigo;
    const QString blocos[4] = {trecho(codigo, 1, 11), trecho(codigo, 12, 22), trecho(codigo, 23, 33),
                               trecho(codigo, 34, 44)};
    // Eleven digits counted in cents: "00000012345" becomes 123.45.
    r.Valor = QLocale::c().toDouble(trecho(codigo, 5, 15)) / 100;
    r.DataVencimento = VencimentoCodBarFEBRABAN(codigo, emissao);
    const int modulo = ModuloDoBloco(codigo);
    // The digit at position 4 is the one being checked, so it is left out and the other 43 are
    // used.
    const int geral = DigitoModulo10ou11(trecho(codigo, 1, 3) + trecho(codigo, 5, 44), modulo);
    if (geral != codigo.mid(3, 1).toInt())
        return QStringLiteral("Atenção! Dígito Verificador não confere!");
    QString* destinos[4] = {&r.linhaDigitavelBloco1, &r.linhaDigitavelBloco2, &r.linhaDigitavelBloco3,
                            &r.linhaDigitavelBloco4};
    for (int i = 0; i < 4; ++i)
        *destinos[i] = blocos[i] + QString::number(DigitoModulo10ou11(blocos[i], modulo));
    resultado = r;
    return {};
}

QList<ValorCampo> DivideCodigo(const QString& texto, const QList<CampoLeiaute>& leiaute,
                               const std::function<bool(const QString&, db::FieldType&)>& tipo)
{
    QList<ValorCampo> juntos;
    for (const CampoLeiaute& c : leiaute) {
        const QString pedaco = texto.mid(c.posicao - 1, c.tamanho);
        // Pieces are joined as text before any conversion, so "120" and "05" become "12005";
        // converting each one first would lose the zero in "05".
        auto it = std::find_if(juntos.begin(), juntos.end(),
                               [&](const ValorCampo& v) { return v.nome.compare(c.nome, Qt::CaseInsensitive) == 0; });
        if (it == juntos.end())
            juntos.append({c.nome, pedaco});
        else
            it->valor = it->valor.toString() + pedaco;
    }
    for (ValorCampo& v : juntos) {
        db::FieldType t{};
        if (!tipo(v.nome, t))
            throw Exception(QStringLiteral("Nome de Campo Inválido! (%1)").arg(v.nome));
        const QString bruto = v.valor.toString();
        switch (t) {
        case db::FieldType::Float:
            // "0000012345" gives 123.45 for VALOR_DOCUMENTO and 12345 for another Float column.
            v.valor = v.nome.compare(QLatin1String("VALOR_DOCUMENTO"), Qt::CaseInsensitive) == 0 ? numero(bruto) / 100
                                                                                                 : numero(bruto);
            break;
        case db::FieldType::Integer:
        case db::FieldType::LargeInt: {
            bool ok = false;
            const qlonglong n = bruto.toLongLong(&ok);
            // toLongLong accepts a leading sign, which the digits test refuses.
            if (!ok || !soDigitos(bruto))
                throw EInvalidInteger(bruto);
            v.valor = n;
            break;
        }
        case db::FieldType::Date:
        case db::FieldType::DateTime: {
            const QDate d = QDate::fromString(bruto, QStringLiteral("dd/MM/yyyy"));
            if (!d.isValid())
                throw EInvalidDate(bruto);
            v.valor = d;
            break;
        }
        default:
            v.valor = bruto;
            break;
        }
    }
    return juntos;
}

QString TextoNumeroGrade(double valor)
{
    // The two fixed decimals make the stripping of zeros stop at the point: 100 goes from "100.00"
    // to "100." and then "100", while 12.5 ends as "12.5".
    QString t = QString::number(std::round(valor * 100) / 100, 'f', 2);
    while (t.endsWith(u'0'))
        t.chop(1);
    if (t.endsWith(u'.'))
        t.chop(1);
    // A small negative such as -0.001 rounds to negative zero and arrives here as "-0".
    return t == QLatin1String("-0") ? QStringLiteral("0") : t;
}

double NumeroDaGrade(const QString& texto)
{
    bool ok = false;
    const double v = QLocale::c().toDouble(texto.trimmed(), &ok);
    // A blank text fails too, so a caller that means "no value" by it must handle that first.
    if (!ok)
        throw EInvalidFloat(texto);
    return v;
}

} // namespace skorv::modalidades
