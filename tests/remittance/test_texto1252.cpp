// The byte path of record texts against the QString functions it replaces:
// every function must give what its counterpart gives, for each byte of the
// code page and for texts that leave it.
#include "frame/Rotinas.h"
#include "platform/core/encoding.h"
#include "remittance/CamposRemessa.h"
#include "remittance/RegistroRemessa.h"
#include "remittance/RemessaPagamento.h"
#include "remittance/Texto1252.h"

#include <gtest/gtest.h>

#include <array>
#include <functional>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using remessa::Texto1252;

// A text as each way in can bring it: the server's UTF-8 converted to bytes
// when every character has one, and a QString of the writer.
std::vector<Texto1252> formas(const QString& texto, std::string& buffer)
{
    std::vector<Texto1252> r{Texto1252::deTexto(texto)};
    const QByteArray utf8 = texto.toUtf8();
    if (skorv::encoding::utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())), buffer))
        r.push_back(Texto1252::deBytes(buffer));
    return r;
}

// Every byte of the code page alone and amid text, a few texts beyond it,
// blanks of every kind, and texts longer than a value holds.
std::vector<QString> amostras()
{
    std::vector<QString> r;
    for (int b = 0; b < 256; ++b) {
        const QString c = skorv::encoding::fromCp1252(QByteArray(1, char(b)));
        r.push_back(c);
        r.push_back(QStringLiteral(" a0") + c + QStringLiteral("Z9 "));
    }
    for (const char16_t* t : {u"", u" ", u"\t\n\r\v\f x \u00A0", u"Ação Çeará €uro – “x”", u"abc\u4e2ddef",
                              u"\U0001F600 sorriso", u"000123", u"0", u"12.345.678/0001-95", u"-42", u"  trim me  ",
                              u"\u0081\u008D\u008F\u0090\u009D", u"São Paulo  ", u"x\u2003y",
                              u"12-34/5-6/7", u"-1/2-3", u" 12.5 ", u"1e5", u"12,5", u"+7", u"/-", u"0000000000",
                              u"\uFF11\uFF12", u"1 2"})
        r.push_back(QString::fromUtf16(t));
    r.push_back(QString(70, u'a') + QStringLiteral("ção"));
    r.push_back(QString(80, u'7'));
    // A record of these outgrows its own room (values are never cut).
    r.push_back(QString(300, u'b') + QStringLiteral("ção"));
    r.push_back(QStringLiteral("0000") + QString(70, u'9') + QStringLiteral("x"));
    return r;
}

struct CasoUnario {
    const char* nome;
    std::function<Texto1252(const Texto1252&)> bytes;
    std::function<QString(const QString&)> texto;
};

TEST(Texto1252, EveryFunctionGivesWhatItsQStringCounterpartGives)
{
    const std::vector<CasoUnario> casos = {
        {"Aparado", remessa::Aparado, [](const QString& t) { return t.trimmed(); }},
        {"Maiusculas", remessa::Maiusculas, remessa::MaiusculasAZ},
        {"SemAcentos", remessa::SemAcentos, [](const QString& t) { return RetiraAcentos(t); }},
        {"Numeros", remessa::Numeros, [](const QString& t) { return SomenteNumeros(t); }},
        {"Esquerda 0", [](const Texto1252& t) { return remessa::Esquerda(t, 0); }, [](const QString& t) { return t.left(0); }},
        {"Esquerda 3", [](const Texto1252& t) { return remessa::Esquerda(t, 3); }, [](const QString& t) { return t.left(3); }},
        {"Esquerda -1", [](const Texto1252& t) { return remessa::Esquerda(t, -1); }, [](const QString& t) { return t.left(-1); }},
        {"Meio 1,1", [](const Texto1252& t) { return remessa::Meio(t, 1, 1); }, [](const QString& t) { return t.mid(1, 1); }},
        {"Meio 5,3", [](const Texto1252& t) { return remessa::Meio(t, 5, 3); }, [](const QString& t) { return t.mid(5, 3); }},
        {"Meio 2", [](const Texto1252& t) { return remessa::Meio(t, 2); }, [](const QString& t) { return t.mid(2); }},
        {"Meio 200", [](const Texto1252& t) { return remessa::Meio(t, 200, 2); }, [](const QString& t) { return t.mid(200, 2); }},
        {"ZerosAEsquerda 8", [](const Texto1252& t) { return remessa::ZerosAEsquerda(t, 8); },
         [](const QString& t) { return ZerosEsquerda(t, 8); }},
        {"ZerosAEsquerda 70", [](const Texto1252& t) { return remessa::ZerosAEsquerda(t, 70); },
         [](const QString& t) { return ZerosEsquerda(t, 70); }},
        {"BrancosADireita 25", [](const Texto1252& t) { return remessa::BrancosADireita(t, 25); },
         [](const QString& t) { return EspacosDireita(t, 25); }},
        {"FormataDigitos 8", [](const Texto1252& t) { return remessa::FormataDigitos(t, 8); }, FormataDigitos8},
        {"FormataDigitos 15", [](const Texto1252& t) { return remessa::FormataDigitos(t, 15); }, FormataDigitos15},
        {"MaiusculasSemAcentos 30", [](const Texto1252& t) { return remessa::MaiusculasSemAcentos(t, 30); },
         [](const QString& t) { return remessa::MaiusculasAZ(RetiraAcentos(t.left(30))); }},
        {"MaiusculasSemAcentos 0", [](const Texto1252& t) { return remessa::MaiusculasSemAcentos(t, 0); },
         [](const QString& t) { return remessa::MaiusculasAZ(RetiraAcentos(t.left(0))); }},
        {"MaiusculasSemAcentos", [](const Texto1252& t) { return remessa::MaiusculasSemAcentos(t); },
         [](const QString& t) { return remessa::MaiusculasAZ(RetiraAcentos(t)); }},
        {"NumeroDocumento", static_cast<Texto1252 (*)(const Texto1252&)>(remessa::NumeroDocumento),
         static_cast<QString (*)(const QString&)>(remessa::NumeroDocumento)},
        {"Junta", [](const Texto1252& t) { return remessa::Junta(t, remessa::Junta(Texto1252::deBytes("D"), t)); },
         [](const QString& t) { return t + u'D' + t; }},
    };
    std::string buffer;
    for (const QString& amostra : amostras())
        for (const CasoUnario& caso : casos)
            for (const Texto1252& forma : formas(amostra, buffer)) {
                const Texto1252 r = caso.bytes(forma);
                const QString esperado = caso.texto(amostra);
                ASSERT_EQ(r.texto(), esperado) << caso.nome << " of \"" << amostra.toStdString() << '"';
                ASSERT_EQ(r.tamanho(), esperado.size()) << caso.nome << " of \"" << amostra.toStdString() << '"';
                // What the record writes: the bytes, or the text encoded.
                if (r.emBytes())
                    ASSERT_EQ(QByteArray(r.bytes().data(), qsizetype(r.bytes().size())),
                              skorv::encoding::toCp1252(esperado))
                        << caso.nome << " of \"" << amostra.toStdString() << '"';
            }
}

TEST(Texto, IsTheThreeStepsOverEveryCharacter)
{
    std::vector<QString> textos = amostras();
    textos.push_back(QString());
    for (const QString& amostra : textos)
        for (const int largura : {-1, 0, 1, 3, 30, 100}) {
            const QString esperado
                = EspacosDireita(remessa::MaiusculasAZ(RetiraAcentos(amostra.left(largura))), largura);
            const QString r = remessa::Texto(amostra, largura);
            ASSERT_EQ(r, esperado) << '"' << amostra.toStdString() << "\" " << largura;
            ASSERT_EQ(r.isNull(), esperado.isNull()) << '"' << amostra.toStdString() << "\" " << largura;
        }
}

TEST(Texto1252, NumbersAreTheirDigitsWithTheSign)
{
    for (const qint64 n : {qint64(0), qint64(7), qint64(-42), qint64(1234567890123456789), std::numeric_limits<qint64>::min()})
        EXPECT_EQ(remessa::EmDigitos(n).texto(), QString::number(n));
}

// The server's UTF-8 straight to the code page: what the QString way gives
// for every character of the BMP, and a refusal (the QString way then) for
// anything it would turn into "?" or could not read.
TEST(Utf8ToCp1252, MatchesTheQStringWayOrRefuses)
{
    std::string bytes;
    for (char32_t c = 1; c < 0x10000; ++c) {
        if (c >= 0xD800 && c <= 0xDFFF)
            continue;
        const QString texto = QStringLiteral("a") + QChar(char16_t(c)) + QStringLiteral("b");
        const QByteArray utf8 = texto.toUtf8();
        const QByteArray esperado = skorv::encoding::toCp1252(texto);
        const bool convertido
            = skorv::encoding::utf8ToCp1252(std::string_view(utf8.constData(), size_t(utf8.size())), bytes);
        if (c != U'?' && esperado.contains('?')) {
            ASSERT_FALSE(convertido) << "U+" << std::hex << unsigned(c);
        } else {
            ASSERT_TRUE(convertido) << "U+" << std::hex << unsigned(c);
            ASSERT_EQ(QByteArray(bytes.data(), qsizetype(bytes.size())), esperado) << "U+" << std::hex << unsigned(c);
        }
    }
    // Beyond the BMP, cut short, overlong or a lone surrogate: never bytes.
    for (const char* invalido : {"\xF0\x9F\x98\x80", "a\xC3", "\xE2\x82", "\xC0\xA0", "\xE0\x80\xA0", "\xED\xA0\x80",
                                 "\x80", "\xFF"})
        EXPECT_FALSE(skorv::encoding::utf8ToCp1252(invalido, bytes)) << invalido;
    ASSERT_TRUE(skorv::encoding::utf8ToCp1252("", bytes));
    EXPECT_TRUE(bytes.empty());
}

} // namespace

namespace {

using remessa::Campo;
using remessa::Preenche;

// One field of each kind at several widths, a field of width 0 between them.
constexpr auto kLeiaute = std::to_array<Campo>({
    {"z1", 1, 1, Preenche::Zeros},    {"b1", 2, 1, Preenche::Brancos},   {"f1", 3, 1, Preenche::Nada},
    {"z8", 4, 8, Preenche::Zeros},    {"b8", 12, 8, Preenche::Brancos},  {"f8", 20, 8, Preenche::Nada},
    {"z30", 28, 30, Preenche::Zeros}, {"b40", 58, 40, Preenche::Brancos}, {"f40", 98, 40, Preenche::Nada},
    {"b70", 138, 70, Preenche::Brancos},
});

// What a field of the record holds: the value padded in characters as its
// kind says, then encoded in the code page.
QByteArray campoEsperado(const QString& valor, const Campo& c)
{
    switch (c.preenche) {
    case Preenche::Zeros:
        return skorv::encoding::toCp1252(ZerosEsquerda(valor, c.tamanho));
    case Preenche::Brancos:
        return skorv::encoding::toCp1252(EspacosDireita(valor, c.tamanho));
    case Preenche::Nada:
        break;
    }
    return skorv::encoding::toCp1252(valor);
}

} // namespace

// A record built without a file from texts, or from the same values in the
// file's bytes, holds each field padded and encoded as the texts always were
// (a value longer than its field whole, a character the code page lacks as
// "?", a character of two UTF-16 codes counted as two).
TEST(RegistroRemessa, BytesAndTextsFillEveryFieldAlike)
{
    std::string buffer;
    for (const QString& amostra : amostras()) {
        QByteArray esperado;
        remessa::RegistroRemessa texto(kLeiaute);
        for (const Campo& c : kLeiaute) {
            esperado += campoEsperado(amostra, c);
            texto(amostra);
        }
        ASSERT_EQ(QByteArray(texto.bytes().data(), qsizetype(texto.bytes().size())), esperado) << amostra.toStdString();
        for (const Texto1252& forma : formas(amostra, buffer)) {
            remessa::RegistroRemessa bytes(kLeiaute);
            for (std::size_t i = 0; i < kLeiaute.size(); ++i)
                bytes(forma);
            ASSERT_EQ(bytes.bytes(), texto.bytes()) << amostra.toStdString();
        }
    }
}

TEST(RegistroRemessa, ARecordWithoutAFileRefusesAMissingOrExtraField)
{
    remessa::RegistroRemessa r(kLeiaute);
    r(QStringLiteral("1"));
    EXPECT_THROW(r.bytes(), std::logic_error);
    for (std::size_t i = 1; i < kLeiaute.size(); ++i)
        r(Texto1252::deBytes("x"));
    EXPECT_NO_THROW(r.bytes());
    EXPECT_THROW(r(Texto1252::deBytes("x")), std::logic_error);
}

// A title number read as bytes passes as a document number exactly when its
// text does: digits alone at once, anything else by the number parser.
TEST(NumeroTituloValido, BytesDecideAsTheText)
{
    std::string buffer;
    for (const QString& amostra : amostras())
        for (const Texto1252& forma : formas(amostra, buffer))
            ASSERT_EQ(RemessaPagamento::NumeroTituloValido(forma), RemessaPagamento::NumeroTituloValido(amostra))
                << amostra.toStdString();
}
