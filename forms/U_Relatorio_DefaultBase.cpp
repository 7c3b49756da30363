/*
 * Owns a report layout and its data pipeline and drives preview, print and PDF output from them.
 * setDataSet wraps the caller's data set in a pipeline that the layout points to. Gera lays out
 * the pages that Print and SalvaPdf pass on, while Preview gives the layout itself to the window.
 * Descendants fill the layout and supply localizaElementos and antesDeImprimir.
 */
#include "forms/U_Relatorio_DefaultBase.h"

#include "forms/U_Preview.h"
#include "frame/U_SKORV.h"
#include "platform/report/datasetpipeline.h"
#include "platform/report/image.h"
#include "platform/report/output.h"
#include "platform/report/report.h"
#include "platform/ui/application.h"

namespace skorv::forms {

RelatorioBase::RelatorioBase(QObject* owner) : QObject(owner), relatorio_(std::make_unique<report::Report>())
{
    ligaEventos();
}

// Members are destroyed in reverse order of declaration, so the layout goes before the pipeline it
// points to.
RelatorioBase::~RelatorioBase() = default;

void RelatorioBase::ligaEventos()
{
    relatorio_->beforePrint = [this](report::Report&) { antesDeImprimir(); };
}

void RelatorioBase::setDataSet(db::DataSet* dataSet)
{
    if (dataSet)
        pipeline_ = std::make_unique<report::DataSetPipeline>(*dataSet);
    else
        pipeline_.reset();
    relatorio_->setPipeline(pipeline_.get());
}

db::DataSet* RelatorioBase::DataSet() const
{
    return pipeline_ ? &pipeline_->dataSet() : nullptr;
}

report::PageModel RelatorioBase::Gera()
{
    return relatorio_->generate();
}

void RelatorioBase::Preview()
{
    auto* previa = ui::Form::create<TF_Preview>(ui::applicationOwner());
    // Frees the window also when Execute throws.
    struct Libera {
        TF_Preview* f;
        ~Libera() { delete f; }
    } libera{previa};
    previa->Execute(relatorio_.get());
}

void RelatorioBase::Print()
{
    ImprimePaginas(Gera());
}

void RelatorioBase::SalvaPdf(const QString& arquivo)
{
    report::exportPdf(Gera(), arquivo);
}

QString RelatorioBase::LinhaProduto()
{
    return QStringLiteral("SKORV - Gestão Financeira");
}

void RelatorioBase::CarregaLogotipo(report::Image* imagem, int& tag)
{
    if (!imagem || !imagem->visible() || tag != 0)
        return;
    // Set before loading, so a logo that fails is not tried again on later runs.
    tag = 1;
    try {
        const QImage logotipo = LogotipoEmpresa();
        if (!logotipo.isNull())
            imagem->setImage(logotipo);
    } catch (...) {
        // A report without its logo is still the report.
    }
}

void RelatorioBase::trocaRelatorio(std::unique_ptr<report::Report> relatorio)
{
    relatorio->setPipeline(pipeline_.get());
    relatorio_ = std::move(relatorio);
    // The beforePrint hook went with the old report, and the descendants' element pointers stay
    // stale until localizaElementos has run.
    ligaEventos();
    localizaElementos();
}

} // namespace skorv::forms
