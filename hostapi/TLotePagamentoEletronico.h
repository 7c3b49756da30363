#pragma once

#include "platform/db/query.h"

#include <QString>

/// The host's payment batch as the remittance exports receive it (through
/// the address of the host's variable that holds it). The host prepares the
/// queries; the library re-opens them, leaves them open, and never frees
/// the object.
class TLotePagamentoEletronico {
public:
    /// The batch header: one row of SKORV_FIN.V_PAGAMENTO_ELETRONICO plus
    /// DATA_PAGAMENTO_ARQUIVO (the payment date as YYYYMMDD). Open.
    skorv::db::Query Q_Pagamento;
    /// The electronic-payment parameters of the batch's account joined with
    /// its company, bank, branch and account. Open.
    skorv::db::Query Q_Parametro;
    /// The batch's items; parameters SEQUENCIAL_PAGAMENTO and DATA_PAGAMENTO.
    skorv::db::Query Q_Arquivo;
    /// The base SQL of Q_Arquivo, restored before every re-opening.
    QString SQLArquivo;
    /// The day counter of a payment date; parameter `data`.
    skorv::db::Query Q_Remessa;
    /// The lote groups of the CNAB 240 writers; parameter SEQUENCIAL_PAGAMENTO.
    skorv::db::Query Q_Lote;
};
