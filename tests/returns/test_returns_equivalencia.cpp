// The cheaper primitives of the return readers against what they replace:
// the same keys, texts, numbers, dates and refusals, case by case.
#include "frame/Rotinas.h"
#include "platform/core/encoding.h"
#include "returns/ArquivoRetorno.h"
#include "returns/CamposLinha.h"
#include "returns/ERetornoInvalido.h"
#include "returns/LeitorRetorno.h"
#include "returns/LocalizadorBanco.h"
#include "returns/LocalizadorItens.h"
#include "returns/ValoresLinha.h"

#include <QDate>
#include <gtest/gtest.h>

using namespace skorv::retorno;

namespace {

// The key of a record's digits is the key of the text of its digits: every
// text of up to six characters over digits, zeros, letters, blanks and a
// non-ASCII digit, and longer keys besides.
TEST(Equivalencia, ChaveDosDigitos)
{
    const QString alfabeto = QStringLiteral("00 19D") + QChar(0x0663);
    QStringList textos = {QString(), QStringLiteral("D0000000000000000000101"), QStringLiteral("123456789012345678901234"),
                          QStringLiteral("T-00/12.3"), QStringLiteral("\t7\n")};
    std::vector<int> indices;
    for (int largura = 1; largura <= 6; ++largura) {
        indices.assign(size_t(largura), 0);
        while (true) {
            QString t;
            for (int i : indices)
                t += alfabeto[i];
            textos << t;
            int k = largura - 1;
            while (k >= 0 && ++indices[size_t(k)] == alfabeto.size())
                indices[size_t(k--)] = 0;
            if (k < 0)
                break;
        }
    }
    for (const QString& t : textos)
        for (const auto tabela : {BuscaItem::Tabela::Titulo, BuscaItem::Tabela::Transferencia})
            ASSERT_EQ(BuscaItem::dosDigitos(tabela, t), BuscaItem::numerica(tabela, SomenteNumeros(t)))
                << t.toStdString();
}

// A found item is held by its key's number only where numbers are equal
// exactly when the texts are: keys of up to 18 digits without leading zeros.
// Every other key (longer, zero-led, signed, blank, non-ASCII digits) stays a
// text, and the server's bytes read as the request's characters do.
TEST(Equivalencia, ChavesComoNumeros)
{
    const QStringList aceitas = {QStringLiteral("0"), QStringLiteral("7"), QStringLiteral("10"), QStringLiteral("500001"),
                                 QStringLiteral("999999999999999999"), QStringLiteral("100000000000000000")};
    const QStringList recusadas = {QString(), QStringLiteral("00"), QStringLiteral("007"), QStringLiteral("-5"),
                                   QStringLiteral("+5"), QStringLiteral(" 1"), QStringLiteral("1 "), QStringLiteral("1.0"),
                                   QStringLiteral("1234567890123456789"), QStringLiteral("0999999999999999999"),
                                   QStringLiteral("12a"), QString(QChar(0x0663)), QStringLiteral("1") + QChar(0xFF11)};
    QStringList todas = aceitas + recusadas;
    for (const QString& a : todas) {
        qint64 n = -1;
        qint64 m = -1;
        const QByteArray bytes = a.toUtf8();
        const bool porTexto = numeroDaChave(QStringView(a), n);
        ASSERT_EQ(porTexto, aceitas.contains(a)) << a.toStdString();
        ASSERT_EQ(numeroDaChave(std::string_view(bytes.constData(), size_t(bytes.size())), m), porTexto) << a.toStdString();
        if (!porTexto)
            continue;
        EXPECT_EQ(n, m);
        EXPECT_EQ(QString::number(n), a);
        for (const QString& b : aceitas) {
            qint64 nb = -1;
            ASSERT_TRUE(numeroDaChave(QStringView(b), nb));
            EXPECT_EQ(n == nb, a == b) << a.toStdString() << " " << b.toStdString();
        }
    }
}

// An item's key as text: the digits QString::number gives, whole numbers
// cut toward zero, the largest and the negative ones included.
TEST(Equivalencia, TextoChave)
{
    const double casos[] = {0.0, -0.0, 1.0, 7.9, -7.9, 0.5, -0.5, 500001.0, 123456789012.0, 8999999999999999.0,
                            -8999999999999999.0, 9e15 - 1, -9e15 + 1, 4294967296.0, -2147483649.0};
    for (double d : casos)
        EXPECT_EQ(textoChave(QVariant(d)), QString::number(qint64(d))) << d;
    EXPECT_EQ(textoChave(QVariant(9e15)), QString::number(9e15, 'f', 0));
    EXPECT_EQ(textoChave(QVariant(qint64(42))), QStringLiteral("42"));
    EXPECT_EQ(textoChave(QVariant(QStringLiteral("17"))), QStringLiteral("17"));
    EXPECT_TRUE(textoChave(QVariant()).isNull());
}

// A file's line reads as the code page gives it whatever byte it holds and
// wherever it stands: every byte value at every place of a word and at the
// ragged end of a line, so that a byte where Latin-1 and the code page
// differ is never taken for Latin-1.
TEST(Equivalencia, BytesDaPaginaDeCodigo)
{
    for (int b = 1; b < 256; ++b) {
        if (b == '\n' || b == '\r' || b == 0x1a)
            continue;
        for (int largura : {1, 7, 8, 9, 17, 40}) {
            for (int posicao = 0; posicao < largura; ++posicao) {
                QByteArray linha(largura, 'A');
                linha[posicao] = char(b);
                const ArquivoRetorno arquivo = ArquivoRetorno::doConteudo(linha + "\r\nB\r\n");
                ASSERT_EQ(arquivo.quantidadeLinhas(), 2);
                ASSERT_EQ(arquivo.linha(0), skorv::encoding::fromCp1252(linha)) << b << " " << largura << " " << posicao;
            }
        }
    }
}

// Numbers, amounts and dates are refused for the same texts as before: a
// character that is not a digit 0-9 anywhere in the field, those next to
// the digits and digits of other scripts included.
TEST(Equivalencia, RecusaDeNumerosEDatas)
{
    const QChar estranhos[] = {u'/', u':', u'A', u'-', u'.', QChar(0x0663), QChar(0xFF11), QChar(0x00B9)};
    for (int largura : {1, 2, 8, 15, 16, 20}) {
        for (int posicao = 0; posicao < largura; ++posicao)
            for (QChar c : estranhos) {
                QString texto(largura, u'1');
                texto[posicao] = c;
                const CamposLinha campos(texto, 3);
                SCOPED_TRACE(texto.toStdString());
                EXPECT_THROW(campos.numero(1, largura, QStringLiteral("N")), ERetornoInvalido);
                EXPECT_THROW(campos.numeroOpcional(1, largura, QStringLiteral("N")), ERetornoInvalido);
                EXPECT_THROW(campos.inteiro(1, largura, QStringLiteral("N")), ERetornoInvalido);
                EXPECT_THROW(campos.valor(1, largura, QStringLiteral("V")), ERetornoInvalido);
                if (largura == 8)
                    EXPECT_THROW(campos.data(1, 8, QStringLiteral("D"), FormatoData::DDMMAAAA), ERetornoInvalido);
            }
    }
    // Zeros with a blank inside are no zero date, and the blank field reads as
    // no number at all.
    const QString linha = QStringLiteral("0000 000        ");
    const CamposLinha campos(linha, 1);
    EXPECT_THROW(campos.data(1, 8, QStringLiteral("D"), FormatoData::DDMMAAAA), ERetornoInvalido);
    EXPECT_EQ(campos.data(9, 16, QStringLiteral("D"), FormatoData::DDMMAAAA).estado, DataCampo::Estado::Branco);
    EXPECT_FALSE(campos.numeroOpcional(9, 16, QStringLiteral("N")).has_value());
    EXPECT_TRUE(campos.numero(9, 16, QStringLiteral("N")).isNull());
    EXPECT_EQ(campos.numeroOpcional(1, 4, QStringLiteral("N")), std::optional<double>(0.0));
}

// Every date of a few years, and the zeros, read as before: the date the
// digits give, or the zero state.
TEST(Equivalencia, DatasDeCadaDia)
{
    for (QDate d(2023, 1, 1); d < QDate(2025, 1, 1); d = d.addDays(1)) {
        const QString texto = d.toString(QStringLiteral("ddMMyyyy"));
        const DataCampo lida = CamposLinha(texto, 1).data(1, 8, QStringLiteral("D"), FormatoData::DDMMAAAA);
        ASSERT_EQ(lida.estado, DataCampo::Estado::Valida) << texto.toStdString();
        ASSERT_EQ(lida.data, d);
    }
    const QString zeros = QStringLiteral("00000000");
    EXPECT_EQ(CamposLinha(zeros, 1).data(1, 8, QStringLiteral("D"), FormatoData::DDMMAAAA).estado,
              DataCampo::Estado::Zeros);
}

// A text column set row after row, sharing the previous row's text when it
// repeats, holds what a text made afresh from the field holds: repeats,
// texts of the same length that differ, shared one- and two-character
// codes, empty fields, a text after a number in the same column, non-ASCII.
TEST(Equivalencia, TextoDaLinhaAnterior)
{
    using C = TLinhaRetorno;
    const QString linhas[] = {QStringLiteral("01234"), QStringLiteral("01234"), QStringLiteral("01235"),
                              QStringLiteral("01235"), QString(), QStringLiteral("01235"), QStringLiteral("7"),
                              QStringLiteral("7"), QStringLiteral("BD"), QStringLiteral("0123"),
                              QStringLiteral("SÃO JOÃO LTDA"), QStringLiteral("SÃO JOÃO LTDA"),
                              QStringLiteral("SÃO JOSÉ LTDA"), QStringLiteral("01234")};
    ValoresLinha v;
    int k = 0;
    for (const QString& texto : linhas) {
        SCOPED_TRACE(k);
        v.limpa();
        if (k++ == 5) {
            v.numero(C::AGENCIA, 1235.0);
            v.limpa();
        }
        // The line is gone by the next row: the view points into a copy of its own.
        const QString linha = QStringLiteral("  ") + texto + QStringLiteral("  ");
        v.texto(C::AGENCIA, QStringView(linha).sliced(2, texto.size()));
        const QVariant esperado = texto.isEmpty() ? QVariant() : QVariant(QString(texto.constData(), texto.size()));
        EXPECT_EQ(v.valor(C::AGENCIA), esperado);
        EXPECT_EQ(v.nula(C::AGENCIA), texto.isEmpty());
        EXPECT_EQ(v.textoColuna(C::AGENCIA), texto);
    }
}

} // namespace
