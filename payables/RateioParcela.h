#pragma once

#include <QVector>

namespace skorv::payables {

/// A title's cost lines (in cents) carried over to an installment of `alvo`
/// cents: scaled so that they add up to it, each rounded to the cent, the
/// rounding remainder on the last line (on the largest one when the last
/// would turn negative). Lines that already add up stay as they are; lines
/// adding up to nothing keep their amounts and the last takes the difference.
QVector<qint64> RateioParcela(const QVector<qint64>& linhas, qint64 alvo);

} // namespace skorv::payables
