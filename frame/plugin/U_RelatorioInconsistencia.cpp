/*
 * Turns the inconsistency list into printable pages. The constructor builds the layout over the
 * list form's own query, so the report has no SQL of its own; company and period are filled in
 * later by the beforePrint handler. RegistraImpressaoInconsistencia connects the two sides by
 * giving the form a function that builds the report, generates its pages and prints them.
 */
#include "frame/plugin/U_RelatorioInconsistencia.h"

#include "forms/U_Preview.h"
#include "forms/U_Relatorio_DefaultBase.h"
#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/bandcolumns.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"

using namespace skorv::report;

namespace {

// Heads in the order the list prints them, each over its own value.
const QList<BandColumn> Colunas = {
    {QStringLiteral("Empresa"), QStringLiteral("CODIGO_EMPRESA"), 0, 14},
    {QStringLiteral("Espécie"), QStringLiteral("ESPECIE"), 16, 16},
    {QStringLiteral("Documento"), QStringLiteral("DOCUMENTO"), 34, 24},
    {QStringLiteral("Descrição"), QStringLiteral("DESCRICAO_ERRO"), 60, 76, Qt::AlignLeft, true},
    {QStringLiteral("Data"), QStringLiteral("DATA"), 138, 18},
    {QStringLiteral("Chave"), QStringLiteral("CHAVE"), 158, 32},
};

} // namespace

// Works on the form and its query by reference, so the form must outlive this object.
TRelatorioInconsistencia::TRelatorioInconsistencia(TF_ProcessarContabilizacaoInconsistencia& lista)
    : Q_Relatorio(*lista.Q_Inconsistencia, QStringLiteral("Q_Relatorio")), lista_(lista)
{
    const QString titulo = QStringLiteral("Relação Inconsistências Contabilização");
    Relatorio.setDocumentName(titulo);
    Relatorio.setPipeline(&Q_Relatorio);

    PageFrame moldura;
    moldura.title = titulo;
    moldura.logo = false;
    // The order matters: lines[0] and lines[1] below are taken as company and period. Their texts
    // stay empty until RelatorioBeforePrint.
    moldura.lines = {{QStringLiteral("pplbEmpresa"), QStringLiteral("Empresa:"), QString()},
                     {QStringLiteral("pplbPeriodo"), QStringLiteral("Período:"), QString()}};
    moldura.productLine = skorv::forms::RelatorioBase::LinhaProduto();
    moldura.printed = SystemField::Kind::Date;
    moldura.pageCaption = QStringLiteral("Pag.:");
    moldura.captionsAsPrefix = true;
    const PageFrameElements elementos = addPageFrame(Relatorio, moldura);
    Relatorio.pageHeader().setName(QStringLiteral("ppHeaderBand1"));
    Relatorio.pageFooter().setName(QStringLiteral("ppFooterBand1"));
    elementos.title->setName(QStringLiteral("ppLabelTitulo"));
    elementos.printed->setName(QStringLiteral("ppSystemVariableData"));
    elementos.page->setName(QStringLiteral("ppSystemVariablePagina"));
    pplbEmpresa = elementos.lines[0];
    pplbPeriodo = elementos.lines[1];

    Relatorio.detail().setName(QStringLiteral("ppDetailBand1"));
    BandColumnStyle estilo;
    estilo.fontSize = 8;
    // Columns stand 2 units apart: Documento starts at 34 and is 24 wide, ending at 58, and
    // Descrição starts at 60. Widening one means moving those to its right.
    addBandColumns(Relatorio.columnHeader(), Relatorio.detail(), Colunas, estilo);

    // The handler captures this, so it would point at the wrong object if the report were copied.
    Relatorio.beforePrint = [this](Report&) { RelatorioBeforePrint(); };
}

TRelatorioInconsistencia::~TRelatorioInconsistencia() = default;

void TRelatorioInconsistencia::RelatorioBeforePrint()
{
    pplbEmpresa->setText(lista_.empresaContabil());
    pplbPeriodo->setText(lista_.periodoContabil());
}

PageModel TRelatorioInconsistencia::Gera()
{
    return Relatorio.generate();
}

void RegistraImpressaoInconsistencia()
{
    // The lambda captures nothing, so it can be stored indefinitely; the report itself exists only
    // during one print.
    TF_ProcessarContabilizacaoInconsistencia::registerImpressao([](TF_ProcessarContabilizacaoInconsistencia& lista) {
        TRelatorioInconsistencia relatorio(lista);
        ImprimePaginas(relatorio.Gera(), &lista);
    });
}
