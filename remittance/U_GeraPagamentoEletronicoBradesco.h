#pragma once

class TControleRemessa;
class TLotePagamentoEletronico;

/// Writes the batch as a remittance file in the paying bank's 500-character
/// supplier-payment layout and books it as sent when the file check passes.
/// `lote` is the address of the host's variable holding the batch.
void GeraPagamentoEletronicoBradesco(TLotePagamentoEletronico** lote, TControleRemessa* controle);
