/*
 * Builds the serial port settings by starting from a copy of the earlier ones and overwriting them
 * from the row, so a value that is not recognised can simply be left unassigned.
 */
#include "modalities/LeitorCodBar.h"

#include "platform/db/dataset.h"

namespace skorv::modalidades {

ui::SerialSettings ConfiguracaoDoLeitor(db::DataSet& p, const ui::SerialSettings& anterior)
{
    ui::SerialSettings s = anterior;
    const auto campo = [&](const char* nome) -> db::Field& { return p.fieldByName(QLatin1String(nome)); };
    s.port = campo("porta_leitor").asString().trimmed();
    const int velocidade = int(campo("bits_segundos_leitor").asInteger());
    // Only a speed in this list is assigned. For example, 9600 is taken, while 57600 leaves the
    // earlier speed in place.
    for (int v : {2400, 4800, 9600, 14400, 19200, 38400})
        if (velocidade == v)
            s.baudRate = v;
    const int bits = int(campo("bits_dados_leitor").asInteger());
    if (bits >= 5 && bits <= 8)
        s.dataBits = bits;
    const double parada = campo("Bits_Parada_leitor").asFloat();
    // Comparing floating-point values for equality works here because 1 and 1.5 are both exact in
    // binary.
    s.stopBits = parada == 1 ? ui::StopBits::One : parada == 1.5 ? ui::StopBits::OneAndHalf : ui::StopBits::Two;
    const QString paridade = campo("Paridade_leitor").asString();
    // "Ímpar" needs QStringLiteral: QLatin1String would read the accented letter's UTF-8 bytes as
    // two characters and never match.
    s.parity = paridade == QLatin1String("Nenhum")  ? ui::Parity::None
               : paridade == QLatin1String("Par")   ? ui::Parity::Even
               : paridade == QStringLiteral("Ímpar") ? ui::Parity::Odd
               : paridade == QLatin1String("Marca") ? ui::Parity::Mark
                                                    : ui::Parity::Space;
    const QString fluxo = campo("Controle_Fluxo_leitor").asString();
    if (fluxo == QLatin1String("Nenhum"))
        s.flow = ui::FlowControl::None;
    else if (fluxo == QLatin1String("Hardware"))
        s.flow = ui::FlowControl::Hardware;
    else if (fluxo == QLatin1String("Software"))
        s.flow = ui::FlowControl::Software;
    return s;
}

} // namespace skorv::modalidades
