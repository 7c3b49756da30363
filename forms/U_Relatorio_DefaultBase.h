#pragma once

#include "platform/report/pagemodel.h"

#include <QObject>
#include <memory>

namespace skorv::db {
class DataSet;
} // namespace skorv::db
namespace skorv::report {
class DataSetPipeline;
class Image;
class Report;
} // namespace skorv::report

namespace skorv::forms {

/// What the printed page layouts share: the layout itself, the data set
/// that drives it, the company logo loaded once, and preview, print and
/// PDF output.
class RelatorioBase : public QObject {
    Q_OBJECT
public:
    ~RelatorioBase() override;

    /// The layout.
    report::Report& Relatorio() const { return *relatorio_; }
    /// The data set whose rows print the detail band (not owned); none
    /// prints the detail once.
    void setDataSet(db::DataSet* dataSet);
    db::DataSet* DataSet() const;

    /// Lays out every page.
    report::PageModel Gera();
    /// Shows the report in the preview window; returns when it is closed.
    void Preview();
    /// Prints after the system print dialog.
    void Print();
    /// Writes the report as a PDF file.
    void SalvaPdf(const QString& arquivo);

    /// The fixed product line of the footers.
    static QString LinhaProduto();

protected:
    explicit RelatorioBase(QObject* owner);
    /// Puts the company logo into `imagem` when it is visible and `tag` is
    /// 0, then sets `tag` to 1; a logo that cannot be read is skipped.
    static void CarregaLogotipo(report::Image* imagem, int& tag);
    /// Replaces the whole layout by one built elsewhere whose elements carry
    /// the same names (the listings), then finds the named elements again.
    void trocaRelatorio(std::unique_ptr<report::Report> relatorio);
    /// Finds the named elements of the layout.
    virtual void localizaElementos() = 0;
    /// Runs at the start of every run of the layout.
    virtual void antesDeImprimir() = 0;

private:
    void ligaEventos();
    std::unique_ptr<report::DataSetPipeline> pipeline_;
    std::unique_ptr<report::Report> relatorio_;
};

} // namespace skorv::forms
