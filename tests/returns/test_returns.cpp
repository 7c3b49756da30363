// The return readers without a database: lines are written into a temporary
// file, the run reads them with the items held in memory.
#include "hostapi/TProcessamentoRetorno.h"
#include "platform/core/clock.h"
#include "platform/core/errors.h"
#include "platform/core/notices.h"
#include "returns/ArquivoRetorno.h"
#include "returns/CamposLinha.h"
#include "returns/ERetornoInvalido.h"
#include "returns/LeitorBradescoCNAB240.h"
#include "returns/LeitorCNAB240.h"
#include "returns/LeitorHSBC.h"
#include "returns/LeitorItau.h"
#include "returns/LeitorPagfor500.h"
#include "returns/LeitorREAL.h"
#include "returns/LeitorSafra400.h"
#include "returns/LeitorSantander.h"
#include "returns/LeitorUnibanco500.h"
#include "returns/ProcessamentoRetorno.h"
#include "tests/returns/LocalizadorMemoria.h"

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

using namespace skorv::retorno;

namespace {

// A record of `tamanho` blanks with the given texts at their positions (from 1).
QString registro(int tamanho, std::initializer_list<std::pair<int, QString>> campos)
{
    // Overwriting blanks keeps the record at its width only while each text ends inside it; a
    // longer text would make the record grow.
    QString s(tamanho, u' ');
    for (const auto& [pos, texto] : campos)
        s.replace(pos - 1, texto.size(), texto);
    return s;
}

// The record with `texto` written over it at `pos`; a position past the end cuts the record there.
QString com(QString linha, int pos, const QString& texto)
{
    // An empty text is the signal to cut, so a field cannot be blanked with it: pass as many
    // spaces as the field is wide. Cutting at `pos` keeps the `pos - 1` characters before it.
    if (texto.isEmpty()) {
        linha.truncate(pos - 1);
        return linha;
    }
    linha.replace(pos - 1, texto.size(), texto);
    return linha;
}

// Pads with zeros on the left but never shortens: z(150050, 15) gives "000000000150050", which is
// 1500.50 when read with two decimals. A number of more than `n` digits would run over the next
// field.
QString z(qint64 v, int n)
{
    return QStringLiteral("%1").arg(v, n, 10, QChar(u'0'));
}

// ---- CNAB 240
QString cab240(const QString& extra181 = QStringLiteral("0"))
{
    return registro(240, {{1, "001"}, {4, "0000"}, {8, "0"}, {143, "2"}, {181, extra181}});
}
// The service stands at 10-11 and the payment form at 12-13. The detail lines that follow take
// their form from here, so a letter in it is reported on this line and not on the detail.
QString lote240(const QString& forma = QStringLiteral("01"), const QString& servico = QStringLiteral("20"))
{
    return registro(240, {{1, "001"}, {4, "0001"}, {8, "1"}, {9, "C"}, {10, servico}, {12, forma}});
}
// The variable parts are the key at 74, the payment date at 155 and the occurrence codes at 231.
// The amounts at 120 and 163 differ on purpose of the layout: a reader that took the wrong one
// would show 1600.00 and not 1500.50.
QString segA(const QString& chave, const QString& ir = QStringLiteral("00"), const QString& dataPaga = QStringLiteral("15032024"))
{
    return registro(240, {{1, "001"}, {4, "0001"}, {8, "3"}, {9, "00001"}, {14, "A"}, {15, "000"}, {18, "000"},
                          {21, "341"}, {24, "01234"}, {29, "5"}, {30, "000000123456"}, {42, "7"}, {44, "FORNECEDOR"},
                          {74, chave}, {94, "15032024"}, {120, z(160000, 15)}, {155, dataPaga},
                          {163, z(150050, 15)}, {231, ir}});
}
// The barcode fills 18-61 exactly, right up to the name at 62. Its fourth digit, at position 21,
// is the "9" that tells this record from a J-52. The key stands at 183 here, not at 74 as in
// segment A.
QString segJ(const QString& chave, const QString& ir)
{
    return registro(240, {{1, "001"}, {4, "0001"}, {8, "3"}, {14, "J"}, {15, "000"},
                          {18, "23791961000000987651234567890123456789012345"}, {62, "CEDENTE"}, {92, "10032024"},
                          {100, z(98765, 15)}, {145, "11032024"}, {153, z(100000, 15)}, {183, chave}, {231, ir}});
}
// Only positions 15 and 21 vary, because they are the ones that could confuse the J-52 test; "52"
// stays at 18-19.
QString segJ52(const QString& p15, const QString& p21 = QStringLiteral("0"))
{
    return registro(240, {{1, "001"}, {4, "0001"}, {8, "3"}, {14, "J"}, {15, p15}, {16, "00"}, {18, "52"}, {20, "2"},
                          {21, p21}, {22, "00012345678000"}, {36, "PAGADOR"}});
}
QString trailerLote240()
{
    return registro(240, {{1, "001"}, {4, "0001"}, {8, "5"}});
}
// The "9" at position 8 is what ends the reading of a CNAB 240 file.
QString trailer240()
{
    return registro(240, {{1, "001"}, {4, "9999"}, {8, "9"}});
}

// ---- PAGFOR 500
QString cabPagfor(const QString& tipo = QStringLiteral("0"))
{
    return registro(500, {{1, "0"}, {68, tipo}, {106, "1"}});
}
// The key stands at 120 and the codes at 279. The amount at 195-204 touches the next one at 205,
// so a test that spoils 199 hits only the first of them, which is read as VALOR_DOCUMENTO.
QString detPagfor(const QString& chave, const QString& codigos = QStringLiteral("BW"))
{
    return registro(500, {{1, "1"}, {3, "012345678000190"}, {18, "FORNECEDOR"}, {96, "237"}, {99, "01234"},
                          {104, "5"}, {105, "0000000123456"}, {118, "7"}, {120, chave}, {166, "20240315"},
                          {195, "0000150050"}, {205, "000000000150050"}, {250, "01"}, {264, "01"},
                          {266, "20240315"}, {279, codigos}, {416, "NF 1"}});
}
// The Safra tests close their files with this line too, although their own records have 400
// positions.
QString trailerPagfor()
{
    return registro(500, {{1, "9"}});
}

// ---- Safra 400
QString cabSafra()
{
    // The "2" at position 2 marks a return file; the same header with "1" there is refused as a
    // remittance.
    return registro(400, {{1, "0"}, {2, "2"}});
}
// The line is built in three layers: the common fields, then those of its kind, then `extra`. A
// later layer overwrites an earlier one, so the order must stay for a test to be able to spoil a
// field.
QString detSafra(qint64 item, const QString& especie, const QString& ocorrencia,
                 std::initializer_list<std::pair<int, QString>> extra = {})
{
    QString l = registro(400, {{1, "1"}, {38, "D"}, {39, z(item, 24)}, {63, "12345678000190"}, {80, "NF"},
                               {108, especie}, {109, ocorrencia}, {147, "150324"}, {296, "FORNECEDOR"}});
    // The fields that the bank fills by the line's kind.
    std::vector<std::pair<int, QString>> daEspecie;
    // Kinds "C", "L" and "K" keep their amounts, bank data and dates at different positions. Any
    // other kind, such as "A", gets no further fields.
    if (especie == u"C")
        daEspecie = {{127, "341"}, {153, z(1000, 13)}, {346, "0001234"}, {353, "0000012345"}};
    else if (especie == u"L")
        daEspecie = {{153, z(1000, 13)}, {218, z(1000, 13)}, {247, "341"}, {250, "0001234"}, {260, "0000012345"},
                     {385, "150324"}};
    else if (especie == u"K")
        daEspecie = {{358, z(1000, 13)}, {371, "110324"}};
    for (const auto& [pos, texto] : daEspecie)
        l = com(l, pos, texto);
    // Applied last: {225, "X"} lands inside the amount that kind "L" has just written at 218-230
    // and makes it invalid.
    for (const auto& [pos, texto] : extra)
        l = com(l, pos, texto);
    return l;
}

// ---- Unibanco 500
QString uni1(const QString& chave)
{
    // The payment date at 378 has a two-digit year. The amount at 488 fills the last 13 positions,
    // so cutting the line to 495 leaves it incomplete.
    return registro(500, {{1, "1"}, {165, "FORNECEDOR"}, {195, "0123"}, {199, "045678"}, {205, "9"}, {215, "341"},
                          {273, chave}, {376, "17"}, {378, "150324"}, {399, "100324"}, {405, z(1000, 13)},
                          {488, z(1000, 13)}});
}

// Shares one screen object, one set of items and one temporary folder within a test. Notices go to
// `avisos_` while the test runs, so they can be checked as data.
class Retorno : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The sink captures `this`, so it must not outlive the fixture. The previous sink is kept
        // for TearDown to put back.
        anterior_ = skorv::setNoticeSink([this](skorv::NoticeKind tipo, const QString& texto) {
            avisos_.push_back({tipo, texto});
        });
    }
    void TearDown() override { skorv::setNoticeSink(anterior_); }

    QString grava(const QStringList& linhas, const QByteArray& fim = "\r\n")
    {
        // The counter gives a new name on each call ("retorno1.ret", "retorno2.ret"), so a test
        // that runs several readers never reads an older file.
        const QString caminho = dir_.filePath(QStringLiteral("retorno%1.ret").arg(++arquivos_));
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // An empty list leaves an empty file, which is the input of the PagforArquivoVazio case.
        for (const QString& l : linhas)
            f.write(l.toLatin1() + fim);
        // The file is closed, and its buffered text written, when `f` leaves the scope, before the
        // caller can open the path.
        return caminho;
    }

    // The path reaches the run through the screen's `Edit2`, as the host passes it. Exceptions go
    // through to the caller, and `tela` and `itens` keep their state between calls in the same
    // test.
    void roda(LeitorRetorno& leitor, const QStringList& linhas)
    {
        tela.Edit2.Text = grava(linhas);
        ProcessaRetorno(tela, leitor, itens);
    }

    // Reads the row the cursor stands on, so position the result first when it may hold several
    // rows.
    QString coluna(const char* nome) { return tela.Q_Retorno.fieldByName(QLatin1String(nome)).asString(); }
    // Walks the result from its first row and leaves the cursor at the end. A null column comes
    // out as an empty text, which compares equal to QString(), so these lists do not tell null
    // from empty.
    QStringList colunaDeTodas(const char* nome)
    {
        QStringList valores;
        for (tela.Q_Retorno.first(); !tela.Q_Retorno.eof(); tela.Q_Retorno.next())
            valores << coluna(nome);
        return valores;
    }

    TProcessamentoRetorno tela;
    LocalizadorMemoria itens;
    struct Aviso {
        skorv::NoticeKind tipo;
        QString texto;
    };
    std::vector<Aviso> avisos_;

private:
    skorv::NoticeSink anterior_;
    // Removes itself and the files written into it when the test ends.
    QTemporaryDir dir_;
    int arquivos_ = 0;
};

// ------------------------------------------------------------ malformed files

struct CasoMalFormado {
    const char* nome;
    // A factory and not a reader: parameters are copied by GoogleTest, which a unique_ptr does not
    // allow, and every case starts with a fresh reader.
    std::function<std::unique_ptr<LeitorRetorno>()> leitor;
    QStringList linhas;
    // Counted from 1 over the whole file, header included.
    int linha;
    // Converted as UTF-8 when compared, since one of the expected names has an accent.
    const char* campo;
};

// Hides the concrete type behind the base pointer, so that readers of different classes fit in one
// table.
template <typename L>
std::function<std::unique_ptr<LeitorRetorno>()> leitor()
{
    return [] { return std::make_unique<L>(); };
}

// The parameter comes through WithParamInterface because `Retorno` already derives from Test;
// TestWithParam would add a second Test base.
class MalFormado : public Retorno, public ::testing::WithParamInterface<CasoMalFormado> {};

// Every malformed line stops the run with its line and field, and not one
// row is left behind, whatever came before it.
TEST_P(MalFormado, ParaComLinhaECampo)
{
    const CasoMalFormado& caso = GetParam();
    // Makes the good lines before the malformed one find their item. Without it the result would
    // be empty anyway and the last check would prove nothing.
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    std::unique_ptr<LeitorRetorno> l = caso.leitor();
    try {
        roda(*l, caso.linhas);
        // Reached only when the run accepts the file. It records a failure without throwing, so
        // the handler below does not hide it.
        ADD_FAILURE() << "no error";
    } catch (const ERetornoInvalido& e) {
        EXPECT_EQ(e.linha(), caso.linha) << e.message().toStdString();
        EXPECT_EQ(e.campo(), QString::fromUtf8(caso.campo)) << e.message().toStdString();
        // The line and the field must appear in the message as well as in the exception's own
        // values, because the message is what a user gets to read.
        EXPECT_TRUE(e.message().contains(QStringLiteral("linha %1").arg(caso.linha))) << e.message().toStdString();
        EXPECT_TRUE(e.message().contains(QString::fromUtf8(caso.campo))) << e.message().toStdString();
    }
    // Checked after the handler, so it covers the state left behind by the exception.
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
}

// A valid detail that the cases spoil in one place at a time.
const QString kA = segA(QStringLiteral("D101"));

// Each case names the line and the field that must be blamed. Cutting `kA` to 200 leaves its
// amount at 163-177 whole and removes the codes from 231 on, so the fault is IR1. Writing "1O" at
// 170 puts the letter O at 171, inside that amount. The date "32132024" has neither a valid day
// nor a valid month. In most cases the other lines are valid, so no earlier fault can take the
// blame.
INSTANTIATE_TEST_SUITE_P(Leitores, MalFormado, ::testing::Values(
    CasoMalFormado{"CnabRegistroCurto", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), kA, kA.left(200), trailer240()}, 4, "IR1"},
    CasoMalFormado{"CnabLetraNoValor", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), kA, com(kA, 170, "1O"), trailer240()}, 4, "VALOR_DOCUMENTO"},
    CasoMalFormado{"CnabValorEmBranco", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), com(kA, 163, QString(15, u' ')), trailer240()}, 3, "VALOR_DOCUMENTO"},
    CasoMalFormado{"CnabLetraNoBanco", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), com(kA, 21, "3X1"), trailer240()}, 3, "BANCO"},
    CasoMalFormado{"CnabLetraNaConta", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), com(kA, 30, "00000012345X"), trailer240()}, 3, "CONTA_CORRENTE"},
    CasoMalFormado{"CnabVencimentoInvalido", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), com(kA, 94, "32132024"), trailer240()}, 3, "DATA_VENCIMENTO"},
    CasoMalFormado{"CnabPagamentoComLetras", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(), com(segA("D101", "AB"), 155, "15MAR024"), trailer240()}, 3, "DATA_PAGAMENTO"},
    CasoMalFormado{"CnabFormaDoLoteComLetra", leitor<LeitorCNAB240>(),
                   {cab240(), lote240(QStringLiteral("0A")), kA, trailer240()}, 2, "FORMA_PAGAMENTO"},
    CasoMalFormado{"CnabBancoDoArquivoComLetra", leitor<LeitorBradescoCNAB240>(),
                   {cab240(), lote240(), com(kA, 1, "0X1"), trailer240()}, 3, "CODIGO_BANCO"},
    CasoMalFormado{"RealPagamentoConfirmadoSemData", leitor<LeitorREAL>(),
                   {cab240(), lote240(), com(segA("101"), 94, "        "), trailer240()}, 3, "DATA_PAGAMENTO"},
    CasoMalFormado{"HsbcCabecalhoSemTipo", leitor<LeitorHSBC>(),
                   {cab240(QStringLiteral(" ")), lote240(), kA, trailer240()}, 1, "TipoConfirmacao"},
    CasoMalFormado{"HsbcServicoComLetra", leitor<LeitorHSBC>(),
                   {cab240(), lote240("01", "5X"), kA, trailer240()}, 2, "TIPO_DOCUMENTO"},
    CasoMalFormado{"PagforCabecalhoSemTipo", leitor<LeitorPagfor500>(),
                   {cabPagfor(QStringLiteral("X")), detPagfor("D101"), trailerPagfor()}, 1, "TipoConfirmacao"},
    CasoMalFormado{"PagforArquivoVazio", leitor<LeitorPagfor500>(), {}, 1, "código remessa/retorno"},
    CasoMalFormado{"PagforLetraNoValor", leitor<LeitorPagfor500>(),
                   {cabPagfor(), com(detPagfor("D101"), 199, "A"), trailerPagfor()}, 2, "VALOR_DOCUMENTO"},
    CasoMalFormado{"PagforLinhaCurta", leitor<LeitorPagfor500>(),
                   {cabPagfor(), detPagfor("D101"), detPagfor("D102").left(449), trailerPagfor()}, 3, "NUMERO_TITULO"},
    CasoMalFormado{"SafraLetraNoValorPago", leitor<LeitorSafra400>(),
                   {cabSafra(), detSafra(101, "L", "00", {{225, "X"}}), trailerPagfor()}, 2, "VALOR_PAGAMENTO"},
    CasoMalFormado{"SafraVencimentoInvalido", leitor<LeitorSafra400>(),
                   {cabSafra(), detSafra(101, "C", "00", {{147, "311324"}}), trailerPagfor()}, 2, "DATA_VENCIMENTO"},
    CasoMalFormado{"UnibancoPagamentoComLetra", leitor<LeitorUnibanco500>(),
                   {registro(500, {{1, "0"}}), com(uni1("101"), 378, "150A24")}, 2, "DATA_PAGAMENTO"},
    CasoMalFormado{"UnibancoValorCurto", leitor<LeitorUnibanco500>(),
                   {registro(500, {{1, "0"}}), uni1("101").left(495)}, 2, "VALOR_PAGAMENTO"}),
    [](const auto& info) { return std::string(info.param.nome); });

// An error found only when a row is built takes away the rows posted
// before it: the host never sees half a file.
TEST_F(Retorno, ErroAoMontarUmaLinhaDesfazAsAnteriores)
{
    // Both items exist, so the first detail could give a row before the second fails on its blank
    // payment date at 94.
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorREAL real;
    EXPECT_THROW(roda(real, {cab240(), lote240(), segA("101"), com(segA("102"), 94, "        "), trailer240()}),
                 ERetornoInvalido);
    EXPECT_EQ(tela.Q_Retorno.recordCount(), 0);
    // The failed run must also leave the result out of insert or edit mode, ready for the next
    // file.
    EXPECT_EQ(tela.Q_Retorno.state(), skorv::db::DataSet::State::Browse);
}

// ------------------------------------------------------------ the run

// The trailer ends the reading: nothing after it is read, and a file that
// has only one detail before its trailer still gives its row.
TEST_F(Retorno, LeituraParaNoTrailer)
{
    // Item 102 exists although its line follows the trailer: had that line been read, it would
    // have given a second row.
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorCNAB240 generico;
    // There is no file header here; the batch header is the first line and the reader copes with
    // it.
    roda(generico, {lote240(), segA("D101"), trailer240(), segA("D102"), QStringLiteral("lixo")});
    EXPECT_EQ(colunaDeTodas("NUMERO_PAGAMENTO"), QStringList{QStringLiteral("101")});

    LeitorPagfor500 pagfor;
    roda(pagfor, {cabPagfor(), detPagfor("D101"), trailerPagfor(), QStringLiteral("lixo")});
    EXPECT_EQ(colunaDeTodas("NUMERO_PAGAMENTO"), QStringList{QStringLiteral("101")});
}

// A file without a trailer is read to its end: its last lines are not lost.
TEST_F(Retorno, ArquivoSemTrailerELidoAteOFim)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorCNAB240 generico;
    // Neither header nor trailer: the first line is already a detail and must count as ID 1.
    roda(generico, {segA("D101"), segA("D102")});
    EXPECT_EQ(colunaDeTodas("ID"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));

    LeitorSafra400 safra;
    roda(safra, {cabSafra(), detSafra(101, "C", "00")});
    EXPECT_EQ(colunaDeTodas("NUMERO_PAGAMENTO"), QStringList{QStringLiteral("101")});
}

// Line ends of either kind, no line end at the end, and a Ctrl+Z after the
// last line all read the same.
TEST_F(Retorno, FinsDeLinhaEFimDeArquivo)
{
    QTemporaryDir dir;
    const QString caminho = dir.filePath(QStringLiteral("f.ret"));
    QFile f(caminho);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The literal is split after \x1a because the letters "de" that follow are hexadecimal digits
    // and would be taken into the escape.
    f.write("primeira\r\nsegunda\n\nquarta\r\n\x1a" "depois do fim");
    f.close();
    ArquivoRetorno arquivo(caminho);
    // The blank line between two line feeds counts as a line, and the text after Ctrl+Z does not.
    // Line numbers in error messages depend on this count.
    ASSERT_EQ(arquivo.quantidadeLinhas(), 4);
    EXPECT_EQ(arquivo.linha(0), u"primeira");
    EXPECT_EQ(arquivo.linha(1), u"segunda");
    EXPECT_EQ(arquivo.linha(2), u"");
    EXPECT_EQ(arquivo.linha(3), u"quarta");

    // A missing file, an empty path and a folder must all fail on construction, before any line is
    // asked for.
    EXPECT_THROW(ArquivoRetorno{dir.filePath(QStringLiteral("nao_existe.ret"))}, skorv::Exception);
    EXPECT_THROW(ArquivoRetorno{QString()}, skorv::Exception);
    EXPECT_THROW(ArquivoRetorno{dir.path()}, skorv::Exception);
}

// Two records of which only the second matches: one row, with ID 2; a key
// without digits is counted but looked for nowhere.
TEST_F(Retorno, IdContaOsRegistrosSemItem)
{
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorBradescoCNAB240 bradesco;
    // Item 101 is not registered and "SEM CHAVE" has no digits, yet both take a number, so the
    // third detail gets ID 3. Its key "D000102" loses the letter and the leading zeros and finds
    // item 102.
    roda(bradesco, {cab240(), lote240(), segA("D101"), segA("SEM CHAVE"), segA("D000102"), trailer240()});
    EXPECT_EQ(colunaDeTodas("ID"), QStringList{QStringLiteral("3")});
    EXPECT_EQ(colunaDeTodas("NUMERO_PAGAMENTO"), QStringList{QStringLiteral("102")});
    // There is one search per detail, in file order, even for the detail with nothing to look for;
    // its entry has the table Nenhuma.
    ASSERT_EQ(itens.buscas().size(), 3u);
    EXPECT_EQ(itens.buscas()[1].tabela, BuscaItem::Tabela::Nenhuma);
    EXPECT_EQ(itens.buscas()[2].chave, QStringLiteral("102"));
}

TEST_F(Retorno, RegistroAntesDoPrimeiroLoteNaoTemForma)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorCNAB240 generico;
    // The first detail comes before any batch header and must not fail for want of a form; the
    // second takes "41" from the batch opened between them. Their payment dates are blank and
    // zeros, the two ways of having none.
    roda(generico, {cab240(), segA("D101", "00", "        "), lote240("41"), segA("D102", "00", "00000000")});
    EXPECT_EQ(colunaDeTodas("FORMA_PAGAMENTO"), (QStringList{QString(), QStringLiteral("41")}));
    // A blank payment date counts as none, like zeros: no situation.
    EXPECT_EQ(colunaDeTodas("SITUACAO"), (QStringList{QString(), QString()}));
    EXPECT_EQ(colunaDeTodas("AGENDAMENTO"), (QStringList{QString(), QString()}));
}

// J-52 records carry the parties of a boleto, never a payment: told apart
// by "52" at 18-19 with no currency code "9" at 21, whatever position 15
// holds; a barcode of a bank whose code starts with 52 is still a J.
TEST(SegmentoJ52, DistingueJ52DeJ)
{
    struct Caso {
        QString linha;
        bool j52;
    };
    // Puts "52" at 18-19 and "9" at 21, which is the barcode of a bank whose code begins with 52.
    // Testing "52" alone would drop this payment.
    const QString jBanco52 = com(segJ("D1", "00"), 18, QStringLiteral("5219"));
    // The last case has the content of a J-52 but the letter "A" at 14, so the segment letter must
    // be tested as well.
    const Caso casos[] = {
        {segJ52(QStringLiteral(" ")), true},
        {segJ52(QStringLiteral("0")), true},
        {segJ52(QStringLiteral("0"), QStringLiteral("1")), true},
        {segJ("D1", "00"), false},
        {jBanco52, false},
        {com(segJ52(QStringLiteral(" ")), 14, QStringLiteral("A")), false},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.linha.left(30).toStdString());
        EXPECT_EQ(LeitorCNAB240::ehJ52(CamposLinha(c.linha, 1)), c.j52);
    }
}

TEST_F(Retorno, J52NuncaELidoComoJ)
{
    itens.titulo(QStringLiteral("104"), 5004, 7004);
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<LeitorRetorno>()> leitor;
        QString chave;
    };
    // The generic reader is given its key with a "D" in front, the other three the bare number.
    for (const Caso& c : {Caso{"generico", leitor<LeitorCNAB240>(), "D104"}, Caso{"real", leitor<LeitorREAL>(), "104"},
                          Caso{"itau", leitor<LeitorItau>(), "104"}, Caso{"hsbc", leitor<LeitorHSBC>(), "104"}}) {
        SCOPED_TRACE(c.nome);
        auto l = c.leitor();
        // J and J-52 records alternate. The IDs 1 and 2 show that a J-52 neither gives a row nor
        // uses up a number. The same key may appear twice, and both records give their row.
        roda(*l, {cab240(), lote240("31"), segJ(c.chave, "00"), segJ52(QStringLiteral("0")), segJ(c.chave, "00"),
                  segJ52(QStringLiteral(" ")), trailer240()});
        EXPECT_EQ(colunaDeTodas("ID"), (QStringList{QStringLiteral("1"), QStringLiteral("2")}));
    }
}

// Itaú and Santander: a file of schedulings ends as a scheduling
// confirmation; the process button waits for a rejected scheduling.
TEST_F(Retorno, AgendamentosDefinemAConfirmacao)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    struct Caso {
        const char* nome;
        std::function<std::unique_ptr<LeitorRetorno>()> leitor;
        // One entry per detail. In "  BD" the code stands in the second pair of characters, so the
        // readers have to look beyond the first pair.
        QStringList codigos;
        QStringList situacoes;
        bool habilitado;
    };
    const Caso casos[] = {
        {"ItauSoAgendados", leitor<LeitorItau>(), {"BD", "  BD"}, {"OK", "OK"}, false},
        {"ItauUmRejeitado", leitor<LeitorItau>(), {"BD", "AB"}, {"OK", "REJEITADO"}, true},
        {"SantanderSoAgendados", leitor<LeitorSantander>(), {"BD", "  BD"}, {"OK", "OK"}, false},
        {"SantanderUmRejeitado", leitor<LeitorSantander>(), {"AB", "BD"}, {"REJEITADO", "OK"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // Set to the opposite of what is expected, so the check passes only if the run itself sets
        // the button.
        tela.b_processa.Enabled = !c.habilitado;
        auto l = c.leitor();
        roda(*l, {cab240(), lote240(), segA("101", c.codigos[0]), segA("102", c.codigos[1]), trailer240()});
        EXPECT_EQ(colunaDeTodas("SITUACAO"), c.situacoes);
        // Type 1 is the scheduling confirmation; these files have no "00" code in either detail.
        EXPECT_EQ(tela.TipoConfirmacao, 1);
        EXPECT_EQ(tela.Label8.Caption, QStringLiteral("Confirmação de Agendamento"));
        EXPECT_EQ(tela.b_processa.Enabled, c.habilitado);
    }
}

// Itaú: a record without "00" in a file with payments is still judged as a
// scheduling, and the file ends as a payment confirmation.
TEST_F(Retorno, ItauMisturaPagamentosEAgendamentos)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    LeitorItau itau;
    // One detail with "00" is enough to make the whole file a payment confirmation, type 0, and
    // "BD" is still accepted for the other detail.
    roda(itau, {cab240(), lote240(), segA("101", "00"), segA("102", "BD"), trailer240()});
    EXPECT_EQ(colunaDeTodas("SITUACAO"), (QStringList{QStringLiteral("OK"), QStringLiteral("OK")}));
    EXPECT_EQ(tela.TipoConfirmacao, 0);
    EXPECT_EQ(tela.Label8.Caption, QStringLiteral("Confirmação de Pagamentos"));
    EXPECT_TRUE(tela.b_processa.Enabled);
}

TEST_F(Retorno, HsbcPagamentoComBDERejeitado)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    LeitorHSBC hsbc;
    // The "00" in the second pair does not save the payment: "BD" in a payment confirmation is
    // enough for a rejection.
    roda(hsbc, {cab240(QStringLiteral("0")), lote240(), segA("101", "BD00"), trailer240()});
    EXPECT_EQ(colunaDeTodas("SITUACAO"), QStringList{QStringLiteral("REJEITADO")});
    EXPECT_EQ(colunaDeTodas("IR2"), QStringList{QString()}) << "HSBC shows IR1 only";
}

// Safra: a line that looks nothing up adds no row, even right after a line
// that added one; a transfer row is of type "T".
TEST_F(Retorno, SafraLinhaSemBuscaNaoHerdaALinhaAnterior)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    itens.titulo(QStringLiteral("102"), 5002, 7002);
    itens.transferencia(QStringLiteral("901"));
    LeitorSafra400 safra;
    // Five details, of which only the first and the last give rows. Kind "A", kind "K" with
    // occurrence "11" and item number 0 give none but are still counted, hence the IDs 1 and 5.
    // The "T" at position 38 sends the last one to the transfers.
    roda(safra, {cabSafra(), detSafra(101, "C", "00"), detSafra(102, "A", "00"), detSafra(101, "K", "11"),
                 detSafra(0, "C", "00"), com(detSafra(901, "L", "00"), 38, "T"), trailerPagfor()});
    EXPECT_EQ(colunaDeTodas("ID"), (QStringList{QStringLiteral("1"), QStringLiteral("5")}));
    EXPECT_EQ(colunaDeTodas("TIPO"), (QStringList{QStringLiteral("D"), QStringLiteral("T")}));
    // A transfer has no modality of its own and shows 0.
    EXPECT_EQ(colunaDeTodas("ID_TITULO_PAGAR_MODALIDADE"), (QStringList{QStringLiteral("7001"), QStringLiteral("0")}));
}

// Safra's occurrence codes: with a code of the list the further codes come
// from 166-168 and 169-273, three characters each; codes left out stay "00".
// (A line of kind "L" holds its paid amount and bank data inside 169-273,
// so its codes are read on a line of kind "K".)
TEST_F(Retorno, SafraCodigosDeOcorrencia)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    struct Caso {
        const char* nome;
        QString ocorrencia, segundo, demais;
        QStringList codigos;
        const char* situacao;
    };
    // With "12", the second code is "AB " trimmed and the rest is cut in threes: "101102103" gives
    // 101, 102 and 103. With "02" none of them is read and all five columns stay "00". "12" does
    // not reject by itself: UmCodigo remains OK. A blank second code gives an empty IR2, not "00".
    const Caso casos[] = {
        {"ForaDaLista", "02", "AB ", "101102103", {"00", "00", "00", "00", "00"}, "OK"},
        {"TresCodigos", "12", "AB ", "101102103", {"12", "AB", "101", "102", "103"}, "REJEITADO"},
        {"UmCodigo", "12", "AB ", "101", {"12", "AB", "101", "00", "00"}, "OK"},
        {"SemMaisCodigos", "14", "   ", "", {"14", "", "00", "00", "00"}, "OK"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        LeitorSafra400 safra;
        // An empty text would make `com` cut the record at 169, so a single space is written in
        // its place.
        roda(safra, {cabSafra(), detSafra(101, "K", c.ocorrencia, {{166, c.segundo}, {169, c.demais.isEmpty() ? QStringLiteral(" ") : c.demais}}),
                     trailerPagfor()});
        // Stops here when there is no row, since the columns below are read from the current one.
        ASSERT_EQ(tela.Q_Retorno.recordCount(), 1);
        QStringList codigos;
        for (const char* ir : {"IR1", "IR2", "IR3", "IR4", "IR5"})
            codigos << coluna(ir);
        EXPECT_EQ(codigos, c.codigos);
        EXPECT_EQ(coluna("SITUACAO"), QLatin1String(c.situacao));
    }
}

// PAGFOR: a payment confirmation takes "BW" or "HF"; a scheduling
// confirmation "BD" or "HA", or "HF".
TEST_F(Retorno, PagforSituacaoPeloTipoDeConfirmacao)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    struct Caso {
        const char* tipo;
        const char* codigos;
        const char* situacao;
        bool habilitado;
    };
    // Codes are read in pairs, so the match may be in the third pair ("0000BW") or in the second
    // ("AAHA"). "BW" is accepted for type 0 and rejected for type 1. The button stays off only
    // when a scheduling confirmation has no rejection.
    for (const Caso& c : {Caso{"0", "0000BW", "OK", true}, Caso{"0", "BD", "REJEITADO", true},
                          Caso{"1", "AAHA", "OK", false}, Caso{"1", "HF", "OK", false},
                          Caso{"1", "BW", "REJEITADO", true}}) {
        SCOPED_TRACE(std::string(c.tipo) + " " + c.codigos);
        LeitorPagfor500 pagfor;
        roda(pagfor, {cabPagfor(QLatin1String(c.tipo)), detPagfor("D101", QLatin1String(c.codigos)), trailerPagfor()});
        EXPECT_EQ(colunaDeTodas("SITUACAO"), QStringList{QLatin1String(c.situacao)});
        EXPECT_EQ(tela.b_processa.Enabled, c.habilitado);
    }
}

// Unibanco: the first line is passed over whatever it holds.
TEST_F(Retorno, UnibancoPassaPelaPrimeiraLinha)
{
    itens.titulo(QStringLiteral("101"), 5001, 7001);
    LeitorUnibanco500 unibanco;
    // The first line is itself a valid detail with a known item. Only the second gives a row, and
    // it has ID 1, so the skipped line is not counted either.
    roda(unibanco, {uni1("101"), uni1("101"), registro(500, {{1, "9"}})});
    EXPECT_EQ(colunaDeTodas("ID"), QStringList{QStringLiteral("1")});
    EXPECT_TRUE(tela.b_processa.Enabled);
}

TEST_F(Retorno, RemessaRecusadaMostraAvisoEAborta)
{
    LeitorSafra400 safra;
    // The "1" at position 2 marks a remittance. The run ends with EAbort, which carries no message
    // to show, because the notice has already told the user.
    EXPECT_THROW(roda(safra, {registro(400, {{1, "0"}, {2, "1"}}), detSafra(101, "C", "00")}), skorv::EAbort);
    // Must be fatal: the next lines index the first notice.
    ASSERT_EQ(avisos_.size(), 1u);
    EXPECT_EQ(avisos_[0].texto, QStringLiteral("Atenção! Não pode ser processado no Retorno um arquivo de Remessa!"));
    EXPECT_EQ(avisos_[0].tipo, skorv::NoticeKind::Warning);
}

// ------------------------------------------------------------ field reading

TEST(ValorSomenteNumeros, NumeroDosDigitos)
{
    // The result is text, so a 20-digit number, too large for a signed 64-bit integer, keeps all
    // its digits. Leading zeros go, but a text without digits gives "0" and not an empty text.
    const std::pair<const char*, const char*> casos[] = {
        {"D000123", "123"}, {"", "0"}, {"ABC", "0"}, {"000", "0"}, {"1-2/3", "123"},
        {"D12345678901234567890", "12345678901234567890"},
    };
    for (const auto& [texto, numero] : casos)
        EXPECT_EQ(ValorSomenteNumeros(QLatin1String(texto)), QLatin1String(numero)) << texto;
}

TEST(CamposLinha, Datas)
{
    // The `Janela` century depends on the current year, so the clock is fixed in 2024 for the
    // expected years to hold.
    skorv::clock::pin(QDateTime(QDate(2024, 6, 1), QTime(10, 0)));
    struct Caso {
        const char* texto;
        FormatoData formato;
        SeculoAno seculo;
        DataCampo::Estado estado;
        QDate data;
    };
    using E = DataCampo::Estado;
    // With `Dois_Mil` the year 99 is 2099. With `Janela`, seen from 2024, 73 is still 2073 but 74
    // is 1974, so the two middle cases hold the exact boundary. Zeros and blanks are separate
    // states without a date, not errors.
    const Caso casos[] = {
        {"15032024", FormatoData::DDMMAAAA, SeculoAno::Dois_Mil, E::Valida, QDate(2024, 3, 15)},
        {"20240315", FormatoData::AAAAMMDD, SeculoAno::Dois_Mil, E::Valida, QDate(2024, 3, 15)},
        {"00000000", FormatoData::DDMMAAAA, SeculoAno::Dois_Mil, E::Zeros, {}},
        {"        ", FormatoData::DDMMAAAA, SeculoAno::Dois_Mil, E::Branco, {}},
        {"150399  ", FormatoData::DDMMAA, SeculoAno::Dois_Mil, E::Valida, QDate(2099, 3, 15)},
        {"150399  ", FormatoData::DDMMAA, SeculoAno::Janela, E::Valida, QDate(1999, 3, 15)},
        {"010173  ", FormatoData::DDMMAA, SeculoAno::Janela, E::Valida, QDate(2073, 1, 1)},
        {"010174  ", FormatoData::DDMMAA, SeculoAno::Janela, E::Valida, QDate(1974, 1, 1)},
        {"240315  ", FormatoData::AAMMDD, SeculoAno::Janela, E::Valida, QDate(2024, 3, 15)},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.texto);
        const QString linha = QLatin1String(c.texto);
        // All fields are read with eight positions, which is why the six-digit dates above end in
        // two blanks.
        const DataCampo d = CamposLinha(linha, 1).data(1, 8, QStringLiteral("D"), c.formato, c.seculo);
        EXPECT_EQ(d.estado, c.estado);
        EXPECT_EQ(d.data, c.data);
    }
    // In order: a day that February does not have, a letter, a line one character short, and a
    // zero day and month with a year. Only a field of nothing but zeros counts as no date.
    for (const char* invalida : {"31022024", "1503202A", "0000202", "00002024"}) {
        const QString linha = QLatin1String(invalida);
        EXPECT_THROW(CamposLinha(linha, 1).data(1, 8, QStringLiteral("D"), FormatoData::DDMMAAAA), ERetornoInvalido)
            << invalida;
    }
    // The clock is shared by the whole program, so it is released for the tests that follow. The
    // checks above do not stop the test when they fail, so this line is still reached.
    skorv::clock::unpin();
}

TEST(CamposLinha, ValoresENumeros)
{
    // Positions 3-11 hold the amount, 13-17 the number, 19-21 the letters and 22-24 blanks; the
    // line ends at 24.
    const QString linha = QStringLiteral("  000012345 00099 ABC   ");
    const CamposLinha campos(linha, 7);
    // The last two digits are decimals: 000012345 is 123.45. Blanks in front are accepted.
    EXPECT_DOUBLE_EQ(campos.valor(1, 11, QStringLiteral("V")), 123.45);
    EXPECT_EQ(campos.numero(12, 17, QStringLiteral("N")), QVariant(99.0));
    // Blanks give a null number, whereas the same blanks read as an amount are an error, as
    // checked below.
    EXPECT_TRUE(campos.numero(22, 24, QStringLiteral("N")).isNull());
    EXPECT_EQ(campos.texto(18, 24, QStringLiteral("T")), QStringLiteral("ABC"));
    EXPECT_THROW(campos.numero(18, 21, QStringLiteral("N")), ERetornoInvalido);
    EXPECT_THROW(campos.valor(22, 24, QStringLiteral("V")), ERetornoInvalido);
    // The field ends at 25, one past the line. `texto` refuses that, while `trecho` returns the
    // part that exists: 20-30 gives the five characters of 20-24.
    EXPECT_THROW(campos.texto(20, 25, QStringLiteral("T")), ERetornoInvalido);
    EXPECT_EQ(campos.trecho(20, 30).size(), 5);
    EXPECT_TRUE(campos.trecho(30, 31).isEmpty());
}

// Numbers and amounts of every width a field can have, up to 20 digits:
// the same double as the digits summed step by step in floating point.
TEST(CamposLinha, NumerosLongosComoAntes)
{
    // The reference result. Above 2^53 a double cannot hold every integer, and rounding after each
    // digit may differ from rounding once at the end, so the steps must stay in this order.
    const auto passoAPasso = [](const QString& digitos) {
        double v = 0;
        for (QChar c : digitos)
            v = v * 10 + (c.unicode() - u'0');
        return v;
    };
    // A fixed seed gives the same digits on every run, so a failure can be repeated.
    quint64 semente = 0x9E3779B97F4A7C15ULL;
    for (int largura = 1; largura <= 20; ++largura)
        for (int caso = 0; caso < 200; ++caso) {
            QString digitos;
            for (int k = 0; k < largura; ++k) {
                // Unsigned arithmetic wraps around here by definition. The digit comes from the
                // high bits, since the low bits of such a generator repeat after a short cycle.
                semente = semente * 6364136223846793005ULL + 1442695040888963407ULL;
                digitos += QChar(u'0' + int((semente >> 33) % 10));
            }
            // The first case of each width is all nines, its largest value; twenty of them do not
            // fit in an unsigned 64-bit integer.
            if (caso == 0)
                digitos.fill(u'9');
            const CamposLinha campos(digitos, 1);
            // Compared for exact equality, with no tolerance. The amount is the same double
            // divided by 100 once, at the end.
            ASSERT_EQ(campos.numero(1, largura, QStringLiteral("N")), QVariant(passoAPasso(digitos))) << digitos.toStdString();
            ASSERT_EQ(campos.valor(1, largura, QStringLiteral("V")), passoAPasso(digitos) / 100) << digitos.toStdString();
        }
}

} // namespace
