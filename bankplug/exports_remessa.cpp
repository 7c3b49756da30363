// Remittance entries of bankplug, one per bank's own layout.
#include "bankplug/exports_entradas.h"
#include "remittance/U_GeraPagamentoEletronicoBradesco.h"
#include "remittance/U_GeraPagamentoEletronicoCitiBank.h"
#include "remittance/U_GeraPagamentoEletronicoSafra.h"
#include "remittance/U_GeraPagamentoEletronicoUnibanco.h"

// Expands the shared remittance macro into complete exported functions: the first argument becomes
// the C name, the second the routine called, and the signature is the one fixed in
// exports_entradas.h.
SKORV_ENTRADA_REMESSA(ex_gera_pagamento_eletronico_bradesco, GeraPagamentoEletronicoBradesco)
SKORV_ENTRADA_REMESSA(ex_gera_pagamento_eletronico_safra, GeraPagamentoEletronicoSafra)
SKORV_ENTRADA_REMESSA(ex_gera_pagamento_eletronico_citibank, GeraPagamentoEletronicoCitiBank)
SKORV_ENTRADA_REMESSA(ex_gera_pagamento_eletronico_unibanco, GeraPagamentoEletronicoUnibanco)
