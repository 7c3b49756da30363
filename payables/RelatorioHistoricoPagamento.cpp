/*
 * Lays out and generates the payment history of one title, reading the datasets of the detail
 * form. The constructor builds the whole layout once: the title's data in the page header, one
 * line per payment in the detail band and five totals in the summary. ajustaResumo then adapts the
 * totals to the currencies present, and Gera produces the pages. The three pipelines are built on
 * the form's own datasets, so the form has to outlive the report.
 */
#include "payables/RelatorioHistoricoPagamento.h"

#include "forms/U_Relatorio_DefaultBase.h"
#include "frame/U_SKORV.h"
#include "payables/U_Titulo_Pagar_Detalhe.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/dbtext.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"

using namespace skorv::report;

namespace {

// The part after the semicolon formats negative amounts.
const QString Valores = QStringLiteral("#,0.00;-#,0.00");

// Each column starts one unit after the previous one ends: 0 + 8 + 1 = 9, then 9 + 16 + 1 = 26.
// The last ends at 178 + 19 = 197, the same right edge as the totals in the summary (160 + 37).
// Widening one column means moving all those after it.
QList<BandColumn> colunas()
{
    QList<BandColumn> c = {
        {QStringLiteral("Conc."), QStringLiteral("CONCILIADO"), 0, 8, Qt::AlignHCenter},
        {QStringLiteral("Data"), QStringLiteral("DATA"), 9, 16},
        {QStringLiteral("Tipo"), QStringLiteral("CODIGO_TIPO_BAIXA"), 26, 8},
        {QStringLiteral("Moeda"), QStringLiteral("CIFRA"), 35, 9},
        {QStringLiteral("Bruto"), QStringLiteral("VALOR_BRUTO"), 45, 17, Qt::AlignRight},
        {QStringLiteral("Acréscimos"), QStringLiteral("ACRESCIMOS"), 63, 15, Qt::AlignRight},
        {QStringLiteral("Descontos"), QStringLiteral("DESCONTOS"), 79, 15, Qt::AlignRight},
        {QStringLiteral("Líquido"), QStringLiteral("VALOR_LIQUIDO"), 95, 17, Qt::AlignRight},
        {QStringLiteral("Banco"), QStringLiteral("CODIGO_BANCO"), 113, 9},
        {QStringLiteral("Agência"), QStringLiteral("CODIGO_AGENCIA"), 123, 11},
        {QStringLiteral("Conta"), QStringLiteral("NUMERO_CONTA"), 135, 15},
        {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 151, 26},
        {QStringLiteral("Usuário"), QStringLiteral("USUARIO"), 178, 19},
    };
    // Right alignment marks the amounts here, so a new right-aligned column also gets the money
    // format.
    for (BandColumn& coluna : c)
        if (coluna.alignment == Qt::AlignRight)
            coluna.displayFormat = Valores;
    return c;
}

} // namespace

TRelatorioHistoricoPagamento::TRelatorioHistoricoPagamento(TF_Titulo_Pagar_Detalhe& tela)
    : Q_BaixaPipeline(*tela.Q_Baixa, QStringLiteral("Q_Baixa")),
      Q_TituloPipeline(tela.Titulo(), QStringLiteral("Q_TituloPagar")),
      Q_ResumoPipeline(*tela.Q_Resumo, QStringLiteral("Q_Resumo"))
{
    const QString titulo = QStringLiteral("Histórico Pagamento");
    RB_Relatorio.setDocumentName(titulo);
    RB_Relatorio.setPipeline(&Q_BaixaPipeline);
    const double margem = 6.35;
    RB_Relatorio.pageSetup().setMargins(QMarginsF(margem, margem, margem, margem));

    PageFrame moldura;
    moldura.title = titulo;
    moldura.productLine = skorv::forms::RelatorioBase::LinhaProduto();
    moldura.printedCaption = QStringLiteral("Emissão :");
    const PageFrameElements elementos = addPageFrame(RB_Relatorio, moldura);
    // Only the element is kept; its picture is loaded when printing starts.
    ppImageLogo = elementos.logo;

    // The title under the frame's header: caption and value, two per line.
    Band& cabecalho = RB_Relatorio.pageHeader();
    // Starts below whatever the page frame has already placed in the header.
    double y = cabecalho.height();
    const struct {
        const char* legenda;
        const char* campo;
        double x;
        bool quebra;
        const char* formato;
    } campos[] = {
        {"Empresa:", "RAZAO_SOCIAL_EMPRESA", 0, true, nullptr},
        {"N° Título:", "NUMERO_TITULO", 0, false, nullptr},
        {"Fornecedor:", "RAZAO_SOCIAL_FORNECEDOR", 70, true, nullptr},
        {"Vencimento:", "DATA_VENCIMENTO", 0, false, nullptr},
        {"Valor:", "VALOR", 70, true, "#,0.00"},
    };
    for (const auto& c : campos) {
        Label& legenda = cabecalho.add<Label>(QString::fromUtf8(c.legenda), c.x, y, 22, 4);
        legenda.setFontSize(8);
        legenda.setBold();
        // A value alone on its line, as the company name is, gets 170 of width; the others get
        // 100.
        DBText& valor = cabecalho.add<DBText>(QLatin1String(c.campo), c.x + 23, y, c.x == 0 && c.quebra ? 170 : 100, 4);
        valor.setName(QLatin1String(c.campo));
        valor.setPipeline(&Q_TituloPipeline);
        valor.setFontSize(8);
        if (c.formato)
            valor.setDisplayFormat(QLatin1String(c.formato));
        if (c.quebra)
            y += 5;
    }
    // Three of the five entries end a line, so the header grows by 3 × 5 + 2 = 17.
    cabecalho.setHeight(y + 2);

    BandColumnStyle estilo;
    estilo.fontSize = 7;
    addBandColumns(RB_Relatorio.columnHeader(), RB_Relatorio.detail(), colunas(), estilo);

    Band& resumo = RB_Relatorio.summary();
    resumo.setName(QStringLiteral("ppSummaryBand1"));
    double linha = 2;
    // Adds one line to the summary and passes both elements back through the reference parameters,
    // so that ajustaResumo can hide or move them later. Each call moves linha down by 5, placing
    // the five lines at 2, 7, 12, 17 and 22.
    auto total = [&](const char* legenda, const char* campo, Pipeline* fonte, Label*& rotulo, DBText*& valor) {
        rotulo = &resumo.add<Label>(QString::fromUtf8(legenda), 120, linha, 40, 4);
        rotulo->setName(QStringLiteral("ppLabel_") + QLatin1String(campo));
        rotulo->setFontSize(8);
        rotulo->setBold();
        valor = &resumo.add<DBText>(QLatin1String(campo), 160, linha, 37, 4);
        valor->setName(QStringLiteral("ppDBText_") + QLatin1String(campo));
        valor->setPipeline(fonte);
        valor->setDisplayFormat(Valores);
        valor->setAlignment(Qt::AlignRight);
        valor->setFontSize(8);
        linha += 5;
    };
    Label* original = nullptr;
    DBText* valorOriginal = nullptr;
    // This line stays first and never moves, so its elements are kept only in local variables.
    total("Original", "VALOR", &Q_TituloPipeline, original, valorOriginal);
    // Both settled lines start with the same caption; ajustaResumo can hide one and rename the
    // other.
    total("Liquidado", "VALOR_LIQUIDADO_N", &Q_ResumoPipeline, ppLabelLiquidado1, ppDBTextLiquidado1);
    total("Liquidado", "VALOR_LIQUIDADO1_E", &Q_ResumoPipeline, ppLabelLiquidado2, ppDBTextLiquidado2);
    total("Atualizado", "VALOR_LIQUIDO", &Q_TituloPipeline, ppLabelAtualizado, ppDBTextAtualizado);
    total("Em Aberto", "VALOR_ABERTO", &Q_BaixaPipeline, ppLabelEmAberto, ppDBTextEmAberto);
    resumo.setHeight(linha + 1);

    // The callback holds this object's address, so the report must not be copied or moved once
    // built.
    RB_Relatorio.beforePrint = [this](Report&) { RB_RelatorioBeforePrint(); };
}

TRelatorioHistoricoPagamento::~TRelatorioHistoricoPagamento() = default;

// Removes the settled line that has no use and closes the gap. Without the foreign one, the line
// at 12 is hidden and those at 17 and 22 move to 12 and 17; without the national one, the line at
// 7 is hidden and the three below move up. If both flags are set, only the first case applies; if
// neither is, nothing changes. The moves are relative, so a second call would shift the lines
// again.
void TRelatorioHistoricoPagamento::ajustaResumo(bool semEstrangeira1, bool semNacional, const QString& legendaNacional,
                                                const QString& legendaEstrangeira1)
{
    // Must equal the line step used in the constructor's total, or the remaining lines would
    // overlap or leave a gap.
    const double passo = 5;
    auto sobe = [&](Element* e) { e->setTop(e->top() - passo); };
    if (semEstrangeira1) {
        ppLabelLiquidado2->setVisible(false);
        ppDBTextLiquidado2->setVisible(false);
        for (Element* e : {static_cast<Element*>(ppLabelAtualizado), static_cast<Element*>(ppDBTextAtualizado),
                           static_cast<Element*>(ppLabelEmAberto), static_cast<Element*>(ppDBTextEmAberto)})
            sobe(e);
        ppLabelLiquidado1->setText(legendaNacional);
    } else if (semNacional) {
        ppLabelLiquidado1->setVisible(false);
        ppDBTextLiquidado1->setVisible(false);
        for (Element* e : {static_cast<Element*>(ppLabelLiquidado2), static_cast<Element*>(ppDBTextLiquidado2),
                           static_cast<Element*>(ppLabelAtualizado), static_cast<Element*>(ppDBTextAtualizado),
                           static_cast<Element*>(ppLabelEmAberto), static_cast<Element*>(ppDBTextEmAberto)})
            sobe(e);
        ppLabelLiquidado2->setText(legendaEstrangeira1);
    }
}

void TRelatorioHistoricoPagamento::RB_RelatorioBeforePrint()
{
    // The logo is loaded once per report object. While it is hidden the tag stays 0, so a later
    // run that shows it still loads it.
    if (!ppImageLogo || !ppImageLogo->visible() || logoTag_ != 0)
        return;
    ppImageLogo->setImage(LogotipoEmpresa());
    logoTag_ = 1;
}

PageModel TRelatorioHistoricoPagamento::Gera()
{
    return RB_Relatorio.generate();
}
