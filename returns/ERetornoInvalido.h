#pragma once

#include "platform/core/errors.h"

#include <QString>

namespace skorv::retorno {

/// A line of a return file that does not hold what its layout promises: too
/// short for a field that is read, letters in a number, a date that is no
/// date. The run stops at the first one, so that no row is ever built from a
/// value that had to be guessed.
class SKORV_EXPORT ERetornoInvalido : public skorv::EConvertError {
public:
    ERetornoInvalido(int linha, const QString& campo, int de, int ate, const QString& motivo);
    ~ERetornoInvalido() override;

    /// Line of the file, counted from 1.
    int linha() const noexcept { return linha_; }
    /// Name of the field as the row or the layout calls it.
    const QString& campo() const noexcept { return campo_; }

private:
    int linha_;
    QString campo_;
};

} // namespace skorv::retorno
