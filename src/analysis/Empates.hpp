#pragma once
// When two totals count as equal. Totals are sums of a few thousand products
// of numbers between 0 and 1, so rounding leaves them some 1e-14 apart at
// most when they are equal in exact arithmetic; differences that matter to
// a user are many orders larger. Totals within this relative distance (to
// the larger of 1 and their size) are a tie everywhere: ranks, pairwise
// counts, winners and the ends of the lines whose crossings are sought.
#include <algorithm>
#include <cmath>

namespace zenta {

inline constexpr double kToleranciaEmpate = 1e-12;

inline bool Empatados(double x, double y) {
    return std::abs(x - y) <= kToleranciaEmpate * std::max({1.0, std::abs(x), std::abs(y)});
}

// x is greater than y by more than a tie.
inline bool Supera(double x, double y) {
    return x > y && !Empatados(x, y);
}

} // namespace zenta
