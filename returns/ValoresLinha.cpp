/*
 * Keeps the columns of one result row as plain numbers, texts and dates, and turns them into
 * variants or display text on demand. Each column has a kind that tells which store holds its
 * value; setters store the value first and then mark the kind. Emptying a column changes only the
 * kind, so old values stay in the stores and the kind must be checked before reading them. The two
 * campoTotal methods join columns already set, so they have to run after those setters.
 */
#include "returns/ValoresLinha.h"

#include "platform/core/formats.h"

#include <array>
#include <charconv>

namespace skorv::retorno {

namespace {

using Montagem = QVarLengthArray<QChar, 128>;

// The short texts that nearly every row carries (a check digit, the codes
// of the bank's occurrences) are made once and shared by the rows.
const QString* compartilhado(QStringView valor)
{
    // Both tables are built on first use and live until the program ends, so the pointers returned
    // stay valid.
    static const auto umCaractere = [] {
        std::array<QString, 128> t;
        for (char16_t c = 0; c < 128; ++c)
            t[c] = QString(QChar(c));
        return t;
    }();
    static const auto doisCaracteres = [] {
        std::array<QString, 36 * 36> t;
        const auto simbolo = [](int i) { return char16_t(i < 10 ? u'0' + i : u'A' + i - 10); };
        for (int i = 0; i < 36; ++i)
            for (int j = 0; j < 36; ++j) {
                const QChar par[2] = {QChar(simbolo(i)), QChar(simbolo(j))};
                // The place is first symbol times 36 plus second, digits counting 0 to 9 and
                // letters 10 to 35: "0A" is at 10, "BD" at 11 * 36 + 13 = 409.
                t[size_t(i * 36 + j)] = QString(par, 2);
            }
        return t;
    }();
    const auto indice = [](char16_t c) {
        // Lower-case letters and other characters give -1, so a pair holding one is not shared.
        return c >= u'0' && c <= u'9' ? int(c - u'0') : c >= u'A' && c <= u'Z' ? int(c - u'A') + 10 : -1;
    };
    if (valor.size() == 1 && valor[0].unicode() < 128)
        return &umCaractere[valor[0].unicode()];
    if (valor.size() == 2) {
        const int i = indice(valor[0].unicode());
        const int j = indice(valor[1].unicode());
        if (i >= 0 && j >= 0)
            return &doisCaracteres[size_t(i * 36 + j)];
    }
    return nullptr;
}

void acrescenta(Montagem& texto, QStringView parte)
{
    texto.append(parte.data(), parte.size());
}

// A number as the row shows it.
void acrescentaNumero(Montagem& texto, double d)
{
    // Whole numbers (banks, accounts) the short way; floatToStr writes them alike.
    if (d == double(qint64(d)) && d > -9e15 && d < 9e15) {
        // Below 9e15 a number has at most 16 digits and a sign, so the buffer suffices. 237.0 is
        // written as "237".
        char digitos[24];
        const auto fim = std::to_chars(digitos, digitos + sizeof digitos, qint64(d)).ptr;
        for (const char* c = digitos; c != fim; ++c)
            texto.append(QChar(*c));
        return;
    }
    acrescenta(texto, skorv::fmt::floatToStr(d));
}

QString textoDe(const Montagem& texto)
{
    return texto.isEmpty() ? QString() : QString(texto.constData(), texto.size());
}

} // namespace

void ValoresLinha::texto(Coluna coluna, QStringView valor)
{
    if (valor.isEmpty()) {
        esvazia(coluna);
        return;
    }
    // Consecutive rows often repeat a text (the same agency, the same
    // supplier): the previous row's is shared rather than made anew.
    QString& texto = textos_[coluna];
    // Neither limpa nor esvazia clears textos_, so when the object is reused for the next row the
    // comparison below still sees the earlier text.
    if (const QString* comum = compartilhado(valor))
        texto = *comum;
    else if (texto != valor)
        texto = valor.toString();
    define(coluna, Tipo::Texto);
}

void ValoresLinha::texto(Coluna coluna, QString valor)
{
    if (valor.isEmpty()) {
        esvazia(coluna);
        return;
    }
    textos_[coluna] = std::move(valor);
    define(coluna, Tipo::Texto);
}

void ValoresLinha::numero(Coluna coluna, const QVariant& valor)
{
    // The readers' numbers are doubles already: taken as they are.
    if (valor.metaType() == QMetaType::fromType<double>())
        numero(coluna, *static_cast<const double*>(valor.constData()));
    else if (valor.isNull())
        esvazia(coluna);
    else
        numero(coluna, valor.toDouble());
}

void ValoresLinha::data(Coluna coluna, const QDate& valor)
{
    if (!valor.isValid()) {
        esvazia(coluna);
        return;
    }
    datas_[coluna] = valor;
    define(coluna, Tipo::Data);
}

QVariant ValoresLinha::valor(Coluna coluna) const
{
    switch (tipos_[coluna]) {
    case Tipo::Nulo:
        break;
    case Tipo::Numero:
        return QVariant(numeros_[coluna]);
    case Tipo::Texto:
        return QVariant(textos_[coluna]);
    case Tipo::Data:
        return QVariant(datas_[coluna]);
    }
    // Reached for kind Nulo, whether the column was emptied or never set; only definida tells the
    // two apart.
    return QVariant();
}

void ValoresLinha::acrescentaColuna(Montagem& texto, Coluna coluna) const
{
    const Tipo tipo = tipos_[coluna];
    if (tipo == Tipo::Nulo)
        return;
    // The column's definition, not the kind stored, decides the form: the text "0237" shows as
    // "237" in a numeric column and stays "0237" in another.
    if (TLinhaRetorno::definicao(coluna).tipo != TLinhaRetorno::Tipo::Numero) {
        if (tipo == Tipo::Texto)
            acrescenta(texto, textos_[coluna]);
        else
            acrescenta(texto, valor(coluna).toString());
        return;
    }
    acrescentaNumero(texto, tipo == Tipo::Numero ? numeros_[coluna] : valor(coluna).toDouble());
}

QString ValoresLinha::textoColuna(Coluna coluna) const
{
    Montagem texto;
    acrescentaColuna(texto, coluna);
    return textoDe(texto);
}

// Null columns add nothing but the separators stay: 237, 1234, 5, 6789 and 0 give
// "237/1234-5/6789-0", and five null columns give "/-/-". CAMPO_TOTAL is therefore never null
// after this call.
void ValoresLinha::campoTotalConta()
{
    // Put together in place and made a text once.
    Montagem total;
    acrescentaColuna(total, TLinhaRetorno::BANCO);
    total.append(u'/');
    acrescentaColuna(total, TLinhaRetorno::AGENCIA);
    total.append(u'-');
    acrescentaColuna(total, TLinhaRetorno::DIGITO_AGENCIA);
    total.append(u'/');
    acrescentaColuna(total, TLinhaRetorno::CONTA_CORRENTE);
    total.append(u'-');
    acrescentaColuna(total, TLinhaRetorno::DIGITO_CONTA_CORRENTE);
    // The temporary QString selects the overload that moves it into the store without a copy.
    texto(TLinhaRetorno::CAMPO_TOTAL, textoDe(total));
}

void ValoresLinha::campoTotalBoleto()
{
    Montagem total;
    acrescentaColuna(total, TLinhaRetorno::BANCO);
    total.append(u'/');
    acrescentaColuna(total, TLinhaRetorno::FORNECEDOR);
    texto(TLinhaRetorno::CAMPO_TOTAL, textoDe(total));
}

} // namespace skorv::retorno
