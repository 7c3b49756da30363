/*
 * Checks the rules of the single banks: which are registered, how each works out its nosso-número
 * digit, and how it builds the 25-digit free field of the barcode. A test describes a title with
 * DadosTitulo, naming just the fields that matter, and passes it to digito or campoLivre, which
 * fill a fresh TBolTitulo and run the rules of the bank it names. Tests of printed output go
 * through FormatarBoletoDoBanco instead, and the one that depends on today's date pins the clock
 * first. Most expected values are literal texts, so a change in padding, field order or weights
 * shows up as a text difference.
 */
#include "boleto/BolCob021.h"
#include "boleto/BolCob453.h"
#include "boleto/BolCobranca.h"
#include "boleto/BolRegras.h"
#include "boleto/BolRegistro.h"
#include "boleto/BolTitulo.h"
#include "fixtures.h"
#include "platform/core/errors.h"

#include <gtest/gtest.h>

namespace skorv::boleto::test {
namespace {

// The title helpers keep nothing between calls, so one test can mix banks and compare their
// results. Fields left out of a DadosTitulo keep that struct's defaults, and the expected values
// rely on them.
class RegrasTest : public BoletoTest {
protected:
    // Looks the rules up by class name, for example TBolBanco237 for the code 237. An unknown code
    // throws, which fails the calling test with a message instead of dereferencing a null pointer.
    static const TBolBancoClasse& classe(const char* codigo)
    {
        const TBolBancoClasse* c = FindClass(QStringLiteral("TBolBanco") + QString::fromUtf8(codigo));
        if (!c)
            throw Exception(QStringLiteral("not registered"));
        return *c;
    }
    // Asks the title itself, so the bank is chosen from the filled title and not by a lookup here.
    static QString digito(const DadosTitulo& d)
    {
        TBolTitulo t;
        preenche(t, d);
        return t.CalcularDigitoNossoNumero();
    }
    // Calls the bank's function directly and returns the free field without the barcode around it,
    // so offsets in the tests count from the first of those 25 digits.
    static QString campoLivre(const DadosTitulo& d)
    {
        TBolTitulo t;
        preenche(t, d);
        return classe(d.banco).GetCampoLivreCodigoBarra(t);
    }
};

TEST_F(RegrasTest, StartUpRegistersAll28BanksByNameWithTheirFileAnswers)
{
    // What a bank does when asked for its files: Recusa throws from both calls, Falso returns
    // false from both, and Tem marks the banks whose file calls this test leaves out.
    enum Arquivos { Recusa, Falso, Tem };
    struct Caso {
        const char* codigo;
        const char* nome;
        Arquivos arquivos;
    };
    const Caso casos[] = {
        {"001", "Banco do Brasil SA", Recusa},  {"004", "BANCO DO NORDESTE", Recusa},
        {"021", "BANESTES", Recusa},            {"033", "Santander", Recusa},
        {"094", "Banco FINAXIS", Falso},        {"104", "Caixa Econ. Federal", Tem},
        {"212", " Banco Original S/A", Recusa}, {"224", "BANCO FIBRA", Falso},
        {"237", "BRADESCO S.A.", Falso},        {"246", "ABC do Brasil", Recusa},
        {"275", "Banco Real S.A.", Recusa},     {"329", "QI SCD", Falso},
        {"341", "Banco Itaú S.A.", Tem},        {"347", "SUDAMERIS", Recusa},
        {"356", "Banco Real ABN AMRO", Recusa}, {"399", "HSBC", Recusa},
        {"409", "UNIBANCO", Recusa},            {"422", "Banco Safra", Recusa},
        {"453", "BANCO RURAL", Recusa},         {"457", "UY3", Falso},
        {"479", "Bank Boston", Recusa},         {"604", "BANCO INDUSTRIAL DO BRASIL", Recusa},
        {"643", "Banco Pine S/A", Recusa},      {"653", "Banco Indusval S. A. - Voiter", Tem},
        {"707", "DAYCOVAL", Falso},             {"745", "CITIBANK", Recusa},
        {"748", "SICREDI", Falso},              {"756", "SICOOB", Falso},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.codigo);
        const TBolBancoClasse* regras = FindClass(QStringLiteral("TBolBanco") + QString::fromUtf8(c.codigo));
        ASSERT_NE(regras, nullptr);
        // ASSERT rather than EXPECT, because the calls below go through these pointers and an
        // empty one would break the run.
        ASSERT_TRUE(regras->GetNomeBanco && regras->GetCampoLivreCodigoBarra && regras->CalcularDigitoNossoNumero
                    && regras->FormatarBoleto && regras->LerRetorno && regras->GerarRemessa);
        EXPECT_EQ(regras->GetNomeBanco(), QString::fromUtf8(c.nome));
        // Reads the name a second time through TBolBanco, so the way from a plain code to the
        // registered rules is checked too.
        TBolBanco banco;
        banco.SetCodigo(QString::fromUtf8(c.codigo));
        EXPECT_EQ(banco.Nome(), QString::fromUtf8(c.nome));
        if (c.arquivos == Tem)
            continue;
        // With no titles and one dummy line, the answer can depend only on the bank, not on what
        // is in the collection or the file.
        TBolCobranca cobranca;
        QStringList linhas{QStringLiteral("x")};
        if (c.arquivos == Falso) {
            EXPECT_FALSE(regras->GerarRemessa(cobranca, linhas));
            EXPECT_FALSE(regras->LerRetorno(cobranca, linhas));
            continue;
        }
        const QString sufixo = QStringLiteral(" para o banco %1 - %2").arg(QString::fromUtf8(c.codigo), QString::fromUtf8(c.nome));
        try {
            regras->GerarRemessa(cobranca, linhas);
            // Reached only when nothing was thrown; without it a silent return would pass.
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Geração de arquivo remessa não está disponível") + sufixo);
        }
        try {
            regras->LerRetorno(cobranca, linhas);
            ADD_FAILURE() << "no error";
        } catch (const Exception& e) {
            EXPECT_EQ(e.message(), QStringLiteral("Processamento de arquivo retorno não está disponível") + sufixo);
        }
    }
}

// The first digit is modulo 10 with weights 2 and 1 from the left; the second is modulo 11 with
// weights 2 to 7 from the right, over the text plus the first digit. In the second row the first
// sum is 55, giving 5. The next sum, 265, leaves 1, so 5 becomes 6, and the new sum 267 leaves 3,
// giving 8. In the third row 9 wraps to 0, and 291 leaves 5, giving 6.
TEST_F(RegrasTest, DoubleDigitOf021RaisesTheFirstDigitOnRemainderOne)
{
    const std::pair<const char*, const char*> casos[] = {
        {"10000000001234567894021", "77"}, // no raise
        {"10000002001234567894021", "68"}, // 5 raised to 6
        {"10000008001234567894021", "06"}, // 9 raised to 0
    };
    for (const auto& [texto, duplo] : casos)
        EXPECT_EQ(DuploDigitoAsbace(QString::fromUtf8(texto)), QString::fromUtf8(duplo)) << texto;
    EXPECT_EQ(PrimeiroDigitoAsbace(QStringLiteral("10000002001234567894021")), QStringLiteral("5"));
    // SegundoDigitoAsbace changes its second argument when it has to raise the digit, so a caller
    // must read the first digit after this call, not before.
    int d1 = 5;
    EXPECT_EQ(SegundoDigitoAsbace(QStringLiteral("10000002001234567894021"), d1), QStringLiteral("8"));
    EXPECT_EQ(d1, 6);
    EXPECT_THROW(DuploDigitoAsbace(QStringLiteral("1X")), EInvalidInteger);

    // The free field ends with the double digit of its first 23 characters.
    const QString livre = campoLivre({.banco = "021", .conta = "123456789", .nossoNumero = "10000008"});
    // Eight digits of nosso número, the account filled to eleven, a 4 and the bank code make the
    // 23 characters. They equal the third row above, hence the ending 06. For the 85 checked next,
    // the sum 25 leaves 3 and gives 8, then 50 leaves 6 and gives 5.
    EXPECT_EQ(livre, QStringLiteral("1000000800123456789402106"));
    // The nosso-número digit is two plain modulo-11 digits, never raised.
    EXPECT_EQ(digito({.banco = "021", .nossoNumero = "10000008"}), QStringLiteral("85"));
}

TEST_F(RegrasTest, DigitRoutinesOfTheBankRules)
{
    using regras::DigitoRegraP;
    using regras::Modulo11Safra;
    // Remainders 0, 1 and 4 of weights 2..7.
    EXPECT_EQ(DigitoRegraP(QStringLiteral("0900000000007")), QStringLiteral("0"));
    // The 9 has weight 7 and the last digit weight 2: 63 + 14 = 77 leaves 0 above, while 63 + 4 =
    // 67 leaves 1 here and gives a letter. The digit therefore has to be kept as text.
    EXPECT_EQ(DigitoRegraP(QStringLiteral("0900000000002")), QStringLiteral("P"));
    EXPECT_EQ(DigitoRegraP(QStringLiteral("2")), QStringLiteral("7"));
    // Safra: remainder 0 gives 1 and 1 gives 0, the reverse of modulo 11.
    EXPECT_EQ(Modulo11Safra(QStringLiteral("0"), 9, false), QStringLiteral("1"));
    // 6 x 2 = 12 leaves 1.
    EXPECT_EQ(Modulo11Safra(QStringLiteral("6"), 9, false), QStringLiteral("0"));
    EXPECT_EQ(Modulo11Safra(QStringLiteral("2"), 9, false), QStringLiteral("7"));
    // With true the remainder itself comes back, 5 x 2 = 10, so the result can be two characters
    // long.
    EXPECT_EQ(Modulo11Safra(QStringLiteral("5"), 9, true), QStringLiteral("10"));
    // An empty nosso número adds up to 0, so the rule for remainder 0 applies to it as well.
    EXPECT_EQ(digito({.banco = "422", .nossoNumero = ""}), QStringLiteral("1"));

    // Of the 21 places the first adds nothing, so a 1 there still gives 0. Twenty ones make five
    // rounds of 1 + 9 + 7 + 3 = 20, a sum of 100, which also gives 0. The third place weighs 1, so
    // a 2 there gives 10 - 2 = 8.
    EXPECT_EQ(Modulo10Pesos1973(QStringLiteral("100000000000000000000")), 0);
    EXPECT_EQ(Modulo10Pesos1973(QStringLiteral("011111111111111111111")), 0);
    EXPECT_EQ(Modulo10Pesos1973(QStringLiteral("002000000000000000000")), 8);
    // Bank 453: a sum that is a multiple of 10 gives 0, a sum ending in 3 gives 7.
    const DadosTitulo rural{.banco = "453", .agencia = "0123", .tipoContrato = "01", .numeroContrato = "1234567",
                            .digitoContrato = "8"};
    DadosTitulo multiplo = rural, final3 = rural;
    multiplo.nossoNumero = "9";
    final3.nossoNumero = "11";
    EXPECT_EQ(digito(multiplo), QStringLiteral("0"));
    EXPECT_EQ(digito(final3), QStringLiteral("7"));
}

// Agreements of six and eight characters both fall back to eleven digits: 00000000123, agency
// 0001, payee code 00000002 and carteira 18 fill the 25 places.
TEST_F(RegrasTest, NossoNumeroLengthSwitches)
{
    // 001 takes 17 digits only with an agreement of exactly 7 characters.
    for (const char* convenio : {"123456", "12345678"})
        EXPECT_EQ(campoLivre({.banco = "001", .agencia = "1", .cedente = "2", .convenio = convenio,
                              .carteira = "18", .nossoNumero = "123"}),
                  QStringLiteral("0000000012300010000000218"))
            << convenio;
    // 033 takes 12 digits from 8 characters on.
    EXPECT_EQ(digito({.banco = "033", .nossoNumero = "1234567"}), digito({.banco = "033", .nossoNumero = "01234567"}));
    // A leading zero adds nothing to a weighted sum, so the digits above agree, but it makes the
    // text eight characters long and the free field then gives it twelve places. The length is
    // taken from the text as entered, zeros included.
    EXPECT_EQ(campoLivre({.banco = "033", .nossoNumero = "01234567"}).mid(8, 12), QStringLiteral("000001234567"));
    // An empty nosso número counts as zeros.
    EXPECT_EQ(digito({.banco = "104"}), QStringLiteral("0"));
    // With no other field set, zero filling must still yield all 25 places.
    EXPECT_EQ(campoLivre({.banco = "653"}), QStringLiteral("3000000000000000000000000"));
}

// Bank 237 with correspondent 422 puts a year into the digit, the free field
// and the printed nosso número: the title's own (its document date, else its
// processing date), so that a boleto printed again in another year still
// carries what the bank registered; only a title without either date takes
// today's.
TEST_F(RegrasTest, Bank237WithCorrespondent422TakesTheYearOfTheTitle)
{
    // Due date and amount are fixed, so the clock can reach the barcode only through the year.
    const DadosTitulo d{.banco = "237", .agencia = "1234", .conta = "12345", .correspondente = "422",
                        .carteira = "9", .nossoNumero = "1234567", .vencimento = QDate(2025, 9, 9), .valor = 1};
    struct Caso {
        const char* nome;
        QDate documento;
        QDate processamento;
        const char* ano2025; // year in the free field with the clock in 2025
        const char* ano2031; // and in 2031
    };
    // The dates of the first row lie in different years, so 24 shows that the document date wins
    // over the processing date.
    const Caso casos[] = {
        {"document date", QDate(2024, 12, 30), QDate(2025, 1, 2), "24", "24"},
        {"processing date", QDate(), QDate(2023, 7, 1), "23", "23"},
        {"neither", QDate(), QDate(), "25", "31"},
    };
    for (const Caso& caso : casos) {
        SCOPED_TRACE(caso.nome);
        struct Boleto {
            QString codigo, digito, nossoNumero;
        };
        auto boleto = [&](int ano) {
            // Pinned before the title exists, so whatever reads the date from here on sees the
            // chosen year.
            clock::pin(QDateTime(QDate(ano, 6, 15), QTime(10, 0)));
            TBolTitulo t;
            preenche(t, d);
            // Set after preenche, so that the dates of the case stand, null ones included.
            t.DataDocumento = caso.documento;
            t.DataProcessamento = caso.processamento;
            QString agencia, nosso, carteira, especie, uso;
            FormatarBoletoDoBanco(t, agencia, nosso, carteira, especie, uso);
            return Boleto{t.CodigoBarra().Codigo, t.CalcularDigitoNossoNumero(), nosso};
        };
        const Boleto em2025 = boleto(2025);
        const Boleto em2031 = boleto(2031);
        // The free field starts after 19 digits of the barcode, so offset 25 is its seventh digit,
        // where the two-digit year begins. In the printed nosso número the year follows three
        // characters.
        EXPECT_EQ(em2025.codigo.mid(25, 2), QString::fromUtf8(caso.ano2025));
        EXPECT_EQ(em2031.codigo.mid(25, 2), QString::fromUtf8(caso.ano2031));
        EXPECT_EQ(em2025.nossoNumero.mid(3, 2), QString::fromUtf8(caso.ano2025));
        // QByteArray compares the characters; == on the two pointers would compare addresses.
        if (QByteArray(caso.ano2025) == QByteArray(caso.ano2031)) {
            EXPECT_EQ(em2025.codigo, em2031.codigo);
            EXPECT_EQ(em2025.digito, em2031.digito);
            EXPECT_EQ(em2025.nossoNumero, em2031.nossoNumero);
        } else {
            // A title without dates must change with the clock, which also shows that the pinned
            // year takes effect.
            EXPECT_NE(em2025.codigo, em2031.codigo);
        }
    }
}

TEST_F(RegrasTest, Bank399RegisteredAndUnregistered)
{
    // The same nosso número has a base-7 digit registered and a base-9 digit unregistered.
    EXPECT_EQ(digito({.banco = "399", .nossoNumero = "1234567890", .registrada = 1}), QStringLiteral("3"));
    // Weights 2 to 7 add 1234567890 up to 195, which leaves 8 and gives 3. Weights 2 to 9 add it
    // up to 231, a multiple of 11, which gives 0.
    EXPECT_EQ(digito({.banco = "399", .nossoNumero = "1234567890", .registrada = 0}), QStringLiteral("0"));
    // Unregistered: a nosso número of three characters or fewer leaves thirteen zeros.
    EXPECT_EQ(campoLivre({.banco = "399", .cedente = "1234567", .nossoNumero = "123", .registrada = 0,
                          .dataJuliana = "1575"}),
              QStringLiteral("1234567000000000000015752"));
    // Registered: the account digit zero-filled to two, or six account digits with 637.
    EXPECT_EQ(campoLivre({.banco = "399", .agencia = "1", .conta = "12345", .digitoConta = "7",
                          .nossoNumero = "1"}).mid(15),
              QStringLiteral("1234507001"));
    // Account and digit fill seven places either way: 12345 and 07 without the correspondent,
    // 012345 and 7 with it, so the 001 after them does not move.
    EXPECT_EQ(campoLivre({.banco = "399", .agencia = "1", .conta = "12345", .digitoConta = "7",
                          .correspondente = "637", .nossoNumero = "1"}).mid(15),
              QStringLiteral("0123457001"));
}

TEST_F(RegrasTest, Bank748UsesTheAccountWhenThePayeeCodeGivesZeros)
{
    const DadosTitulo porConta{.banco = "748", .agencia = "710", .posto = "5", .conta = "54321",
                               .carteira = "1", .nossoNumero = "24300001"};
    // None of these codes has a nonzero digit among its last five; in 1200000 the 12 lies further
    // left. The account 54321 then steps in and must give the same as that number entered as the
    // payee code.
    for (const char* codigo : {"", "00000", "1200000"}) {
        DadosTitulo d = porConta;
        d.cedente = codigo;
        DadosTitulo explicito = porConta;
        explicito.cedente = "54321";
        EXPECT_EQ(digito(d), digito(explicito)) << codigo;
        EXPECT_EQ(campoLivre(d), campoLivre(explicito)) << codigo;
    }
    // The free field zero-fills the post to two digits.
    EXPECT_EQ(campoLivre(porConta).mid(15, 2), QStringLiteral("05"));
}

TEST_F(RegrasTest, Bank756ParcelaAndPayeeCode)
{
    const DadosTitulo base{.banco = "756", .agencia = "4327", .cedente = "000123", .digitoCedente = "4",
                           .carteira = "1", .nossoNumero = "1234567"};
    DadosTitulo p1 = base, p001 = base;
    p1.parcela = "1";
    p001.parcela = "001";
    // The parcela is filled with zeros on the right, so 1 turns into 100, while 001 stays as it
    // is. To get 001 a caller has to pass all three digits.
    EXPECT_EQ(campoLivre(p1).right(3), QStringLiteral("100"));
    EXPECT_EQ(campoLivre(p001).right(3), QStringLiteral("001"));
    EXPECT_EQ(campoLivre(p1).mid(7, 6), QStringLiteral("000123"));
}

TEST_F(RegrasTest, SpeciesTables)
{
    auto especie = [](const char* banco, TEspecieDocumento e) {
        TBolTitulo t;
        preenche(t, {.banco = banco, .especie = e});
        // The species starts as ES to tell a bank that clears it from one that leaves it alone:
        // 104 empties it for edAluguel, while 745 keeps ES for edRecibo.
        QString a, n, c, es = QStringLiteral("ES"), u;
        FormatarBoletoDoBanco(t, a, n, c, es, u);
        return es;
    };
    // At 347 a species and its by-indication form share one code, 01 or 08; at 104 they differ, as
    // in DM and DMI.
    const std::tuple<const char*, TEspecieDocumento, const char*> casos[] = {
        {"104", edApoliceSeguro, "AP"}, {"104", edCheque, "CH"}, {"104", edDuplicataMercantil, "DM"},
        {"104", edDuplicataMercantialIndicacao, "DMI"}, {"104", edDuplicataRural, "DR"},
        {"104", edDuplicataServico, "DS"}, {"104", edDuplicataServicoIndicacao, "DSI"}, {"104", edFatura, "FAT"},
        {"104", edLetraCambio, "LC"}, {"104", edMensalidadeEscolar, "ME"}, {"104", edNotaCreditoComercial, "NCC"},
        {"104", edNotaCreditoExportacao, "NCE"}, {"104", edNotaCreditoIndustrial, "NCI"},
        {"104", edNotaCreditoRural, "NCR"}, {"104", edNotaDebito, "ND"}, {"104", edNotaPromissoria, "NP"},
        {"104", edNotaPromissoriaRural, "NPR"}, {"104", edNotaSeguro, "NS"}, {"104", edParcelaConsorcio, "PC"},
        {"104", edRecibo, "RC"}, {"104", edTriplicataMercantil, "TM"}, {"104", edTriplicataServico, "TS"},
        {"104", edAluguel, ""}, {"104", edWarrant, ""}, {"104", edOutros, ""},
        {"347", edDuplicataMercantil, "01"}, {"347", edDuplicataMercantialIndicacao, "01"},
        {"347", edDuplicataServico, "08"}, {"347", edDuplicataServicoIndicacao, "08"},
        {"347", edNotaSeguro, "03"}, {"347", edRecibo, "05"}, {"347", edFatura, ""},
        {"745", edDuplicataMercantil, "DM"}, {"745", edDuplicataMercantialIndicacao, "DMI"},
        {"745", edRecibo, "ES"}, {"399", edDuplicataMercantil, ""},
    };
    for (const auto& [banco, e, esperado] : casos)
        EXPECT_EQ(especie(banco, e), QString::fromUtf8(esperado)) << banco << " " << int(e);
}

} // namespace
} // namespace skorv::boleto::test
