#pragma once

#include "forms/U_Relatorio_DefaultBase.h"

namespace skorv::report {
class Band;
class Image;
class Label;
class Shape;
class SystemField;
} // namespace skorv::report

/// The page layout of TF_Relatorio_Default, which prints its header and
/// footer also for an empty data set; the logo is loaded before the run and
/// before the page header prints.
class TF_Relatorio_Default5 : public skorv::forms::RelatorioBase {
    Q_OBJECT
public:
    explicit TF_Relatorio_Default5(QObject* AOwner = nullptr);
    ~TF_Relatorio_Default5() override;

    skorv::report::Band* QRBand2 = nullptr;
    skorv::report::Label* QRLabel1 = nullptr;
    skorv::report::Image* QRImage1 = nullptr;
    skorv::report::Shape* QRShape2 = nullptr;
    skorv::report::Band* QRBand4 = nullptr;
    skorv::report::Label* QRLabel4 = nullptr;
    skorv::report::Label* QRLabel5 = nullptr;
    skorv::report::SystemField* QRSysData1 = nullptr;
    skorv::report::Label* QRLabel6 = nullptr;
    skorv::report::SystemField* QRSysData2 = nullptr;
    skorv::report::Shape* ShapeRodape = nullptr;
    /// 1 once the logo has been put into QRImage1.
    int QRImage1Tag = 0;

    virtual void QuickRepBeforePrint();
    virtual void QRBand2BeforePrint(skorv::report::Band& Sender, bool& PrintBand);

protected:
    void localizaElementos() override;
    void antesDeImprimir() override;
};
