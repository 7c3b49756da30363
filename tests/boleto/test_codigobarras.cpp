/*
 * Fills a TBolTitulo, composes its 44-digit barcode and compares the text, the exception message
 * or the pixels of the bar picture. The tests share one path: preenche loads a DadosTitulo into a
 * fresh title, the test changes the field under study, and CodigoBarra applies the rules of the
 * bank set in the payee's account. Where a test needs a bank with incomplete or odd rules, it
 * registers a TBolBancoClasse before a title uses that bank. The picture tests run backwards, from
 * pixels to widths to digits, through a small decoder kept here, so the drawing code is not
 * checked against itself.
 */
#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "fixtures.h"
#include "platform/core/errors.h"

#include <QImage>
#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

// The base title of most tests. Its due date lies 37 days before the one with factor 9999, so the
// factor is 9962, and its amount field is 0000015000. The free field then reads 109, 00012345, a
// digit 3, 0057, 12345, a digit 7 and 000. Whole barcodes expected below depend on these values.
const DadosTitulo kItau{.banco = "341", .agencia = "0057", .conta = "12345", .carteira = "109",
                        .nossoNumero = "12345", .vencimento = QDate(2025, 1, 15), .valor = 150};

class CodigoBarrasTest : public BoletoTest {};

// The general check digit is the fifth character. The whole code is compared because the nosso
// número also has a digit of its own inside the free field, which changes with it: 6 for number 1
// and 1 for number 13.
TEST_F(CodigoBarrasTest, TheGeneralCheckDigitIsNeverZero)
{
    // Nosso número 1 leaves the remainder 0, 13 the remainder 1: both give 1.
    const std::pair<const char*, const char*> casos[] = {
        {"1", "34191996200000150001090000000160057123457000"},
        {"13", "34191996200000150001090000001310057123457000"},
    };
    for (const auto& [nosso, codigo] : casos) {
        TBolTitulo t;
        preenche(t, kItau);
        t.NossoNumero = QString::fromUtf8(nosso);
        EXPECT_EQ(t.CodigoBarra().Codigo, QString::fromUtf8(codigo)) << nosso;
    }
}

TEST_F(CodigoBarrasTest, TheValueIsWrittenInCents)
{
    // The currency type keeps four decimals, and the cents are rounded from those with a half
    // going up: 10.005 is 1000.5 cents and becomes 1001, while 10.0049 stays below the half and
    // becomes 1000. Zero is ten zeros, not blanks, and 99999999.99 fills all ten digits.
    const std::pair<double, const char*> casos[] = {
        {1234.56, "0000123456"}, {10.005, "0000001001"}, {10.0049, "0000001000"}, {0, "0000000000"},
        {99999999.99, "9999999999"},
    };
    for (const auto& [valor, campo] : casos) {
        TBolTitulo t;
        preenche(t, kItau);
        t.ValorDocumento = money::Currency::fromDouble(valor);
        // The amount follows bank, currency digit, check digit and factor (3 + 1 + 1 + 4), hence
        // offset 9.
        EXPECT_EQ(t.CodigoBarra().Codigo.mid(9, 10), QString::fromUtf8(campo)) << valor;
    }
}

TEST_F(CodigoBarrasTest, TheDueDateFactorRestartsAfter9999)
{
    // The factor has four digits and grows by one a day. The day after 9999 it goes on at 1000,
    // not 0000, so these three consecutive days straddle the restart.
    const std::pair<QDate, const char*> casos[] = {
        {QDate(2025, 2, 21), "9999"}, {QDate(2025, 2, 22), "1000"}, {QDate(2025, 2, 23), "1001"},
    };
    for (const auto& [data, fator] : casos) {
        TBolTitulo t;
        preenche(t, kItau);
        t.DataVencimento = data;
        EXPECT_EQ(t.CodigoBarra().Codigo.mid(5, 4), QString::fromUtf8(fator)) << data.toString();
    }
}

TEST_F(CodigoBarrasTest, AnAccountOfBank229IsServedBy237)
{
    TBolTitulo t;
    preenche(t, {.banco = "229", .agencia = "1234", .conta = "12345", .carteira = "9",
                 .nossoNumero = "12345678901", .vencimento = QDate(2025, 9, 9), .valor = 1});
    // The barcode carries the bank whose rules are used, followed by the currency digit 9, while
    // the account keeps the code it was given. The two must stay apart: writing 237 back into the
    // account would change the title as a side effect of composing its barcode.
    EXPECT_TRUE(t.CodigoBarra().Codigo.startsWith(QStringLiteral("2379")));
    EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("229"));
    EXPECT_EQ(t.CodigoBancoRegras(), QStringLiteral("237"));
}

TEST_F(CodigoBarrasTest, OnlyBank021KeepsTheFreeFieldAsChaveASBACE)
{
    TBolTitulo t;
    preenche(t, {.banco = "021", .agencia = "123", .conta = "12345678", .digitoConta = "9",
                 .nossoNumero = "12345678", .vencimento = QDate(2025, 2, 21), .valor = 10.01});
    // The barcode is composed first, because ChaveASBACE is filled by that call. The free field
    // starts after 3 + 1 + 1 + 4 + 10 = 19 digits and runs to the end.
    const QString codigo = t.CodigoBarra().Codigo;
    EXPECT_EQ(t.ChaveASBACE, codigo.mid(19));
    // Read in parts: nosso número 12345678, account and digit padded to eleven as 00123456789,
    // then 4, the bank 021 and the last two digits 59, together 25.
    EXPECT_EQ(t.ChaveASBACE, QStringLiteral("1234567800123456789402159"));

    // The same title is reused on purpose. A bank without this key must empty it, or the key of
    // the earlier bank would stay on the title.
    t.Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
    t.CodigoBarra();
    EXPECT_EQ(t.ChaveASBACE, QString());
}

TEST_F(CodigoBarrasTest, MissingBankOrOperationIsReported)
{
    // Three degrees of missing rules: 999 is not registered at all, 998 has a name but no
    // operations, and 997 has an empty class. Rules are found by the class name "TBolBanco"
    // followed by the bank code.
    TBolBancoClasse semOperacoes;
    semOperacoes.GetNomeBanco = [] { return QStringLiteral("Teste"); };
    RegisterClass(QStringLiteral("TBolBanco998"), semOperacoes);
    RegisterClass(QStringLiteral("TBolBanco997"), TBolBancoClasse());

    struct Caso {
        const char* banco;
        const char* erroCodigo;
        const char* erroDigito;
        const char* erroNome;
    };
    // A null message means that the call is not made for that bank, not that it is expected to
    // succeed.
    const Caso casos[] = {
        {"999", "Os boletos para o banco 999 não estão disponíveis",
         "Os boletos para o banco 999 não estão disponíveis", "O banco 999 não está disponível"},
        {"998", "A geração de código de barras para títulos do banco 998 não está disponível",
         "O cálculo do dígito do nosso número para o banco 998 não está disponível", nullptr},
        {"997", nullptr, nullptr, "O nome do banco 997 não está disponível"},
    };
    // Turns the outcome of a call into text, so one comparison covers both a wrong message and a
    // missing exception. Exceptions not derived from Exception pass through and fail the test.
    auto mensagem = [](auto&& chamada) {
        try {
            chamada();
        } catch (const Exception& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TBolTitulo t;
        preenche(t, kItau);
        t.Cedente.ContaBancaria.Banco.SetCodigo(QString::fromUtf8(c.banco));
        if (c.erroCodigo)
            EXPECT_EQ(mensagem([&] { t.CodigoBarra(); }), QString::fromUtf8(c.erroCodigo));
        if (c.erroDigito)
            EXPECT_EQ(mensagem([&] { t.CalcularDigitoNossoNumero(); }), QString::fromUtf8(c.erroDigito));
        if (c.erroNome)
            EXPECT_EQ(mensagem([&] { t.Cedente.ContaBancaria.Banco.Nome(); }), QString::fromUtf8(c.erroNome));
    }
}

// A barcode has 44 digits: a free field of another width or an amount that
// needs an eleventh digit of cents would shift what follows it, so they are
// refused where the barcode is composed, for every bank.
TEST_F(CodigoBarrasTest, AFreeFieldOfAnotherWidthOrAnAmountBeyondTenDigitsIsRefused)
{
    TBolBancoClasse curto;
    // This rule returns 24 characters, one too few, to show that the width is checked on the
    // result of any registered rule and not inside the rules of one bank.
    curto.GetCampoLivreCodigoBarra = [](const TBolTitulo&) { return QString(24, u'0'); };
    RegisterClass(QStringLiteral("TBolBanco996"), curto);

    // Bank 399 with correspondent 637 takes an account digit of other than
    // one character as stored.
    const DadosTitulo hsbc{.banco = "399", .agencia = "1", .conta = "12345", .correspondente = "637",
                           .nossoNumero = "1234567890", .vencimento = QDate(2025, 1, 15), .valor = 10};
    struct Caso {
        const char* nome;
        const char* banco;
        const char* digitoConta;
        double valor;
        const char* erro; // null: a barcode of 44 digits
    };
    // For 399/637 the rest of the free field takes 23 positions, so a digit of none, two or three
    // characters gives 23, 25 or 26. A single character also ends at 25. For the amounts,
    // 99999999.99 is 9999999999 cents, ten digits, while 100000000 is 10000000000, eleven.
    const Caso casos[] = {
        {"399/637 without account digit", "399", "", 10, "Campo livre do banco 399 com 23 posições (esperado 25)."},
        {"399/637 with a digit of three", "399", "123", 10, "Campo livre do banco 399 com 26 posições (esperado 25)."},
        {"399/637 with a digit of two", "399", "12", 10, nullptr},
        {"399/637 with a digit of one", "399", "1", 10, nullptr},
        {"a rule of 24 characters", "996", "1", 10, "Campo livre do banco 996 com 24 posições (esperado 25)."},
        {"the largest amount", "399", "1", 99999999.99, nullptr},
        {"100.000.000,00", "399", "1", 100000000, "Valor do título acima do limite do código de barras."},
        {"123.456.789,01", "399", "1", 123456789.01, "Valor do título acima do limite do código de barras."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        TBolTitulo t;
        preenche(t, hsbc);
        // Set after preenche, which has just written bank 399 from the shared data.
        t.Cedente.ContaBancaria.Banco.SetCodigo(QString::fromUtf8(caso.banco));
        t.Cedente.ContaBancaria.DigitoConta = QString::fromUtf8(caso.digitoConta);
        t.ValorDocumento = money::Currency::fromDouble(caso.valor);
        try {
            const QString codigo = t.CodigoBarra().Codigo;
            // Reached only when nothing was thrown, so a row that expects an error fails here and
            // shows the barcode it got.
            EXPECT_EQ(caso.erro, nullptr) << "no error, barcode " << codigo.toStdString();
            EXPECT_EQ(codigo.size(), 44);
        } catch (const Exception& e) {
            // A row without an expected error is compared with a text that no message equals, so
            // an unexpected exception fails and its message is shown.
            EXPECT_EQ(e.message(), QString::fromUtf8(caso.erro ? caso.erro : "(no error)"));
        }
    }
}

TEST_F(CodigoBarrasTest, ALetterInAFieldOfTheDigitStopsTheBarcode)
{
    // The letter must raise an error in both calls. Skipping it or counting it as zero would give
    // a plausible barcode for another number.
    TBolTitulo t;
    preenche(t, kItau);
    t.NossoNumero = QStringLiteral("12A45");
    EXPECT_THROW(t.CodigoBarra(), EInvalidInteger);
    EXPECT_THROW(t.CalcularDigitoNossoNumero(), EInvalidInteger);
}

// Interleaved 2 of 5 read back: narrow 0, wide 1, five widths a digit.
const char* const kPadroes[10] = {"00110", "10001", "01001", "11000", "00101",
                                  "10100", "01100", "00011", "10010", "01010"};

// Finds the digit by comparing with the ten patterns, so 11000 gives 3. An unknown pattern gives
// "?", which keeps the result at its full length and shows where the reading went wrong.
QString digitoDoPadrao(const QString& padrao)
{
    for (int d = 0; d < 10; ++d)
        if (padrao == QLatin1String(kPadroes[d]))
            return QString::number(d);
    return QStringLiteral("?");
}

// Decodes a width string (start "0000", pairs, stop "100") into digits.
QString decodificaLarguras(const QString& larguras)
{
    if (!larguras.startsWith(QStringLiteral("0000")) || !larguras.endsWith(QStringLiteral("100")))
        return QStringLiteral("(no start or stop)");
    // Drops the four start and three stop elements, 7 in all.
    const QString meio = larguras.mid(4, larguras.size() - 7);
    // A pair of digits takes ten elements, five bars and five spaces, so any other length means
    // that an element was lost or added.
    if (meio.size() % 10)
        return QStringLiteral("(broken pairs)");
    QString digitos;
    // The first digit of a pair is in the bars and the second in the spaces between them. For
    // "12", 10001 and 01001 interleave to 1001000011.
    for (qsizetype i = 0; i < meio.size(); i += 10) {
        QString barras, espacos;
        for (int k = 0; k < 5; ++k) {
            barras += meio[i + 2 * k];
            espacos += meio[i + 2 * k + 1];
        }
        digitos += digitoDoPadrao(barras) + digitoDoPadrao(espacos);
    }
    return digitos;
}

// Reads the widths of the elements off one pixel row: runs of black and white,
// 1 pixel narrow, 3 pixels wide; the row must start with a black bar.
QString largurasDaImagem(const QImage& imagem, int y)
{
    QString larguras;
    int x = 0;
    bool preto = true;
    while (x < imagem.width()) {
        int run = 0;
        // The inner loop stops at a change of colour or at the right edge. A row that starts white
        // gives a run of 0 and is reported as such, and so is a blurred or rescaled bar of, say, 2
        // pixels.
        while (x < imagem.width() && (qGray(imagem.pixel(x, y)) < 128) == preto) {
            ++run;
            ++x;
        }
        if (run == 1)
            larguras += u'0';
        else if (run == 3)
            larguras += u'1';
        else
            return QStringLiteral("(run of %1 pixels)").arg(run);
        preto = !preto;
    }
    return larguras;
}

TEST_F(CodigoBarrasTest, TheBarPictureDecodesBackToTheBarcode)
{
    TBolTitulo t;
    preenche(t, kItau);
    const TBolCobCodBar codigo = t.CodigoBarra();
    ASSERT_EQ(codigo.Codigo, QStringLiteral("34193996200000150001090001234530057123457000"));

    // 44 digits are 22 pairs of 10 elements, 220, plus 7 for start and stop.
    EXPECT_EQ(codigo.SequenciaBarras().size(), 227);
    EXPECT_EQ(decodificaLarguras(codigo.SequenciaBarras()), codigo.Codigo);

    const QImage imagem = codigo.Imagem();
    // A pair has six narrow and four wide elements, 6 + 12 = 18 pixels. 22 pairs make 396, the
    // start adds 4 and the stop 3 + 1 + 1 = 5, which gives 405 with no margin at either side.
    EXPECT_EQ(imagem.width(), 405);
    EXPECT_EQ(imagem.height(), 50);
    // The first, a middle and the last row must read the same, so the bars run the full height.
    for (int y : {0, 25, 49}) {
        SCOPED_TRACE(y);
        EXPECT_EQ(decodificaLarguras(largurasDaImagem(imagem, y)), codigo.Codigo);
    }
}

TEST_F(CodigoBarrasTest, OddDigitsGetALeadingZeroAndLettersGiveErro)
{
    TBolCobCodBar impar;
    impar.Codigo = QStringLiteral("123");
    EXPECT_EQ(decodificaLarguras(impar.SequenciaBarras()), QStringLiteral("0123"));
    EXPECT_EQ(decodificaLarguras(largurasDaImagem(impar.Imagem(), 0)), QStringLiteral("0123"));

    // The length is even, so the letter alone causes the error and not the padding.
    TBolCobCodBar letra;
    letra.Codigo = QStringLiteral("12A4");
    EXPECT_EQ(letra.SequenciaBarras(), QStringLiteral("Erro"));
    // A white picture as high as the bars, "Erro" in black at its top left.
    const QImage erro = letra.Imagem();
    ASSERT_FALSE(erro.isNull());
    EXPECT_EQ(erro.height(), TBolCobCodBar::AlturaBarras);
    EXPECT_EQ(erro.width(), TBolCobCodBar::LarguraErro);
    // Only the top stroke of the "E", five pixels wide, reaches the first row; the lower-case
    // letters start further down.
    QString topo;
    for (int x = 0; x < erro.width(); ++x)
        topo += qGray(erro.pixel(x, 0)) < 128 ? u'#' : u'.';
    EXPECT_EQ(topo, QStringLiteral("#####.................."));
    // Counts the dark pixels to prove that more than the first stroke was drawn, while each of
    // them must lie in the top seven rows.
    int pretos = 0;
    for (int y = 0; y < erro.height(); ++y)
        for (int x = 0; x < erro.width(); ++x)
            if (qGray(erro.pixel(x, y)) < 128) {
                ++pretos;
                EXPECT_LT(y, 7) << "text below the top rows at " << x << "," << y;
            }
    EXPECT_GT(pretos, 40);
}

} // namespace
} // namespace skorv::boleto::test
