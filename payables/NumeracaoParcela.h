#pragma once

#include <QString>

namespace skorv::payables {

/// How a title's number continues into its installments: "1234-1/3" is the
/// prefix "1234", the counter 1 and the suffix "3", and its installments are
/// "1234-2/3", "1234-3/3"... A "/" counts as a "-" when the number is split.
struct NumeracaoParcela {
    QString prefixo;
    /// The counter of the source title; the first installment takes the next one.
    qint64 contador = 0;
    QString sufixo;

    /// Splits the source's number.
    static NumeracaoParcela doNumero(const QString& numero);
    /// The number of the installment `i` (from 1).
    QString numero(int i) const;
};

} // namespace skorv::payables
