/*
 * Checks the remittance files that TBolCobranca writes for banks 341, 653 and 104 against stored
 * samples, and the cases in which it has to refuse. A test fills a collection with titles, sets
 * its file name, layout and date, and calls GerarRemessa, which takes the bank from the first
 * title. Refusals show as an exception's message or a false result, mostly with a check that no
 * file was left behind. Two sets of sample titles, titulosItau and titulosCaixa240, serve several
 * tests, some of which change one field in the collection before writing.
 */
#include "boleto/BolCob104.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "cobranca_fixtures.h"
#include "platform/core/errors.h"

#include <QFileInfo>
#include <string>
#include <vector>
#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

using money::Currency;

// Because the collection holds copies, a test that wants to alter a title after adding it must go
// through c.Titulos[i]; changing the local variable would have no effect on the file.
class RemessaTest : public CobrancaTest {
protected:
    // Adds a copy of the title to the collection.
    static void adiciona(TBolCobranca& c, const TBolTitulo& t) { c.Titulos.Add(t); }

    // Turns a refusal into plain text that can be compared in one line. The boolean result is
    // dropped, so a bank that merely answers false also yields "(no error)"; tests of that case
    // call GerarRemessa themselves.
    static QString mensagemDe(TBolCobranca& c)
    {
        try {
            c.GerarRemessa();
        } catch (const Exception& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    }

    // The three titles of remessa_341.rem: a registration, a write-off with
    // discount, rebate and IOF, and a protest of a species without a code.
    static void titulosItau(TBolCobranca& c, const char* banco)
    {
        // The bank is a parameter so that the refusal tests can hand the same three titles to
        // banks 237, 001 and 999, which leaves the bank as the only difference from the 341
        // sample.
        TBolTitulo t1;
        preencheCedente(t1, banco, "0057", "", "12345", "7");
        preenchePessoa(t1.Sacado, kSacados[0]);
        t1.TipoOcorrencia = toRemessaRegistrar;
        t1.SeuNumero = QStringLiteral("NF 1001/1");
        t1.NossoNumero = QStringLiteral("12345");
        t1.Carteira = QStringLiteral("109");
        t1.NumeroDocumento = QStringLiteral("1001");
        t1.DataVencimento = QDate(2025, 7, 15);
        t1.ValorDocumento = Currency::fromDouble(1234.56);
        t1.EspecieDocumento = edDuplicataMercantil;
        t1.DataDocumento = QDate(2025, 6, 15);
        t1.ValorMoraJuros = Currency::fromDouble(0.41);
        adiciona(c, t1);

        TBolTitulo t2;
        preencheCedente(t2, banco, "0057", "", "12345", "7");
        preenchePessoa(t2.Sacado, kSacados[1]);
        t2.TipoOcorrencia = toRemessaBaixar;
        t2.SeuNumero = QStringLiteral("NF 1002");
        t2.NossoNumero = QStringLiteral("12346");
        t2.Carteira = QStringLiteral("109");
        t2.NumeroDocumento = QStringLiteral("1002-A");
        t2.DataVencimento = QDate(2025, 7, 20);
        t2.ValorDocumento = Currency::fromDouble(99.9);
        t2.EspecieDocumento = edNotaPromissoria;
        t2.AceiteDocumento = adSim;
        t2.DataDocumento = QDate(2025, 6, 16);
        t2.ValorDesconto = Currency::fromDouble(10);
        t2.DataDesconto = QDate(2025, 7, 10);
        t2.ValorAbatimento = Currency::fromDouble(5);
        t2.ValorIOF = Currency::fromDouble(0.38);
        adiciona(c, t2);

        TBolTitulo t3;
        preencheCedente(t3, banco, "0057", "", "12345", "7");
        preenchePessoa(t3.Sacado, kSacados[2]);
        t3.TipoOcorrencia = toRemessaProtestar;
        // The character º lies outside ASCII, so the sample file also pins down how such text is
        // written.
        t3.SeuNumero = QStringLiteral("Contrato nº 7");
        t3.NossoNumero = QStringLiteral("987654321");
        t3.Carteira = QStringLiteral("175");
        t3.NumeroDocumento = QStringLiteral("CT7");
        t3.DataVencimento = QDate(2025, 8, 1);
        // Five cents and no issue date: this record shows how a tiny amount and an absent date
        // fill their fields.
        t3.ValorDocumento = Currency::fromDouble(0.05);
        t3.EspecieDocumento = edAluguel;
        adiciona(c, t3);
    }
};

TEST_F(RemessaTest, Itau400WritesHeaderDetailsAndTrailer)
{
    TBolCobranca c;
    c.NomeArquivo = arquivo("341.rem");
    c.DataArquivo = QDateTime(QDate(2025, 6, 15), QTime(9, 30));
    titulosItau(c, "341");
    // ASSERT, because comparing files makes no sense when nothing was written.
    ASSERT_TRUE(c.GerarRemessa());
    comparaArquivo(c.NomeArquivo, "remessa_341.rem");
    // The test never sets TipoMovimento, so this is the value that an ordinary run ends with.
    EXPECT_EQ(c.TipoMovimento, tmRemessa);
}

TEST_F(RemessaTest, Indusval400SharesTheLayoutWithItsOwnCodeAndName)
{
    TBolCobranca c;
    c.NomeArquivo = arquivo("653.rem");
    TBolTitulo t1;
    preencheCedente(t1, "653", "0057", "", "12345", "7");
    preenchePessoa(t1.Sacado, kSacados[0]);
    t1.TipoOcorrencia = toRemessaAlterarVencimento;
    t1.SeuNumero = QStringLiteral("X-1");
    t1.NossoNumero = QStringLiteral("55");
    t1.Carteira = QStringLiteral("112");
    t1.NumeroDocumento = QStringLiteral("55");
    t1.DataVencimento = QDate(2026, 1, 31);
    // Ten million is 1000000000 in cents, ten digits, which tries the amount field at the opposite
    // end from the five cents of the 341 sample.
    t1.ValorDocumento = Currency::fromDouble(10000000);
    t1.EspecieDocumento = edDuplicataServico;
    t1.DataDocumento = QDate(2025, 12, 1);
    c.Titulos.Add(t1);
    TBolTitulo t2;
    preencheCedente(t2, "653", "0057", "", "12345", "7");
    preenchePessoa(t2.Sacado, kSacados[1]);
    t2.TipoOcorrencia = toRemessaDispensarJuros;
    t2.SeuNumero = QStringLiteral("X-2");
    t2.NossoNumero = QStringLiteral("56");
    t2.Carteira = QStringLiteral("112");
    t2.NumeroDocumento = QStringLiteral("56");
    t2.DataVencimento = QDate(2026, 2, 28);
    t2.ValorDocumento = Currency::fromDouble(1);
    t2.EspecieDocumento = edRecibo;
    c.Titulos.Add(t2);
    // DataArquivo not set: written as zeros.
    ASSERT_TRUE(c.GerarRemessa());
    comparaArquivo(c.NomeArquivo, "remessa_653.rem");
}

TEST_F(RemessaTest, Caixa400WritesItsOwnLayout)
{
    TBolCobranca c;
    c.NomeArquivo = arquivo("104.rem");
    // Bank 104 has both a 400 and a 240 layout, so the layout is named here rather than left to
    // the default.
    c.LayoutArquivo = laCNAB400;
    c.DataArquivo = QDateTime(QDate(2025, 9, 2), QTime(0, 0));
    c.NumeroArquivo = 31;
    TBolTitulo t1;
    preencheCedente(t1, "104", "1234", "5", "12345", "6");
    preenchePessoa(t1.Sacado, kSacados[0]);
    t1.SeuNumero = QStringLiteral("PED-778");
    t1.NossoNumero = QStringLiteral("14000000000000123");
    t1.Carteira = QStringLiteral("01");
    t1.DataVencimento = QDate(2025, 9, 30);
    t1.ValorDocumento = Currency::fromDouble(2500);
    t1.DataDocumento = QDate(2025, 9, 1);
    t1.Instrucoes = {QStringLiteral("Não receber após o vencimento"), QStringLiteral("Multa de 2%")};
    // Not written by this layout.
    t1.EspecieDocumento = edCheque;
    t1.AceiteDocumento = adSim;
    t1.ValorDesconto = Currency::fromDouble(3);
    c.Titulos.Add(t1);
    TBolTitulo t2;
    preencheCedente(t2, "104", "1234", "5", "12345", "6");
    preenchePessoa(t2.Sacado, kSacados[1]);
    t2.TipoOcorrencia = toRemessaBaixar;
    t2.SeuNumero = QStringLiteral("PED-779");
    // The first title has a nosso número of 17 digits and a two-digit carteira; this one has short
    // forms of both, so the sample covers full values and values that need filling.
    t2.NossoNumero = QStringLiteral("124");
    t2.Carteira = QStringLiteral("1");
    t2.DataVencimento = QDate(2025, 10, 15);
    t2.ValorDocumento = Currency::fromDouble(75.5);
    c.Titulos.Add(t2);
    ASSERT_TRUE(c.GerarRemessa());
    comparaArquivo(c.NomeArquivo, "remessa_104_cnab400.rem");
}

TEST_F(RemessaTest, Caixa400KeepsTheMovementOfEachInstruction)
{
    const std::pair<TTipoOcorrencia, const char*> casos[] = {
        {toRemessaRegistrar, "01"}, {toRemessaBaixar, "02"}, {toRemessaConcederAbatimento, "03"},
        {toRemessaCancelarAbatimento, "04"}, {toRemessaAlterarVencimento, "05"},
    };
    for (const auto& [ocorrencia, codigo] : casos) {
        // A new collection for each instruction keeps the record of this title at index 1, right
        // after the header.
        TBolCobranca c;
        TBolTitulo t;
        preencheCedente(t, "104", "1", "", "2", "3");
        t.TipoOcorrencia = ocorrencia;
        c.Titulos.Add(t);
        QStringList linhas;
        // Calls the writer of this layout directly: the records land in linhas, and no file name
        // is needed.
        ASSERT_TRUE(TBolBanco104::GerarRemessaCNAB400(c, linhas));
        // Offset 108 is column 109 of the record, where the two-digit movement code starts.
        EXPECT_EQ(linhas[1].mid(108, 2), QString::fromUtf8(codigo)) << int(ocorrencia);
    }
    // An instruction without a movement code of the bank is refused, not sent
    // as a new registration.
    TBolCobranca c;
    TBolTitulo t;
    preencheCedente(t, "104", "1", "", "2", "3");
    t.TipoOcorrencia = toRemessaProtestar;
    // Both numbers are set because the error text quotes them, which is how a user finds the
    // refused title.
    t.NossoNumero = QStringLiteral("77");
    t.SeuNumero = QStringLiteral("S7");
    c.Titulos.Add(t);
    QStringList linhas;
    try {
        TBolBanco104::GerarRemessaCNAB400(c, linhas);
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Ocorrência inválida em remessa - Nosso número: 77 / Seu número: S7"));
    }
}

// The titles of remessa_104_cnab240.rem.
void titulosCaixa240(TBolCobranca& c, int quantos)
{
    // A quantos of 1 stops after this title; any other value gives all three. The tests that need
    // one plain, valid title to modify use the short form.
    TBolTitulo t1;
    preencheCedente(t1, "104", "1234", "5", "12345", "6");
    t1.Cedente.CodigoCedente = QStringLiteral("654321");
    preenchePessoa(t1.Sacado, kSacados[0]);
    t1.TipoOcorrencia = toRemessaRegistrar;
    t1.NossoNumero = QStringLiteral("14000000000000123");
    t1.SeuNumero = QStringLiteral("778");
    t1.DataVencimento = QDate(2025, 1, 10);
    t1.ValorDocumento = Currency::fromDouble(1500);
    t1.EspecieDocumento = edDuplicataMercantil;
    t1.DataDocumento = QDate(2024, 12, 20);
    t1.EmissaoBoleto = ebClienteEmite;
    // Interest without a date of its own; the second title has one, so the sample shows both
    // forms.
    t1.ValorMoraJuros = Currency::fromDouble(1.5);
    // The file holds terms counted from the due date, not these dates: 20 January is 10 days after
    // 10 January, and 11 March is 60 days after it.
    t1.DataProtesto = QDate(2025, 1, 20);
    t1.DataBaixa = QDate(2025, 3, 11);
    t1.ValorIOF = Currency::fromDouble(0.12);
    c.Titulos.Add(t1);
    if (quantos == 1)
        return;

    TBolTitulo t2;
    preencheCedente(t2, "104", "1234", "5", "12345", "6");
    preenchePessoa(t2.Sacado, kSacados[2]);
    t2.TipoOcorrencia = toRemessaConcederDesconto;
    t2.NossoNumero = QStringLiteral("24000000000000456");
    t2.SeuNumero = QStringLiteral("A9");
    t2.DataVencimento = QDate(2025, 2, 28);
    t2.ValorDocumento = Currency::fromDouble(320.45);
    t2.EspecieDocumento = edFatura;
    t2.AceiteDocumento = adSim;
    t2.EmissaoBoleto = ebBancoEmite;
    t2.ValorMoraJuros = Currency::fromDouble(0.33);
    t2.DataMoraJuros = QDate(2025, 3, 1);
    t2.ValorDesconto = Currency::fromDouble(2);
    t2.DataDesconto = QDate(2025, 2, 20);
    t2.ValorAbatimento = Currency::fromDouble(7.5);
    // Protest on the due date itself, a term of 0 days.
    t2.DataProtesto = QDate(2025, 2, 28);
    c.Titulos.Add(t2);

    TBolTitulo t3;
    preencheCedente(t3, "104", "1234", "5", "12345", "6");
    preenchePessoa(t3.Sacado, kSacados[1]);
    t3.TipoOcorrencia = toRemessaAlterarNomeEnderecoSacado;
    t3.NossoNumero = QStringLiteral("125");
    t3.DataVencimento = QDate(2025, 3, 31);
    t3.ValorDocumento = Currency::fromDouble(10);
    t3.EspecieDocumento = edAluguel;
    t3.EmissaoBoleto = ebClienteEmite;
    // The write-off date lies 30 days before the due date, so the counted term is negative; the
    // sample fixes what is written then.
    t3.DataBaixa = QDate(2025, 3, 1);
    c.Titulos.Add(t3);
}

TEST_F(RemessaTest, Caixa240WritesLotOfSegmentsPAndQ)
{
    TBolCobranca c;
    c.NomeArquivo = arquivo("104.240");
    c.LayoutArquivo = laCNAB240;
    // A time with single-digit minutes and seconds, so a missing zero in the six-digit time field
    // would shift the record.
    c.DataArquivo = QDateTime(QDate(2025, 1, 2), QTime(14, 5, 9));
    c.NumeroArquivo = 42;
    titulosCaixa240(c, 3);
    ASSERT_TRUE(c.GerarRemessa());
    comparaArquivo(c.NomeArquivo, "remessa_104_cnab240.rem");
}

TEST_F(RemessaTest, Caixa240MarksATestFile)
{
    TBolCobranca c;
    c.NomeArquivo = arquivo("104t.240");
    c.LayoutArquivo = laCNAB240;
    // Has to be set before writing, since it marks the file. The check after the call makes sure
    // that writing does not turn it back into tmRemessa.
    c.TipoMovimento = tmRemessaTeste;
    c.DataArquivo = QDateTime(QDate(2025, 1, 2), QTime(14, 5, 9));
    c.NumeroArquivo = 43;
    titulosCaixa240(c, 1);
    ASSERT_TRUE(c.GerarRemessa());
    EXPECT_EQ(c.TipoMovimento, tmRemessaTeste);
    comparaArquivo(c.NomeArquivo, "remessa_104_cnab240_teste.rem");
}

TEST_F(RemessaTest, Caixa240RefusesInstructionsWithoutMovementAndOtherBanks)
{
    for (TTipoOcorrencia o : {toRemessaDebitarEmConta, toRemessaAlterarNumeroControle, toRemessaOutrasOcorrencias}) {
        TBolCobranca c;
        c.LayoutArquivo = laCNAB240;
        titulosCaixa240(c, 1);
        // Changes the collection's own title. Everything else in it is valid, so the exception can
        // be blamed on the instruction.
        c.Titulos[0]->TipoOcorrencia = o;
        QStringList linhas;
        EXPECT_THROW(TBolBanco104::GerarRemessaCNAB240(c, linhas), Exception) << int(o);
    }
    TBolCobranca c;
    c.LayoutArquivo = laCNAB240;
    titulosCaixa240(c, 3);
    // Only the second title moves to another bank. The first still decides on 104, and the message
    // has to name the offending title by its nosso número.
    c.Titulos[1]->Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("341"));
    c.NomeArquivo = arquivo("nao.240");
    EXPECT_EQ(mensagemDe(c), QStringLiteral("O título (Nosso Número: 24000000000000456) não pertence ao banco 104 "
                                            "(Caixa Econ. Federal)"));
    // The refusal comes at the second title, after a good one, and even so no partial file may
    // stay behind.
    EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
}

// An absent date is written as zeros of its field's width. Each layout writes
// one title twice, with every date set and with none: the records must be the
// same but for the date fields, which hold zeros.
TEST_F(RemessaTest, AbsentDatesAreWrittenAsZeros)
{
    // Place of one date field. The record index starts at 0 while primeira is a column counted
    // from 1, as in bank layouts, hence the - 1 where it is used.
    struct Campo {
        int linha; // from 0
        int primeira;
        int largura;
    };
    struct Caso {
        const char* banco;
        TLayoutArquivo layout;
        std::vector<Campo> datas;
    };
    // File date in the header, then due date and issue date in the detail record. The entries for
    // 341 and 653 add the discount date at column 174, which the 400 layout of 104 does not write.
    const std::vector<Campo> datas400 = {{0, 95, 6}, {1, 121, 6}, {1, 151, 6}};
    const Caso casos[] = {
        {"341", laCNAB400, {{0, 95, 6}, {1, 121, 6}, {1, 151, 6}, {1, 174, 6}}},
        {"653", laCNAB400, {{0, 95, 6}, {1, 121, 6}, {1, 151, 6}, {1, 174, 6}}},
        {"104", laCNAB400, datas400},
        // file date and time, lot date, due date, issue date, interest and discount dates
        {"104", laCNAB240, {{0, 144, 8}, {0, 152, 6}, {1, 192, 8}, {2, 78, 8}, {2, 110, 8}, {2, 119, 8}, {2, 143, 8}}},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.banco) + (caso.layout == laCNAB240 ? " 240" : " 400"));
        // Index 0 holds the records written with dates, index 1 those written without.
        QList<QByteArray> escritos[2];
        for (const bool comDatas : {true, false}) {
            TBolCobranca c;
            c.NomeArquivo = arquivo(comDatas ? "com_datas.rem" : "sem_datas.rem");
            c.LayoutArquivo = caso.layout;
            TBolTitulo t;
            preencheCedente(t, caso.banco, "1234", "5", "12345", "6");
            preenchePessoa(t.Sacado, kSacados[0]);
            t.NossoNumero = QStringLiteral("123");
            t.Carteira = QStringLiteral("1");
            t.ValorDocumento = Currency::fromDouble(10);
            // Interest and discount amounts are the same in both runs, so any difference between
            // the files can come only from the dates.
            t.ValorMoraJuros = Currency::fromDouble(0.1);
            t.ValorDesconto = Currency::fromDouble(1);
            if (comDatas) {
                c.DataArquivo = QDateTime(QDate(2025, 3, 4), QTime(5, 6, 7));
                t.DataVencimento = QDate(2025, 4, 30);
                t.DataDocumento = QDate(2025, 3, 1);
                t.DataMoraJuros = QDate(2025, 5, 1);
                t.DataDesconto = QDate(2025, 4, 20);
            }
            c.Titulos.Add(t);
            ASSERT_TRUE(c.GerarRemessa());
            escritos[comDatas ? 0 : 1] = conteudo(c.NomeArquivo).split('\n');
        }
        // The expected records are the dated ones with each listed field overwritten by zeros. For
        // {1, 121, 6} that is six zeros at offset 120 of the second record. A date field missing
        // from the list would show up as a difference.
        QList<QByteArray> esperados = escritos[0];
        for (const Campo& d : caso.datas)
            esperados[d.linha].replace(d.primeira - 1, d.largura, QByteArray(d.largura, '0'));
        // Must stop here on a mismatch, because the loop indexes both lists with the same i.
        ASSERT_EQ(escritos[1].size(), esperados.size());
        for (qsizetype i = 0; i < esperados.size(); ++i)
            EXPECT_EQ(escritos[1][i], esperados[i]) << "record " << i + 1;
        // and the dates were there to be left out
        EXPECT_NE(escritos[0], escritos[1]);
    }
}

// The days from the due date to a protest or write-off fill two and three
// digits; a term that does not fit is refused rather than cut to its last
// digits.
TEST_F(RemessaTest, Caixa240RefusesProtestAndWriteOffTermsBeyondTheirFields)
{
    struct Caso {
        bool protesto;
        int dias;
        const char* campos; // code and days at 221-223 (protest) or 224-227 (write-off); null when refused
        const char* erro;
    };
    // The rows sit on both sides of each limit, 99 and 100 for protest, 999 and 1000 for
    // write-off. 150 and 1500 are there because cutting them to two or three digits would leave 50
    // or 500, terms that look valid.
    const Caso casos[] = {
        {true, 99, "199", nullptr},
        {true, 100, nullptr, "Prazo de protesto acima do limite do arquivo: 100 dias."},
        {true, 150, nullptr, "Prazo de protesto acima do limite do arquivo: 150 dias."},
        {true, 1500, nullptr, "Prazo de protesto acima do limite do arquivo: 1500 dias."},
        {false, 100, "1100", nullptr},
        {false, 150, "1150", nullptr},
        {false, 999, "1999", nullptr},
        {false, 1000, nullptr, "Prazo de baixa acima do limite do arquivo: 1000 dias."},
        {false, 1500, nullptr, "Prazo de baixa acima do limite do arquivo: 1500 dias."},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(std::string(caso.protesto ? "protesto " : "baixa ") + std::to_string(caso.dias));
        TBolCobranca c;
        c.NomeArquivo = arquivo("prazo.rem");
        // The rows share one file name, so a file from an earlier row would make the check for no
        // file fail.
        QFile::remove(c.NomeArquivo);
        c.LayoutArquivo = laCNAB240;
        titulosCaixa240(c, 1);
        TBolTitulo& t = *c.Titulos[0];
        // The sample title comes with both dates. Clearing the other one makes sure that the term
        // under test alone decides the outcome.
        t.DataProtesto = caso.protesto ? t.DataVencimento.addDays(caso.dias) : QDate();
        t.DataBaixa = caso.protesto ? QDate() : t.DataVencimento.addDays(caso.dias);
        if (caso.erro) {
            EXPECT_EQ(mensagemDe(c), QString::fromUtf8(caso.erro));
            EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
            continue;
        }
        ASSERT_TRUE(c.GerarRemessa());
        // Index 2 is the first segment P, after the file header and the lot header.
        const QByteArray p = conteudo(c.NomeArquivo).split('\n')[2];
        // Offset 220 covers both fields at once, protest in three characters and write-off in
        // four. With 99 days to protest they read 1992000, where 2000 stands for no write-off
        // date; with 100 days to write-off they read 3001100, where 300 stands for no protest
        // date.
        EXPECT_EQ(p.mid(220, 7), caso.protesto ? QByteArray(caso.campos) + "2000" : QByteArray("300") + caso.campos);
    }
}

TEST_F(RemessaTest, TheCollectionWritesOnlyWhatTheBankAccepts)
{
    {
        // With no title there is no bank to take the rules from, so this case has its own message.
        TBolCobranca vazia;
        EXPECT_EQ(mensagemDe(vazia), QStringLiteral("Não há títulos para gerar arquivo remessa. A coleção de títulos está vazia"));
    }
    {
        // The first title decides the bank; a title of another bank stops the writer.
        TBolCobranca c;
        c.NomeArquivo = arquivo("mista.rem");
        titulosItau(c, "341");
        // The third title is changed, so two good ones come before it, and the file must still not
        // appear.
        c.Titulos[2]->Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("237"));
        EXPECT_EQ(mensagemDe(c), QStringLiteral("Titulo não pertence ao banco 341 - Banco Itaú S.A."));
        EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
    }
    {
        // Bank 237 answers False: no file.
        TBolCobranca c;
        c.NomeArquivo = arquivo("237.rem");
        titulosItau(c, "237");
        // Called directly, because mensagemDe would hide the false result.
        EXPECT_FALSE(c.GerarRemessa());
        EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
    }
    {
        TBolCobranca c;
        c.NomeArquivo = arquivo("001.rem");
        titulosItau(c, "001");
        EXPECT_EQ(mensagemDe(c), QStringLiteral("Geração de arquivo remessa não está disponível para o banco 001 - Banco do Brasil SA"));
        EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
    }
    {
        TBolCobranca c;
        c.NomeArquivo = arquivo("999.rem");
        // No rules are registered under 999, so this error comes from the lookup of the bank and
        // names the code alone, unlike the refusal of bank 001, which also gives the bank's name.
        titulosItau(c, "999");
        EXPECT_EQ(mensagemDe(c), QStringLiteral("Processamento de arquivos remessa / retorno para o banco 999 não está disponível"));
    }
    {
        // Discount instructions have no movement code in the 400 layout of 341.
        TBolCobranca c;
        c.NomeArquivo = arquivo("desconto.rem");
        titulosItau(c, "341");
        // The same instruction is written by the 240 layout of bank 104, so what counts as valid
        // depends on the bank and layout, not on the instruction alone.
        c.Titulos[1]->TipoOcorrencia = toRemessaConcederDesconto;
        EXPECT_EQ(mensagemDe(c), QStringLiteral("Ocorrência inválida em remessa - Nosso número: 12346 / Seu número: NF 1002"));
        EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
    }
    {
        // Layout "other" of bank 104 writes nothing.
        TBolCobranca c;
        c.NomeArquivo = arquivo("outro.rem");
        c.LayoutArquivo = laOutro;
        titulosCaixa240(c, 1);
        EXPECT_FALSE(c.GerarRemessa());
        EXPECT_FALSE(QFileInfo::exists(c.NomeArquivo));
    }
}

TEST_F(RemessaTest, AnExistingFileIsReplacedWhole)
{
    TBolCobranca c;
    // The new file has five records of 400 characters, about 2000 bytes. Starting from 5000 bytes
    // means that writing over the old file without emptying it would leave a tail of x behind,
    // which the comparison would catch.
    c.NomeArquivo = escreve("antigo.rem", {QByteArray(5000, 'x')});
    c.DataArquivo = QDateTime(QDate(2025, 6, 15), QTime(9, 30));
    titulosItau(c, "341");
    ASSERT_TRUE(c.GerarRemessa());
    comparaArquivo(c.NomeArquivo, "remessa_341.rem");
}

} // namespace
} // namespace skorv::boleto::test
