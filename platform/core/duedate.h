#pragma once

#include <QDate>

namespace skorv {

/// Due-date factor of a boleto barcode: days since 07/10/1997, restarting at
/// 1000 after 9999 (22/02/2025 is 1000 again). Used by the boleto engine and
/// by every remittance writer that rebuilds a barcode. An invalid date gives 0.
int dueDateFactor(const QDate& dueDate);

} // namespace skorv
