/*
 * Turns the place and the reason of a bad field into one Portuguese message for the base
 * exception, and keeps the line and field name apart from it.
 */
#include "returns/ERetornoInvalido.h"

namespace skorv::retorno {

namespace {
QString texto(int linha, const QString& campo, int de, int ate, const QString& motivo)
{
    const QString posicoes = de == ate ? QStringLiteral("posição %1").arg(de)
                                       : QStringLiteral("posições %1 a %2").arg(de).arg(ate);
    // The last three go in together, so a "%1" inside a field name or reason is not replaced.
    return QStringLiteral("Arquivo de retorno inválido: linha %1, campo %2 (%3): %4")
        .arg(linha)
        .arg(campo, posicoes, motivo);
}
} // namespace

ERetornoInvalido::ERetornoInvalido(int linha, const QString& campo, int de, int ate, const QString& motivo)
    : EConvertError(texto(linha, campo, de, ate, motivo)), linha_(linha), campo_(campo)
{
}

ERetornoInvalido::~ERetornoInvalido() = default;

} // namespace skorv::retorno
