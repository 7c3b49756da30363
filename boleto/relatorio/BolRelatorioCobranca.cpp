/*
 * Turns a collection batch into a text report and sends it to a PDF, a printer or a preview
 * window. GerarRelatorio writes the text as a list of lines, a header followed by one block per
 * title, and Paginas feeds that list through LinhasPipeline to the report engine, which lays out
 * one memo per entry. The three output methods all start from Paginas, so they show the same
 * content. Labels are padded to line up their colons, which relies on the fixed-width font set in
 * Paginas.
 */
#include "boleto/relatorio/BolRelatorioCobranca.h"

#include "boleto/BolRotinas.h"
#include "boleto/BolTitulo.h"
#include "platform/core/errors.h"
#include "platform/core/formats.h"
#include "platform/report/memo.h"
#include "platform/report/output.h"
#include "platform/report/pagemodel.h"
#include "platform/report/pipeline.h"
#include "platform/report/previewdialog.h"
#include "platform/report/report.h"
#include "platform/ui/guard.h"


namespace skorv::boleto {
namespace {

using money::Currency;

// The pipeline answers to this field name and the memo in Paginas asks for it; both must use this
// constant or the rows would print without text.
const QString kCampoLinha = QStringLiteral("LINHA");

// Works from whole cents: 123456 cents become 1234.56, which the mask then groups by thousands
// with two decimals.
QString valor(Currency v)
{
    return fmt::formatFloat(QStringLiteral("#,##0.00"), double(v.cents()) / 100.0);
}

// Callers in this report test isValid() first, so an unset date does not reach this point.
QString data(const QDate& d)
{
    return fmt::dateToStr(d);
}

// Blanks count as empty. Callers also pass several fields joined together to ask whether all of
// them are blank at once.
bool vazio(const QString& texto)
{
    return texto.trimmed().isEmpty();
}

// Strictly above zero, so zero and negative amounts both leave their optional line out of the
// report.
bool positivo(Currency v)
{
    return v > Currency();
}

// laOutro leaves the switch for the shared return, which also covers a value outside the
// enumeration. With no default label, a compiler that warns about unhandled enumerators can point
// out a new layout.
QString textoLayout(TLayoutArquivo layout)
{
    switch (layout) {
    case laCNAB240: return QStringLiteral("CNAB240");
    case laCNAB400: return QStringLiteral("CNAB400");
    case laOutro: break;
    }
    return QStringLiteral("Outro");
}

// Built like textoLayout: tmOutro and unknown values end at the return below.
QString textoMovimento(TTipoMovimento movimento)
{
    switch (movimento) {
    case tmRemessa: return QStringLiteral("Remessa");
    case tmRetorno: return QStringLiteral("Retorno");
    case tmRemessaTeste: return QStringLiteral("Remessa - Teste");
    case tmRetornoTeste: return QStringLiteral("Retorno - Teste");
    case tmOutro: break;
    }
    return QStringLiteral("Outro");
}

// Name and inscription, address and bank account of the payee or the payer.
void linhasPessoa(QStringList& linhas, const TBolPessoa& pessoa)
{
    // The three labels are padded to the same width to keep the colons aligned. A type outside
    // these three would add no name line at all.
    switch (pessoa.TipoInscricao) {
    case tiPessoaFisica:
        linhas << QStringLiteral(" Nome / CPF      : ") + pessoa.Nome + QStringLiteral(" / ")
                      + FormatarMascara(QStringLiteral("!###\\.###\\.###\\.###\\-##;0; "), pessoa.NumeroCPFCGC);
        break;
    case tiPessoaJuridica:
        // The escaped punctuation is literal, so the stored number is expected as bare digits:
        // 12345678000190 prints as 12.345.678/0001-90.
        linhas << QStringLiteral(" Nome / CNPJ     : ") + pessoa.Nome + QStringLiteral(" / ")
                      + FormatarMascara(QStringLiteral("!##\\.###\\.###\\/####\\-##;0; "), pessoa.NumeroCPFCGC);
        break;
    case tiOutro:
        // The kind of inscription is unknown here, so the number prints as stored, without a mask.
        linhas << QStringLiteral(" Nome / Inscrição: ") + pessoa.Nome + QStringLiteral(" / ") + pessoa.NumeroCPFCGC;
        break;
    }

    const TBolEndereco& e = pessoa.Endereco;
    const QString estado = e.Estado;
    const QString cep = e.CEP;
    // One filled field is enough to print the line, and the separators are then written even
    // around blank parts.
    if (!vazio(e.Rua + e.Numero + e.Complemento + e.Bairro + e.Cidade + estado + cep))
        linhas << QStringLiteral(" Endereço        : ") + e.Rua + u' ' + e.Numero + u' ' + e.Complemento
                      + QStringLiteral(" - ") + e.Bairro + QStringLiteral(" - ") + e.Cidade + QStringLiteral(" - ")
                      + estado + QStringLiteral(" - ") + FormatarMascara(QStringLiteral("#####\\-##;0; "), cep);

    const TBolContaBancaria& conta = pessoa.ContaBancaria;
    // The bank code alone decides: an agency or account number without a bank code is not printed.
    if (!vazio(conta.Banco.Codigo()))
        linhas << QStringLiteral(" Banco/Ag./Conta : ") + conta.Banco.Codigo() + u'-' + conta.Banco.Digito()
                      + QStringLiteral(" - ") + conta.Banco.Nome() + QStringLiteral(" / ")
                      + conta.CodigoAgencia.trimmed() + QStringLiteral(" / ") + conta.NumeroConta.trimmed() + u'-'
                      + conta.DigitoConta.trimmed();
}

// Appends one title's block to the list without touching what is already there. The occurrence,
// the document value and the CEDENTE and SACADO headings always print; the other fields appear
// only when filled, so the number of lines varies from title to title.
void linhasTitulo(QStringList& linhas, const TBolTitulo& t)
{
    linhas << QString();
    linhas << QStringLiteral("Tipo ocorrência  : ") + TBolRelatorioCobranca::TextoOcorrencia(t.TipoOcorrencia);

    if (!vazio(t.MotivoRejeicaoComando))
        linhas << QStringLiteral("Motivo rejeição  : ") + t.MotivoRejeicaoComando;
    if (!vazio(t.SeuNumero))
        linhas << QStringLiteral("Seu número       : ") + t.SeuNumero;
    if (!vazio(t.NossoNumero)) {
        QString linha = QStringLiteral("Nosso número     : ") + t.NossoNumero;
        // The check digit is computed from the title when the report is made, and only for
        // accounts whose setting is exactly 1; otherwise the number stands alone.
        if (t.Cedente.ContaBancaria.ImprimirDigitoBoleto == 1)
            linha += u'-' + t.CalcularDigitoNossoNumero();
        linhas << linha;
    }
    if (!vazio(t.Carteira))
        linhas << QStringLiteral("Carteira         : ") + t.Carteira;
    if (!vazio(t.NumeroDocumento))
        linhas << QStringLiteral("Número documento : ") + t.NumeroDocumento;

    // An unset QDate is invalid, which is how the date lines below are skipped.
    if (t.DataDocumento.isValid())
        linhas << QStringLiteral("Data documento   : ") + data(t.DataDocumento);
    if (t.DataVencimento.isValid())
        linhas << QStringLiteral("Data vencimento  : ") + data(t.DataVencimento);
    if (t.DataOcorrencia.isValid())
        linhas << QStringLiteral("Data ocorrência  : ") + data(t.DataOcorrencia);
    if (t.DataCredito.isValid())
        linhas << QStringLiteral("Data crédito     : ") + data(t.DataCredito);

    // Unlike the amounts that follow, this one prints even when it is zero.
    linhas << QStringLiteral("Valor documento  : ") + valor(t.ValorDocumento);
    if (positivo(t.ValorDespesaCobranca))
        linhas << QStringLiteral("Despesa cobrança : ") + valor(t.ValorDespesaCobranca);
    if (t.DataAbatimento.isValid())
        linhas << QStringLiteral("Abatimento até   : ") + data(t.DataAbatimento);
    if (positivo(t.ValorAbatimento))
        linhas << QStringLiteral("Valor abatimento : ") + valor(t.ValorAbatimento);
    // The same amount is read in two ways. With DataDesconto set, it prints as a value per day
    // beneath its limit date; without it, as a single flat discount. A date with no positive
    // amount prints nothing.
    if (positivo(t.ValorDesconto)) {
        if (t.DataDesconto.isValid()) {
            linhas << QStringLiteral("Desconto até     : ") + data(t.DataDesconto);
            linhas << QStringLiteral("Vr. desconto/dia : ") + valor(t.ValorDesconto);
        } else {
            linhas << QStringLiteral("Valor desconto   : ") + valor(t.ValorDesconto);
        }
    }
    // Follows the discount's pattern: a start date turns the amount into interest per day, and no
    // date makes it a flat charge.
    if (positivo(t.ValorMoraJuros)) {
        if (t.DataMoraJuros.isValid()) {
            linhas << QStringLiteral("Juros a partir de: ") + data(t.DataMoraJuros);
            linhas << QStringLiteral("Valor juros/dia  : ") + valor(t.ValorMoraJuros);
        } else {
            linhas << QStringLiteral("Valor mora/juros : ") + valor(t.ValorMoraJuros);
        }
    }
    if (positivo(t.ValorOutrosCreditos))
        linhas << QStringLiteral("Outros acréscimos: ") + valor(t.ValorOutrosCreditos);
    if (positivo(t.ValorIOF))
        linhas << QStringLiteral("Valor IOF        : ") + valor(t.ValorIOF);
    // The credit is worked out only once a credit date exists. Each term counts whether or not its
    // own line was printed above. For example, 1000.00 less 2.50 collection cost, no rebate, 50.00
    // discount, plus 10.00 interest, no other credits, less 5.00 other expenses gives 952.50.
    if (t.DataCredito.isValid()) {
        const Currency credito = t.ValorDocumento - t.ValorDespesaCobranca - t.ValorAbatimento - t.ValorDesconto
                                 + t.ValorMoraJuros + t.ValorOutrosCreditos - t.ValorOutrasDespesas;
        linhas << QStringLiteral("Valor do crédito : ") + valor(credito);
    }
    if (t.DataProtesto.isValid())
        linhas << QStringLiteral("Protestar em     : ") + data(t.DataProtesto);
    if (t.DataBaixa.isValid())
        linhas << QStringLiteral("Baixar em        : ") + data(t.DataBaixa);

    linhas << QStringLiteral("CEDENTE");
    linhasPessoa(linhas, t.Cedente);
    // Either part being filled prints the line, with the hyphen in both cases.
    if (!vazio(t.Cedente.CodigoCedente + t.Cedente.DigitoCodigoCedente))
        linhas << QStringLiteral(" Código cedente  : ") + t.Cedente.CodigoCedente.trimmed() + u'-'
                      + t.Cedente.DigitoCodigoCedente.trimmed();

    linhas << QStringLiteral("SACADO");
    linhasPessoa(linhas, t.Sacado);

    // The instructions are joined into a single list entry with line breaks inside, not added one
    // by one. That makes them one row of the pipeline and so one memo, and it means an entry of
    // the list may span several text lines.
    const QString instrucoes = t.Instrucoes.join(u'\n');
    if (!vazio(instrucoes)) {
        linhas << QStringLiteral("<INSTRUÇÕES>     :");
        linhas << instrucoes;
    }

    linhas << QString();
    // Closes the block with a rule of 80 characters, the width of the double rules around the
    // header.
    linhas << QString(80, u'-');
}

// The report's lines as the rows of a report run, one line per row.
class LinhasPipeline : public report::Pipeline {
public:
    // Takes the list by value and moves it in, so the pipeline owns its rows and does not depend
    // on the caller's list.
    explicit LinhasPipeline(QStringList linhas) : linhas_(std::move(linhas)) {}

    QString name() const override { return QStringLiteral("Linhas"); }
    void first() override { linha_ = 0; }
    // Stops at the size of the list, so repeated calls past the end leave the position unchanged
    // and eof() stays true.
    void next() override
    {
        if (linha_ < linhas_.size())
            ++linha_;
    }
    bool eof() const override { return linha_ >= linhas_.size(); }
    // The bookmark is the row index itself, stored as qsizetype; gotoBookmark must read back that
    // same type, and it takes the index without a range check.
    QVariant bookmark() const override { return QVariant::fromValue(linha_); }
    void gotoBookmark(const QVariant& mark) override { linha_ = mark.value<qsizetype>(); }
    bool hasField(const QString& field) const override { return field == kCampoLinha; }
    QVariant value(const QString& field) const override { return QVariant(displayText(field)); }
    QString displayText(const QString& field) const override
    {
        // An unknown field or an empty list yields an empty string; the emptiness test must come
        // first, because the index below would otherwise be -1.
        if (field != kCampoLinha || linhas_.isEmpty())
            return {};
        // Past the end, the last row keeps being returned: with three rows and linha_ at 3, the
        // index used is 2.
        return linhas_.at(std::min(linha_, linhas_.size() - 1));
    }

private:
    QStringList linhas_;
    qsizetype linha_ = 0;
};

} // namespace

// Gives the printed wording of an occurrence; being static, it serves linhasTitulo without a
// report object. Known "other" occurrences have their own texts, while a value not listed falls to
// the final return. Because of the default label, a newly added enumerator may compile without a
// warning and print as unidentified until it gets a case here.
QString TBolRelatorioCobranca::TextoOcorrencia(TTipoOcorrencia ATipoOcorrencia)
{
    switch (ATipoOcorrencia) {
    case toRemessaRegistrar: return QStringLiteral("Registrar o título no banco");
    case toRemessaBaixar: return QStringLiteral("Baixar o título no banco");
    case toRemessaDebitarEmConta: return QStringLiteral("Debitar em conta");
    case toRemessaConcederAbatimento: return QStringLiteral("Conceder abatimento");
    case toRemessaCancelarAbatimento: return QStringLiteral("Cancelar abatimento");
    case toRemessaConcederDesconto: return QStringLiteral("Conceder desconto");
    case toRemessaCancelarDesconto: return QStringLiteral("Cancelar desconto");
    case toRemessaAlterarVencimento: return QStringLiteral("Alterar vencimento");
    case toRemessaProtestar: return QStringLiteral("Protestar o título");
    case toRemessaCancelarInstrucaoProtesto: return QStringLiteral("Cancelar instrução de protesto");
    case toRemessaDispensarJuros: return QStringLiteral("Dispensar juros");
    case toRemessaAlterarNomeEnderecoSacado: return QStringLiteral("Alterar nome e endereço do sacado");
    case toRemessaOutrasOcorrencias: return QStringLiteral("Outras ocorrências de remessa");
    case toRetornoRegistroConfirmado: return QStringLiteral("Registro do título foi confirmado");
    case toRetornoRegistroRecusado: return QStringLiteral("Registro do título foi recusado");
    case toRetornoComandoRecusado: return QStringLiteral("Comando recusado");
    case toRetornoLiquidado: return QStringLiteral("O título foi liquidado");
    case toRetornoBaixado: return QStringLiteral("O título foi baixado");
    case toRetornoRecebimentoInstrucaoBaixar: return QStringLiteral("Recebimento de instrução para baixar título");
    case toRetornoBaixaOuLiquidacaoEstornada: return QStringLiteral("Baixa / liquidação estornada");
    case toRetornoTituloEmSer: return QStringLiteral("Título em ser");
    case toRetornoRecebimentoInstrucaoConcederAbatimento:
        return QStringLiteral("Recebimento de instrução para conceder abatimento");
    case toRetornoAbatimentoConcedido: return QStringLiteral("Abatimento concedido");
    case toRetornoRecebimentoInstrucaoCancelarAbatimento:
        return QStringLiteral("Recebimento de instrução para cancelar abatimento");
    case toRetornoAbatimentoCancelado: return QStringLiteral("Abatimento cancelado");
    case toRetornoRecebimentoInstrucaoConcederDesconto:
        return QStringLiteral("Recebimento de instrução para conceder desconto");
    case toRetornoDescontoConcedido: return QStringLiteral("Desconto concedido");
    case toRetornoRecebimentoInstrucaoCancelarDesconto:
        return QStringLiteral("Recebimento de instrução para cancelar desconto");
    case toRetornoDescontoCancelado: return QStringLiteral("Desconto cancelado");
    case toRetornoRecebimentoInstrucaoAlterarDados: return QStringLiteral("Recebimento de instrução para alterar dados");
    case toRetornoDadosAlterados: return QStringLiteral("Dados alterados");
    case toRetornoRecebimentoInstrucaoAlterarVencimento:
        return QStringLiteral("Recebimento de instrução para alterar vencimento");
    case toRetornoVencimentoAlterado: return QStringLiteral("Vencimento alterado");
    case toRetornoRecebimentoInstrucaoProtestar: return QStringLiteral("Recebimento de instrução para protestar título");
    case toRetornoProtestado: return QStringLiteral("Título protestado");
    case toRetornoRecebimentoInstrucaoSustarProtesto:
        return QStringLiteral("Recebimento de instrução para sustar protesto");
    case toRetornoProtestoSustado: return QStringLiteral("Protesto sustado");
    case toRetornoDebitoEmConta: return QStringLiteral("Debitado em conta");
    case toRetornoRecebimentoInstrucaoAlterarNomeSacado:
        return QStringLiteral("Recebimento de instrução para alterar nome do sacado");
    case toRetornoNomeSacadoAlterado: return QStringLiteral("Nome do sacado alterado");
    case toRetornoRecebimentoInstrucaoAlterarEnderecoSacado:
        return QStringLiteral("Recebimento instrução para alterar endereço do sacado");
    case toRetornoEnderecoSacadoAlterado: return QStringLiteral("Endereço do sacado alterado");
    case toRetornoEncaminhadoACartorio: return QStringLiteral("Título encaminhado para cartório");
    case toRetornoRetiradoDeCartorio: return QStringLiteral("Título retirado do cartório");
    case toRetornoRecebimentoInstrucaoDispensarJuros:
        return QStringLiteral("Recebimento de instrucão para dispensar juros");
    case toRetornoJurosDispensados: return QStringLiteral("Juros dispensados");
    case toRetornoManutencaoTituloVencido: return QStringLiteral("Manutenção de título vencido");
    case toRetornoRecebimentoInstrucaoAlterarTipoCobranca:
        return QStringLiteral("Recebimento de instrução para alterar tipo de cobrança");
    case toRetornoTipoCobrancaAlterado: return QStringLiteral("Tipo de cobrança alterado");
    case toRetornoDespesasProtesto: return QStringLiteral("Despesas com protesto");
    case toRetornoDespesasSustacaoProtesto: return QStringLiteral("Despesas com sustação de protesto");
    case toRetornoProtestoOuSustacaoEstornado: return QStringLiteral("Protesto ou sustação estornado");
    case toRetornoDebitoTarifas: return QStringLiteral("Débito de tarifas");
    case toRetornoOutrasOcorrencias: return QStringLiteral("Outra ocorrência de retorno");
    default: break;
    }
    return QStringLiteral("Outra ocorrência não identificada");
}

// Builds the whole text in memory: nine header entries, then one block per title in list order. A
// batch without titles yields just the header.
QStringList TBolRelatorioCobranca::GerarRelatorio(const TBolCobranca& ACobranca) const
{
    const QString duplo(80, u'=');
    // A file date that was never set reads as day 0 of the original platform.
    const QDateTime dataArquivo = ACobranca.DataArquivo.isValid()
                                      ? ACobranca.DataArquivo
                                      : QDateTime(DataOuDiaZero(QDate()), QTime(0, 0));

    QStringList linhas;
    linhas << duplo << QString();
    linhas << QStringLiteral("Nome do arquivo  : ") + ACobranca.NomeArquivo;
    linhas << QStringLiteral("Número do arquivo: ") + QString::number(ACobranca.NumeroArquivo);
    linhas << QStringLiteral("Data do arquivo  : ") + fmt::dateTimeToStr(dataArquivo);
    linhas << QStringLiteral("Layout do arquivo: ") + textoLayout(ACobranca.LayoutArquivo);
    linhas << QStringLiteral("Tipo de movimento: ") + textoMovimento(ACobranca.TipoMovimento);
    linhas << QString() << duplo;

    for (int i = 0; i < ACobranca.Titulos.Count(); ++i)
        linhasTitulo(linhas, *ACobranca.Titulos[i]);
    return linhas;
}

// Lays the lines out as pages. The report receives only a pointer to the pipeline, so the pipeline
// is declared first and outlives it; both end with this call, and the generated pages are what the
// caller gets.
report::PageModel TBolRelatorioCobranca::Paginas(const TBolCobranca& ACobranca) const
{
    LinhasPipeline linhas(GerarRelatorio(ACobranca));

    report::Report relatorio;
    relatorio.setDocumentName(QStringLiteral("Relatório de cobrança"));
    relatorio.setPipeline(&linhas);

    // One memo per line: an instruction block stays together on one page and
    // a line wider than the page wraps instead of being cut off.
    auto& linha = relatorio.detail().add<report::Memo>(0, 0, relatorio.pageSetup().bodyWidth(), 0);
    linha.setName(QStringLiteral("Linha"));
    // Binds the memo to the pipeline's single field, so each row of the run fills it with one list
    // entry.
    linha.setField(kCampoLinha);
    // The memo is created with height 0 and takes its height from its text, whether that is one
    // line or a whole instruction block.
    linha.setStretch(true);
    // A fixed-width family keeps the padded labels and their colons in columns.
    linha.style().family = QStringLiteral("DejaVu Sans Mono");
    linha.setFontSize(9);
    return relatorio.generate();
}

// The pages are generated afresh on each call, so the file reflects the batch as it is at that
// moment.
void TBolRelatorioCobranca::GerarPDF(const TBolCobranca& ACobranca, const QString& NomeArquivoPDF) const
{
    report::exportPdf(Paginas(ACobranca), NomeArquivoPDF);
}

// The printer belongs to the caller, who sets it up beforehand.
void TBolRelatorioCobranca::Imprimir(const TBolCobranca& ACobranca, QPrinter& Impressora) const
{
    report::printPages(Paginas(ACobranca), Impressora);
}

// The pages are built before the window opens, so an error while generating them reaches the
// caller directly. Errors handed to the callback arrive as an exception_ptr, and rethrowing inside
// ui::guard lets it handle them as ordinary exceptions.
void TBolRelatorioCobranca::Visualizar(const TBolCobranca& ACobranca, QWidget* Parent) const
{
    // Printing from the window runs inside the event loop: its errors go to
    // the library's error form like those of every other screen.
    report::previewModal(Paginas(ACobranca), QStringLiteral("F_RelatorioCobranca"),
                         QStringLiteral("Relatório de cobrança"),
                         [](std::exception_ptr erro) { ui::guard([&] { std::rethrow_exception(erro); }); }, Parent);
}

} // namespace skorv::boleto
