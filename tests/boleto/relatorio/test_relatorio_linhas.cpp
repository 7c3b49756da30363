/*
 * Checks the text report of a collection as a list of lines: a fixed header, then one block for
 * each title. One test compares a whole report line by line; the table-driven ones set a few
 * fields and look for the lines these bring or suppress. The last tests cover the order of the
 * titles, the collection writing through its own report object, and the errors raised for a
 * missing generator or a bank without rules.
 */
#include "platform/core/errors.h"
#include "relatorio_fixtures.h"

#include <functional>

namespace skorv::boleto::test {
namespace {

// The report's two rules, 80 characters wide: this one frames the header, the other closes each
// title.
const QString kIgual(80, u'=');
const QString kTraco(80, u'-');
// The header takes nine lines; the titles follow.
constexpr int kLinhasCabecalho = 9;

// Compares line by line, so a mismatch names the line (from 1).
void comparaLinhas(const QStringList& atual, const QStringList& esperado)
{
    // Runs to the end of the longer list, so surplus lines on either side show up against
    // "(missing)" instead of being passed over.
    for (qsizetype i = 0; i < std::max(atual.size(), esperado.size()); ++i) {
        const QString a = i < atual.size() ? atual[i] : QStringLiteral("(missing)");
        const QString e = i < esperado.size() ? esperado[i] : QStringLiteral("(missing)");
        EXPECT_EQ(a, e) << "line " << i + 1;
    }
}

TEST_F(RelatorioCobrancaTest, WholeReportOfAPaidTitleAndABareOne)
{
    cobranca_.NomeArquivo = QStringLiteral("/tmp/CN150601.RET");
    cobranca_.NumeroArquivo = 27;
    cobranca_.DataArquivo = QDateTime(QDate(2025, 6, 15), QTime(14, 30, 5));
    tituloLiquidado(novoTitulo());
    // Left as created, to show which lines appear even for a title without data.
    novoTitulo();

    // Each title opens with an empty line and closes with an empty line and a row of dashes. The
    // instructions are a single entry with a line break inside. A personal number is set at the
    // right of a mask for 14 digits, so its 11 digits leave the first group of three blank. For
    // the bare title zero amounts are left out, except the document's own.
    const QStringList esperado{
        kIgual,
        QString(),
        QStringLiteral("Nome do arquivo  : /tmp/CN150601.RET"),
        QStringLiteral("Número do arquivo: 27"),
        QStringLiteral("Data do arquivo  : 15/06/2025 14:30:05"),
        QStringLiteral("Layout do arquivo: CNAB400"),
        QStringLiteral("Tipo de movimento: Retorno"),
        QString(),
        kIgual,
        QString(),
        QStringLiteral("Tipo ocorrência  : O título foi liquidado"),
        QStringLiteral("Seu número       : NF000123"),
        QStringLiteral("Nosso número     : 12345678-8"),
        QStringLiteral("Carteira         : 110"),
        QStringLiteral("Número documento : 000123"),
        QStringLiteral("Data documento   : 02/06/2025"),
        QStringLiteral("Data vencimento  : 30/06/2025"),
        QStringLiteral("Data ocorrência  : 01/07/2025"),
        QStringLiteral("Data crédito     : 02/07/2025"),
        QStringLiteral("Valor documento  : 1.234,56"),
        QStringLiteral("Despesa cobrança : 2,50"),
        QStringLiteral("Valor abatimento : 10,00"),
        QStringLiteral("Desconto até     : 25/06/2025"),
        QStringLiteral("Vr. desconto/dia : 5,00"),
        QStringLiteral("Valor mora/juros : 0,41"),
        QStringLiteral("Outros acréscimos: 1,10"),
        QStringLiteral("Valor IOF        : 0,38"),
        // 1234,56 - 2,50 - 10,00 - 5,00 + 0,41 + 1,10 - 3,00 (other expenses)
        QStringLiteral("Valor do crédito : 1.215,57"),
        QStringLiteral("Protestar em     : 15/07/2025"),
        QStringLiteral("Baixar em        : 30/07/2025"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CNPJ     : Empresa Exemplo Ltda / 12.345.678/0001-95"),
        QStringLiteral(" Endereço        : Rua A 10  - Centro - São Paulo - SP - 01310-100"),
        QStringLiteral(" Banco/Ag./Conta : 341-7 - Banco Itaú S.A. / 0057 / 12345-7"),
        QStringLiteral(" Código cedente  : 12345-7"),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      : José da Silva /    .123.456.789-01"),
        QStringLiteral(" Endereço        : Rua das Flores 123 Apto 4 - Jardim - Campinas - SP - 13010-000"),
        QStringLiteral("<INSTRUÇÕES>     :"),
        QStringLiteral("Não receber após 30 dias\nJuros de 1% ao mês"),
        QString(),
        kTraco,
        // A title without dates, amounts, numbers or addresses.
        QString(),
        QStringLiteral("Tipo ocorrência  : Registrar o título no banco"),
        QStringLiteral("Valor documento  : 0,00"),
        QStringLiteral("CEDENTE"),
        QStringLiteral(" Nome / CPF      :  /    .   .   .   -  "),
        QStringLiteral("SACADO"),
        QStringLiteral(" Nome / CPF      :  /    .   .   .   -  "),
        QString(),
        kTraco,
    };
    comparaLinhas(relatorio_.GerarRelatorio(cobranca_), esperado);
}

// The collection has no titles here, so the report is the header alone.
TEST_F(RelatorioCobrancaTest, HeaderNamesLayoutMovementAndDate)
{
    struct Case {
        const char* nome;
        TLayoutArquivo layout;
        TTipoMovimento movimento;
        QDateTime data;
        const char* layoutTexto;
        const char* movimentoTexto;
        const char* dataTexto;
    };
    // The time is printed only when it isn't midnight: 15/06/2025 at 0:00 shows the date alone.
    const Case casos[] = {
        {"cnab240 remittance at midnight", laCNAB240, tmRemessa, QDateTime(QDate(2025, 6, 15), QTime(0, 0)),
         "Layout do arquivo: CNAB240", "Tipo de movimento: Remessa", "Data do arquivo  : 15/06/2025"},
        {"test remittance", laCNAB400, tmRemessaTeste, QDateTime(QDate(2024, 2, 29), QTime(8, 5, 9)),
         "Layout do arquivo: CNAB400", "Tipo de movimento: Remessa - Teste", "Data do arquivo  : 29/02/2024 08:05:09"},
        {"test return", laOutro, tmRetornoTeste, QDateTime(QDate(2025, 1, 1), QTime(23, 59, 59)),
         "Layout do arquivo: Outro", "Tipo de movimento: Retorno - Teste", "Data do arquivo  : 01/01/2025 23:59:59"},
        // A file date never set is day 0, as the file writers put it.
        {"other movement, no date", laOutro, tmOutro, QDateTime(), "Layout do arquivo: Outro",
         "Tipo de movimento: Outro", "Data do arquivo  : 30/12/1899"},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.nome);
        // Every case sets all three fields, because the collection is shared by the loop and would
        // keep the values of the case before.
        cobranca_.LayoutArquivo = c.layout;
        cobranca_.TipoMovimento = c.movimento;
        cobranca_.DataArquivo = c.data;
        const QStringList linhas = relatorio_.GerarRelatorio(cobranca_);
        // Ends the test on a wrong count, since the lines below are taken by index.
        ASSERT_EQ(linhas.size(), kLinhasCabecalho);
        EXPECT_EQ(linhas[4], QString::fromUtf8(c.dataTexto));
        EXPECT_EQ(linhas[5], QString::fromUtf8(c.layoutTexto));
        EXPECT_EQ(linhas[6], QString::fromUtf8(c.movimentoTexto));
    }
}

// Needs no fixture, because TextoOcorrencia is called on the class and depends on the occurrence
// alone.
TEST(RelatorioCobrancaOcorrencia, EveryOccurrenceHasItsWords)
{
    struct Case {
        TTipoOcorrencia ocorrencia;
        const char* texto;
    };
    const Case casos[] = {
        {toRemessaRegistrar, "Registrar o título no banco"},
        {toRemessaAlterarNomeEnderecoSacado, "Alterar nome e endereço do sacado"},
        {toRemessaOutrasOcorrencias, "Outras ocorrências de remessa"},
        {toRetornoRegistroConfirmado, "Registro do título foi confirmado"},
        {toRetornoRegistroRecusado, "Registro do título foi recusado"},
        {toRetornoLiquidado, "O título foi liquidado"},
        {toRetornoBaixado, "O título foi baixado"},
        {toRetornoBaixaOuLiquidacaoEstornada, "Baixa / liquidação estornada"},
        {toRetornoRecebimentoInstrucaoAlterarEnderecoSacado, "Recebimento instrução para alterar endereço do sacado"},
        {toRetornoRecebimentoInstrucaoDispensarJuros, "Recebimento de instrucão para dispensar juros"},
        {toRetornoDebitoEmConta, "Debitado em conta"},
        {toRetornoProtestoOuSustacaoEstornado, "Protesto ou sustação estornado"},
        {toRetornoDebitoTarifas, "Débito de tarifas"},
        {toRetornoOutrasOcorrencias, "Outra ocorrência de retorno"},
        // Values the report has no words for.
        {toRemessaAlterarNumeroControle, "Outra ocorrência não identificada"},
        {toRetornoLiquidadoEmCartorio, "Outra ocorrência não identificada"},
        {toRetornoBaixaPorProtesto, "Outra ocorrência não identificada"},
        {toRetornoAcertoDepositaria, "Outra ocorrência não identificada"},
    };
    for (const Case& c : casos)
        EXPECT_EQ(TBolRelatorioCobranca::TextoOcorrencia(c.ocorrencia), QString::fromUtf8(c.texto))
            << "ordinal " << int(c.ocorrencia);

    // Every value has words, and only the 17 without their own share the fallback.
    int semTexto = 0;
    // Walks the numbers between the two named values, so it relies on these being the first and
    // last and on having no gaps. A value added after the last one would not be visited.
    for (int o = toRemessaRegistrar; o <= toRetornoOutrasOcorrencias; ++o) {
        const QString texto = TBolRelatorioCobranca::TextoOcorrencia(TTipoOcorrencia(o));
        EXPECT_FALSE(texto.isEmpty()) << "ordinal " << o;
        // The comparison adds 1 when true, which counts the values that get the fallback.
        semTexto += texto == QStringLiteral("Outra ocorrência não identificada");
    }
    // The table above names four of these. A new value inside the range without words of its own
    // makes this 18 and fails.
    EXPECT_EQ(semTexto, 17);
}

// Each case changes a few fields of an otherwise empty title, so that the lines it expects or
// forbids can only come from those fields.
TEST_F(RelatorioCobrancaTest, TitleLinesFollowTheirValues)
{
    struct Case {
        const char* nome;
        std::function<void(TBolTitulo&)> prepara;
        QStringList presentes;
        QStringList ausentes; // line beginnings that must not show
    };
    const Case casos[] = {
        {"discount without date", [](TBolTitulo& t) { t.ValorDesconto = reais(7.5); },
         {QStringLiteral("Valor desconto   : 7,50")}, {QStringLiteral("Desconto até"), QStringLiteral("Vr. desconto")}},
        {"discount date without discount", [](TBolTitulo& t) { t.DataDesconto = QDate(2025, 6, 1); }, {},
         {QStringLiteral("Desconto até"), QStringLiteral("Valor desconto")}},
        {"interest from a date",
         [](TBolTitulo& t) {
             // With a start date the interest takes two lines and is called daily; without one it
             // is the single line "Valor mora/juros".
             t.ValorMoraJuros = reais(0.33);
             t.DataMoraJuros = QDate(2025, 7, 1);
         },
         {QStringLiteral("Juros a partir de: 01/07/2025"), QStringLiteral("Valor juros/dia  : 0,33")},
         {QStringLiteral("Valor mora/juros")}},
        {"rebate date alone", [](TBolTitulo& t) { t.DataAbatimento = QDate(2025, 6, 20); },
         {QStringLiteral("Abatimento até   : 20/06/2025")}, {QStringLiteral("Valor abatimento")}},
        {"negative amounts are not shown",
         [](TBolTitulo& t) {
             // A negative amount is left out just as zero is, not printed with a sign; only the
             // credit total may go below zero.
             t.ValorDespesaCobranca = reais(-1);
             t.ValorIOF = reais(-1);
             t.ValorOutrosCreditos = reais(-1);
         },
         {}, {QStringLiteral("Despesa"), QStringLiteral("Valor IOF"), QStringLiteral("Outros")}},
        {"no credit date, no credit",
         [](TBolTitulo& t) { t.ValorDocumento = reais(100); }, {QStringLiteral("Valor documento  : 100,00")},
         {QStringLiteral("Valor do crédito"), QStringLiteral("Data crédito")}},
        {"credit below zero",
         [](TBolTitulo& t) {
             // The credit line needs this date, as the case before shows. The sum is 10,00 - 12,50
             // = -2,50.
             t.DataCredito = QDate(2025, 7, 2);
             t.ValorDocumento = reais(10);
             t.ValorDespesaCobranca = reais(12.5);
         },
         {QStringLiteral("Valor do crédito : -2,50")}, {}},
        {"amounts rounded half away from zero and grouped",
         [](TBolTitulo& t) {
             // 1234567.005 rounds up to ,01. The interest of 0.0049 is not zero, so its line is
             // printed even though it rounds to 0,00. The credit is 1234567.0099, which also gives
             // ,01.
             t.DataCredito = QDate(2025, 7, 2);
             t.ValorDocumento = reais(1234567.005);
             t.ValorMoraJuros = reais(0.0049);
         },
         {QStringLiteral("Valor documento  : 1.234.567,01"), QStringLiteral("Valor mora/juros : 0,00"),
          QStringLiteral("Valor do crédito : 1.234.567,01")},
         {}},
        {"our number digit only when the account asks",
         [](TBolTitulo& t) {
             // The same number and account as the paid title, but without ImprimirDigitoBoleto, so
             // no "-8" follows.
             cedenteItau(t);
             t.NossoNumero = QStringLiteral("12345678");
             t.Carteira = QStringLiteral("110");
         },
         {QStringLiteral("Nosso número     : 12345678")}, {QStringLiteral("Nosso número     : 12345678-")}},
        {"blank texts are left out",
         [](TBolTitulo& t) {
             // Texts made only of blanks count as empty. The payee's code and digit are both
             // blank, since one of them alone would bring the line.
             t.SeuNumero = QStringLiteral("   ");
             t.NossoNumero = QStringLiteral(" ");
             t.Carteira = QStringLiteral("  ");
             t.NumeroDocumento = QStringLiteral(" ");
             t.MotivoRejeicaoComando = QStringLiteral("  ");
             t.Cedente.CodigoCedente = QStringLiteral(" ");
             t.Cedente.DigitoCodigoCedente = QStringLiteral(" ");
             // A list that has entries, though none with text, must not bring the instructions
             // heading.
             t.Instrucoes = QStringList{QStringLiteral("  "), QString()};
         },
         {},
         {QStringLiteral("Seu número"), QStringLiteral("Nosso número"), QStringLiteral("Carteira"),
          QStringLiteral("Número documento"), QStringLiteral("Motivo"), QStringLiteral(" Código cedente"),
          QStringLiteral("<INSTRUÇÕES>")}},
        {"rejection reason and payee digit alone",
         [](TBolTitulo& t) {
             t.TipoOcorrencia = toRetornoRegistroRecusado;
             // The trailing blank is printed as it stands: the reason is tested for text but not
             // trimmed.
             t.MotivoRejeicaoComando = QStringLiteral("03 ");
             // The digit without a code still gives a line, with nothing before the dash.
             t.Cedente.DigitoCodigoCedente = QStringLiteral("5");
         },
         {QStringLiteral("Tipo ocorrência  : Registro do título foi recusado"),
          QStringLiteral("Motivo rejeição  : 03 "), QStringLiteral(" Código cedente  : -5")},
         {}},
        {"other inscription unformatted, partial address",
         [](TBolTitulo& t) {
             // Any type but a person or a company prints its number as given, without a mask.
             t.Sacado.TipoInscricao = tiOutro;
             t.Sacado.NumeroCPFCGC = QStringLiteral("ABC123");
             t.Sacado.Nome = QStringLiteral("Fundação Cultural");
             // One filled part is enough for the address line, and the separators of the empty
             // parts are then printed as well.
             t.Sacado.Endereco.Cidade = QStringLiteral("Niterói");
         },
         {QStringLiteral(" Nome / Inscrição: Fundação Cultural / ABC123"),
          // street, number and complement blank; neighbourhood, state and postal code empty
          QStringLiteral(" Endereço        : ") + QStringLiteral("  ") + QStringLiteral(" - ")
              + QStringLiteral(" - Niterói - ") + QStringLiteral(" - ") + QStringLiteral("     -  ")},
         {}},
        {"payer with an account names its bank",
         [](TBolTitulo& t) {
             // The bank's digit and name follow from the code. No account digit is set, so the
             // account ends in a bare dash.
             t.Sacado.ContaBancaria.Banco.SetCodigo(QStringLiteral("104"));
             t.Sacado.ContaBancaria.CodigoAgencia = QStringLiteral("1234");
             t.Sacado.ContaBancaria.NumeroConta = QStringLiteral("000987");
         },
         {QStringLiteral(" Banco/Ag./Conta : 104-0 - Caixa Econ. Federal / 1234 / 000987-")}, {}},
    };
    for (const Case& c : casos) {
        SCOPED_TRACE(c.nome);
        // The titles of earlier cases would still be in the report and could supply a line this
        // case expects, or bring one it forbids.
        cobranca_.Titulos.Clear();
        c.prepara(novoTitulo());
        // Drops the header, so only the title's own lines are searched.
        const QStringList linhas = relatorio_.GerarRelatorio(cobranca_).mid(kLinhasCabecalho);
        // Expected lines must match whole, blanks included; the forbidden ones below are compared
        // by their beginning, whatever value follows.
        for (const QString& linha : c.presentes)
            EXPECT_TRUE(linhas.contains(linha)) << "missing \"" << linha << "\" in " << linhas.join(u'|');
        for (const QString& inicio : c.ausentes)
            for (const QString& linha : linhas)
                EXPECT_FALSE(linha.startsWith(inicio)) << "unexpected \"" << linha << "\"";
    }
}

TEST_F(RelatorioCobrancaTest, TitlesFollowInListOrder)
{
    const TTipoOcorrencia ordem[] = {toRetornoBaixado, toRetornoLiquidado, toRetornoRegistroConfirmado};
    for (TTipoOcorrencia o : ordem)
        novoTitulo().TipoOcorrencia = o;

    QStringList ocorrencias;
    for (const QString& linha : relatorio_.GerarRelatorio(cobranca_))
        if (linha.startsWith(QStringLiteral("Tipo ocorrência")))
            ocorrencias << linha;
    // The extra parentheses keep the macro from splitting the braced list at its commas.
    EXPECT_EQ(ocorrencias, (QStringList{QStringLiteral("Tipo ocorrência  : O título foi baixado"),
                                        QStringLiteral("Tipo ocorrência  : O título foi liquidado"),
                                        QStringLiteral("Tipo ocorrência  : Registro do título foi confirmado")}));
}

// A collection has no generator until one is assigned to Relatorio; asking for a report before
// that raises an error with this message.
TEST_F(RelatorioCobrancaTest, CollectionWritesThroughItsReport)
{
    tituloLiquidado(novoTitulo());
    try {
        cobranca_.GerarRelatorio();
        ADD_FAILURE() << "a collection without report wrote one";
    } catch (const Exception& e) {
        EXPECT_EQ(e.message(),
                  QStringLiteral("O relatório da cobrança não está disponível: nenhum gerador de relatório foi definido"));
    }

    cobranca_.Relatorio = std::make_shared<TBolRelatorioCobranca>();
    // The collection adds nothing of its own: its lines equal those of a separate generator given
    // the same collection.
    EXPECT_EQ(cobranca_.GerarRelatorio(), relatorio_.GerarRelatorio(cobranca_));
}

TEST_F(RelatorioCobrancaTest, AccountOfABankWithoutRulesStopsTheReport)
{
    // Setting the unknown code must not raise, since this line stands outside EXPECT_THROW; the
    // error comes only when the report needs the bank's rules.
    novoTitulo().Cedente.ContaBancaria.Banco.SetCodigo(QStringLiteral("998"));
    EXPECT_THROW(relatorio_.GerarRelatorio(cobranca_), Exception);
}

} // namespace
} // namespace skorv::boleto::test
