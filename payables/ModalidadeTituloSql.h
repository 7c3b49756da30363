#pragma once

#include <QString>

namespace skorv::db {
class Query;
class UpdateSql;
} // namespace skorv::db

namespace skorv::payables {

/// The modality rows of one title (parameter SEQUENCIAL_TITULO_PAGAR): the
/// stored columns, the supplier's bank data and favoured-party kind and PIX
/// key defaulted from the supplier's register and its entity's first active
/// account, the names of both banks and the paying bank's layout, the INSS
/// code, the totals launched, rejected and settled through electronic
/// payment, and the four blocks of the typeable line. The update object
/// writes the stored columns (update and delete by the old key).
void PreparaModalidadeTitulo(db::Query& linhas, db::UpdateSql& gravacao);

/// One identical row per modality row of the title: VALOR_TOTAL (launched
/// less rejected) and VALOR_MODALIDADE_BAIXADA (rows already settled).
void PreparaTotalModalidade(db::Query& total);

/// Whether a name (any letter case) is one of the stored columns of a
/// modality row, which the barcode layouts may fill.
bool ColunaModalidade(const QString& nome);

} // namespace skorv::payables
