#pragma once

#include "forms/U_Relatorio_DefaultBase.h"
#include "platform/report/pageframe.h"

namespace skorv::report {
class Band;
class Image;
class Label;
class Shape;
class SystemField;
} // namespace skorv::report

/// Page layout that printed reports build on: A4 portrait in millimetres,
/// the company logo, the title and a line in the page header, and a footer
/// with a line, the product line, the emission date and time and the page
/// number on every page. A run over an empty data set prints nothing.
/// Descendants add their own bands (detail, groups, summary) to Relatorio().
class TF_Relatorio_Default : public skorv::forms::RelatorioBase {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default(QObject* AOwner = nullptr);
    ~TF_Relatorio_Default() override;

    skorv::report::Band* QRBand2 = nullptr;
    skorv::report::Image* QRImage1 = nullptr;
    skorv::report::Label* QRLabel1 = nullptr;
    skorv::report::Shape* QRShape1 = nullptr;
    skorv::report::Band* QRBand4 = nullptr;
    skorv::report::Shape* QRShape2 = nullptr;
    skorv::report::Label* QRLabel4 = nullptr;
    skorv::report::Label* QRLabel5 = nullptr;
    skorv::report::SystemField* QRSysData1 = nullptr;
    skorv::report::Label* QRLabel6 = nullptr;
    skorv::report::SystemField* QRSysData2 = nullptr;
    /// 1 once the logo has been put into QRImage1.
    int QRImage1Tag = 0;

    /// Runs before every print or preview: loads the logo once.
    virtual void F_Relatorio_DefaultBeforePrint();

protected:
    /// A report whose page header carries lines of its own under the title.
    TF_Relatorio_Default(QObject* AOwner, skorv::report::PageFrame moldura);
    void localizaElementos() override;
    void antesDeImprimir() override;
};
