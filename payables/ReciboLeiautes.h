#pragma once

#include <QString>

namespace skorv::report {
class Band;
class Pipeline;
class Report;
} // namespace skorv::report

namespace skorv::payables {

/// Where the parts of a receipt read their data.
struct FontesRecibo {
    report::Pipeline* recibo = nullptr;
    report::Pipeline* empresa = nullptr;
    report::Pipeline* firma = nullptr;
    report::Pipeline* pagamento = nullptr;
    report::Pipeline* forma = nullptr;
};

/// The layouts of the payment receipts, built on empty reports. The
/// elements that the printing code fills carry names ending in the copy's
/// number: "imgLogo1", "lbExtenso1", "lbValor1", "lbReferente1",
/// "lbFechamento1", "mmPagamento1", "mmTitulos1", "mmObservacoes1",
/// "lbTotal1", "lbFormas1".
namespace leiaute {

/// The standard receipt twice, "1ª Via" and "2ª Via", in the detail band;
/// with `vencimentos` also the due dates (the fifth layout).
void Padrao(report::Report& r, const FontesRecibo& f, bool vencimentos);
/// Two copies with the payments of the date and the titles' observations.
void ComHistorico(report::Report& r, const FontesRecibo& f);
/// One copy per payee: header and declaration in the group header, every
/// payment in the detail, the closing and signature in the group footer.
void PorFavorecido(report::Report& r, const FontesRecibo& f);
/// One page per payee, two copies with the registrations, the observation
/// and the ways of payment from a sub-report.
void ComFormas(report::Report& r, const FontesRecibo& f);
/// One receipt per title.
void PorTitulo(report::Report& r, const FontesRecibo& f);

} // namespace leiaute

} // namespace skorv::payables
