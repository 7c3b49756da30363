#pragma once

#include <QString>

/// The host's CNPJ validator: set the text, read whether it is valid. A CNPJ
/// is valid when, after the usual separators (".", "-", "/" and blanks) are
/// taken out, it has exactly 14 digits whose last two are its check digits.
class TCheckCGC {
public:
    void setText(const QString& texto) { texto_ = texto; }
    QString text() const { return texto_; }
    bool valid() const;

    /// The rule itself, for any text.
    static bool valido(const QString& cnpj);

private:
    QString texto_;
};
