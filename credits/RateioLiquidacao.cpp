/*
 * Splits the additions and discounts of one settlement over the credits that pay it, working in
 * whole cents so that the parts add up to the totals. Each credit gets an equal share, and an
 * addition too large for a credit is carried to the later ones.
 */
#include "credits/RateioLiquidacao.h"

#include "platform/core/money.h"

#include <array>

using skorv::money::toCents;

namespace {

// a / n in cents, halves away from zero.
qint64 divide(qint64 a, qint64 n)
{
    // n must be positive. divide(5, 2) is 12 / 4 = 3, and divide(-5, 2) is -3.
    return a >= 0 ? (2 * a + n) / (2 * n) : -((-2 * a + n) / (2 * n));
}

double reais(qint64 centavos)
{
    return double(centavos) / 100.0;
}

} // namespace

std::optional<QList<ParcelaCredito>> RateiaLiquidacao(const QList<double>& usados, double acrescimo1,
                                                      double acrescimo2, double desconto1, double desconto2)
{
    const qint64 n = usados.size();
    QList<ParcelaCredito> parcelas;
    // No credits gives an empty list, not nullopt, and avoids dividing by zero below.
    if (n == 0)
        return parcelas;
    const std::array<qint64, 4> totais{toCents(acrescimo1), toCents(acrescimo2), toCents(desconto1),
                                       toCents(desconto2)};
    std::array<qint64, 4> cotas{};
    for (int j = 0; j < 4; ++j)
        cotas[j] = divide(totais[j], n);
    // What earlier credits could not bear, per credit still to come.
    QList<std::array<qint64, 2>> transportes(n, {0, 0});

    for (qint64 k = 0; k < n; ++k) {
        const bool ultimo = k == n - 1;
        std::array<qint64, 4> v{};
        // The last credit takes the rounding remainder: 1000 cents over three give 333, 333 and
        // 334.
        for (int j = 0; j < 4; ++j)
            v[j] = ultimo ? totais[j] - (n - 1) * cotas[j] : cotas[j];
        v[0] += transportes[k][0];
        v[1] += transportes[k][1];
        const qint64 usado = toCents(usados[k]);
        qint64 bruto = usado + v[2] + v[3] - v[0] - v[1];
        if (bruto < 0) {
            // No later credit is left to carry the excess, so the split fails.
            if (ultimo)
                return std::nullopt;
            std::array<qint64, 2> fica{usado, 0};
            // With used 100 and additions 200 and 20, the second keeps 20 and the first 80.
            if (v[1] != 0) {
                fica[0] = qMin(v[0], divide(usado, 2));
                fica[1] = qMin(v[1], usado - fica[0]);
                fica[0] = usado - fica[1];
            }
            const qint64 restantes = n - 1 - k;
            for (int j = 0; j < 2; ++j) {
                // With 1000 and 10000 used and a first addition of 5000, the first credit keeps
                // 1000 of its 2500 and passes on 1500; the last then bears 4000.
                const qint64 excesso = v[j] - fica[j];
                const qint64 parte = divide(excesso, restantes);
                for (qint64 r = k + 1; r < n; ++r)
                    transportes[r][j] += r == n - 1 ? excesso - (restantes - 1) * parte : parte;
                v[j] = fica[j];
            }
            bruto = v[2] + v[3];
        }
        parcelas << ParcelaCredito{reais(usado), reais(bruto), reais(v[0]), reais(v[1]), reais(v[2]), reais(v[3])};
    }
    return parcelas;
}
