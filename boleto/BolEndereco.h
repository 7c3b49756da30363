#pragma once

#include <QString>

namespace skorv::boleto {

// A short 8-bit text of at most N characters: what it is given passes through
// the Windows code page (a character it cannot hold becomes "?") and a longer
// value is cut to its first N characters.
template <int N>
class TShortString {
public:
    TShortString() = default;
    TShortString(const QString& texto) : texto_(ajusta(texto)) {}
    TShortString& operator=(const QString& texto)
    {
        texto_ = ajusta(texto);
        return *this;
    }
    operator const QString&() const { return texto_; }
    const QString& texto() const { return texto_; }
    friend bool operator==(const TShortString& a, const QString& b) { return a.texto_ == b; }

private:
    static QString ajusta(const QString& texto);
    QString texto_;
};

using TEstado = TShortString<2>;
using TCEP = TShortString<8>;

class TBolEndereco {
public:
    QString Rua;
    QString Numero;
    QString Complemento;
    QString Bairro;
    QString Cidade;
    TEstado Estado;
    TCEP CEP;
    QString EMail;

    void Assign(const TBolEndereco& AEndereco);
};

} // namespace skorv::boleto
