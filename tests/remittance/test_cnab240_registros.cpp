// The pieces under every CNAB 240 writer: the record builder, the lote's SQL,
// the rebuilt barcode, the DARF Simples share and the amount rules.
#include "frame/Rotinas.h"
#include "platform/core/encoding.h"
#include "platform/core/errors.h"
#include "platform/db/memdataset.h"
#include "remittance/ItemRemessa.h"
#include "remittance/cnab240/Campos240.h"
#include "remittance/cnab240/EscritorCnab240.h"
#include "remittance/cnab240/Leiaute240.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

using namespace remessa::cnab240;
using skorv::fixedwidth::alpha;
using skorv::fixedwidth::blanks;
using skorv::fixedwidth::literal;
using skorv::fixedwidth::numeric;

namespace {

// A small layout over the 240 positions: a number, a name, a check digit.
inline constexpr auto kTeste = std::to_array<Field>({
    literal("tipo", 1, "3"),
    numeric("valor", 2, 5),
    alpha("nome", 7, 10),
    exato("digito", 17, 1),
    blanks(18, 223),
});
// The widths 1, 5, 10, 1 and 223 add up to 240, each field starting where the one before it ends.
// Changing a width means moving every later start, or the build stops here.
static_assert(LeiauteValido(kTeste));

// What the compile-time check of a layout refuses.
inline constexpr auto kDuplicado = std::to_array<Field>({numeric("valor", 1, 5), numeric("valor", 6, 235)});
// Position 6 belongs to no field: valor ends at 5 and the blanks start at 7, though they do end at
// 240.
inline constexpr auto kComBuraco = std::to_array<Field>({numeric("valor", 1, 5), blanks(7, 234)});
// There is no gap here, but 5 + 234 ends the layout at position 239, one short of the record.
inline constexpr auto kCurto = std::to_array<Field>({numeric("valor", 1, 5), blanks(6, 234)});
// The two fields cover all 240 positions (5 + 235), so the repeated name is the one thing left to
// refuse.
static_assert(!LeiauteValido(kDuplicado));
static_assert(!LeiauteValido(kComBuraco));
static_assert(!LeiauteValido(kCurto));

// Pads the leading bytes with blanks to the full record, so a case spells out just positions 1 to
// 17. The text must not be longer than the record, since nothing is cut.
QByteArray Linha(const QByteArray& inicio)
{
    return inicio + QByteArray(kTamanhoRegistro - inicio.size(), ' ');
}

// One record to build and its outcome. A case with a problema leaves linha empty, because the test
// then compares the problem list and not the bytes.
struct CasoRegistro {
    const char* nome;
    QString valor;
    QString nomeCampo;
    QString digito;
    QByteArray linha;      // with no problem
    QString problema;      // the one problem, or empty
};

class Registro : public ::testing::TestWithParam<CasoRegistro> {};

// With a problem list at hand the record does not raise: linha() still returns a full-width line
// and the problem goes to the list.
TEST_P(Registro, FillsOrReportsTheField)
{
    const CasoRegistro& c = GetParam();
    Problemas problemas;
    Registro240 r(kTeste, "Teste", &problemas);
    // Each call returns the record, so the fields chain. All three are set even when the value is
    // empty, since a field never set is a program error and not a reported problem.
    r("valor", c.valor)("nome", c.nomeCampo)("digito", c.digito);
    const QByteArray linha = r.linha();
    EXPECT_EQ(linha.size(), kTamanhoRegistro);
    if (c.problema.isEmpty()) {
        // For "123", "Ana" and "7" the line is the constant 3, the number zero-filled to 00123,
        // the name blank-filled to ten bytes, the digit, then blanks.
        EXPECT_EQ(linha, Linha(c.linha));
        EXPECT_TRUE(problemas.lista().isEmpty()) << problemas.lista().join(u'\n').toStdString();
    } else {
        // Comparing whole lists also proves that the two good fields of the case add no problem of
        // their own.
        EXPECT_EQ(problemas.lista(), QStringList{c.problema});
    }
}

// Columns:                                                 1.....6....11...16.
const CasoRegistro kRegistros[] = {
    {"Padded", QStringLiteral("123"), QStringLiteral("Ana"), QStringLiteral("7"), "300123Ana       7", {}},
    {"ExactWidth", QStringLiteral("99999"), QStringLiteral("ABCDEFGHIJ"), QStringLiteral("0"),
     "399999ABCDEFGHIJ0", {}},
    {"OneByteForEveryCharacter", QStringLiteral("1"), QStringLiteral("Çé€ж"), QStringLiteral("1"),
     "300001\xC7\xE9\x80?      1", {}},
    {"LongerValueIsAProblem", QStringLiteral("1"), QStringLiteral("ABCDEFGHIJK"), QStringLiteral("1"), {},
     QStringLiteral("O campo nome tem 11 caracteres e o leiaute do banco comporta 10 (Teste, posições 7 a 16)!")},
    {"NegativeAmountIsAProblem", QStringLiteral("-150"), QStringLiteral("A"), QStringLiteral("1"), {},
     QStringLiteral("O valor do campo valor ficou negativo (Teste, posições 2 a 6)! Verifique valor, descontos, "
                    "abatimento, multa e juros do título!")},
    {"ShortExactFieldIsAProblem", QStringLiteral("1"), QStringLiteral("A"), QString(), {},
     QStringLiteral("O campo digito não está preenchido (Teste, posição 17)!")},
};

// The case's nome becomes the end of the test's name, so it must be unique in the table and hold
// no blanks or punctuation.
INSTANTIATE_TEST_SUITE_P(Campos, Registro, ::testing::ValuesIn(kRegistros),
                         [](const auto& info) { return std::string(info.param.nome); });

// Without a problem list the same faults come out as an exception carrying the message the list
// would have held.
TEST(Registro240, ProblemRaisesWhileWriting)
{
    Registro240 r(kTeste, "Teste", nullptr);
    // The setters stay outside the try on purpose: a value that is too long must not raise when it
    // is set, just when the line is asked for.
    r("valor", QStringLiteral("1234567"))("nome", QString())("digito", QStringLiteral("1"));
    try {
        r.linha();
        FAIL() << "a value longer than its field was written";
    } catch (const skorv::Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O campo valor tem 7 caracteres e o leiaute do banco comporta 5 (Teste, posições 2 a 6)!"));
    }
}

// A problem belongs to the field's current value. Both fields are first given values that do not
// fit (7 characters in 5, 17 in 10), and the later short values must leave no trace of them.
TEST(Registro240, SettingAFieldAgainReplacesValueAndProblem)
{
    Problemas problemas;
    Registro240 r(kTeste, "Teste", &problemas);
    r("valor", QStringLiteral("1234567"))("nome", QStringLiteral("Longo demais aqui"))("digito", QStringLiteral("1"));
    r("valor", QStringLiteral("12"))("nome", QStringLiteral("Curto"));
    EXPECT_EQ(r.linha(), Linha("300012Curto     1"));
    EXPECT_TRUE(problemas.lista().isEmpty());
}

// Every kind of field, each set on its own: the empty line's fill under a
// first value must give what writing the value over an earlier one gives.
inline constexpr auto kEspecies = std::to_array<Field>({
    numeric("n", 1, 4),
    alpha("a", 5, 4),
    skorv::fixedwidth::alphaRight("b", 9, 4),
    skorv::fixedwidth::alphaZeros("z", 13, 4),
    exato("e", 17, 4),
    blanks(21, 220),
});
// Five fields of four positions take 1 to 20, and the blanks take the other 220.
static_assert(LeiauteValido(kEspecies));

TEST(Registro240, AFirstValueLandsAsOneWrittenOverAnother)
{
    const NomeCampo campos[] = {"n", "a", "b", "z", "e"};
    // For fields four wide these cover an empty value, short ones, an exact fit, one too long by a
    // character, negatives, accented letters and blanks at both ends.
    const QString valores[] = {QString(), QStringLiteral("7"), QStringLiteral("-1"), QStringLiteral("ab"),
                               QStringLiteral("-12"), QStringLiteral("1234"), QStringLiteral("-123"),
                               QStringLiteral("12345"), QStringLiteral("Çé"), QStringLiteral(" x ")};
    for (const NomeCampo campo : campos) {
        for (const QString& valor : valores) {
            SCOPED_TRACE(std::string(campo.nome()) + " = \"" + valor.toStdString() + '"');
            Problemas primeiro, sobreposto;
            Registro240 b(kEspecies, "Teste", &sobreposto);
            // "9999" fits every one of these fields exactly, the exact one included, so any
            // problem found later comes from the field under test.
            for (const NomeCampo outro : campos)
                b(outro, QStringLiteral("9999"));
            // b holds a longer value first, its field filled with "?".
            b(campo, QStringLiteral("Longo demais"));
            b(campo, valor);
            Registro240 c(kEspecies, "Teste", &primeiro);
            // The field under test is left out here, so the value set below is the first it ever
            // receives in c.
            for (const NomeCampo outro : campos)
                if (outro.nome() != campo.nome())
                    c(outro, QStringLiteral("9999"));
            c(campo, valor);
            // The lines must match even where the value is refused, so what a refused value leaves
            // in its field may not depend on what was there before.
            EXPECT_EQ(c.linha(), b.linha());
            EXPECT_EQ(primeiro.lista(), sobreposto.lista());
            // bytes() gives the same record as linha(), without going through a QByteArray; here
            // it is read after linha() has already run on c.
            EXPECT_EQ(QByteArray(c.bytes().data(), qsizetype(c.bytes().size())), c.linha());
        }
    }
}

// A field set from a qint64 must give the same bytes and the same problems as one set from the
// number's text, whether it fits, overflows or is negative.
TEST(Registro240, ANumberFillsItsFieldAsItsDecimalText)
{
    // In a field of five, 99999 is the largest that fits and 100000 the first that does not. The
    // lowest qint64 is here because its sign cannot be flipped within the type.
    for (const qint64 numero : {qint64(0), qint64(123), qint64(99999), qint64(100000), qint64(-150), qint64(1234567),
                                std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()}) {
        SCOPED_TRACE(numero);
        Problemas doNumero, doTexto;
        Registro240 a(kTeste, "Teste", &doNumero);
        Registro240 b(kTeste, "Teste", &doTexto);
        a("valor", numero)("nome", QStringLiteral("A"))("digito", QStringLiteral("1"));
        b("valor", QString::number(numero))("nome", QStringLiteral("A"))("digito", QStringLiteral("1"));
        EXPECT_EQ(a.linha(), b.linha());
        EXPECT_EQ(doNumero.lista(), doTexto.lista());
        // Over another number, one that did not fit, and a text.
        for (const qint64 antes : {qint64(7), qint64(1234567), qint64(-1)}) {
            Problemas deNovo;
            Registro240 c(kTeste, "Teste", &deNovo);
            c("valor", antes)("valor", numero)("nome", QStringLiteral("A"))("digito", QStringLiteral("1"));
            EXPECT_EQ(c.linha(), b.linha());
            EXPECT_EQ(deNovo.lista(), doTexto.lista());
        }
    }
}

// Zero-filled number fields of every width a layout uses, and wider.
inline constexpr auto kLarguras = std::to_array<Field>({
    numeric("l1", 1, 1),
    numeric("l2", 2, 2),
    numeric("l3", 4, 3),
    numeric("l5", 7, 5),
    numeric("l9", 12, 9),
    numeric("l18", 21, 18),
    numeric("l19", 39, 19),
    numeric("l20", 58, 20),
    blanks(78, 163),
});
// The eight number fields take 77 positions and the blanks the remaining 163.
static_assert(LeiauteValido(kLarguras));

TEST(Registro240, ANumberWrittenInPlaceIsItsDecimalTextAtEveryWidth)
{
    // Each power of ten and the number before it, so that every field sees
    // values that fill it, fall one digit short and overflow it by one.
    std::vector<qint64> numeros = {0, -1, std::numeric_limits<qint64>::max(), std::numeric_limits<qint64>::min()};
    // The bound keeps p inside qint64: the last pass has p at 10 to the 17th, and the final
    // multiplication still fits. For p = 100 the values added are 100, 99, -100 and 107.
    for (qint64 p = 1; p <= std::numeric_limits<qint64>::max() / 10; p *= 10)
        numeros.insert(numeros.end(), {p, p - 1, -p, p + 7});
    for (const Field& f : kLarguras) {
        // Constant fields take no value from the caller, so there is nothing to write or compare.
        if (f.kind == skorv::fixedwidth::Kind::Constant)
            continue;
        // The name comes from the layout table at run time and not from a literal, hence DeTexto.
        const NomeCampo campo = NomeCampo::DeTexto(f.name);
        for (const qint64 numero : numeros) {
            SCOPED_TRACE(std::string(f.name) + " = " + std::to_string(numero));
            Problemas doNumero, doTexto, deNovo;
            Registro240 a(kLarguras, "Teste", &doNumero);
            Registro240 b(kLarguras, "Teste", &doTexto);
            Registro240 c(kLarguras, "Teste", &deNovo);
            // linha() raises if a field was never set, so the others get a 1, which fits even the
            // field of one digit and adds no problem.
            for (const Field& outro : kLarguras) {
                if (outro.kind == skorv::fixedwidth::Kind::Constant || outro.name == f.name)
                    continue;
                a(NomeCampo::DeTexto(outro.name), qint64(1));
                b(NomeCampo::DeTexto(outro.name), qint64(1));
                c(NomeCampo::DeTexto(outro.name), qint64(1));
            }
            a(campo, numero);
            b(campo, QString::number(numero));
            // The nine digits written first fit the fields of 9 and wider and overflow the
            // narrower ones, so numero lands both over a good value and over a refused one.
            c(campo, qint64(123456789))(campo, numero);
            EXPECT_EQ(a.linha(), b.linha());
            EXPECT_EQ(doNumero.lista(), doTexto.lista());
            EXPECT_EQ(c.linha(), b.linha());
            EXPECT_EQ(deNovo.lista(), doTexto.lista());
        }
    }
}

// LeiauteValido refuses such a layout while compiling; building the Molde240 refuses it again at
// run time, for a layout no static_assert has checked.
TEST(Registro240, ALayoutWithTwoFieldsOfOneNameIsAProgramError)
{
    // The field table finds a field by its name's key: a second field under
    // the same name would make the first unreachable.
    EXPECT_THROW(Molde240 molde(kDuplicado), std::logic_error);
    // The counterpart: a sound layout builds, so the throw above is due to the repeated name.
    EXPECT_NO_THROW(Molde240 molde(kTeste));
}

TEST(Registro240, FieldNeverSetIsAProgramError)
{
    Registro240 r(kTeste, "Teste", nullptr);
    r("valor", QStringLiteral("1"));
    // nome and digito were never set. This is a fault in the writer's code and not in the item's
    // data, so it comes as std::logic_error.
    EXPECT_THROW(r.linha(), std::logic_error);
    // A name the layout does not have raises in the setter itself, without waiting for linha().
    EXPECT_THROW(r("inexistente", QString()), std::logic_error);
}

// A name or free text of an item goes into its field unaccented and
// upper-cased as it is copied: the line and the problems are those of the
// text made first.
inline constexpr auto kNome = std::to_array<Field>({alpha("nome", 1, 40), blanks(41, 200)});
static_assert(LeiauteValido(kNome));

// Compares two routes to one field: Texto converts while it copies into the record,
// MaiusculasSemAcentos makes the converted string first. Any difference in cutting, accents or
// reported length shows up as a different line or problem.
TEST(Registro240, ATextOfTheFieldIsTheTextMadeFirst)
{
    std::vector<QString> textos;
    // Tries all 256 byte values of code page 1252, each between two letters so that it is never
    // the first or last character.
    for (int b = 0; b < 256; ++b)
        textos.push_back(QStringLiteral("a") + skorv::encoding::fromCp1252(QByteArray(1, char(b))) + QStringLiteral("z"));
    // The hard cases: no text at all, typographic signs, a character the code page lacks, trailing
    // blanks, and two codes it leaves undefined.
    for (const char16_t* t : {u"", u"Ação Çeará €uro – “x”", u"abc\u4e2ddef", u"São Paulo  ", u"\u0081\u008D"})
        textos.push_back(QString::fromUtf16(t));
    // The accents come after the 60th character: widths up to 40 cut before them, 64 and 100 reach
    // them, and the 63 characters overflow the field of 40.
    textos.push_back(QString(60, u'a') + QStringLiteral("ção"));
    textos.push_back(QString(70, u'b'));
    for (const QString& texto : textos) {
        // As the item gives it: the bytes it holds, or its text.
        const QByteArray bytes = skorv::encoding::toCp1252(texto);
        // deBytes gets a view that owns nothing, so bytes must outlive the three forms; both are
        // locals of the same pass.
        const remessa::Texto1252 formas[] = {remessa::Texto1252::deTexto(texto), remessa::Texto1252::geral(texto),
                                    remessa::Texto1252::deBytes(std::string_view(bytes.constData(), size_t(bytes.size())))};
        // The widths include -1 and 0 as well as values below, at and above the field's 40
        // positions, so the cut by width and the field's own limit are tried together and apart.
        for (const remessa::Texto1252& forma : formas)
            for (const int largura : {-1, 0, 1, 3, 30, 40, 64, 100}) {
                SCOPED_TRACE('"' + texto.toStdString() + "\" " + std::to_string(largura));
                Problemas direto, feito;
                Registro240 a(kNome, "Teste", &direto);
                Registro240 b(kNome, "Teste", &feito);
                a("nome", Texto(forma, largura));
                b("nome", remessa::MaiusculasSemAcentos(forma, largura));
                // ASSERT and not EXPECT: with 263 texts, three forms and eight widths, one fault
                // would otherwise repeat thousands of times.
                ASSERT_EQ(a.linha(), b.linha());
                ASSERT_EQ(direto.lista(), feito.lista());
            }
    }
}

struct CasoPercentual {
    double valor;
    double receita;
    const char* esperado;
};

// The result is valor / receita times 10000, as unpadded text. 3750 over 250000 is 1.5 per cent,
// giving 150; 1.5 and 2.5 hundredths both give 2, as a half goes to the even neighbour.
TEST(PercentualReceitaBruta, HundredthsOfAPerCentHalfToEven)
{
    const CasoPercentual casos[] = {
        {3750.00, 250000.00, "150"}, {1.5, 10000, "2"}, {2.5, 10000, "2"}, {0.35, 10000, "0"}, {0, 1000, "0"},
    };
    for (const auto& c : casos) {
        SCOPED_TRACE(c.valor);
        EXPECT_EQ(PercentualReceitaBruta(c.valor, c.receita), QString::fromLatin1(c.esperado));
    }
}

// Zero revenue would be a division by zero. The error must name the column, so that the user knows
// which value to fill in.
TEST(PercentualReceitaBruta, ZeroRevenueIsRefusedNamingTheField)
{
    try {
        PercentualReceitaBruta(100, 0);
        FAIL() << "a share of nothing was computed";
    } catch (const skorv::Exception& e) {
        EXPECT_TRUE(e.message().contains(u"VALOR_RECEITA_BRUTA_ACUMULADA")) << e.message().toStdString();
    }
}

// One item row in memory, with the columns the amount rules and the barcode read.
class ItemEmMemoria : public ::testing::Test {
protected:
    // Runs before each test: defines the columns, then creates the data set, then opens one new
    // row. The row stays open for the test to fill, and each test calls post() before it reads
    // through item_.
    void SetUp() override
    {
        using skorv::db::FieldType;
        for (const char* texto : {"tipo", "TIPO_DESCONTO", "codigo_banco_fornecedor", "campo_livre", "DIGITO_CODIGO_BARRA",
                                  "fator_vencimento"})
            dados_.addFieldDef(QString::fromLatin1(texto), FieldType::String, 50);
        for (const char* numero : {"DESPESAS", "TAXA_BOLETO", "VALOR_MORA", "MULTA", "MORA_DIARIA", "ABATIMENTO",
                                   "DESCONTO", "DESCONTO_DIARIO", "VALOR_BRUTO", "DIAS_ATRASO", "valor_documento"})
            dados_.addFieldDef(QString::fromLatin1(numero), FieldType::Float);
        for (const char* data : {"DATA_DESCONTO1", "DATA_VENCIMENTO_ORIGINAL"})
            dados_.addFieldDef(QString::fromLatin1(data), FieldType::Date);
        dados_.createDataSet();
        dados_.append();
        // The default type is one that carries additions and deductions; under "T" the amounts
        // come out as zero, so tests that do not set a type depend on this.
        texto("tipo", QStringLiteral("D"));
    }

    // These three write a column of the open row by name, so they belong between SetUp and post().
    void texto(const char* coluna, const QString& valor) { dados_.fieldByName(QString::fromLatin1(coluna)).setAsString(valor); }
    void valor(const char* coluna, double v) { dados_.fieldByName(QString::fromLatin1(coluna)).setAsFloat(v); }
    void data(const char* coluna, const QDate& d) { dados_.fieldByName(QString::fromLatin1(coluna)).setAsDate(d); }

    // Must stay declared before item_, which is built on it: members are initialised in the order
    // of declaration.
    skorv::db::MemDataSet dados_;
    ItemRemessa item_{dados_};
    // Fixed dates, with today two days before payment, keep the results free of the clock and let
    // a test tell which of the two a rule uses.
    const QDate pagamento_{2024, 12, 16};
    const QDate hoje_{2024, 12, 14};
};

// With a stored factor, the code is put together from the stored parts: 237, 9, digit 5, factor
// 9932, 1000.00 as 0000100000, then the 25 digits of campo_livre, 44 in all.
TEST_F(ItemEmMemoria, BarcodeKeepsTheStoredDigitAndFactor)
{
    texto("codigo_banco_fornecedor", QStringLiteral("237"));
    texto("campo_livre", QStringLiteral("3456090012345678900123450"));
    texto("DIGITO_CODIGO_BARRA", QStringLiteral("5"));
    texto("fator_vencimento", QStringLiteral("9932"));
    valor("valor_documento", 1000);
    dados_.post();
    EXPECT_EQ(CodigoBarras(item_, "DATA_VENCIMENTO_ORIGINAL").texto(), QStringLiteral("23795993200001000003456090012345678900123450"));
}

// Here fator_vencimento is left unset and the document value is zero, so the factor comes from the
// due date and the amount from VALOR_BRUTO.
TEST_F(ItemEmMemoria, RebuiltBarcodeRestartsTheFactorAndTakesItsOwnDigit)
{
    texto("codigo_banco_fornecedor", QStringLiteral("341"));
    texto("campo_livre", QStringLiteral("1570012345678120987654321"));
    texto("DIGITO_CODIGO_BARRA", QStringLiteral("9"));
    valor("valor_documento", 0);
    valor("VALOR_BRUTO", 1200);
    data("DATA_VENCIMENTO_ORIGINAL", QDate(2025, 3, 10));
    dados_.post();
    const QString codigo = CodigoBarras(item_, "DATA_VENCIMENTO_ORIGINAL").texto();
    ASSERT_EQ(codigo.size(), 44);
    // 10/03/2025 is 16 days after the factor went back to 1000.
    EXPECT_EQ(codigo.mid(5, 4), QStringLiteral("1016"));
    // 1200.00 in cents, zero-filled to ten digits; the zero in valor_documento is not what gets
    // written.
    EXPECT_EQ(codigo.mid(9, 10), QStringLiteral("0000120000"));
    // Offset 4 is the fifth position. The digit expected is the one worked out from the finished
    // code, since the stored 9 was for other contents.
    EXPECT_EQ(codigo.mid(4, 1), QString::number(DigitoCodigoBarras(codigo)));
    EXPECT_TRUE(ValidaCodigoBarras(codigo));
}

// Amounts of one item and the two totals expected. A date left as {} is a null QDate, for a title
// without that date.
struct CasoValores {
    const char* nome;
    const char* tipo;
    double despesas, multa, mora, abatimento, desconto;
    const char* tipoDesconto;
    QDate limiteDesconto;
    double descontoDiario;
    QDate vencimento;
    double acrescimos;
    double deducoes;
};

// Takes WithParamInterface and not TestWithParam, because ItemEmMemoria is already a gtest Test
// and a second Test base would make the class ambiguous.
class ValoresFebrabanCasos : public ItemEmMemoria, public ::testing::WithParamInterface<CasoValores> {};

TEST_P(ValoresFebrabanCasos, AdditionsAndDeductions)
{
    const CasoValores& c = GetParam();
    texto("tipo", QString::fromLatin1(c.tipo));
    valor("DESPESAS", c.despesas);
    valor("MULTA", c.multa);
    valor("VALOR_MORA", c.mora);
    valor("ABATIMENTO", c.abatimento);
    valor("DESCONTO", c.desconto);
    texto("TIPO_DESCONTO", QString::fromLatin1(c.tipoDesconto));
    data("DATA_DESCONTO1", c.limiteDesconto);
    valor("DESCONTO_DIARIO", c.descontoDiario);
    data("DATA_VENCIMENTO_ORIGINAL", c.vencimento);
    valor("VALOR_BRUTO", 1000);
    dados_.post();
    // Payment day and today are separate arguments because the discounts use different ones: the
    // limit date is held against the payment day, the daily discount counts from today.
    const Valores240 v = ValoresFebraban(item_, pagamento_, hoje_);
    EXPECT_DOUBLE_EQ(v.acrescimos, c.acrescimos);
    EXPECT_DOUBLE_EQ(v.deducoes, c.deducoes);
}

// LateTitle adds 5 + 20 + 15 = 40. The percent case deducts 10 + 2.5% of 1000 = 35, its limit day
// still counting. A limit of the 15th has passed by payment on the 16th, though not by today, the
// 14th. The daily discount runs from the 14th to the 18th: 4 x 1.5 = 6.
const CasoValores kValoresFebraban[] = {
    {"LateTitle", "D", 5, 20, 15, 0, 0, "", {}, 0, QDate(2024, 12, 6), 40, 0},
    {"PercentDiscountValidOnPaymentDay", "D", 0, 0, 0, 10, 2.5, "P", QDate(2024, 12, 16), 0, {}, 0, 35},
    {"DiscountExpiredBeforePayment", "D", 0, 0, 0, 0, 30, "V", QDate(2024, 12, 15), 0, {}, 0, 0},
    {"DailyDiscountUntilDueDate", "D", 0, 0, 0, 0, 0, "", {}, 1.5, QDate(2024, 12, 18), 0, 6},
    {"DailyDiscountDueBeforeToday", "D", 0, 0, 0, 0, 0, "", {}, 1.5, QDate(2024, 12, 13), 0, 0},
    {"TransferCarriesNothing", "T", 5, 20, 15, 10, 30, "V", QDate(2024, 12, 20), 1.5, QDate(2024, 12, 18), 0, 0},
};

INSTANTIATE_TEST_SUITE_P(Regras, ValoresFebrabanCasos, ::testing::ValuesIn(kValoresFebraban),
                         [](const auto& info) { return std::string(info.param.nome); });

// The daily discount counts the days from today to the original due date,
// and is never below zero: a batch made after that date earns none, under
// the banks' own rules and the FEBRABAN ones alike.
TEST_F(ItemEmMemoria, DailyDiscountFromTodayNeverBelowZero)
{
    valor("VALOR_BRUTO", 1000);
    valor("DESCONTO_DIARIO", 2);
    data("DATA_VENCIMENTO_ORIGINAL", QDate(2024, 12, 16));
    dados_.post();
    // The banks' own route: the item's values are read first and the amounts worked out from them,
    // with today as the one thing that varies.
    const auto doBanco = [this](const QDate& hoje) {
        return CalculaValoresItem(LeDadosValoresItem(item_), pagamento_, hoje).deducoes();
    };
    // Due on the payment day, two days after today.
    EXPECT_DOUBLE_EQ(doBanco(hoje_), 4);
    EXPECT_DOUBLE_EQ(doBanco(QDate(2024, 12, 16)), 0);
    // Ten days past the due date; without the floor at zero, the deduction would be -20 and would
    // raise the amount paid.
    EXPECT_DOUBLE_EQ(doBanco(QDate(2024, 12, 26)), 0);
    EXPECT_DOUBLE_EQ(ValoresFebraban(item_, pagamento_, QDate(2024, 12, 26)).deducoes, 0);
}

// 2.5% of 980 is 24.50. With type "P" the column holds a rate and not money, so it has to be
// turned into an amount before it can be added to other deductions.
TEST_F(ItemEmMemoria, PercentDiscountAsAnAmount)
{
    valor("VALOR_BRUTO", 980);
    valor("DESCONTO", 2.5);
    texto("TIPO_DESCONTO", QStringLiteral("P"));
    dados_.post();
    EXPECT_DOUBLE_EQ(DescontoEmValor(item_), 24.5);
}

} // namespace
