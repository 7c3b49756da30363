#pragma once

class TControleRemessa;
class TLotePagamentoEletronico;

/// Writes the batch as a remittance file in the 320-character accounts-payable
/// layout of bank 409 and books it as sent when the file check passes.
/// `lote` is the address of the host's variable holding the batch.
void GeraPagamentoEletronicoUnibanco(TLotePagamentoEletronico** lote, TControleRemessa* controle);
