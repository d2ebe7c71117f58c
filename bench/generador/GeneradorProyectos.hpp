#pragma once
// Large valid models and projects for measuring the program: every function
// type, criteria with and without subcriteria, components with and without
// subcomponents, stages, and every value filled with consistent totals.
// The same size always gives the same project.
#include "core/Proyecto.hpp"

#include <string_view>

namespace zenta::bench {

struct Tamano {
    std::string_view nombre;
    int indicadores = 0;
    int componentesHoja = 0; // leaf components; the value arrays get one more slot
    int etapas = 0;          // stages; one more slot for the whole life cycle
    int alternativas = 0;
};

inline constexpr Tamano kMediano{"medium", 200, 5, 4, 30};
inline constexpr Tamano kEstres{"stress", 2000, 15, 6, 20};

Modelo GenerarModelo(const Tamano& tamano);

// A project on GenerarModelo(tamano) with every value entered: every cell
// of the ordinary indicators, the options chosen for the optional ones and
// every scoring element, the "TODO" and "TOTAL" slots holding the sums.
// Every alternative evaluates completely and within range.
Proyecto GenerarProyecto(const Tamano& tamano);

// Number of "…_VAL" lines the project file holds.
long long LineasDeValores(const Proyecto& proyecto);

} // namespace zenta::bench
