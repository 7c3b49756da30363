// The CNAB 240 remittance entries of bankplug: each hands the host's two
// objects, as they come, to the writer of its bank. Errors and the silent
// abort reach the host's call as exceptions.
#include "remittance/cnab240/U_GeraPagamentoEletronicoBradescoCNAB240.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoBrasil.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoCNAB240.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoHSBC.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoItau.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoReal.h"
#include "remittance/cnab240/U_GeraPagamentoEletronicoSantander.h"

// Publishes the CNAB 240 remittance writers as C functions that a host can find by name. The macro
// gives an entry C linkage, so its exported name is the bare identifier, and default visibility,
// which keeps it exported even when the library is built with hidden symbols. The entries hold no
// state, check nothing and catch nothing: what a writer throws passes straight through them.
#define SKORV_ENTRADA_CNAB240 extern "C" __attribute__((visibility("default")))

// C linkage leaves the parameter types out of the exported name, so a changed signature would
// still link and load; caller and entry have to agree on the types by hand.
SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_cnab240(TLotePagamentoEletronico** lote,
                                                               TControleRemessa* controle)
{
    GeraPagamentoEletronicoCNAB240(lote, controle);
}

SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_brasil(TLotePagamentoEletronico** lote,
                                                              TControleRemessa* controle)
{
    GeraPagamentoEletronicoBrasil(lote, controle);
}

SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_hsbc(TLotePagamentoEletronico** lote,
                                                            TControleRemessa* controle)
{
    GeraPagamentoEletronicoHSBC(lote, controle);
}

SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_itau(TLotePagamentoEletronico** lote,
                                                            TControleRemessa* controle)
{
    GeraPagamentoEletronicoItau(lote, controle);
}

SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_real(TLotePagamentoEletronico** lote,
                                                            TControleRemessa* controle)
{
    GeraPagamentoEletronicoReal(lote, controle);
}

SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_santander(TLotePagamentoEletronico** lote,
                                                                 TControleRemessa* controle)
{
    GeraPagamentoEletronicoSantander(lote, controle);
}

// Kept apart from ex_gera_pagamento_eletronico_bradesco in exports_remessa.cpp, which calls a
// different writer; exchanging the two names would hand the batch to the wrong layout.
SKORV_ENTRADA_CNAB240 void ex_gera_pagamento_eletronico_bradescocnab240(TLotePagamentoEletronico** lote,
                                                                       TControleRemessa* controle)
{
    GeraPagamentoEletronicoBradescoCNAB240(lote, controle);
}
