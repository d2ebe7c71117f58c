#pragma once
// Values drawn for the robustness analysis: every number a value function
// reads (an ordinary indicator's total cell, each option given a value, each
// numeric scoring element) uniformly within +-P % of itself; yes/no answers
// stay. A draw for which the function gives no value (outside the admissible
// range, a gap between steps) is drawn again, up to kRedibujos times, and
// then the entered value is used. An option is drawn again on its own, when
// its own function gives it no value; the other functions draw all their
// inputs again together.
#include "analysis/Aleatorio.hpp"
#include "analysis/DatosAnalisis.hpp"

#include <vector>

namespace zenta {

inline constexpr int kRedibujos = 100;

class MuestreadorValores {
public:
    MuestreadorValores(const DatosAnalisis& datos, double porcentaje);

    // The normalised value of every indicator of every alternative (indexed
    // as DatosAnalisis::normalizados) for one iteration.
    void Muestrear(Aleatorio& azar, std::vector<double>& normalizados) const;

private:
    double Indicador(Aleatorio& azar, std::size_t a, std::size_t i, std::vector<ValorEntrada>& fila) const;

    const DatosAnalisis& datos_;
    double fraccion_;
    // Per alternative and indicator, the slots that vary: [inicio, fin) into ranuras_.
    std::vector<std::pair<std::size_t, std::size_t>> variables_;
    std::vector<int> ranuras_;
};

} // namespace zenta
