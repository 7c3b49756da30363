#include "forms/U_Relatorio_Default.h"

#include "platform/report/image.h"
#include "platform/report/label.h"
#include "platform/report/report.h"
#include "platform/report/shape.h"
#include "platform/report/systemfield.h"

using namespace skorv::report;

namespace {

constexpr double FonteRodape = 8;

} // namespace

TF_Relatorio_Default::TF_Relatorio_Default(QObject* AOwner) : RelatorioBase(AOwner)
{
    setObjectName(QStringLiteral("F_Relatorio_Default"));
    Report& r = Relatorio();
    r.setDocumentName(QStringLiteral("Título do Relatório"));
    r.setPrintIfEmpty(false);
    const double largura = r.pageSetup().bodyWidth();

    Band& cabecalho = r.pageHeader();
    cabecalho.setName(QStringLiteral("QRBand2"));
    cabecalho.setHeight(20);
    auto& logo = cabecalho.add<Image>(0, 0, 40, 15);
    logo.setName(QStringLiteral("QRImage1"));
    logo.setFit(Image::Fit::Stretch);
    auto& titulo = cabecalho.add<Label>(QStringLiteral("Título do Relatório"), 45, 4, largura - 45, 8);
    titulo.setName(QStringLiteral("QRLabel1"));
    titulo.setFontSize(14);
    titulo.setBold();
    titulo.setAlignment(Qt::AlignRight);
    cabecalho.add<Shape>(Shape::Kind::HorizontalLine, 0, 18, largura, 0).setName(QStringLiteral("QRShape1"));

    Band& rodape = r.pageFooter();
    rodape.setName(QStringLiteral("QRBand4"));
    rodape.setHeight(7);
    rodape.add<Shape>(Shape::Kind::HorizontalLine, 0, 0.5, largura, 0).setName(QStringLiteral("QRShape2"));
    auto pequeno = [](Element& e, const char* nome) {
        e.setName(QString::fromLatin1(nome));
        e.setFontSize(FonteRodape);
    };
    pequeno(rodape.add<Label>(LinhaProduto(), 0, 2, largura - 110, 0), "QRLabel4");
    pequeno(rodape.add<Label>(QStringLiteral("Emissão:"), largura - 105, 2, 16, 0), "QRLabel5");
    pequeno(rodape.add<SystemField>(SystemField::Kind::DateTime, largura - 89, 2, 45, 0), "QRSysData1");
    pequeno(rodape.add<Label>(QStringLiteral("Página:"), largura - 30, 2, 14, 0), "QRLabel6");
    auto& pagina = rodape.add<SystemField>(SystemField::Kind::PageNumber, largura - 16, 2, 16, 0);
    pequeno(pagina, "QRSysData2");
    pagina.setAlignment(Qt::AlignRight);
    localizaElementos();
}

TF_Relatorio_Default::~TF_Relatorio_Default() = default;

void TF_Relatorio_Default::localizaElementos()
{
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
