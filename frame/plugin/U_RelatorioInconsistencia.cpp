#include "frame/plugin/U_RelatorioInconsistencia.h"

#include "forms/U_Preview.h"
#include "forms/U_Relatorio_DefaultBase.h"
#include "frame/plugin/U_ProcessarContabilizacaoInconsistencia.h"
#include "platform/report/dbtext.h"
#include "platform/report/label.h"
#include "platform/report/memo.h"
#include "platform/report/shape.h"
#include "platform/report/systemfield.h"

using namespace skorv::report;

namespace {

constexpr double Fonte = 8;

struct Coluna {
    const char* titulo;
    const char* campo;
    double esquerda;
    double largura;
};

// Heads in the order the list prints them, each over its own value.
constexpr Coluna Colunas[] = {
    {"Empresa", "CODIGO_EMPRESA", 0, 14},  {"Espécie", "ESPECIE", 16, 16},
    {"Documento", "DOCUMENTO", 34, 24},    {"Descrição", "DESCRICAO_ERRO", 60, 76},
    {"Data", "DATA", 138, 18},             {"Chave", "CHAVE", 158, 32},
};

} // namespace

TRelatorioInconsistencia::TRelatorioInconsistencia(TF_ProcessarContabilizacaoInconsistencia& lista)
    : Q_Relatorio(*lista.Q_Inconsistencia, QStringLiteral("Q_Relatorio")), lista_(lista)
{
    Relatorio.setDocumentName(QStringLiteral("Relação Inconsistências Contabilização"));
    Relatorio.setPipeline(&Q_Relatorio);
    const double largura = Relatorio.pageSetup().bodyWidth();

    Band& cabecalho = Relatorio.pageHeader();
    cabecalho.setName(QStringLiteral("ppHeaderBand1"));
    cabecalho.setHeight(27);
    auto& titulo = cabecalho.add<Label>(QStringLiteral("Relação Inconsistências Contabilização"), 0, 0, largura, 7);
    titulo.setName(QStringLiteral("ppLabelTitulo"));
    titulo.setFontSize(13);
    titulo.setBold();
    titulo.setAlignment(Qt::AlignHCenter);
    cabecalho.add<Label>(QStringLiteral("Empresa:"), 0, 9, 20, 5).setBold();
    pplbEmpresa = &cabecalho.add<Label>(QString(), 22, 9, largura - 22, 5);
    pplbEmpresa->setName(QStringLiteral("pplbEmpresa"));
    cabecalho.add<Label>(QStringLiteral("Período:"), 0, 14, 20, 5).setBold();
    pplbPeriodo = &cabecalho.add<Label>(QString(), 22, 14, largura - 22, 5);
    pplbPeriodo->setName(QStringLiteral("pplbPeriodo"));
    cabecalho.add<Shape>(Shape::Kind::HorizontalLine, 0, 20, largura, 0);
    for (const Coluna& c : Colunas) {
        auto& titulo = cabecalho.add<Label>(QString::fromUtf8(c.titulo), c.esquerda, 21, c.largura, 5);
        titulo.setBold();
        titulo.setFontSize(Fonte);
    }
    cabecalho.add<Shape>(Shape::Kind::HorizontalLine, 0, 26.5, largura, 0);

    Band& detalhe = Relatorio.detail();
    detalhe.setName(QStringLiteral("ppDetailBand1"));
    detalhe.setHeight(4.5);
    for (const Coluna& c : Colunas) {
        const QString campo = QString::fromLatin1(c.campo);
        if (campo == u"DESCRICAO_ERRO") {
            auto& memo = detalhe.add<Memo>(c.esquerda, 0, c.largura, 4.5);
            memo.setName(campo);
            memo.setField(campo);
            memo.setStretch(true);
            memo.setFontSize(Fonte);
        } else {
            auto& texto = detalhe.add<DBText>(campo, c.esquerda, 0, c.largura, 4.5);
            texto.setName(campo);
            texto.setFontSize(Fonte);
        }
    }

    Band& rodape = Relatorio.pageFooter();
    rodape.setName(QStringLiteral("ppFooterBand1"));
    rodape.setHeight(7);
    rodape.add<Shape>(Shape::Kind::HorizontalLine, 0, 0.5, largura, 0);
    auto& produto = rodape.add<Label>(skorv::forms::RelatorioBase::LinhaProduto(), 0, 2, 90, 5);
    produto.setFontSize(Fonte);
    auto& emissao = rodape.add<SystemField>(SystemField::Kind::Date, largura - 90, 2, 45, 5);
    emissao.setName(QStringLiteral("ppSystemVariableData"));
    emissao.setPrefix(QStringLiteral("Emissão: "));
    emissao.setFontSize(Fonte);
    auto& pagina = rodape.add<SystemField>(SystemField::Kind::PageNumber, largura - 30, 2, 30, 5);
    pagina.setName(QStringLiteral("ppSystemVariablePagina"));
    pagina.setPrefix(QStringLiteral("Pag.: "));
    pagina.setAlignment(Qt::AlignRight);
    pagina.setFontSize(Fonte);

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
    TF_ProcessarContabilizacaoInconsistencia::registerImpressao([](TF_ProcessarContabilizacaoInconsistencia& lista) {
        TRelatorioInconsistencia relatorio(lista);
        ImprimePaginas(relatorio.Gera(), &lista);
    });
}
