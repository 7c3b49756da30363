#pragma once

#include <QString>

/// The host's CPF validator: set the text, read whether it is valid. A CPF is
/// valid when, after the usual separators (".", "-", "/" and blanks) are
/// taken out, it has exactly 11 digits whose last two are its check digits.
class TCheckCPF {
public:
    void setText(const QString& texto) { texto_ = texto; }
    QString text() const { return texto_; }
    bool valid() const;

    /// The rule itself, for any text.
    static bool valido(const QString& cpf);

private:
    QString texto_;
};
