/*
 * Shows a payment key as a plain number, so "00012-3" becomes "123"; the lookup still goes through
 * the base class.
 */
#include "returns/LeitorBradescoCNAB240.h"

#include "frame/Rotinas.h"

namespace skorv::retorno {

QString ValorSomenteNumeros(const QString& texto)
{
    const QString digitos = SomenteNumeros(texto);
    return digitos.isEmpty() ? QStringLiteral("0") : semZerosEsquerda(digitos);
}

QString LeitorBradescoCNAB240::numeroPagamento(const Registro& registro) const
{
    return ValorSomenteNumeros(registro.chave.toString());
}

} // namespace skorv::retorno
