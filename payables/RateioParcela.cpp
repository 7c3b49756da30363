/*
 * Works in integer cents: when the lines' total is positive, all but the last are scaled and
 * rounded, and the last is then found by subtraction, so the sum comes out exact.
 */
#include "payables/RateioParcela.h"

#include <algorithm>
#include <numeric>

namespace skorv::payables {

QVector<qint64> RateioParcela(const QVector<qint64>& linhas, qint64 alvo)
{
    QVector<qint64> novas = linhas;
    if (novas.isEmpty())
        return novas;
    const qint64 total = std::accumulate(linhas.begin(), linhas.end(), qint64(0));
    if (total == alvo)
        return novas;
    if (total > 0) {
        // Lines {100, 100, 100} with alvo 200 give 67 and 67 here, and 66 on the last below.
        for (int i = 0; i < novas.size() - 1; ++i) {
            // Half away from zero on exact integers: no binary fraction creeps in.
            const __int128 produto = __int128(linhas[i]) * alvo;
            const __int128 metade = total / 2;
            novas[i] = qint64(produto >= 0 ? (produto + metade) / total : (produto - metade) / total);
        }
    }
    const qint64 outras = std::accumulate(novas.begin(), novas.end() - 1, qint64(0));
    novas.last() = alvo - outras;
    if (novas.last() < 0 && alvo >= 0) {
        // A single line never gets here, so the range searched is not empty.
        auto maior = std::max_element(novas.begin(), novas.end() - 1);
        *maior += novas.last();
        novas.last() = 0;
    }
    return novas;
}

} // namespace skorv::payables
