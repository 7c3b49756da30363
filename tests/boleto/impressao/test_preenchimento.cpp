// The fills of the four layouts, read back from the laid-out pages by
// component name.
#include "tests/boleto/impressao/impressao_fixtures.h"

#include "boleto/impressao/Boleto.h"
#include "boleto/impressao/Boleto021.h"
#include "boleto/impressao/Boleto104.h"
#include "boleto/impressao/BoletoSemRegistro.h"
#include "platform/core/errors.h"
#include "platform/report/label.h"

#include <functional>

using namespace skorv;
using namespace skorv::boleto;
using namespace skorv::boleto::impressao;
using namespace skorv::boleto::test;

namespace {

using Ajuste = std::function<void(TBolTitulo&)>;

// Fixture for reading printed components back by name. A component's suffix tells its band:
// "Entrega" is the delivery receipt, no suffix the payer's receipt, "2" the registration slip and
// "3" the compensation slip. In the expected values an empty string stands for a component the
// layout has but leaves blank or hidden, while "<ausente>" stands for one that the chosen layout
// does not have, so the two are not interchangeable.
class PreenchimentoTest : public ImpressaoTest {
protected:
    // The pages of a complete title of `d`, after `ajuste`.
    report::PageModel paginasDe(const DadosTitulo& d, const Ajuste& ajuste = {})
    {
        TBolTitulo t;
        // The title is completed first and adjusted afterwards, so that an adjustment can override
        // or clear anything the fixture filled in. In the opposite order the fixture's values
        // could replace the ones a case is about.
        preencheImpressao(t, d);
        // Calling an empty std::function throws std::bad_function_call. The guard is what lets a
        // table row give {} when the plain title already shows the exception it tests.
        if (ajuste)
            ajuste(t);
        return paginas(t);
    }
    // The lines the instruction memo of a band printed.
    static QStringList memo(const report::PageModel& p, const QString& nome)
    {
        // Each drawn item gives one entry, in the order the page model returns them, so comparing
        // the result with a list checks the order of the lines as well as their wording. A
        // component that drew nothing gives an empty list.
        QStringList linhas;
        for (const report::DrawnItem& item : p.named(nome))
            linhas << item.text;
        return linhas;
    }
    // Whether the component drew anything (a cleared picture draws nothing).
    static bool mostrado(const report::PageModel& p, const QString& nome) { return !p.named(nome).isEmpty(); }
};

// Crosses the four combinations of the two print flags with one bank for each layout. The receipt
// and compensation bands have to appear in every combination, while the delivery and registration
// bands follow their own flag and nothing else.
TEST_F(PreenchimentoTest, OptionalBandsPrintByTheTitlesFlags)
{
    // Holds the two flags set on the title, the bands that must result and the number of pages.
    struct Caso {
        TImprimeComprovanteEntrega entrega;
        TImprimeFichaRegistro registro;
        bool comEntrega, comRegistro;
        int paginas;
    };
    // One optional band is enough to take the output from one page to two, and the second one
    // still fits there: delivery alone gives 2, registration alone gives 2 and both together also
    // give 2, not 3.
    for (const Caso& c : {Caso{aNao, tNao, false, false, 1}, Caso{aSim, tNao, true, false, 2},
                          Caso{aNao, tSim, false, true, 2}, Caso{aSim, tSim, true, true, 2}}) {
        for (const DadosTitulo& d : {kItau, kBanestes, kCaixa, kHsbc}) {
            SCOPED_TRACE(QStringLiteral("%1 entrega %2 registro %3").arg(d.banco).arg(c.comEntrega).arg(c.comRegistro));
            TBolTitulo t;
            preencheImpressao(t, d);
            t.ImprimeComprovanteEntrega = c.entrega;
            t.ImprimeFichaRegistro = c.registro;
            // The layout is kept instead of going straight to the pages, because the test looks at
            // both sides: whether the band is enabled in the filled layout, and whether its
            // component was then really drawn by generate().
            const auto layout = TBolImpressao::LayoutPreenchido(t);
            EXPECT_EQ(layout->QRBandComprovanteEntrega.enabled(), c.comEntrega);
            EXPECT_EQ(layout->QRFichaRegistro.enabled(), c.comRegistro);
            const report::PageModel p = layout->generate();
            EXPECT_EQ(p.pageCount(), c.paginas);
            EXPECT_EQ(mostrado(p, QStringLiteral("txtNossoNumeroEntrega")), c.comEntrega);
            EXPECT_EQ(mostrado(p, QStringLiteral("txtNossoNumero2")), c.comRegistro);
            EXPECT_TRUE(mostrado(p, QStringLiteral("txtNossoNumero")));
            EXPECT_TRUE(mostrado(p, QStringLiteral("txtNossoNumero3")));
            // The expected typeable line is taken from the title's own bar code rather than
            // written out, so the check holds for each of the four banks.
            EXPECT_EQ(texto(p, QStringLiteral("txtLinhaDigitavel3")), t.CodigoBarra().LinhaDigitavel());
        }
    }
}

// Checks which instruction lines are printed, in what order and with what wording. Lines come from
// three sources: those generated from dates and amounts, those the title already carries, and
// those added for correspondent 320. The bank and the layout decide how they are combined.
TEST_F(PreenchimentoTest, InstructionListOrderAndWording)
{
    const QStringList proprias = {QStringLiteral("Não receber após 30 dias do vencimento."),
                                  QStringLiteral("Após o vencimento, multa de 2%.")};
    // Switches on the generated lines and gives the amounts without their own dates. The protest
    // date is set here too, so the protest line is the same in both expected lists.
    auto comValores = [](TBolTitulo& t) {
        t.GeraObsevacaoPadraoVariaveis = 1;
        t.DataProtesto = QDate(2025, 2, 14);
        t.ValorAbatimento = money::Currency::fromDouble(10);
        t.ValorDesconto = money::Currency::fromDouble(1234.5);
        t.ValorMoraJuros = money::Currency::fromDouble(0.35);
    };
    // Builds on comValores, so the two variants differ in nothing but the three dates, and any
    // difference in wording comes from them.
    auto comDatas = [&](TBolTitulo& t) {
        comValores(t);
        t.DataAbatimento = QDate(2025, 1, 10);
        t.DataDesconto = QDate(2025, 1, 5);
        t.DataMoraJuros = QDate(2025, 1, 16);
    };
    const QStringList geradasComDatas = {
        QStringLiteral("Protestar em 14/02/2025"),
        QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento até 10/01/2025"),
        QStringLiteral("Conceder desconto de R$ 1.234,50 para pagamento até 05/01/2025"),
        QStringLiteral("Cobrar juros de R$ 0,35 por dia de atraso para pagamento a partir de 16/01/2025")};
    // Without its own date the abatement line falls back to 15/01/2025, the due date of the
    // fixture's title, while the discount and interest lines simply drop their date clause.
    const QStringList geradasSemDatas = {
        QStringLiteral("Protestar em 14/02/2025"),
        QStringLiteral("Conceder abatimento de R$ 10,00 para pagamento até 15/01/2025"),
        QStringLiteral("Conceder desconto de R$ 1.234,50"), QStringLiteral("Cobrar juros de R$ 0,35 por dia de atraso")};
    // The lines for correspondent 320: the warning that the title was assigned, then the payee's
    // name with its CNPJ, then its address. The layout without registration prints them without
    // the warning, which is why its row uses mid(1).
    const QStringList fiduciarias = {
        QStringLiteral("Titulo cedido fiduciariamente, não pagar diretamente a Comércio de Peças Exemplo Ltda"),
        QStringLiteral("Comércio de Peças Exemplo Ltda CNPJ: 12345678000195"),
        QStringLiteral("Rua das Acácias, 250 - 80010000 Centro Curitiba PR")};

    // Bank 329 reverses the usual order: the title's own lines come before the generated ones. Its
    // carteira is set to 09 for this case.
    DadosTitulo qi = dadosBanco("329");
    qi.carteira = "09";
    struct Caso {
        const char* nome;
        DadosTitulo dados;
        Ajuste ajuste;
        QStringList linhas;
    };
    // Rows with generated lines expect them before the title's own, except for bank 329. Fiduciary
    // lines come after the title's own, and layout 021 prints none of them although the
    // correspondent is the same.
    const Caso casos[] = {
        {"lines with their dates, then the title's", kItau, comDatas, geradasComDatas + proprias},
        {"lines without dates", kItau, comValores, geradasSemDatas + proprias},
        {"no generated lines unless asked",
         kItau,
         [&](TBolTitulo& t) {
             // The amounts and dates are all filled in and then just the flag is turned off, which
             // shows that the flag alone decides whether lines are generated.
             comDatas(t);
             t.GeraObsevacaoPadraoVariaveis = 0;
         },
         proprias},
        {"negative amounts still give their lines",
         kItau,
         [](TBolTitulo& t) {
             // The title's own lines are cleared, so the discount must be the single line left. A
             // value of -5 still produces "R$ -5,00", unlike the amount boxes, which stay blank
             // for a negative value. The discount has no date here, so no date clause follows.
             t.GeraObsevacaoPadraoVariaveis = 1;
             t.ValorDesconto = money::Currency::fromDouble(-5);
             t.Instrucoes.clear();
         },
         {QStringLiteral("Conceder desconto de R$ -5,00")}},
        {"bank 329 puts the title's lines first", qi, comDatas, proprias + geradasComDatas},
        {"correspondent 320 on the general layout", kItau,
         [](TBolTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320"); },
         proprias + fiduciarias},
        {"correspondent 320 on layout 104", kCaixa,
         [](TBolTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320"); },
         proprias + fiduciarias},
        {"correspondent 320 without registration", kHsbc,
         [](TBolTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320"); },
         proprias + fiduciarias.mid(1)},
        {"correspondent 320 on layout 021", kBanestes,
         [](TBolTitulo& t) { t.Cedente.ContaBancaria.BancoCorrespondente = QStringLiteral("320"); }, proprias},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBolTitulo t;
        preencheImpressao(t, c.dados);
        c.ajuste(t);
        QStringList mensagens{QStringLiteral("linha de antes")};
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        const report::PageModel p = layout->generate();
        // The same list must reach the receipt and the compensation slip, and also be what the
        // layout itself reports. A change that fills just one of the memos fails here.
        EXPECT_EQ(memo(p, QStringLiteral("txtInstrucoes")), c.linhas);
        EXPECT_EQ(memo(p, QStringLiteral("txtInstrucoes3")), c.linhas);
        EXPECT_EQ(layout->LinhasInstrucao(), c.linhas);
    }
}

// An amount box is printed only for a value above zero. The discount of -5 leaves its box empty,
// while 2.5 prints as "2,50" and 1152.5 as "1.152,50", with two decimals, a decimal comma and a
// point for thousands.
TEST_F(PreenchimentoTest, AmountBoxesShowOnlyPositiveValues)
{
    const report::PageModel p = paginasDe(kItau, [](TBolTitulo& t) {
        t.DescontoAbatimento = money::Currency::fromDouble(-5);
        t.ValorOutrosCreditos = money::Currency::fromDouble(2.5);
        t.ValorCobrado = money::Currency::fromDouble(1152.5);
    });
    EXPECT_EQ(texto(p, QStringLiteral("txtValorDescontoAbatimento3")), QString());
    EXPECT_EQ(texto(p, QStringLiteral("txtValorMoraMultaB3")), QStringLiteral("2,50"));
    EXPECT_EQ(texto(p, QStringLiteral("txtValorCobrado3")), QStringLiteral("1.152,50"));
    // The adjustment does not touch the document value, the due date or the processing date, so
    // these three checks pin what the completed title prints by itself.
    EXPECT_EQ(texto(p, QStringLiteral("txtValorDocumento3")), QStringLiteral("150,00"));
    EXPECT_EQ(texto(p, QStringLiteral("txtDataVencimento3")), QStringLiteral("15/01/2025"));
    EXPECT_EQ(texto(p, QStringLiteral("txtDataProcessamento3")), QStringLiteral("15/06/2025"));
}

// The heading over the instructions names whoever answers for them. The value "S" selects the
// guarantor, and both "N" and an empty value select the payee. Layout 104 has its own shorter
// wording.
TEST_F(PreenchimentoTest, InstructionHeadingFollowsTheResponsibility)
{
    const QString beneficiario = QStringLiteral(
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do beneficiário.)");
    const QString avalista = QStringLiteral(
        "Instruções (Todas as informações deste bloqueto são de exclusiva responsabilidade do Sacador/Avalista.)");
    // The text in recibo is expected on the receipt and on the compensation slip alike. The
    // registration slip has its own field because its wording can differ.
    struct Caso {
        DadosTitulo dados;
        const char* responsabilidade;
        QString recibo, registro;
    };
    // On layout 104 the guarantor's heading ends in "Avalista.)" on the registration slip and in
    // "Avalista)" on the other two. The full stop is part of the expected text, so the strings
    // must not be merged. The payee's heading is the same in all three.
    const Caso casos[] = {
        {kItau, "S", avalista, avalista},
        {kItau, "N", beneficiario, beneficiario},
        {kHsbc, "S", avalista, avalista},
        {kCaixa, "S", QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista)"),
         QStringLiteral("Instruções (Texto de Responsabilidade do Sacador/Avalista.)")},
        {kCaixa, "", QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)"),
         QStringLiteral("Instruções (Texto de Responsabilidade do Beneficiário)")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.dados.banco, c.responsabilidade));
        const report::PageModel p = paginasDe(c.dados, [&](TBolTitulo& t) {
            t.Cedente.ContaBancaria.BoletoResponsabilidade = QString::fromLatin1(c.responsabilidade);
            // Without this flag the registration band is not printed and lblInstrucoes2 could not
            // be read back.
            t.ImprimeFichaRegistro = tSim;
        });
        EXPECT_EQ(texto(p, QStringLiteral("lblInstrucoes")), c.recibo);
        EXPECT_EQ(texto(p, QStringLiteral("lblInstrucoes2")), c.registro);
        EXPECT_EQ(texto(p, QStringLiteral("lblInstrucoes3")), c.recibo);
    }
}

// Reads the bank code box and the payment place heading in all four bands, since both must be
// identical wherever they are repeated.
TEST_F(PreenchimentoTest, BankHeaderCodeBoxAndPaymentPlaceHeading)
{
    // A null cabecalho means that the heading is the common sentence completed with the bank's
    // name. An empty correspondente means that the title has no correspondent bank.
    struct Caso {
        const char* banco;
        const char* correspondente;
        const char* codigo;
        const char* cabecalho;
    };
    // The %1 is replaced below by the name held in the filled title, so rows using this sentence
    // need no copy of each bank's name.
    const QString qualquer = QStringLiteral("Local de Pagamento (Pagável preferencialmente em qualquer Agência %1)");
    // For bank 237 the correspondent changes the output: 707 turns the digit from 237-2 into
    // 237-4, while 229 leaves the digit alone. With either of them the heading shrinks to the bare
    // "Local de Pagamento", where 237 alone prints the full sentence.
    const Caso casos[] = {
        {"237", "229", "237-2", "Local de Pagamento"},
        {"237", "707", "237-4", "Local de Pagamento"},
        {"237", "", "237-2", nullptr},
        {"094", "", "094-1", nullptr},
        {"748", "", "748-X", nullptr},
        {"329", "", "329-8", "Local de Pagamento"},
        {"001", "", "001-9", "Local de Pagamento"},
        {"341", "", "341-7", "Local de Pagamento (ATÉ O VENCIMENTO PAGUE PREFERENCIALMENTE NO ITAU)"},
        {"399", "", "399-9", "Local de Pagamento (Pagar preferencialmente em agência do HSBC)"},
        {"409", "", "409-0", "Local de Pagamento:   Até o vencimento pagável em qualquer Banco."},
        {"756", "", "756-0", nullptr},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.banco, c.correspondente));
        DadosTitulo d = dadosBanco(c.banco);
        d.correspondente = c.correspondente;
        TBolTitulo t;
        preencheImpressao(t, d);
        // Both optional bands are switched on because the loop below reads the components of all
        // four.
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        const QString cabecalho =
            c.cabecalho ? QString::fromUtf8(c.cabecalho) : qualquer.arg(t.Cedente.ContaBancaria.Banco.Nome());
        const report::PageModel p = paginas(t);
        for (const char* sufixo : {"Entrega", "", "2", "3"}) {
            SCOPED_TRACE(sufixo);
            EXPECT_EQ(texto(p, QStringLiteral("txtCodigoBanco") + QLatin1String(sufixo)), QString::fromLatin1(c.codigo));
            EXPECT_EQ(texto(p, QStringLiteral("lblLocalPagamento") + QLatin1String(sufixo)), cabecalho);
        }
    }
}

// The text is given in mixed case to show what happens to it. Bank 409 prints it as typed and the
// other rows in capitals, accents included. Bank 001 also takes a smaller size, 7 points instead
// of 8.
TEST_F(PreenchimentoTest, PaymentPlaceTextCaseAndSize)
{
    struct Caso {
        DadosTitulo dados;
        const char* texto;
        double pontos;
    };
    const Caso casos[] = {
        {dadosBanco("409"), "Pagável em qualquer banco", 8},
        {dadosBanco("001"), "PAGÁVEL EM QUALQUER BANCO", 7},
        {kItau, "PAGÁVEL EM QUALQUER BANCO", 8},
        {kBanestes, "PAGÁVEL EM QUALQUER BANCO", 8},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dados.banco);
        const report::PageModel p = paginasDe(c.dados, [](TBolTitulo& t) {
            t.LocalPagamento = QStringLiteral("Pagável em qualquer banco");
            t.ImprimeComprovanteEntrega = aSim;
        });
        for (const char* nome : {"txtLocalPagamentoEntrega", "txtLocalPagamento", "txtLocalPagamento3"}) {
            const QList<report::DrawnItem> itens = p.named(QString::fromLatin1(nome));
            // This is an ASSERT because the next lines call first(), which must not be used on an
            // empty list. It also makes sure the text was drawn exactly once in the band.
            ASSERT_EQ(itens.size(), 1) << nome;
            EXPECT_EQ(itens.first().text, QString::fromUtf8(c.texto)) << nome;
            EXPECT_EQ(itens.first().style.pointSize, c.pontos) << nome;
        }
    }
}

// For each bank, checks in each band whether a logo, the bank's name or both are printed. Also
// counts the logos, so that one left over from another bank is noticed.
TEST_F(PreenchimentoTest, LogosOfTheGeneralLayout)
{
    struct Caso {
        const char* banco;
        // Logo shown per band (delivery, receipt, registration, compensation); null for none.
        const char* logos[4];
        // The name label's text per band and its point size where it stays.
        bool nome[4];
        double pontos[4];
    };
    // The image names are not regular, as "imgNomeBanco03" and "imgNomebancoFibra2" show, and must
    // stay spelled as they are because the lookup goes by name. Usually a logo replaces the name,
    // but bank 399 prints both. Banks 033, 707 and 224 have no delivery logo, so the name remains
    // there: 033 expects three logos and one name at 15 points.
    const Caso casos[] = {
        {"341",
         {"imgNomeBancoEntregaItau", "imgNomeBancoItau", "imgNomeBancoItau2", "imgNomeBancoItau3"},
         {false, false, false, false},
         {}},
        {"033",
         {nullptr, "imgNomeBancoSantander", "imgNomeBancoSantander2", "imgNomeBancoSantander3"},
         {true, false, false, false},
         {15, 0, 0, 0}},
        {"399",
         {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco03"},
         {true, true, true, true},
         {10, 10, 10, 10}},
        {"707",
         {nullptr, "imgNomeBancoDaycoval1", "imgNomeBancoDaycoval2", "imgNomeBancoDaycoval3"},
         {true, false, false, false},
         {10, 0, 0, 0}},
        {"224",
         {nullptr, "imgNomeBancoFibra1", "imgNomebancoFibra2", "imgNomeBancoFibra3"},
         {true, false, false, false},
         {10, 0, 0, 0}},
        {"643",
         {"imgNomeBancoEntregaPine", "imgNomeBancoPine1", "imgNomeBancoPine2", "imgNomeBancoPine3"},
         {false, false, false, false},
         {}},
        {"004", {nullptr, nullptr, nullptr, nullptr}, {true, true, true, true}, {8, 8, 8, 8}},
        {"001", {nullptr, nullptr, nullptr, nullptr}, {true, true, true, true}, {10, 10, 10, 10}},
    };
    const char* const nomes[4] = {"txtNomeBancoEntrega", "txtNomeBanco", "txtNomeBanco2", "txtNomeBanco3"};
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.banco);
        TBolTitulo t;
        preencheImpressao(t, dadosBanco(c.banco));
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        // The expectations hold for the general layout alone, so a bank that moves to another
        // layout stops here instead of failing on each component.
        ASSERT_NE(dynamic_cast<TBoleto*>(layout.get()), nullptr);
        const report::PageModel p = layout->generate();
        // Goes through every logo the layout knows, in all four bands, and counts those that drew
        // something. NomeLogo may give null for a logo that has no image in a band, which is
        // skipped.
        int logosMostrados = 0;
        for (const Logo& logo : layout->Logos())
            for (const Banda b : {bEntrega, bRecibo, bRegistro, bFicha})
                if (const char* nome = TBolLayout::NomeLogo(logo, b); nome && mostrado(p, QString::fromLatin1(nome)))
                    ++logosMostrados;
        int esperados = 0;
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(nomes[b]);
            if (c.logos[b]) {
                ++esperados;
                EXPECT_TRUE(mostrado(p, QString::fromLatin1(c.logos[b]))) << c.logos[b];
            }
            const QString nome = texto(p, QString::fromLatin1(nomes[b]));
            // Where a logo takes the place of the name, the label still exists but must read as an
            // empty string. The point size is compared only where the name stays, so the zeros in
            // the table are never used.
            EXPECT_EQ(nome, c.nome[b] ? t.Cedente.ContaBancaria.Banco.Nome() : QString());
            if (c.nome[b])
                EXPECT_EQ(p.named(QString::fromLatin1(nomes[b])).first().style.pointSize, c.pontos[b]);
        }
        // The loop above proves that the expected logos are there; equal totals prove that there
        // are no others.
        EXPECT_EQ(logosMostrados, esperados);
    }
}

// The three remaining layouts print their logo in all four bands, whatever the title. They differ
// in the name label: 021 has none, 104 has one that stays empty, and the layout without
// registration prints "HSBC" beside its logo.
TEST_F(PreenchimentoTest, LogosOfTheOtherLayoutsInEveryBand)
{
    struct Caso {
        DadosTitulo dados;
        const char* logos[4];
        bool nome;
    };
    const Caso casos[] = {
        {kBanestes,
         {"imgNomeBancoEntregaBanestes", "imgNomeBancoBanestes1", "imgNomeBancoBanestes2", "imgNomeBancoBanestes3"},
         false},
        {kCaixa, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}, false},
        {kHsbc, {"imgNomeBancoEntrega", "imgNomeBanco", "imgNomeBanco2", "imgNomeBanco3"}, true},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.dados.banco);
        const report::PageModel p = paginasDe(c.dados, [](TBolTitulo& t) {
            t.ImprimeComprovanteEntrega = aSim;
            t.ImprimeFichaRegistro = tSim;
        });
        for (const char* logo : c.logos)
            EXPECT_TRUE(mostrado(p, QString::fromLatin1(logo))) << logo;
        const QString nome = texto(p, QStringLiteral("txtNomeBanco3"));
        // The codes are compared by content, as comparing the char pointers would depend on where
        // the literals are stored. For 021 the label is missing rather than empty, so its row's
        // nome flag is not consulted.
        if (QLatin1String(c.dados.banco) == QLatin1String("021"))
            EXPECT_EQ(nome, QStringLiteral("<ausente>"));
        else
            EXPECT_EQ(nome, c.nome ? QStringLiteral("HSBC") : QString());
    }
}

// Collects the departures from the common fill that belong to one bank or layout. Each row lists
// just the components that matter to it, and anything not listed is left unchecked.
TEST_F(PreenchimentoTest, BoxesOfTheBankExceptions)
{
    struct Caso {
        const char* nome;
        DadosTitulo dados;
        Ajuste ajuste;
        // Component of the compensation band and what it reads.
        std::vector<std::pair<const char*, QString>> esperado;
    };
    // The two titles for bank 033 differ in the carteira alone: 101 is printed as "RCR", while 102
    // is printed as it is.
    DadosTitulo santander = dadosBanco("033");
    santander.carteira = "101";
    DadosTitulo santander102 = santander;
    santander102.carteira = "102";
    // Bank 399 appears twice in the table with different layouts: this title goes to the general
    // one, and kHsbc to the one without registration.
    DadosTitulo hsbc = dadosBanco("399");
    hsbc.carteira = "CSB";
    // All three amounts are positive, so they would normally be printed. If their boxes are empty,
    // the missing registration is the cause and not the rule that hides values of zero or less.
    auto valores = [](TBolTitulo& t) {
        t.CobrancaRegistrada = 0;
        t.DescontoAbatimento = money::Currency::fromDouble(1);
        t.ValorOutrosCreditos = money::Currency::fromDouble(2);
        t.ValorCobrado = money::Currency::fromDouble(3);
    };
    // Component names are not a reliable guide to their contents. On the layout without
    // registration txtCedenteCEPEstado reads "Sala 3", and on layout 104 txtCodigoBaixa3 repeats
    // the number in txtNossoNumero3. The CIP box is absent from both layouts, hence "<ausente>"
    // and not an empty string.
    const Caso casos[] = {
        {"341 without registration empties its amounts and two captions", kItau, valores,
         {{"txtCarteira3", QString()},
          {"txtValorDescontoAbatimento3", QString()},
          {"txtValorMoraMultaB3", QString()},
          {"txtValorCobrado3", QString()},
          {"lblOutrasDeducoes3", QString()},
          {"lblOutrosAcrescimos3", QString()},
          {"lblOutrasDeducoes", QString()}}},
        {"341 registered fills them", kItau,
         [&](TBolTitulo& t) {
             // The shared values must come first because they set the registration to 0. Done the
             // other way round, this case would repeat the unregistered one.
             valores(t);
             t.CobrancaRegistrada = 1;
         },
         {{"txtCarteira3", QStringLiteral("109")},
          {"txtValorDescontoAbatimento3", QStringLiteral("1,00")},
          {"txtValorMoraMultaB3", QStringLiteral("2,00")},
          {"txtValorCobrado3", QStringLiteral("3,00")},
          {"lblOutrasDeducoes3", QStringLiteral("(-) Outras Deduções")},
          {"lblOutrosAcrescimos3", QStringLiteral("(+) Outros Acréscimos")}}},
        {"033 prints RCR for carteira 101", santander, {}, {{"txtCarteira3", QStringLiteral("RCR")}}},
        {"033 prints other carteiras", santander102, {}, {{"txtCarteira3", QStringLiteral("102")}}},
        {"399 registered on the general layout", hsbc, {},
         {{"txtAgenciaCodigoCedente3", QStringLiteral("1234/12345-06")},
          {"txtEspecieDocumento3", QStringLiteral("PD")},
          {"txtEspecieMoeda3", QStringLiteral("REAL")},
          {"txtCodigoBaixa3", QStringLiteral("0012345678-5")}}},
        {"399 without registration", kHsbc, {},
         {{"txtAgenciaCodigoCedente3", QStringLiteral("1234567")},
          {"txtNossoNumero3", QStringLiteral("12345678901234")},
          {"txtEspecieDocumento3", QString()},
          {"txtAceite3", QString()},
          {"txtDataProcessamento3", QString()},
          {"txtEspecieMoeda3", QStringLiteral("REAL")},
          {"txtCodigoBaixa3", QString()},
          {"txtParcela3", QStringLiteral("01")},
          {"txtCIP3", QStringLiteral("<ausente>")},
          {"lblNomeCedente3", QStringLiteral("Cedente")},
          {"lblSacado3", QStringLiteral("Sacado")},
          {"lblSacadoCPFCGC3", QStringLiteral("CPF/CNPJ do Sacado")},
          {"lblDataDocumento3", QStringLiteral("Data de Emissão")},
          {"lblReciboSacado", QStringLiteral("Recibo do Sacado")},
          {"lblCNR", QStringLiteral("CNR - COBRANÇA NÃO REGISTRADA")},
          {"lblCheque3", QStringLiteral("banco sacado.")},
          {"txtCedenteRuaNumeroComplementoBairro", QStringLiteral("Rua das Acácias")},
          {"txtCedenteCEPEstado", QStringLiteral("Sala 3")}}},
        {"104 captions and no CIP", kCaixa, {},
         {{"lblDescontoAbatimento3", QStringLiteral("(-) Desconto")},
          {"lblOutrasDeducoes3", QStringLiteral("(-) Outras Deduções/Abatimentos")},
          {"lblMoraMulta3", QStringLiteral("(+) Mora/Multa/Juros")},
          {"lblEspecieMoeda3", QStringLiteral("Espécie Moeda")},
          {"txtCIP3", QStringLiteral("<ausente>")},
          {"txtEspecieDocumento3", QStringLiteral("DM")},
          {"txtNossoNumero3", QStringLiteral("14000000000000001-4")},
          {"txtCodigoBaixa3", QStringLiteral("14000000000000001-4")},
          {"txtUsoBanco3", QStringLiteral("X")}}},
        {"general layout with CIP and acceptance", kItau,
         [](TBolTitulo& t) {
             t.Cedente.ContaBancaria.CIP = QStringLiteral("865");
             t.AceiteDocumento = adSim;
         },
         {{"txtCIP3", QStringLiteral("865")},
          {"txtAceite3", QStringLiteral("S")},
          {"txtEspecieDocumento3", QStringLiteral("DM")},
          {"txtEspecieMoeda3", QStringLiteral("R$")},
          {"txtQuantidadeMoeda3", QString()},
          {"txtAgenciaCodigoCedente3", QStringLiteral("0057/12345-7")},
          {"txtNossoNumero3", QStringLiteral("109/00012345-3")}}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        const report::PageModel p = paginasDe(c.dados, c.ajuste);
        for (const auto& [nome, valor] : c.esperado)
            EXPECT_EQ(texto(p, QString::fromLatin1(nome)), valor) << nome;
    }
}

// The payee's name may gain a suffix from the correspondent bank or its CNPJ, and the address line
// below it is shown only when there is an address. Both rules vary by band, so each row states
// them band by band.
TEST_F(PreenchimentoTest, PayeeNameAndAddressLine)
{
    struct Caso {
        const char* nome;
        DadosTitulo dados;
        const char* correspondente;
        const char* endereco;
        // Name per band: delivery, receipt, registration, compensation.
        QString nomes[4];
        bool linha[4]; // whether the receipt, registration and compensation bands show the address line
    };
    const QString nome = QStringLiteral("COMÉRCIO DE PEÇAS EXEMPLO LTDA");
    const QString daycoval = nome + QStringLiteral(" / BANCO DAYCOVAL S.A");
    const QString cnpj = nome + QStringLiteral("      CNPJ: 12345678000195");
    const QString endereco = QStringLiteral("Rua das Acácias, 250");
    DadosTitulo hsbc637 = dadosBanco("399");
    // Correspondent 707 adds the bank's name in every band, but 637 adds the CNPJ everywhere
    // except on the delivery receipt. Layout 021 applies the 707 suffix on the registration slip
    // alone. The layout without registration shows the CNPJ with no correspondent at all.
    const Caso casos[] = {
        {"707 with address", kItau, "707", "Rua das Acácias, 250", {daycoval, daycoval, daycoval, daycoval},
         {false, true, true, true}},
        {"637 without address", hsbc637, "637", "", {nome, cnpj, cnpj, cnpj}, {false, false, false, false}},
        {"637 with address", hsbc637, "637", "Rua das Acácias, 250", {nome, cnpj, cnpj, cnpj},
         {false, true, true, true}},
        {"plain name", kItau, "", "Rua das Acácias, 250", {nome, nome, nome, nome}, {false, true, true, true}},
        {"021 applies the rules only in the registration band", kBanestes, "707", "Rua das Acácias, 250",
         {nome, nome, daycoval, nome}, {false, true, true, false}},
        {"399 without registration shows the CNPJ", kHsbc, "", "", {nome, cnpj, cnpj, cnpj},
         {false, false, false, false}},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        TBolTitulo t;
        preencheImpressao(t, c.dados);
        t.Cedente.ContaBancaria.BancoCorrespondente = QString::fromLatin1(c.correspondente);
        // The address is decoded as UTF-8 because it holds accented letters, which fromLatin1
        // would turn into two wrong characters each. The correspondent's code is plain digits, so
        // either decoding gives the same text.
        t.Cedente.EnderecoCedente = QString::fromUtf8(c.endereco);
        t.ImprimeComprovanteEntrega = aSim;
        t.ImprimeFichaRegistro = tSim;
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        const report::PageModel p = layout->generate();
        const char* sufixos[4] = {"Entrega", "", "2", "3"};
        for (int b = 0; b < 4; ++b) {
            SCOPED_TRACE(sufixos[b]);
            EXPECT_EQ(texto(p, QStringLiteral("txtNomeCedente") + QLatin1String(sufixos[b])), c.nomes[b]);
            // The delivery band is not checked for an address line, and Tem skips the bands whose
            // layout has no such component. The linha value of a skipped band therefore has no
            // effect.
            if (b == 0 || !layout->Tem(QStringLiteral("txtEnderecoCedente") + QLatin1String(sufixos[b])))
                continue;
            EXPECT_EQ(mostrado(p, QStringLiteral("txtEnderecoCedente") + QLatin1String(sufixos[b])), c.linha[b]);
            if (c.linha[b])
                EXPECT_EQ(texto(p, QStringLiteral("txtEnderecoCedente") + QLatin1String(sufixos[b])), endereco);
        }
    }
}

// Checks the positions in the filled layout itself, without generating pages. When there is no
// address, the name moves down and to the left into the free space, and the caption moves up to
// make room for it.
TEST_F(PreenchimentoTest, PayeeMovesUnderItsCaptionWithoutAddress)
{
    // Tops of name, address line and caption and the name's left, in form pixels.
    struct Caso {
        const char* sufixo;
        bool comEndereco;
        int nome, endereco, esquerda, legenda;
    };
    // On the receipt with an address the name is at top 61 and left 48, beside a caption at 63.
    // Without one the name drops to 71 and left 8, and the caption rises to 61. The address line
    // keeps its top of 74 in both cases, as it is hidden and not moved.
    const Caso casos[] = {
        {"", true, 61, 74, 48, 63}, {"", false, 71, 74, 8, 61},  {"2", true, 59, 72, 48, 61},
        {"2", false, 68, 72, 8, 59}, {"3", true, 63, 76, 48, 65}, {"3", false, 72, 76, 8, 61},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.sufixo).arg(c.comEndereco));
        TBolTitulo t;
        preencheImpressao(t, kItau);
        t.ImprimeFichaRegistro = tSim;
        if (!c.comEndereco)
            t.Cedente.EnderecoCedente.clear();
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        const QString s = QLatin1String(c.sufixo);
        // Converts the layout's millimetres to pixels at 96 per inch, so 12.7 mm gives 48.
        // Rounding absorbs the fractions left by the conversion and lets the table use whole
        // numbers.
        auto px = [](double mm) { return qRound(mm * 96 / 25.4); };
        const report::Label& nome = layout->Rotulo(QStringLiteral("txtNomeCedente") + s);
        const report::Label& linha = layout->Rotulo(QStringLiteral("txtEnderecoCedente") + s);
        const report::Label& legenda = layout->Rotulo(QStringLiteral("lblNomeCedente") + s);
        EXPECT_EQ(px(nome.top()), c.nome);
        EXPECT_EQ(px(linha.top()), c.endereco);
        EXPECT_EQ(px(nome.left()), c.esquerda);
        EXPECT_EQ(px(legenda.top()), c.legenda);
        EXPECT_EQ(linha.visible(), c.comEndereco);
        // The hidden address line must also be sent behind the rest, with a negative stacking
        // value.
        if (!c.comEndereco)
            EXPECT_LT(linha.stacking(), 0);
    }
}

// Payer and guarantor follow the same rule for their inscription, so each case gives both the same
// number and expects the same text. The last part checks a title whose guarantor was not filled
// in.
TEST_F(PreenchimentoTest, PayerAndGuarantorInscriptions)
{
    struct Caso {
        TTipoInscricao tipo;
        const char* numero;
        QString esperado;
    };
    // Eleven digits of a person become "CPF: 123.456.789-09" and fourteen of a company "CNPJ:
    // 12.345.678/0001-95". Any other type is printed untouched, with neither mask nor prefix, and
    // so may contain letters.
    const Caso casos[] = {
        {tiPessoaFisica, "12345678909", QStringLiteral("CPF: 123.456.789-09")},
        {tiPessoaJuridica, "12345678000195", QStringLiteral("CNPJ: 12.345.678/0001-95")},
        {tiOutro, "ISENTO-77", QStringLiteral("ISENTO-77")},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.numero);
        const report::PageModel p = paginasDe(kItau, [&](TBolTitulo& t) {
            t.Sacado.TipoInscricao = c.tipo;
            t.Sacado.NumeroCPFCGC = QString::fromLatin1(c.numero);
            t.SacadoAvalista.Nome = QStringLiteral("Avalista de Souza");
            t.SacadoAvalista.TipoInscricao = c.tipo;
            t.SacadoAvalista.NumeroCPFCGC = QString::fromLatin1(c.numero);
        });
        EXPECT_EQ(texto(p, QStringLiteral("txtSacadoCPFCGC3")), c.esperado);
        EXPECT_EQ(texto(p, QStringLiteral("txtSacadoAvalistaCPFCGC")), c.esperado);
        EXPECT_EQ(texto(p, QStringLiteral("txtSacadoAvalistaCPFCGC3")), c.esperado);
        EXPECT_EQ(texto(p, QStringLiteral("txtSacadoAvalistaNome3")), QStringLiteral("AVALISTA DE SOUZA"));
        EXPECT_EQ(texto(p, QStringLiteral("lblSacadoAvalista3")), QStringLiteral("Sacador / Avalista "));
    }
    // The fixture's title without changes. Name and address are printed in capitals, and the runs
    // of three and four spaces between the parts belong to the expected text.
    const report::PageModel p = paginasDe(kItau);
    EXPECT_EQ(texto(p, QStringLiteral("txtSacadoNome3")), QStringLiteral("JOSÉ DA SILVA ARAÚJO"));
    EXPECT_EQ(texto(p, QStringLiteral("txtSacadoRuaNumeroComplemento3")), QStringLiteral("AVENIDA BRASIL, 1500   APTO 12"));
    EXPECT_EQ(texto(p, QStringLiteral("txtSacadoCEPBairroCidadeEstado3")),
              QStringLiteral("01430-001    JARDIM AMÉRICA    SÃO PAULO    SP"));
    // Without a guarantor the caption must be emptied along with the name and number, on the
    // receipt and on the compensation slip, so that no label is left without a value.
    for (const char* nome : {"lblSacadoAvalista", "txtSacadoAvalistaNome", "txtSacadoAvalistaCPFCGC",
                             "lblSacadoAvalista3", "txtSacadoAvalistaNome3", "txtSacadoAvalistaCPFCGC3"})
        EXPECT_EQ(texto(p, QString::fromLatin1(nome)), QString()) << nome;
}

// On the general layout and on 021 the payer's receipt shows either the typeable line under
// "Recibo Pagador" or the older "Recibo do Sacado" label, never both. The other two layouts do not
// follow the setting and are checked at the end.
TEST_F(PreenchimentoTest, TypeableLineOnThePayersReceipt)
{
    struct Caso {
        DadosTitulo dados;
        const char* recibPagador;
        bool linha;
    };
    // Only "1" turns the line on. An "S", which does count as yes for the responsibility setting,
    // leaves it off here, as do "0" and an empty value.
    for (const Caso& c : {Caso{kItau, "1", true}, Caso{kItau, "0", false}, Caso{kItau, "", false},
                          Caso{kBanestes, "1", true}, Caso{kBanestes, "S", false}}) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.dados.banco, c.recibPagador));
        TBolTitulo t;
        preencheImpressao(t, c.dados);
        t.Cedente.LinhaDigitavelRecibPagador = QString::fromLatin1(c.recibPagador);
        const QString linha = t.CodigoBarra().LinhaDigitavel();
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        const report::PageModel p = layout->generate();
        EXPECT_EQ(mostrado(p, QStringLiteral("txtLinhaDigitavel")), c.linha);
        EXPECT_EQ(mostrado(p, QStringLiteral("lblReciboPagador")), c.linha);
        EXPECT_EQ(mostrado(p, QStringLiteral("lblReciboSacado")), !c.linha);
        // What is shown is drawn over everything else of the band.
        const QString frente = c.linha ? QStringLiteral("txtLinhaDigitavel") : QStringLiteral("lblReciboSacado");
        // The two alternatives are ordered by stacking: the one shown must be above zero, and when
        // the line is on, the label it replaces must be below zero.
        EXPECT_GT(layout->Componente(frente).stacking(), 0);
        if (c.linha)
            EXPECT_LT(layout->Componente(QStringLiteral("lblReciboSacado")).stacking(), 0);
        if (c.linha) {
            EXPECT_EQ(texto(p, QStringLiteral("txtLinhaDigitavel")), linha);
            EXPECT_EQ(texto(p, QStringLiteral("lblReciboPagador")), QStringLiteral("Recibo Pagador"));
        }
    }

    // Layout 104 always prints the line on the receipt, in its own box.
    TBolTitulo t;
    preencheImpressao(t, kCaixa);
    const report::PageModel p = paginas(t);
    // This layout prints the line with nothing set on the title, in a component with the suffix 4,
    // and the component the other layouts use is missing from it.
    EXPECT_EQ(texto(p, QStringLiteral("txtLinhaDigitavel4")), t.CodigoBarra().LinhaDigitavel());
    EXPECT_EQ(texto(p, QStringLiteral("txtLinhaDigitavel")), QStringLiteral("<ausente>"));
    EXPECT_EQ(p.named(QStringLiteral("QRMemo1")).size(), 3);

    // Layout 399 without registration has none.
    TBolTitulo s;
    preencheImpressao(s, kHsbc);
    // The setting is turned on deliberately, to show that it has no effect on a layout without a
    // component for the line.
    s.Cedente.LinhaDigitavelRecibPagador = QStringLiteral("1");
    EXPECT_EQ(texto(paginas(s), QStringLiteral("txtLinhaDigitavel")), QStringLiteral("<ausente>"));
}

// The title brings no ASBACE key, yet all three bands must print one. The receipt's two variants
// are both tried, since the key must appear whether or not the typeable line is shown there.
TEST_F(PreenchimentoTest, AsbaceKeyIsNeverPrintedEmpty)
{
    for (const char* recibPagador : {"1", "0"}) {
        SCOPED_TRACE(recibPagador);
        TBolTitulo t;
        preencheImpressao(t, kBanestes);
        t.Cedente.LinhaDigitavelRecibPagador = QString::fromLatin1(recibPagador);
        t.ImprimeFichaRegistro = tSim;
        // Makes sure the premise holds: if the fixture ever supplied a key, the checks below would
        // no longer show that the fill works one out by itself.
        ASSERT_TRUE(t.ChaveASBACE.isEmpty());
        const report::PageModel p = paginas(t);
        const QString chave = QStringLiteral("CHAVE ASBACE: 1234567800123456789402159");
        EXPECT_EQ(texto(p, QStringLiteral("txtChaveASBACE1")), chave);
        EXPECT_EQ(texto(p, QStringLiteral("txtChaveASBACE2")), chave);
        EXPECT_EQ(texto(p, QStringLiteral("txtChaveASBACE3")), chave);
    }
}

// The document name is compared character by character. The general layout starts with a space and
// puts two spaces before the bank, while the layout without registration separates the bank with
// hyphens. The payer's name keeps its own case here, although the page prints it in capitals.
TEST_F(PreenchimentoTest, ReportTitleNamesDocumentBankAndPayer)
{
    TBolTitulo t;
    preencheImpressao(t, kItau);
    EXPECT_EQ(TBolImpressao::LayoutPreenchido(t)->documentName(),
              QStringLiteral(" Cobrança - 4521/1  Banco Itaú S.A. - Sacado: José da Silva Araújo"));
    TBolTitulo s;
    preencheImpressao(s, kHsbc);
    EXPECT_EQ(TBolImpressao::LayoutPreenchido(s)->documentName(),
              QStringLiteral("Cobrança - 4521/1 - HSBC - Sacado: José da Silva Araújo"));
}

// A broad pass over the bank codes, checking only what must hold for each one: the fill raises no
// error, everything fits on one page, and the compensation slip carries the title's typeable line.
TEST_F(PreenchimentoTest, EveryBankFillsItsLayout)
{
    for (const char* banco : {"001", "004", "021", "033", "094", "104", "212", "224", "237", "246", "275", "329",
                              "341", "347", "356", "399", "409", "422", "453", "457", "479", "604", "643", "653",
                              "707", "745", "748", "756"}) {
        SCOPED_TRACE(banco);
        TBolTitulo t;
        preencheImpressao(t, dadosBanco(banco));
        t.Cedente.ContaBancaria.ImprimirDigitoBoleto = 1;
        const report::PageModel p = paginas(t);
        EXPECT_EQ(p.pageCount(), 1);
        EXPECT_EQ(texto(p, QStringLiteral("txtLinhaDigitavel3")), t.CodigoBarra().LinhaDigitavel());
        EXPECT_FALSE(texto(p, QStringLiteral("txtNossoNumero3")).isEmpty());
    }
}

// The fill must refuse a title whose number is unusable instead of printing it. The error has to
// come from all four layouts, and its message quotes the number as it was given.
TEST_F(PreenchimentoTest, EmptyOrInvalidNossoNumeroStopsTheFill)
{
    struct Caso {
        const char* nosso;
        const char* mensagem;
    };
    // An empty number and one made only of zeros are treated alike. The parentheses show the
    // original text, so the first message ends in "()!" and the second in "(0000)!".
    for (const Caso& c : {Caso{"", "Nosso Número em branco ou Inválido ()!"},
                          Caso{"0000", "Nosso Número em branco ou Inválido (0000)!"}}) {
        for (const DadosTitulo& d : {kItau, kBanestes, kCaixa, kHsbc}) {
            SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(d.banco, c.nosso));
            TBolTitulo t;
            preencheImpressao(t, d);
            t.NossoNumero = QString::fromLatin1(c.nosso);
            try {
                TBolImpressao::LayoutPreenchido(t);
                // Reached only when the fill returned normally. Without it a layout that accepted
                // the number would pass unnoticed, since the comparison is made inside the catch.
                ADD_FAILURE() << "no error";
            } catch (const Exception& e) {
                EXPECT_EQ(e.message(), QString::fromUtf8(c.mensagem));
            }
        }
    }
    TBolTitulo t;
    preencheImpressao(t, kItau);
    // A number with a letter fails in a different way: the error is the one for an invalid numeric
    // conversion, not the message about a blank number.
    t.NossoNumero = QStringLiteral("12A");
    EXPECT_THROW(TBolImpressao::LayoutPreenchido(t), EInvalidFloat);

    // Here the number is not the problem. The bank code is one the fill has no rules for, and that
    // too must end in an exception rather than in a page.
    TBolTitulo semRegras;
    preencheImpressao(semRegras, dadosBanco("998"));
    EXPECT_THROW(TBolImpressao::LayoutPreenchido(semRegras), Exception);
}

// Bank and registration together choose the layout, but registration matters for 399 alone in
// these cases: unregistered it gets its own layout, registered the general one. Bank 104 keeps its
// layout either way, and 341 stays on the general one even when unregistered.
TEST_F(PreenchimentoTest, LayoutChoiceByBankAndRegistration)
{
    struct Caso {
        DadosTitulo dados;
        int registrada;
        const char* layout;
    };
    const Caso casos[] = {
        {kHsbc, 0, "TBoletoSemRegistro"}, {kHsbc, 1, "TBoleto"},       {kCaixa, 1, "TBoleto104"},
        {kCaixa, 0, "TBoleto104"},        {kBanestes, 1, "TBoleto021"}, {kItau, 0, "TBoleto"},
        {dadosBanco("237"), 1, "TBoleto"},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(QStringLiteral("%1 %2").arg(c.dados.banco).arg(c.registrada));
        TBolTitulo t;
        preencheImpressao(t, c.dados);
        // Set after the title is filled in, so that the row decides the registration and not the
        // value the fixture chose for that bank.
        t.CobrancaRegistrada = c.registrada;
        const auto layout = TBolImpressao::LayoutPreenchido(t);
        // A dynamic_cast also succeeds for a derived class, so the general TBoleto is asked last
        // and cannot hide a more specific answer. A layout of none of these types gives "?", which
        // matches no row.
        const char* escolhido = dynamic_cast<TBoletoSemRegistro*>(layout.get()) ? "TBoletoSemRegistro"
                                : dynamic_cast<TBoleto104*>(layout.get())       ? "TBoleto104"
                                : dynamic_cast<TBoleto021*>(layout.get())       ? "TBoleto021"
                                : dynamic_cast<TBoleto*>(layout.get())          ? "TBoleto"
                                                                                : "?";
        // Compares the characters of the two names. EXPECT_EQ on char pointers would compare
        // addresses, which equal literals need not share.
        EXPECT_STREQ(escolhido, c.layout);
    }
}

} // namespace
