#pragma once

#include <QString>

namespace skorv::boleto {

// The bank of an account. Its name comes from the bank's rules at every read.
class TBolBanco {
public:
    const QString& Codigo() const { return codigo_; }
    // Fits the value to three digits ("1" is "001", "12345" is "345"); "000",
    // an empty value included, leaves the code empty.
    void SetCodigo(const QString& valor);
    // Modulo 11 with base 9 of the code; empty when the code is empty.
    QString Digito() const;
    // GetNomeBanco of the bank's rules; raises when the bank has none.
    QString Nome() const;

    void Assign(const TBolBanco& ABanco);

private:
    QString codigo_;
};

} // namespace skorv::boleto
