// Remittance entries of bankplug: each hands the host's two objects, as
// they come, to the writer of its bank's layout. Errors and the silent
// abort reach the host's call as exceptions.
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"

#define SKORV_ENTRADA extern "C" __attribute__((visibility("default")))

SKORV_ENTRADA void ex_gera_pagamento_eletronico_bradesco(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    GeraPagamentoEletronicoBradesco(lote, controle);
}

SKORV_ENTRADA void ex_gera_pagamento_eletronico_safra(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    GeraPagamentoEletronicoSafra(lote, controle);
}

SKORV_ENTRADA void ex_gera_pagamento_eletronico_citibank(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    GeraPagamentoEletronicoCitiBank(lote, controle);
}

SKORV_ENTRADA void ex_gera_pagamento_eletronico_unibanco(TLotePagamentoEletronico** lote, TControleRemessa* controle)
{
    GeraPagamentoEletronicoUnibanco(lote, controle);
}
