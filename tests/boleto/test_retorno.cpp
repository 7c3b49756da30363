/*
 * Reads bank return files of fixed-width records and checks what reaches the titles and which
 * message stops a bad file. Whole-file tests put a path in NomeArquivo and then call LerRetorno on
 * a TBolCobranca, while the tests of code tables pass lines straight to a bank class. Damaged
 * input starts from a sample loaded with linhasDe, gets bytes overwritten in place so that the
 * other columns do not move, and is written out with escreve. Offsets in the replace calls count
 * from 0, whereas the positions in the error messages count from 1.
 */
#include "boleto/BolCob104.h"
#include "boleto/BolCob341.h"
#include "boleto/BolCob653.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolTitulo.h"
#include "cobranca_fixtures.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

using money::Currency;

// Expected amounts go through the same Currency type as the parsed ones, so the comparisons are
// between Currency values and not between doubles. A zero amount is written as Currency() instead.
Currency reais(double v) { return Currency::fromDouble(v); }

// Adds to the shared fixture a way to compare a failure by its text, since the messages themselves
// are part of what these tests hold fixed.
class RetornoTest : public CobrancaTest {
protected:
    // Needs c.NomeArquivo set beforehand. The Boolean result is dropped, so a reader that answers
    // False also yields "(no error)"; tests that care about False call LerRetorno themselves. Only
    // Exception and types derived from it become text, and anything else escapes and fails the
    // test. The collection comes in by reference so that the caller can look at its titles after
    // the failure.
    static QString mensagemDe(TBolCobranca& c)
    {
        try {
            c.LerRetorno();
        } catch (const Exception& e) {
            return e.message();
        }
        return QStringLiteral("(no error)");
    }
};

TEST_F(RetornoTest, Itau400FillsTheTitles)
{
    TBolCobranca c;
    c.NomeArquivo = dados("retorno_341.ret");
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    EXPECT_EQ(c.TipoMovimento, tmRetorno);
    // The header holds six digits for the date, in positions 95 to 100, and no time of day, so the
    // result is midnight. 160625 reads as day 16, month 06, year 2025.
    EXPECT_EQ(c.DataArquivo, QDateTime(QDate(2025, 6, 16), QTime(0, 0)));
    EXPECT_EQ(c.NumeroArquivo, 317);
    // Must be an ASSERT: the code below indexes Titulos up to 2, and carrying on with fewer titles
    // would read past the end of the list.
    ASSERT_EQ(c.Titulos.Count(), 3);

    // Values that are equal in the three titles. The registration type of the Cedente stays out of
    // the loop because it differs: company, person and other, checked one by one below.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TBolTitulo& t = *c.Titulos[i];
        EXPECT_EQ(t.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
        EXPECT_EQ(t.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("341"));
        EXPECT_EQ(t.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("0057"));
        EXPECT_EQ(t.Cedente.ContaBancaria.NumeroConta, QStringLiteral("12345"));
        EXPECT_EQ(t.Cedente.CodigoCedente, QStringLiteral("12345"));
        EXPECT_EQ(t.Cedente.ContaBancaria.DigitoConta, QStringLiteral("7"));
        EXPECT_EQ(t.Cedente.DigitoCodigoCedente, QStringLiteral("7"));
        EXPECT_EQ(t.Cedente.Nome, QStringLiteral("EMPRESA EXEMPLO LTDA"));
        EXPECT_EQ(t.Sacado.TipoInscricao, tiOutro);
    }

    const TBolTitulo& t1 = *c.Titulos[0];
    EXPECT_EQ(t1.Cedente.TipoInscricao, tiPessoaJuridica);
    // The text keeps the blanks that fill its field. Code that compares or prints it has to trim
    // it first, as is done for the payer name of the third title.
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("NF 1001/1                "));
    EXPECT_EQ(t1.NossoNumero, QStringLiteral("00012345"));
    EXPECT_EQ(t1.Carteira, QStringLiteral("109"));
    EXPECT_EQ(t1.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t1.ValorDocumento, reais(1234.56));
    EXPECT_EQ(t1.EspecieDocumento, edDuplicataMercantil);
    EXPECT_EQ(t1.ValorDespesaCobranca, reais(2.5));
    EXPECT_EQ(t1.ValorIOF, reais(0.38));
    EXPECT_EQ(t1.ValorAbatimento, reais(5));
    EXPECT_EQ(t1.ValorDesconto, reais(10));
    EXPECT_EQ(t1.ValorMoraJuros, reais(0.41));
    EXPECT_EQ(t1.ValorOutrosCreditos, reais(1.25));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 6, 17));
    EXPECT_EQ(t1.Sacado.Nome, QStringLiteral("JOSE DA SILVA CAO             "));

    const TBolTitulo& t2 = *c.Titulos[1];
    EXPECT_EQ(t2.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t2.NossoNumero, QStringLiteral("00012346"));
    EXPECT_EQ(t2.TipoOcorrencia, toRetornoRegistroConfirmado);
    // Amounts are plain digits with two implied decimals: 0000000009990 in positions 153 to 165
    // becomes 99.90.
    EXPECT_EQ(t2.ValorDocumento, reais(99.9));
    EXPECT_EQ(t2.EspecieDocumento, edOutros);
    EXPECT_EQ(t2.ValorDespesaCobranca, Currency());
    EXPECT_EQ(t2.ValorOutrosCreditos, Currency());
    // A registration is not paid: zeros in the credit date mean no date.
    EXPECT_TRUE(t2.DataCredito.isNull());

    const TBolTitulo& t3 = *c.Titulos[2];
    EXPECT_EQ(t3.Cedente.TipoInscricao, tiOutro);
    EXPECT_EQ(t3.NossoNumero, QStringLiteral("87654321"));
    EXPECT_EQ(t3.Carteira, QStringLiteral("175"));
    EXPECT_EQ(t3.TipoOcorrencia, toRetornoDebitoTarifas);
    EXPECT_EQ(t3.ValorDocumento, reais(0.05));
    EXPECT_EQ(t3.EspecieDocumento, edOutros);
    EXPECT_EQ(t3.ValorDespesaCobranca, reais(1.1));
    EXPECT_TRUE(t3.DataCredito.isNull());
    EXPECT_EQ(t3.Sacado.Nome.trimmed(), QStringLiteral("FUNDACAO CULTURAL"));
}

TEST_F(RetornoTest, Itau400OccurrenceAndSpeciesCodes)
{
    // The lines are loaded once and the same two bytes are overwritten on each round, so one code
    // replaces the one before it. The second loop therefore runs with occurrence 99 still in
    // place, which does not matter to the species it checks.
    QList<QByteArray> linhas = linhasDe("retorno_341.ret");
    // Several bank codes can share one meaning: 06 and 08 both give toRetornoLiquidado, and 26, 44
    // and 56 all give toRetornoDebitoTarifas. Codes 31 and 99 are read without an error and land
    // in toRetornoOutrasOcorrencias.
    const std::pair<const char*, TTipoOcorrencia> ocorrencias[] = {
        {"02", toRetornoRegistroConfirmado}, {"03", toRetornoRegistroRecusado}, {"06", toRetornoLiquidado},
        {"08", toRetornoLiquidado}, {"09", toRetornoBaixado}, {"11", toRetornoTituloEmSer},
        {"12", toRetornoAbatimentoConcedido}, {"13", toRetornoAbatimentoCancelado}, {"14", toRetornoVencimentoAlterado},
        {"16", toRetornoComandoRecusado}, {"17", toRetornoComandoRecusado},
        {"19", toRetornoRecebimentoInstrucaoProtestar}, {"20", toRetornoRecebimentoInstrucaoSustarProtesto},
        {"23", toRetornoEncaminhadoACartorio}, {"32", toRetornoProtestado}, {"34", toRetornoDespesasProtesto},
        {"45", toRetornoDespesasProtesto}, {"35", toRetornoDespesasSustacaoProtesto},
        {"46", toRetornoDespesasSustacaoProtesto}, {"26", toRetornoDebitoTarifas}, {"44", toRetornoDebitoTarifas},
        {"56", toRetornoDebitoTarifas}, {"31", toRetornoOutrasOcorrencias}, {"99", toRetornoOutrasOcorrencias},
    };
    for (const auto& [codigo, ocorrencia] : ocorrencias) {
        linhas[1].replace(108, 2, codigo);
        TBolCobranca c;
        // Latin-1 turns each byte into one character, so a column in the bytes is the same column
        // in the string; a multi-byte decoding could shift the fields after an accented letter.
        // Joining and splitting on the same character gives back the same number of lines, which
        // the trailer count is checked against.
        ASSERT_TRUE(TBolBanco341::LerRetorno(c, QString::fromLatin1(linhas.join('\n')).split(u'\n')));
        EXPECT_EQ(c.Titulos[0]->TipoOcorrencia, ocorrencia) << codigo;
    }
    // 10 has no species of its own and becomes edOutros. In " 5" a blank stands where the leading
    // zero would be, and the code must still read as 5.
    const std::pair<const char*, TEspecieDocumento> especies[] = {
        {"01", edDuplicataMercantil}, {"02", edNotaPromissoria}, {"03", edNotaSeguro}, {"04", edMensalidadeEscolar},
        {"05", edRecibo}, {"06", edContrato}, {"07", edCosseguros}, {"08", edDuplicataServico}, {"09", edLetraCambio},
        {"13", edNotaDebito}, {"10", edOutros}, {" 5", edRecibo},
    };
    for (const auto& [codigo, especie] : especies) {
        // Offset 173 covers positions 174 and 175 of the detail.
        linhas[1].replace(173, 2, codigo);
        TBolCobranca c;
        ASSERT_TRUE(TBolBanco341::LerRetorno(c, QString::fromLatin1(linhas.join('\n')).split(u'\n')));
        EXPECT_EQ(c.Titulos[0]->EspecieDocumento, especie) << codigo;
    }
}

TEST_F(RetornoTest, AnItauFileReadThroughBank653HeaderIsAccepted)
{
    QList<QByteArray> linhas = linhasDe("retorno_341.ret");
    // Offset 76 is where the header carries the bank code, and that code decides whose rules read
    // the file. The rest of the file is left as 341 wrote it, so the titles must come out in the
    // same number but under bank 653.
    linhas[0].replace(76, 3, "653");
    TBolCobranca c;
    c.NomeArquivo = escreve("653.ret", linhas);
    ASSERT_TRUE(c.LerRetorno());
    ASSERT_EQ(c.Titulos.Count(), 3);
    EXPECT_EQ(c.Titulos[0]->Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("653"));

    // The rules of 341 refuse a file of 653.
    TBolCobranca outra;
    // Calls the class of 341 directly, because the collection would follow the code in the header
    // to 653 and succeed. Without the ADD_FAILURE, a reader that raised nothing would let this
    // check pass unnoticed.
    try {
        TBolBanco341::LerRetorno(outra, QString::fromLatin1(linhas.join('\n')).split(u'\n'));
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Este não é um retorno de cobrança do banco 341 - Banco Itaú S.A."));
    }
}

TEST_F(RetornoTest, Caixa400FillsTheTitles)
{
    TBolCobranca c;
    c.NomeArquivo = dados("retorno_104_cnab400.ret");
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB400);
    // A two-digit year of 70 is 1970.
    EXPECT_EQ(c.DataArquivo.date(), QDate(1970, 9, 5));
    EXPECT_EQ(c.NumeroArquivo, 31);
    ASSERT_EQ(c.Titulos.Count(), 2);

    const TBolTitulo& t1 = *c.Titulos[0];
    EXPECT_EQ(t1.Cedente.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t1.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));
    EXPECT_EQ(t1.Cedente.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
    EXPECT_EQ(t1.Cedente.Nome, QStringLiteral("EMPRESA EXEMPLO LTDA"));
    EXPECT_EQ(t1.SeuNumero.trimmed(), QStringLiteral("PED-778"));
    // The trimmed comparison above hides the padding, so the width is pinned here: the field comes
    // through with its full 25 characters.
    EXPECT_EQ(t1.SeuNumero.size(), 25);
    EXPECT_EQ(t1.NossoNumero, QStringLiteral("1400000123"));
    EXPECT_EQ(t1.Cedente.ContaBancaria.CodigoAgencia, QStringLiteral("1234"));
    // Leading zeros are kept, giving 11 characters, where the Itaú sample yields a bare 12345.
    // Account numbers read from different layouts are not comparable as text.
    EXPECT_EQ(t1.Cedente.ContaBancaria.NumeroConta, QStringLiteral("00000012345"));
    EXPECT_EQ(t1.Cedente.ContaBancaria.DigitoConta, QStringLiteral("6"));
    EXPECT_EQ(t1.TipoOcorrencia, toRetornoLiquidado);
    // The reason is filled for a settled title too, so a non-empty MotivoRejeicaoComando does not
    // mean a refusal; TipoOcorrencia tells that.
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringLiteral("021"));
    EXPECT_EQ(t1.Carteira, QStringLiteral("01"));
    EXPECT_EQ(t1.ValorDocumento, reais(2500));
    EXPECT_EQ(t1.ValorOutrosCreditos, reais(2.5));
    EXPECT_EQ(t1.ValorDespesaCobranca, reais(1.5));
    EXPECT_EQ(t1.DataCredito, QDate(2025, 10, 2));
    EXPECT_EQ(t1.Sacado.Nome.trimmed(), QStringLiteral("JOSE DA SILVA CAO"));

    const TBolTitulo& t2 = *c.Titulos[1];
    EXPECT_EQ(t2.Cedente.TipoInscricao, tiPessoaFisica);
    EXPECT_EQ(t2.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringLiteral("099"));
    EXPECT_EQ(t2.ValorDocumento, reais(75.5));
    // Four different small amounts, 0.11 to 0.44, so that two fields read from each other's
    // columns would show up as wrong values.
    EXPECT_EQ(t2.ValorIOF, reais(0.11));
    EXPECT_EQ(t2.ValorAbatimento, reais(0.22));
    EXPECT_EQ(t2.ValorDesconto, reais(0.33));
    EXPECT_EQ(t2.ValorMoraJuros, reais(0.44));
    EXPECT_EQ(t2.ValorOutrosCreditos, Currency());
    EXPECT_TRUE(t2.DataCredito.isNull());
}

TEST_F(RetornoTest, Caixa400OccurrenceCodes)
{
    QList<QByteArray> linhas = linhasDe("retorno_104_cnab400.ret");
    // Occurrences have three digits here, against two in the Itaú file, and the numbers do not
    // carry the same meaning: 006 is a change of data, while 06 there is a settlement. 013 checks
    // that a code without its own entry becomes toRetornoOutrasOcorrencias.
    const std::pair<const char*, TTipoOcorrencia> casos[] = {
        {"001", toRetornoRegistroConfirmado}, {"002", toRetornoBaixado}, {"023", toRetornoBaixado},
        {"024", toRetornoBaixado}, {"003", toRetornoAbatimentoConcedido}, {"004", toRetornoAbatimentoCancelado},
        {"005", toRetornoVencimentoAlterado}, {"006", toRetornoDadosAlterados}, {"012", toRetornoDadosAlterados},
        {"030", toRetornoDadosAlterados}, {"020", toRetornoTituloEmSer}, {"021", toRetornoLiquidado},
        {"022", toRetornoLiquidado}, {"025", toRetornoProtestado}, {"026", toRetornoEncaminhadoACartorio},
        {"027", toRetornoProtestoSustado}, {"028", toRetornoProtestoOuSustacaoEstornado},
        {"029", toRetornoProtestoOuSustacaoEstornado}, {"031", toRetornoDebitoTarifas},
        {"032", toRetornoDebitoTarifas}, {"033", toRetornoBaixaOuLiquidacaoEstornada},
        {"099", toRetornoRegistroRecusado}, {"013", toRetornoOutrasOcorrencias},
    };
    for (const auto& [codigo, ocorrencia] : casos) {
        // Offset 79 is position 80, the start of the three-digit TipoOcorrencia field.
        linhas[1].replace(79, 3, codigo);
        TBolCobranca c;
        ASSERT_TRUE(TBolBanco104::LerRetorno(c, QString::fromLatin1(linhas.join('\n')).split(u'\n')));
        EXPECT_EQ(c.Titulos[0]->TipoOcorrencia, ocorrencia) << codigo;
    }
}

// The sample has nine lines: file header, lot header, T and U, a lone T, T and U, lot trailer and
// file trailer. A title spans up to two lines, so five segments make three titles.
TEST_F(RetornoTest, Caixa240FillsTheTitlesFromSegmentsTAndU)
{
    TBolCobranca c;
    c.NomeArquivo = dados("retorno_104_cnab240.ret");
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.LayoutArquivo, laCNAB240);
    EXPECT_EQ(c.DataArquivo.date(), QDate(2025, 1, 3));
    EXPECT_EQ(c.NumeroArquivo, 77);
    ASSERT_EQ(c.Titulos.Count(), 3);

    // Holds for the second title as well, which has no U, so the data of the Cedente cannot depend
    // on that segment. The branch has five characters in this layout, 01234, against 1234 in the
    // 400 one.
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        const TBolCedente& ced = c.Titulos[i]->Cedente;
        EXPECT_EQ(ced.TipoInscricao, tiPessoaJuridica);
        EXPECT_EQ(ced.NumeroCPFCGC, QStringLiteral("12345678000195"));
        EXPECT_EQ(ced.CodigoCedente, QStringLiteral("0000000000654321"));
        EXPECT_EQ(ced.Nome, QStringLiteral("EMPRESA EXEMPLO LTDA"));
        EXPECT_EQ(ced.ContaBancaria.Banco.Codigo(), QStringLiteral("104"));
        EXPECT_EQ(ced.ContaBancaria.CodigoAgencia, QStringLiteral("01234"));
        EXPECT_EQ(ced.ContaBancaria.DigitoAgencia, QStringLiteral("5"));
        EXPECT_EQ(ced.ContaBancaria.NumeroConta, QStringLiteral("000000012345"));
        EXPECT_EQ(ced.ContaBancaria.DigitoConta, QStringLiteral("6"));
    }

    const TBolTitulo& t1 = *c.Titulos[0];
    EXPECT_EQ(t1.TipoOcorrencia, toRetornoLiquidado);
    EXPECT_EQ(t1.NossoNumero, QStringLiteral("1400000123"));
    EXPECT_EQ(t1.SeuNumero, QStringLiteral("778        "));
    // Dates have eight digits here, with a four-digit year: 10012025 in positions 74 to 81 is 10
    // January 2025. No century has to be chosen.
    EXPECT_EQ(t1.DataVencimento, QDate(2025, 1, 10));
    // The field is 15 digits wide, positions 82 to 96, with two implied decimals: 000000000150000
    // is 1500.00.
    EXPECT_EQ(t1.ValorDocumento, reais(1500));
    EXPECT_EQ(t1.Sacado.TipoInscricao, tiPessoaFisica);
    // A personal number of 11 digits sits in a field of 15 and keeps the zeros on its left, so it
    // must be stripped before it is compared with a bare CPF.
    EXPECT_EQ(t1.Sacado.NumeroCPFCGC, QStringLiteral("000012345678901"));
    EXPECT_EQ(t1.Sacado.Nome, QStringLiteral("JOSE DA SILVA CAO"));
    EXPECT_EQ(t1.ValorDespesaCobranca, reais(2.5));
    // Ten blanks, not an empty string: the field is passed on untrimmed, and isEmpty() would not
    // detect the absence of a reason.
    EXPECT_EQ(t1.MotivoRejeicaoComando, QStringLiteral("          "));
    EXPECT_EQ(t1.ValorMoraJuros, reais(1.5));
    EXPECT_EQ(t1.ValorDesconto, Currency());
    EXPECT_EQ(t1.ValorAbatimento, Currency());
    EXPECT_EQ(t1.ValorIOF, reais(0.12));
    EXPECT_EQ(t1.ValorOutrasDespesas, reais(1));
    EXPECT_EQ(t1.ValorOutrosCreditos, Currency());
    EXPECT_EQ(t1.DataCredito, QDate(2025, 1, 13));

    // A T without its U: appended alone, with nothing of the pair before.
    const TBolTitulo& t2 = *c.Titulos[1];
    EXPECT_EQ(t2.TipoOcorrencia, toRetornoRegistroRecusado);
    EXPECT_EQ(t2.NossoNumero, QStringLiteral("2400000456"));
    EXPECT_EQ(t2.SeuNumero.trimmed(), QStringLiteral("A9"));
    EXPECT_EQ(t2.DataVencimento, QDate(2025, 2, 28));
    EXPECT_EQ(t2.ValorDocumento, reais(320.45));
    EXPECT_EQ(t2.Sacado.TipoInscricao, tiOutro);
    EXPECT_EQ(t2.Sacado.Nome, QStringLiteral("FUNDACAO CULTURAL"));
    EXPECT_EQ(t2.MotivoRejeicaoComando, QStringLiteral("A4B5      "));
    // The first title had 1.50 here, 0.12 in ValorIOF and a credit date. Zeros and a null date
    // show that each T starts a fresh title and does not inherit what an earlier U left.
    EXPECT_EQ(t2.ValorMoraJuros, Currency());
    EXPECT_EQ(t2.ValorIOF, Currency());
    EXPECT_EQ(t2.ValorOutrasDespesas, Currency());
    EXPECT_TRUE(t2.DataCredito.isNull());
    EXPECT_EQ(t2.Cedente.NumeroCPFCGC, QStringLiteral("12345678000195"));

    const TBolTitulo& t3 = *c.Titulos[2];
    EXPECT_EQ(t3.TipoOcorrencia, toRetornoRegistroConfirmado);
    EXPECT_EQ(t3.NossoNumero, QStringLiteral("0000000125"));
    EXPECT_EQ(t3.Sacado.TipoInscricao, tiPessoaJuridica);
    EXPECT_EQ(t3.ValorDocumento, reais(10));
    EXPECT_EQ(t3.ValorMoraJuros, Currency());
    // The discount and the rebate are set while the interest is zero, the reverse of the first
    // title, so between them the two pairs exercise these fields both filled and empty.
    EXPECT_EQ(t3.ValorDesconto, reais(2));
    EXPECT_EQ(t3.ValorAbatimento, reais(7.5));
    EXPECT_EQ(t3.ValorOutrasDespesas, Currency());
    EXPECT_EQ(t3.ValorOutrosCreditos, reais(0.05));
    // Zeros in the credit date: not credited yet.
    EXPECT_TRUE(t3.DataCredito.isNull());
}

TEST_F(RetornoTest, Caixa240PassesOverTheLotRecordsOfASecondLot)
{
    QList<QByteArray> linhas = linhasDe("retorno_104_cnab240.ret");
    // lot trailer and a second lot header between the pairs: lot 1 holds its
    // header, T, U and trailer, lot 2 its header, T, T, U and trailer
    QByteArray trailer = linhas[linhas.size() - 2];
    // Works on a copy, so the trailer already at the end keeps its own count until it is changed
    // below. The count sits at offset 17 and includes the lot's header and trailer: header, T, U
    // and trailer make 4.
    trailer.replace(17, 6, "000004");
    QByteArray header = linhas[1];
    // Offset 3 holds the lot number. Only the header is renumbered; the T and U lines that follow
    // it stay as they are in the sample.
    header.replace(3, 4, "0002");
    // Both inserts use index 4, so the second one pushes the first down: the trailer of lot 1 ends
    // at 4 and the header of lot 2 at 5. Swapping the two calls would put the header before the
    // trailer.
    linhas.insert(4, header);
    linhas.insert(4, trailer);
    // The size is taken after the inserts, so this is index 9 of 11, the trailer of lot 2, whose
    // five records are counted here. The file trailer then needs 11, the nine original lines plus
    // two.
    linhas[linhas.size() - 2].replace(17, 6, "000005");
    linhas.last().replace(23, 6, "000011");
    TBolCobranca c;
    c.NomeArquivo = escreve("dois_lotes.ret", linhas);
    ASSERT_TRUE(c.LerRetorno());
    EXPECT_EQ(c.Titulos.Count(), 3);

    // Each lot trailer counts its own lot.
    linhas[4].replace(17, 6, "000007");
    // Reuses the collection that has just read three titles, so the zero count at the end also
    // proves that a failed read drops the titles of the earlier one.
    c.NomeArquivo = escreve("dois_lotes_errado.ret", linhas);
    EXPECT_EQ(mensagemDe(c),
              QStringLiteral("Arquivo de retorno inválido: o trailer do lote informa 7 registros, o lote tem 4."));
    EXPECT_EQ(c.Titulos.Count(), 0);
}

TEST_F(RetornoTest, MalformedReturnFilesStopWithAnErrorNamingTheLine)
{
    // One way to damage a sample and the message it must cause. linha and coluna locate the edit,
    // texto overwrites as many bytes as it has, and a "%1" in erro stands for the path of the file
    // written for the case.
    struct Caso {
        const char* nome;
        const char* golden;
        int linha;  // from 0
        int coluna; // from 1; 0 replaces the whole line
        const char* texto;
        const char* erro;
    };
    // Messages count lines from 1, so linha 3 is reported as "Linha 4". In "letters in an amount",
    // ABC goes in at position 158 of a field spanning 153 to 165: five digits stay in front and
    // five behind, giving "00000ABC09990", and the message quotes the whole field. Blank amounts
    // are errors and are not taken as zero. Trailer counts cover all the lines, header and trailer
    // included, and a trailer is recognised by its record type, so changing that one character
    // makes it count as missing.
    const Caso casos[] = {
        {"short detail", "retorno_341.ret", 1, 0, "1021234",
         "Linha 2 do retorno: o registro tem 7 caracteres; o layout tem 400"},
        {"letters in an amount", "retorno_341.ret", 3, 158, "ABC",
         "Linha 4 do retorno: o campo ValorDocumento (posições 153 a 165) não é um número: \"00000ABC09990\""},
        {"blanks in an amount", "retorno_341.ret", 1, 215, "             ",
         "Linha 2 do retorno: o campo ValorIOF (posições 215 a 227) não é um número: \"             \""},
        {"blank trimmed amount", "retorno_341.ret", 1, 280, "             ",
         "Linha 2 do retorno: o campo ValorOutrosCreditos (posições 280 a 292) não é um número: \"             \""},
        {"credit date that does not exist", "retorno_341.ret", 1, 296, "310225",
         "Linha 2 do retorno: o campo DataCredito (posições 296 a 301) não é uma data válida: \"310225\""},
        {"occurrence with a letter", "retorno_341.ret", 1, 109, "0X",
         "Linha 2 do retorno: o campo TipoOcorrencia (posições 109 a 110) não é um número: \"0X\""},
        {"header date", "retorno_341.ret", 0, 95, "000000",
         "Linha 1 do retorno: o campo DataArquivo (posições 95 a 100) não é uma data válida: \"000000\""},
        {"caixa 400 short detail", "retorno_104_cnab400.ret", 2, 0, "1",
         "Linha 3 do retorno: o registro tem 1 caracteres; o layout tem 400"},
        {"caixa 400 occurrence", "retorno_104_cnab400.ret", 1, 80, "0 1",
         "Linha 2 do retorno: o campo TipoOcorrencia (posições 80 a 82) não é um número: \"0 1\""},
        {"unknown segment", "retorno_104_cnab240.ret", 2, 14, "R", "Linha 3 do retorno: segmento \"R\" desconhecido"},
        {"record type in the lot", "retorno_104_cnab240.ret", 3, 8, "7",
         "Linha 4 do retorno: registro do tipo \"7\" no meio do lote"},
        {"short segment U", "retorno_104_cnab240.ret", 3, 0, "10400013000002U",
         "Linha 4 do retorno: o registro tem 15 caracteres; o layout tem 240"},
        {"due date", "retorno_104_cnab240.ret", 2, 74, "32012025",
         "Linha 3 do retorno: o campo DataVencimento (posições 74 a 81) não é uma data válida: \"32012025\""},
        {"credit date", "retorno_104_cnab240.ret", 3, 146, "1301202X",
         "Linha 4 do retorno: o campo DataCredito (posições 146 a 153) não é uma data válida: \"1301202X\""},
        {"lot header", "retorno_104_cnab240.ret", 1, 9, "T02", "Este não é um lote de retorno de cobrança"},
        {"file header record", "retorno_104_cnab240.ret", 0, 8, "1",
         "Este não é um registro HEADER válido para arquivo de retorno de cobrança com layout CNAB240"},
        {"remittance instead of return", "retorno_104_cnab240.ret", 0, 143, "1",
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240"},
        {"400 header", "retorno_341.ret", 0, 1, "01", "%1 não é um arquivo de retorno de cobrança com layout CNAB400"},
        {"first line of another length", "retorno_341.ret", 0, 0, "02RETORNO01COBRANCA",
         "%1 não é um arquivo de retorno de cobrança com layout CNAB240 ou CNAB400"},
        {"bank without rules", "retorno_341.ret", 0, 77, "999",
         "Processamento de arquivos remessa / retorno para o banco 999 não está disponível"},
        {"bank that refuses returns", "retorno_341.ret", 0, 77, "001",
         "Processamento de arquivo retorno não está disponível para o banco 001 - Banco do Brasil SA"},
        // Trailers that disagree with the file, or are missing: a file cut
        // short or run together from two.
        {"caixa 240 file trailer count", "retorno_104_cnab240.ret", 8, 24, "000008",
         "Arquivo de retorno inválido: o trailer informa 8 registros, o arquivo tem 9."},
        {"caixa 240 lot trailer count", "retorno_104_cnab240.ret", 7, 18, "000006",
         "Arquivo de retorno inválido: o trailer do lote informa 6 registros, o lote tem 7."},
        {"caixa 240 without file trailer", "retorno_104_cnab240.ret", 8, 8, "5",
         "Arquivo de retorno inválido: a última linha não é o trailer do arquivo."},
        {"caixa 240 without lot trailer", "retorno_104_cnab240.ret", 7, 8, "3",
         "Arquivo de retorno inválido: a penúltima linha não é o trailer do lote."},
        {"caixa 240 file trailer count with letters", "retorno_104_cnab240.ret", 8, 24, "00000X",
         "Linha 9 do retorno: o campo QuantidadeRegistros (posições 24 a 29) não é um número: \"00000X\""},
        {"itau trailer count", "retorno_341.ret", 5, 395, "000007",
         "Arquivo de retorno inválido: o trailer informa 7 registros, o arquivo tem 6."},
        {"itau without trailer", "retorno_341.ret", 5, 1, "1",
         "Arquivo de retorno inválido: a última linha não é o trailer do arquivo."},
        {"caixa 400 trailer count", "retorno_104_cnab400.ret", 3, 395, "000003",
         "Arquivo de retorno inválido: o trailer informa 3 registros, o arquivo tem 4."},
        {"caixa 400 without trailer", "retorno_104_cnab400.ret", 3, 1, "1",
         "Arquivo de retorno inválido: a última linha não é o trailer do arquivo."},
        // A segment U alone has no title to belong to.
        {"caixa 240 U without T", "retorno_104_cnab240.ret", 2, 14, "U",
         "Linha 3 do retorno: segmento U sem o segmento T"},
        // A bad value in the second detail: the first title is not kept either.
        {"caixa 240 second detail", "retorno_104_cnab240.ret", 4, 82, "00000000003204X",
         "Linha 5 do retorno: o campo ValorDocumento (posições 82 a 96) não é um número: \"00000000003204X\""},
        {"caixa 400 second detail", "retorno_104_cnab400.ret", 2, 153, "X",
         "Linha 3 do retorno: o campo ValorDocumento (posições 153 a 165) não é um número: \"X000000007550\""},
        {"itau second detail", "retorno_341.ret", 3, 153, "X",
         "Linha 4 do retorno: o campo ValorDocumento (posições 153 a 165) não é um número: \"X000000009990\""},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        // Loaded anew for each case, so the damage of one does not reach the next.
        QList<QByteArray> linhas = linhasDe(caso.golden);
        // Column 0 swaps the whole line and can change its length, which is how the short records
        // are made. Otherwise coluna becomes a 0-based offset and the replaced length equals that
        // of the text, so the record stays 240 or 400 long and the error comes from the content.
        if (caso.coluna == 0)
            linhas[caso.linha] = caso.texto;
        else
            linhas[caso.linha].replace(caso.coluna - 1, qsizetype(strlen(caso.texto)), caso.texto);
        TBolCobranca c;
        // A title that no file supplied: it makes the final zero prove that the list is emptied,
        // where an untouched empty list would also have passed.
        c.Titulos.Add(TBolTitulo());
        c.NomeArquivo = escreve("malformado.ret", linhas);
        QString esperado = QString::fromUtf8(caso.erro);
        // Qt warns when arg() finds no placeholder, so the path is filled in only for messages
        // that name the file.
        if (esperado.contains(QStringLiteral("%1")))
            esperado = esperado.arg(c.NomeArquivo);
        EXPECT_EQ(mensagemDe(c), esperado);
        // A file that is refused leaves no title behind, read or not.
        EXPECT_EQ(c.Titulos.Count(), 0);
    }
}

TEST_F(RetornoTest, FramingOfTheCollection)
{
    {
        TBolCobranca c;
        c.NomeArquivo = arquivo("nao_existe.ret");
        EXPECT_EQ(mensagemDe(c), QStringLiteral("O arquivo %1 não foi localizado").arg(c.NomeArquivo));
    }
    // Kept const and shared by the blocks below; those that alter a line take their own copy
    // first.
    const QList<QByteArray> linhas = linhasDe("retorno_341.ret");
    {
        // Header and trailer only: False, no titles.
        TBolCobranca c;
        c.Titulos.Add(TBolTitulo());
        // The trailer still claims the six records of the sample, yet the expected outcome is
        // False and not a count error: with nothing between header and trailer there is nothing to
        // read. The title added above must be gone all the same.
        c.NomeArquivo = escreve("dois.ret", {linhas.first(), linhas.last()});
        EXPECT_FALSE(c.LerRetorno());
        EXPECT_EQ(c.Titulos.Count(), 0);
    }
    {
        // A third line that is no detail: True, no titles.
        QByteArray trailer = linhas.last();
        // Offset 394 is the six-digit count of the trailer. It has to say 3 here, or the read
        // would stop with the count error before showing how a line without a title is treated.
        // linhas[2] is such a line: the sample has four lines between header and trailer and only
        // three titles.
        trailer.replace(394, 6, "000003");
        TBolCobranca c;
        c.NomeArquivo = escreve("tres.ret", {linhas.first(), linhas[2], trailer});
        EXPECT_TRUE(c.LerRetorno());
        EXPECT_EQ(c.Titulos.Count(), 0);
    }
    {
        // Bank 237 has no readers and answers False.
        QList<QByteArray> bradesco = linhas;
        // Contrast with codes 999 and 001 in the table of malformed files, which raise an error.
        // Callers must handle both the False answer and the exception.
        bradesco[0].replace(76, 3, "237");
        TBolCobranca c;
        c.NomeArquivo = escreve("237.ret", bradesco);
        EXPECT_FALSE(c.LerRetorno());
    }
    {
        // A file that fails halfway keeps none of its titles.
        QList<QByteArray> quebrado = linhas;
        quebrado[3].replace(152, 3, "ABC");
        TBolCobranca c;
        c.NomeArquivo = escreve("parcial.ret", quebrado);
        EXPECT_THROW(c.LerRetorno(), EConvertError);
        EXPECT_EQ(c.Titulos.Count(), 0);
    }
    {
        // Lines ended by LF alone read the same.
        TBolCobranca c;
        // Writes the bytes directly to fix the line ends: join puts one LF between lines and none
        // after the trailer, and without the Text flag Qt does not translate them.
        QFile f(arquivo("lf.ret"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(linhas.join('\n'));
        // Closing flushes the data to disk before the collection opens the same path.
        f.close();
        c.NomeArquivo = f.fileName();
        ASSERT_TRUE(c.LerRetorno());
        EXPECT_EQ(c.Titulos.Count(), 3);
    }
}

TEST_F(RetornoTest, Bank104ChoosesTheReaderByTheRecordLength)
{
    TBolCobranca c;
    try {
        // The length of the record picks the reader, and 399 fits neither 240 nor 400. The refusal
        // must leave the layout at laOutro, so that it does not claim a format that was not
        // recognised.
        TBolBanco104::LerRetorno(c, {QStringLiteral("x").repeated(399), QString(), QString()});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tamanho de registro inválido: 399"));
    }
    EXPECT_EQ(c.LayoutArquivo, laOutro);
    // An empty list has no record to measure and must raise an Exception instead of reaching for a
    // first line.
    EXPECT_THROW(TBolBanco104::LerRetorno(c, {}), Exception);
    try {
        // Each reader checks the length again for itself, so calling one directly with the records
        // of the other fails with a clear message and does not read fields from the wrong columns.
        TBolBanco104::LerRetornoCNAB400(c, {QStringLiteral("x").repeated(240)});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tamanho de registro diferente de 400 bytes. Tamanho = 240 bytes"));
    }
    try {
        TBolBanco104::LerRetornoCNAB240(c, {QStringLiteral("x").repeated(400)});
        ADD_FAILURE() << "no error";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(), QStringLiteral("Tamanho de registro diferente de 240 bytes. Tamanho = 400 bytes"));
    }
}

} // namespace
} // namespace skorv::boleto::test
