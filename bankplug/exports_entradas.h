#pragma once

#include "platform/core/errors.h"

class TControleRemessa;
class TLotePagamentoEletronico;
class TProcessamentoRetorno;

// An entry of bankplug under the C name the host looks up: it hands the
// host's objects, as they come, to the routine of one bank. Errors and the
// silent abort reach the host's call as exceptions.
#define SKORV_ENTRADA_REMESSA(entrada, rotina)                                                        \
    extern "C" SKORV_EXPORT void entrada(TLotePagamentoEletronico** lote, TControleRemessa* controle) \
    {                                                                                                 \
        rotina(lote, controle);                                                                       \
    }

#define SKORV_ENTRADA_RETORNO(entrada, rotina)                            \
    extern "C" SKORV_EXPORT void entrada(TProcessamentoRetorno** tela) \
    {                                                                  \
        rotina(tela);                                                  \
    }
