#pragma once

#include "returns/LeitorCNAB240.h"

namespace skorv::retorno {

/// The number that the digits 0-9 of the text form, in their order, as plain
/// decimal text without leading zeros; "0" when the text has no digit. Kept
/// as text so that a key of 20 digits stays exact.
QString ValorSomenteNumeros(const QString& texto);

/// Bradesco's CNAB 240 return: the generic reader, with the company's number
/// of the payment shown as the number its digits form.
class LeitorBradescoCNAB240 : public LeitorCNAB240 {
protected:
    QString numeroPagamento(const Registro& registro) const override;
};

} // namespace skorv::retorno
