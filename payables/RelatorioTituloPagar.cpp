/*
 * Lays out a printed listing of titles and fills in what is known only at print time. The
 * constructor binds the pipeline to the list's own data set and builds the bands once, from page
 * header to footer, keeping pointers to the elements that get their content later. One column
 * table serves both the detail line and the summary, so the totals stay under their columns. The
 * beforePrint hook sets the logo and the user, and Gera turns the layout into pages. The list is
 * held by reference and must outlive the report.
 */
#include "payables/RelatorioTituloPagar.h"

#include "forms/U_Relatorio_DefaultBase.h"
#include "frame/U_SKORV.h"
#include "payables/U_Titulo_Pagar.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/checkbox.h"
#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/summaryfield.h"

using namespace skorv::report;

namespace {

// A column that carries this format is an amount and gets a total in the summary; an empty format
// means no total.
const QString Valores = QStringLiteral("##,##0.00");

QList<BandColumn> colunas()
{
    // The numbers are left edge and width: the key runs from 9 to 22 and the next column starts at
    // 23. The last one ends at 181 + 16 = 197, just inside the 197.3 mm that A4 leaves between the
    // two margins.
    QList<BandColumn> c = {
        {QStringLiteral("Emp."), QStringLiteral("CODIGO_EMPRESA"), 0, 8},
        {QStringLiteral("Chave"), QStringLiteral("SEQUENCIAL_TITULO_PAGAR"), 9, 13, Qt::AlignRight},
        {QStringLiteral("Esp."), QStringLiteral("CODIGO_ESPECIE"), 23, 8},
        {QStringLiteral("Número"), QStringLiteral("NUMERO_TITULO"), 32, 22},
        {QStringLiteral("Favorecido"), QStringLiteral("RAZAO_SOCIAL_FORNECEDOR"), 55, 40},
        {QStringLiteral("Emissão"), QStringLiteral("DATA_EMISSAO"), 96, 15},
        {QStringLiteral("Vencimento"), QStringLiteral("DATA_VENCIMENTO"), 112, 16},
        {QStringLiteral("Vr. Original"), QStringLiteral("VALOR"), 129, 16, Qt::AlignRight},
        {QStringLiteral("Vr. Aberto"), QStringLiteral("VALOR_ABERTO"), 146, 16, Qt::AlignRight},
        {QStringLiteral("Vr. Atualizado"), QStringLiteral("VALOR_ATUALIZADO"), 163, 17, Qt::AlignRight},
        {QStringLiteral("Vr.Pago"), QStringLiteral("VALOR_PAGO"), 181, 16, Qt::AlignRight},
    };
    // The key is right-aligned like the amounts but is an identifier, so it keeps an empty format
    // and is not summed.
    for (BandColumn& coluna : c)
        if (coluna.alignment == Qt::AlignRight && coluna.field != QLatin1String("SEQUENCIAL_TITULO_PAGAR"))
            coluna.displayFormat = Valores;
    return c;
}

} // namespace

TRelatorioTituloPagar::TRelatorioTituloPagar(TF_Titulo_Pagar& lista)
    : Q_Relatorio(*lista.Q_TituloPagar, QStringLiteral("Q_TituloPagar")), lista_(lista)
{
    const QString titulo = QStringLiteral("Listagem de Títulos a Pagar");
    ppRelatorio.setDocumentName(titulo);
    ppRelatorio.setPipeline(&Q_Relatorio);
    const double margem = 6.35;
    ppRelatorio.pageSetup().setMargins(QMarginsF(margem, margem, margem, margem));

    PageFrame moldura;
    moldura.title = titulo;
    moldura.lines = {{QStringLiteral("ppLabelEmpresa"), QStringLiteral("Empresa:"), QString()}};
    moldura.productLine = skorv::forms::RelatorioBase::LinhaProduto();
    const PageFrameElements elementos = addPageFrame(ppRelatorio, moldura);
    ppImageLogo = elementos.logo;
    ppLabelEmpresa = elementos.lines.value(0);

    // The options of the run under the company, as boxes ticked or not.
    Band& cabecalho = ppRelatorio.pageHeader();
    // The boxes start where the frame's header ends, at x = 0, 32, 64 and 96, and the band then
    // grows by 6 to hold their height of 5.
    const double y = cabecalho.height();
    double x = 0;
    for (auto [destino, nome, legenda] :
         {std::tuple{&ppCheckBoxAbertos, "ppCheckBoxAbertos", "Abertos"},
          std::tuple{&ppCheckBoxLiquidados, "ppCheckBoxLiquidados", "Liquidados"},
          std::tuple{&ppCheckBoxVencidos, "ppCheckBoxVencidos", "Vencidos"},
          std::tuple{&ppCheckBoxPagFor, "ppCheckBoxPagFor", "PagFor"}}) {
        CheckBox& caixa = cabecalho.add<CheckBox>(QString::fromUtf8(legenda), x, y, 30, 5);
        caixa.setName(QLatin1String(nome));
        caixa.setFontSize(8);
        *destino = &caixa;
        x += 32;
    }
    cabecalho.setHeight(y + 6);

    BandColumnStyle estilo;
    estilo.fontSize = 7;
    addBandColumns(ppRelatorio.columnHeader(), ppRelatorio.detail(), colunas(), estilo);

    Band& resumo = ppRelatorio.summary();
    resumo.setName(QStringLiteral("ppSummaryBand1"));
    resumo.setHeight(6);
    Label& total = resumo.add<Label>(QStringLiteral("Total"), 96, 1, 30, 4);
    total.setName(QStringLiteral("ppLabelTotal"));
    total.setFontSize(7);
    total.setBold();
    // The sums reuse the left edge and width of their columns; the first starts at 129, clear of
    // the Total label, which ends at 126.
    for (const BandColumn& c : colunas()) {
        if (c.displayFormat.isEmpty())
            continue;
        SummaryField& soma = resumo.add<SummaryField>(SummaryField::Kind::Sum, c.field, c.left, 1, c.width, 4);
        soma.setName(QStringLiteral("ppDBCalc_") + c.field);
        soma.setDisplayFormat(Valores);
        soma.setAlignment(Qt::AlignRight);
        soma.setFontSize(7);
        soma.setBold();
    }

    Band& rodape = ppRelatorio.pageFooter();
    ppLabelUsuario = &rodape.add<Label>(QString(), 80, elementos.productLine ? elementos.productLine->top() : 1, 60, 4);
    ppLabelUsuario->setName(QStringLiteral("ppLabelUsuario"));
    ppLabelUsuario->setFontSize(7);

    // The hook captures this, so the object has to stay at its address, which the deleted copy
    // operations ensure.
    ppRelatorio.beforePrint = [this](Report&) { ppRelatorioBeforePrint(); };
}

TRelatorioTituloPagar::~TRelatorioTituloPagar() = default;

void TRelatorioTituloPagar::ppRelatorioBeforePrint()
{
    if (ppImageLogo)
        ppImageLogo->setImage(lista_.Logotipo());
    ppLabelUsuario->setText(QStringLiteral("Usuário: ") + UsuarioBanco());
}

PageModel TRelatorioTituloPagar::Gera()
{
    return ppRelatorio.generate();
}
