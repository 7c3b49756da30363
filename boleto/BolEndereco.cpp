/*
 * Fits short texts to their length limit and copies addresses field by field.
 */
#include "boleto/BolEndereco.h"

#include "platform/core/encoding.h"

namespace skorv::boleto {

template <int N>
QString TShortString<N>::ajusta(const QString& texto)
{
    // The cut is made on the encoded bytes, one per character in this code page, so it cannot
    // split a character.
    return encoding::fromCp1252(encoding::toCp1252(texto).left(N));
}

// The template body is visible only here, so each length in use needs its own instantiation or
// linking fails.
template class TShortString<2>;
template class TShortString<8>;

void TBolEndereco::Assign(const TBolEndereco& AEndereco)
{
    Rua = AEndereco.Rua;
    Numero = AEndereco.Numero;
    Complemento = AEndereco.Complemento;
    Bairro = AEndereco.Bairro;
    Cidade = AEndereco.Cidade;
    Estado = AEndereco.Estado;
    CEP = AEndereco.CEP;
    EMail = AEndereco.EMail;
}

} // namespace skorv::boleto
