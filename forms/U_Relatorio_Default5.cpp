/*
 * Builds a page frame with its own rule names and with output for empty data. Construction adds
 * the frame, renames the two rules and then finds the elements by name. The logo has two chances
 * to load, at the start of the run and when the header band prints, and QRImage1Tag is shared
 * between them.
 */
#include "forms/U_Relatorio_Default5.h"

#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/pageframe.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/systemfield.h"

using namespace skorv::report;

TF_Relatorio_Default5::TF_Relatorio_Default5(QObject* AOwner) : RelatorioBase(AOwner)
{
    setObjectName(QStringLiteral("F_Relatorio_Default5"));
    Report& r = Relatorio();
    r.setDocumentName(QStringLiteral("Título do Relatório"));
    r.setPrintIfEmpty(true);
    PageFrame moldura;
    moldura.productLine = LinhaProduto();
    // addPageFrame hands back its elements, so the rules can be renamed directly; this must
    // precede localizaElementos, which searches for the new names.
    const PageFrameElements elementos = addPageFrame(r, moldura);
    // This base names its two rules otherwise.
    elementos.footerRule->setName(QStringLiteral("ShapeRodape"));
    elementos.headerRule->setName(QStringLiteral("QRShape2"));
    localizaElementos();
}

TF_Relatorio_Default5::~TF_Relatorio_Default5() = default;

void TF_Relatorio_Default5::localizaElementos()
{
    Report& r = Relatorio();
    QRBand2 = &r.pageHeader();
    QRBand4 = &r.pageFooter();
    QRLabel1 = r.find<Label>(QStringLiteral("QRLabel1"));
    QRImage1 = r.find<Image>(QStringLiteral("QRImage1"));
    QRShape2 = r.find<Shape>(QStringLiteral("QRShape2"));
    QRLabel4 = r.find<Label>(QStringLiteral("QRLabel4"));
    QRLabel5 = r.find<Label>(QStringLiteral("QRLabel5"));
    QRSysData1 = r.find<SystemField>(QStringLiteral("QRSysData1"));
    QRLabel6 = r.find<Label>(QStringLiteral("QRLabel6"));
    QRSysData2 = r.find<SystemField>(QStringLiteral("QRSysData2"));
    ShapeRodape = r.find<Shape>(QStringLiteral("ShapeRodape"));
    // The hook belongs to the band of the current report, so it has to be set again whenever the
    // report is replaced.
    QRBand2->beforePrint = [this](Band& band, bool& imprime) { QRBand2BeforePrint(band, imprime); };
}

void TF_Relatorio_Default5::antesDeImprimir()
{
    QuickRepBeforePrint();
}

void TF_Relatorio_Default5::QuickRepBeforePrint()
{
    CarregaLogotipo(QRImage1, QRImage1Tag);
}

void TF_Relatorio_Default5::QRBand2BeforePrint(Band&, bool&)
{
    // Loads only if the tag is still 0, as when the image was hidden at the start of the run and
    // shown since.
    CarregaLogotipo(QRImage1, QRImage1Tag);
}
