/*
 * Builds the standard page layout and keeps named pointers into it. The constructor has
 * addPageFrame create the header and footer elements, and localizaElementos then looks them up by
 * name, so that order is fixed. Before each run, antesDeImprimir passes control to
 * F_Relatorio_DefaultBeforePrint, which descendants can override.
 */
#include "forms/U_Relatorio_Default.h"

#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/systemfield.h"

using namespace skorv::report;

TF_Relatorio_Default::TF_Relatorio_Default(QObject* AOwner) : TF_Relatorio_Default(AOwner, PageFrame())
{
}

TF_Relatorio_Default::TF_Relatorio_Default(QObject* AOwner, PageFrame moldura) : RelatorioBase(AOwner)
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    Report& r = Relatorio();
    r.setDocumentName(moldura.title);
    r.setPrintIfEmpty(false);
    // The frame is taken by value, so the product line can be filled in here whatever the
    // descendant passed.
    moldura.productLine = LinhaProduto();
    addPageFrame(r, moldura);
    localizaElementos();
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::localizaElementos()
{
    // Runs again after trocaRelatorio replaces the report, because the old pointers then refer to
    // destroyed elements.
    Report& r = Relatorio();
    QRBand2 = &r.pageHeader();
    QRBand4 = &r.pageFooter();
    QRImage1 = r.find<Image>(QStringLiteral("QRImage1"));
    QRLabel1 = r.find<Label>(QStringLiteral("QRLabel1"));
    QRShape1 = r.find<Shape>(QStringLiteral("QRShape1"));
    QRShape2 = r.find<Shape>(QStringLiteral("QRShape2"));
    QRLabel4 = r.find<Label>(QStringLiteral("QRLabel4"));
    QRLabel5 = r.find<Label>(QStringLiteral("QRLabel5"));
    QRSysData1 = r.find<SystemField>(QStringLiteral("QRSysData1"));
    QRLabel6 = r.find<Label>(QStringLiteral("QRLabel6"));
    QRSysData2 = r.find<SystemField>(QStringLiteral("QRSysData2"));
}

void TF_Relatorio_Default::antesDeImprimir()
{
    F_Relatorio_DefaultBeforePrint();
}

void TF_Relatorio_Default::F_Relatorio_DefaultBeforePrint()
{
    CarregaLogotipo(QRImage1, QRImage1Tag);
}
