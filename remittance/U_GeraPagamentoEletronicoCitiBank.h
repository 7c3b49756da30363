#pragma once

class TControleRemessa;
class TLotePagamentoEletronico;

/// Writes the batch as a remittance file of "PAY" records and a closing
/// "TRL" record and books it as sent when the file check passes. `lote` is
/// the address of the host's variable holding the batch.
void GeraPagamentoEletronicoCitiBank(TLotePagamentoEletronico** lote, TControleRemessa* controle);
