/*
 * Holds one replaceable handler for the log report: setting it returns the previous one, so a
 * caller can put it back, and showing a log without one raises an error.
 */
#include "remittance/RelatorioLogRemessa.h"

#include "platform/core/errors.h"

namespace remessa {
namespace {

RelatorioLog& ligado()
{
    static RelatorioLog relatorio;
    return relatorio;
}

} // namespace

RelatorioLog DefineRelatorioLog(RelatorioLog relatorio)
{
    RelatorioLog anterior = std::move(ligado());
    ligado() = std::move(relatorio);
    return anterior;
}

void MostraRelatorioLog(const ExecucaoLog& execucao)
{
    if (!ligado())
        throw skorv::Exception(QStringLiteral("O relatório de log da remessa não está disponível"));
    ligado()(execucao);
}

} // namespace remessa
