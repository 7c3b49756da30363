/*
 * Prints the cheque request for the titles whose keys the caller has already stored in
 * CLAUSULA_IN: the constructor links query, pipeline and report, and Imprime runs them.
 */
#include "payables/U_Relatorio_Solicitacao_Cheque.h"

#include "platform/report/output.h"

TF_Relatorio_Solicitacao_Cheque::TF_Relatorio_Solicitacao_Cheque(int chaveClausulaIn)
    : pipeline_(Q_Relatorio, QStringLiteral("Q_Relatorio"))
{
    Q_Relatorio.setObjectName(QStringLiteral("Q_Relatorio"));
    Q_Relatorio.setSqlText(QStringLiteral(
        "SELECT /*PRG #4043*/ * FROM SKORV_FIN.V_TITULO_PAGAR WHERE SEQUENCIAL_TITULO_PAGAR IN "
        "(SELECT NUMERO FROM SKORV.CLAUSULA_IN WHERE CHAVE = :CHAVE) ORDER BY SEQUENCIAL_TITULO_PAGAR"));
    Q_Relatorio.paramByName(QStringLiteral("CHAVE")).setAsInteger(chaveClausulaIn);
    QuickRep1.setDocumentName(QStringLiteral("Solicitação de Cheque"));
    QuickRep1.setPipeline(&pipeline_);
    // Lets the form print even when the key selects no title.
    QuickRep1.setPrintIfEmpty(true);
}

TF_Relatorio_Solicitacao_Cheque::~TF_Relatorio_Solicitacao_Cheque() = default;

void TF_Relatorio_Solicitacao_Cheque::Imprime(QPrinter& printer)
{
    // Closing first makes a repeated call read the current keys again.
    Q_Relatorio.close();
    Q_Relatorio.open();
    skorv::report::printPages(QuickRep1.generate(), printer);
}
