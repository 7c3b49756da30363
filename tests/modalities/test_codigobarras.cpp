/*
 * Checks the barcode rules and the reader settings on plain values, with no editor open. The
 * barcode tests follow a code from the entry check, which answers a refusal text or an empty one,
 * through the conversion of a line into its barcode, to the split by a layout into typed column
 * values. Collection barcodes take their own route into four blocks, a value and an optional due
 * date. The last test turns a row of an in-memory dataset into serial port settings.
 */
#include "modalities/CodigoBarras.h"
#include "modalities/LeitorCodBar.h"
#include "platform/core/errors.h"
#include "platform/db/field.h"
#include "platform/db/memdataset.h"

#include <gtest/gtest.h>

using namespace skorv;
using namespace skorv::modalidades;

namespace {

// Reads as bank 341, currency 9, general check digit 1, due factor 1000, value 0000012345 and a
// free field of 25 digits.
const QString kCodigo = QStringLiteral("34191100000000123451091234567812345678901230");
// The same boleto as a line: three fields with their check digits at positions 10, 21 and 32, then
// the general digit at 33, the due factor and the value.
const QString kLinha = QStringLiteral("34191091233456781234156789012301110000000012345");
const QString kQtdCodigo = QStringLiteral("Atenção! Quantidade de dígitos do Código de Barra Incorreta!");
const QString kQtdLinha = QStringLiteral("Atenção! Quantidade de dígitos da Linha Digitável Incorreta!");
const QString kDvCodigo =
    QStringLiteral("Atenção! Código de Barra Incorreto!\rDígito verificador do Código de Barras não confere!");
const QString kDvLinha = QStringLiteral("Atenção! Linha Digitável Incorreta!\rDac´s da Linha Digitável não conferem!");

// Positions count from 1 here, as in the layouts: position 5 of the barcode is index 4, its
// general check digit.
QString troca(QString t, int posicao, QChar c)
{
    t[posicao - 1] = c;
    return t;
}

TEST(CodigoBarras, EntryChecksRefuseWithTheirMessage)
{
    // `linha` tells whether the text is checked as a typeable line or as a barcode; an empty
    // `recusa` means it is accepted.
    struct Caso {
        const char* nome;
        QString texto;
        bool linha;
        QString recusa;
    };
    // Only digits count towards the length. A barcode with a letter at position 20 still has 44
    // characters but 43 digits, so it gets the quantity message and not the one about the check
    // digit.
    const Caso casos[] = {
        {"a sound barcode", kCodigo, false, {}},
        {"a sound line", kLinha, true, {}},
        {"wrong barcode digit", troca(kCodigo, 5, u'2'), false, kDvCodigo},
        {"45 characters", kCodigo + u'0', false, kQtdCodigo},
        {"a line given as a barcode", kLinha, false, kQtdCodigo},
        {"43 digits: no missing position read as zero", kCodigo.left(43), false, kQtdCodigo},
        {"a letter in the barcode", troca(kCodigo, 20, u'A'), false, kQtdCodigo},
        {"wrong field digit of the line", troca(kLinha, 10, u'0'), true, kDvLinha},
        {"48 characters", kLinha + u'0', true, kQtdLinha},
        {"46 characters", kLinha.left(46), true, kQtdLinha},
        {"a blank in the line", troca(kLinha, 30, u' '), true, kQtdLinha},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        EXPECT_EQ(RecusaCodigo(c.texto, c.linha), c.recusa);
    }
}

TEST(CodigoBarras, ALineGivesItsBarcodeBack)
{
    // The order changes and the three field digits drop out: 3419, then 1 from position 33,
    // 10000000012345 from 34 to 47, and last 10912, 3456781234 and 5678901230.
    EXPECT_EQ(LinhaDigitavelParaCodigoBarra(kLinha), kCodigo);
}

TEST(CodigoBarras, CollectionBarcodesComeApartInBlocksWithTheirDigits)
{
    struct Caso {
        const char* nome;
        QString codigo;
        QDate emissao;
        QString recusa;
        QStringList blocos;
        QDate vencimento;
    };
    const QString m10 = QStringLiteral("81670000001234500012030123112345678901234567");
    const QString m11 = QStringLiteral("81800000001234500012030123112345678901234567");
    const QDate emissao(2024, 1, 10);
    // The third digit picks the modulus for the block digits. With 6, 81670000001 weighted 2, 1, 2
    // from the right sums to 20, giving 0. With 8, 81800000001 weighted 2 to 9 sums to 53,
    // remainder 9, giving 11 - 9 = 2; in block 2 the remainder is 1, and the resulting 10 is
    // written as 0. A due date before the issue is no refusal: the blocks are still given and only
    // the date stays invalid.
    const Caso casos[] = {
        {"modulus 10 (value kind 6)", m10, emissao, {},
         {"816700000010", "234500012039", "012311234566", "789012345672"}, QDate(2030, 12, 31)},
        {"modulus 11 (value kind 8)", m11, emissao, {},
         {"818000000012", "234500012030", "012311234562", "789012345675"}, QDate(2030, 12, 31)},
        {"a due date before the issue", m10, QDate(2031, 1, 1), {},
         {"816700000010", "234500012039", "012311234566", "789012345672"}, {}},
        {"a general digit that does not match", troca(m10, 4, u'5'), emissao,
         QStringLiteral("Atenção! Dígito Verificador não confere!"), {}, {}},
        {"45 digits", m10 + u'1', emissao, kQtdCodigo, {}, {}},
        {"short", m10.left(40), emissao, kQtdCodigo, {}, {}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TCodBarFEBRABAN r;
        // A value no barcode can hold, so that a refusal which still wrote into `r` would be
        // noticed.
        r.Valor = -1;
        EXPECT_EQ(DecompoeCodBarFEBRABAN(c.codigo, c.emissao, r), c.recusa);
        if (!c.recusa.isEmpty()) {
            EXPECT_EQ(r.Valor, -1) << "a refusal answers nothing";
            continue;
        }
        EXPECT_EQ((QStringList{r.linhaDigitavelBloco1, r.linhaDigitavelBloco2, r.linhaDigitavelBloco3,
                               r.linhaDigitavelBloco4}),
                  c.blocos);
        EXPECT_DOUBLE_EQ(r.Valor, 123.45);
        EXPECT_EQ(r.DataVencimento, c.vencimento);
        // The yes-or-no question has to agree with the split on whether the code carries a usable
        // due date.
        EXPECT_EQ(CodBarTemVencimento(c.codigo, c.emissao), c.vencimento.isValid());
    }
}

TEST(CodigoBarras, TheDueDateMustBeACalendarDate)
{
    // A 31st of February, and the date at 24-31 for segment 6.
    const QString fevereiro = QStringLiteral("81670000001234500012030023112345678901234567");
    // Positions 20 to 27 read 20300231, eight digits that form no date.
    EXPECT_FALSE(VencimentoCodBarFEBRABAN(fevereiro, QDate(2024, 1, 1)).isValid());
    const QString segmento6 = QStringLiteral("86670000001234500010000203012311234567890123");
    EXPECT_EQ(VencimentoCodBarFEBRABAN(segmento6, QDate(2024, 1, 1)), QDate(2030, 12, 31));
    // All eight date digits lie within the first 43, yet the answer is no, because the code lacks
    // its full 44 digits.
    EXPECT_FALSE(CodBarTemVencimento(segmento6.left(43), QDate(2024, 1, 1)));
}

// Columns of the row as the split sees them.
bool colunas(const QString& nome, db::FieldType& tipo)
{
    static const QHash<QString, db::FieldType> tipos = {
        {QStringLiteral("CODIGO_BANCO"), db::FieldType::String},
        {QStringLiteral("CAMPO_LIVRE"), db::FieldType::String},
        {QStringLiteral("VALOR_DOCUMENTO"), db::FieldType::Float},
        {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), db::FieldType::Float},
        {QStringLiteral("ID_TIPO_CODBAR"), db::FieldType::Integer},
    };
    // False is how the split learns that the row has no such column; `tipo` is then left
    // untouched.
    if (!tipos.contains(nome))
        return false;
    tipo = tipos.value(nome);
    return true;
}

TEST(CodigoBarras, TheSplitJoinsPiecesAsTextAndConvertsOnce)
{
    // Each entry is column, first position counted from 1, and length. The seven pieces become
    // five values, in the order in which each column first appears. VALOR_DOCUMENTO joins 00000
    // and 12345 and is converted once, as 12345 over 100.
    const QList<CampoLeiaute> leiaute = {{QStringLiteral("CODIGO_BANCO"), 1, 3},
                                         {QStringLiteral("CAMPO_LIVRE"), 5, 5},
                                         {QStringLiteral("VALOR_DOCUMENTO"), 38, 5},
                                         {QStringLiteral("CAMPO_LIVRE"), 11, 10},
                                         {QStringLiteral("VALOR_DOCUMENTO"), 43, 5},
                                         {QStringLiteral("VALOR_OUTRAS_ENTIDADES"), 33, 1},
                                         {QStringLiteral("ID_TIPO_CODBAR"), 34, 2}};
    const QList<ValorCampo> v = DivideCodigo(kLinha, leiaute, colunas);
    ASSERT_EQ(v.size(), 5);
    EXPECT_EQ(v[0].nome, QStringLiteral("CODIGO_BANCO"));
    EXPECT_EQ(v[0].valor.toString(), QStringLiteral("341"));
    EXPECT_EQ(v[1].valor.toString(), QStringLiteral("10912") + QStringLiteral("3456781234"))
        << "a column named twice gets its pieces in layout order";
    EXPECT_DOUBLE_EQ(v[2].valor.toDouble(), 123.45) << "the joined digits over 100: 0000012345";
    // The division by 100 does not apply to every float column: the single digit 1 at position 33
    // stays 1 here.
    EXPECT_DOUBLE_EQ(v[3].valor.toDouble(), 1);
    EXPECT_EQ(v[4].valor.toLongLong(), 10);
}

TEST(CodigoBarras, ABadPieceOrAColumnThatIsNotThereRefusesTheWholeSplit)
{
    const QString texto = troca(kCodigo, 12, u'X');
    // The bank piece is good and comes first, yet nothing is returned, since the X makes the value
    // 00X0012345. The same X spoils the integer piece 00X below, which raises the integer error
    // instead.
    EXPECT_THROW(DivideCodigo(texto, {{QStringLiteral("CODIGO_BANCO"), 1, 3}, {QStringLiteral("VALOR_DOCUMENTO"), 10, 10}},
                              colunas),
                 EInvalidFloat);
    EXPECT_THROW(DivideCodigo(texto, {{QStringLiteral("ID_TIPO_CODBAR"), 10, 3}}, colunas), EInvalidInteger);
    try {
        DivideCodigo(kCodigo, {{QStringLiteral("CODIGO_BANCO"), 1, 3}, {QStringLiteral("CAMPO_INEXISTENTE"), 4, 1}},
                     colunas);
        // Reached only when the split does not throw.
        ADD_FAILURE() << "an unknown column passed";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Nome de Campo Inválido! (CAMPO_INEXISTENTE)"));
    }
}

TEST(CodigoBarras, GridNumbersUseThePointWhateverTheLocale)
{
    EXPECT_EQ(TextoNumeroGrade(123.45), QStringLiteral("123.45"));
    EXPECT_EQ(TextoNumeroGrade(12.5), QStringLiteral("12.5"));
    EXPECT_EQ(TextoNumeroGrade(7), QStringLiteral("7"));
    EXPECT_EQ(TextoNumeroGrade(0), QStringLiteral("0"));
    EXPECT_DOUBLE_EQ(NumeroDaGrade(QStringLiteral("1234.5")), 1234.5);
    // A decimal comma is refused outright rather than dropped or cut off, so 1234,5 cannot pass as
    // 12345 or 1234.
    EXPECT_THROW(NumeroDaGrade(QStringLiteral("1234,5")), EInvalidFloat);
}

TEST(LeitorCodBar, TheWorkstationRowBecomesThePortSettings)
{
    db::MemDataSet p;
    p.addFieldDef(QStringLiteral("porta_leitor"), db::FieldType::String, 100);
    p.addFieldDef(QStringLiteral("bits_segundos_leitor"), db::FieldType::Float);
    p.addFieldDef(QStringLiteral("bits_dados_leitor"), db::FieldType::Float);
    p.addFieldDef(QStringLiteral("bits_parada_leitor"), db::FieldType::Float);
    p.addFieldDef(QStringLiteral("paridade_leitor"), db::FieldType::String, 10);
    p.addFieldDef(QStringLiteral("controle_fluxo_leitor"), db::FieldType::String, 10);
    p.createDataSet();
    struct Caso {
        const char* nome;
        double velocidade, dados, parada;
        const char* paridade;
        const char* fluxo;
        int velocidadeEsperada, dadosEsperados;
        ui::StopBits paradaEsperada;
        ui::Parity paridadeEsperada;
        ui::FlowControl fluxoEsperado;
    };
    // In the third case the unknown speed 57600 and 9 data bits give way to the previous 4800 and
    // 6, while the unknown stop bits, parity and flow control end as Two, Space and Hardware.
    const Caso casos[] = {
        {"all known", 19200, 7, 1.5, "Ímpar", "Software", 19200, 7, ui::StopBits::OneAndHalf, ui::Parity::Odd,
         ui::FlowControl::Software},
        {"even, none", 2400, 5, 1, "Par", "Nenhum", 2400, 5, ui::StopBits::One, ui::Parity::Even, ui::FlowControl::None},
        {"unknown values keep or fall back", 57600, 9, 3, "Qualquer", "Outro", 4800, 6, ui::StopBits::Two,
         ui::Parity::Space, ui::FlowControl::Hardware},
        {"mark", 38400, 8, 2, "Marca", "Hardware", 38400, 8, ui::StopBits::Two, ui::Parity::Mark,
         ui::FlowControl::Hardware},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        p.append();
        p.fieldByName(QStringLiteral("porta_leitor")).setAsString(QStringLiteral(" ttyUSB0 "));
        p.fieldByName(QStringLiteral("bits_segundos_leitor")).setAsFloat(c.velocidade);
        p.fieldByName(QStringLiteral("bits_dados_leitor")).setAsFloat(c.dados);
        p.fieldByName(QStringLiteral("bits_parada_leitor")).setAsFloat(c.parada);
        p.fieldByName(QStringLiteral("paridade_leitor")).setAsString(QString::fromUtf8(c.paridade));
        p.fieldByName(QStringLiteral("controle_fluxo_leitor")).setAsString(QString::fromUtf8(c.fluxo));
        p.post();
        // Neither 4800 nor 6 occurs in a case's row, so finding them in the result proves they
        // came from the previous settings.
        ui::SerialSettings anterior;
        anterior.baudRate = 4800;
        anterior.dataBits = 6;
        const ui::SerialSettings s = ConfiguracaoDoLeitor(p, anterior);
        // The blanks around the stored port name must be gone.
        EXPECT_EQ(s.port, QStringLiteral("ttyUSB0"));
        EXPECT_EQ(s.baudRate, c.velocidadeEsperada);
        EXPECT_EQ(s.dataBits, c.dadosEsperados);
        EXPECT_EQ(s.stopBits, c.paradaEsperada);
        EXPECT_EQ(s.parity, c.paridadeEsperada);
        EXPECT_EQ(s.flow, c.fluxoEsperado);
    }
}

} // namespace
