#pragma once

#include <QDate>
#include <QString>

#include <functional>

// The validation-log report of a run is a screen: it lives in a target of its
// own (remittance/relatorio) and reaches the run through this hook, which the
// library's start-up wires, so that the writers link no widgets.
namespace remessa {

/// The run whose log rows the report shows, and what heads its pages.
struct ExecucaoLog {
    double execucao = 0; ///< the run's number in the log
    QString empresa;
    QDate dataPagamento;
    QString numeroPagamento;
};

/// Shows the report of one run and returns when the user closes it.
using RelatorioLog = std::function<void(const ExecucaoLog&)>;

/// Wires the report; returns the one wired before. An empty one unwires it.
RelatorioLog DefineRelatorioLog(RelatorioLog relatorio);

/// Shows the run's report through the wired one; raises when none is wired.
void MostraRelatorioLog(const ExecucaoLog& execucao);

} // namespace remessa
