#pragma once

/// Marks a receivable title's duplicata as printed (situacao_duplicata 'G'
/// to 'I'; any other state stays) on Data_Base, without committing.
void MarcaDuplicataImpressa(double sequencial_titulo_receber);
