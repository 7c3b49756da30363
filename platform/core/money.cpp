#include "platform/core/money.h"

#include <charconv>
#include <cmath>
#include <string>

namespace skorv::money {
namespace {

// Rounds |value| to `decimals` places, half away from zero, on the shortest
// decimal text that reads back as the same double; returns the scaled integer.
qint64 exactScaledRound(double value, int decimals)
{
    char buf[400];
    const auto res = std::to_chars(buf, buf + sizeof buf, std::fabs(value), std::chars_format::fixed);
    const std::string s(buf, res.ptr);
    const auto dot = s.find('.');
    const std::string ip = dot == std::string::npos ? s : s.substr(0, dot);
    std::string fp = dot == std::string::npos ? std::string() : s.substr(dot + 1);
    const bool up = int(fp.size()) > decimals && fp[decimals] >= '5';
    fp.resize(decimals, '0');
    qint64 n = 0;
    for (char c : ip + fp)
        n = n * 10 + (c - '0');
    if (up)
        ++n;
    return value < 0 ? -n : n;
}

constexpr double kPowers[] = {1, 10, 100, 1000, 10000};

qint64 scaledRound(double value, int decimals)
{
    // The scaled double lies within two units in its last place of the
    // scaled decimal text, so away from a half both round alike; near a
    // half, or too large for that margin, the decimal text decides.
    const double magnitude = std::fabs(value);
    if (decimals >= 0 && decimals <= 4 && magnitude * kPowers[decimals] < 4294967296.0) {
        const double scaled = magnitude * kPowers[decimals];
        const double whole = std::floor(scaled);
        const double fraction = scaled - whole;
        if (std::fabs(fraction - 0.5) > 1e-4) {
            const qint64 n = qint64(whole) + (fraction > 0.5 ? 1 : 0);
            return value < 0 ? -n : n;
        }
        // Near a half: an amount that reads back from one more decimal is
        // that decimal text (no other text of as many decimals lies within
        // a unit in the last place here), so its last digit decides.
        const double escala = kPowers[decimals] * 10;
        const double texto = std::nearbyint(magnitude * escala);
        if (texto / escala == magnitude) {
            const qint64 t = qint64(texto);
            const qint64 n = t / 10 + (t % 10 >= 5 ? 1 : 0);
            return value < 0 ? -n : n;
        }
    }
    return exactScaledRound(value, decimals);
}

} // namespace

qint64 toCents(double amount) { return scaledRound(amount, 2); }

double roundHalfUp(double amount, int decimals)
{
    return double(scaledRound(amount, decimals)) / std::pow(10.0, decimals);
}

Currency Currency::fromDouble(double amount) { return fromRaw(scaledRound(amount, 4)); }

qint64 Currency::cents() const
{
    const qint64 a = raw_ < 0 ? -raw_ : raw_;
    const qint64 c = (a + 50) / 100;
    return raw_ < 0 ? -c : c;
}

} // namespace skorv::money
