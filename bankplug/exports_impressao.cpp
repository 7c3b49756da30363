// The print entries of bankplug: the cheque screen, pre-printed boletos of
// sales invoices on the host's text printer, and the duplicatas of the
// host's invoice screen. Each batch entry hands the host's variables, as
// they come, to its routine; errors reach the host's call.
#include "frame/plugin/ExibeFormulario.h"
#include "platform/core/errors.h"
#include "printing/U_Impressao_Cheque_Orvalis.h"
#include "printing/U_Impressao_Duplicata_Quarnfield.h"
#include "printing/U_Impressao_Duplicata_Tremadina.h"
#include "printing/U_Imprime_Boletos_Nota_Saida.h"

SKORV_ENTRADA_TELA(ex_impressao_cheque_orvalis, TF_Impressao_Cheque_Orvalis, F_Impressao_Cheque_Orvalis)

#define SKORV_ENTRADA_BOLETO(entrada, rotina)                                                        \
    extern "C" SKORV_EXPORT void entrada(skorv::db::DataSet** dados, TRDprint** impressora)        \
    {                                                                                              \
        rotina(dados, impressora);                                                                 \
    }

SKORV_ENTRADA_BOLETO(ex_imprime_boletos_nota_saida_banco_do_brasil, ImprimeBoletosNotaSaidaBancoDoBrasil)
SKORV_ENTRADA_BOLETO(ex_imprime_boletos_nota_saida_bradesco, ImprimeBoletosNotaSaidaBradesco)
SKORV_ENTRADA_BOLETO(ex_imprime_boletos_nota_saida_credinosp, ImprimeBoletosNotaSaidaCredinosp)
SKORV_ENTRADA_BOLETO(ex_imprime_boletos_nota_saida_real, ImprimeBoletosNotaSaidaReal)
SKORV_ENTRADA_BOLETO(ex_impressao_boleto_molvera, ImpressaoBoletoMolvera)

extern "C" SKORV_EXPORT void ex_impressao_duplicata_quarnfield(TImpressaoDuplicata** tela)
{
    ImpressaoDuplicataQuarnfield(tela);
}

extern "C" SKORV_EXPORT void ex_impressao_duplicata_tremadina(TImpressaoDuplicata** tela)
{
    ImpressaoDuplicataTremadina(tela);
}
