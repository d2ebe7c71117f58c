#pragma once
// One-way sensitivity of a weight. Varying the weight of node n to t, with W
// the sum of the weights of n and its siblings, every sibling m keeps its
// share of what is left, w_m (W - t) / (W - w_n), or, when W - w_n is 0,
// the siblings share W - t equally. Each alternative's total is then a
// straight line in t on [0, W], known exactly from its two ends.
#include "analysis/DatosAnalisis.hpp"

#include <vector>

namespace zenta {

// Two alternatives' lines meet (indices into DatosAnalisis::alternativas, a < b).
struct Cruce {
    double peso = 0.0; // percent
    int a = 0, b = 0;
    bool operator==(const Cruce&) const = default;
};

struct CambioGanadora {
    double peso = 0.0; // percent
    int de = 0, a = 0;
    bool operator==(const CambioGanadora&) const = default;
};

struct SensibilidadNodo {
    int nodo = 0;                     // index in DatosAnalisis::nodos
    double peso = 0.0;                // the node's current weight, percent
    double hermanos = 0.0;            // W, percent
    std::vector<double> conPesoCero;  // each alternative's total at t = 0
    std::vector<double> conPesoTotal; // and at t = W
    // Crossings strictly inside (0, W), by weight (then a, then b); lines that
    // coincide, or meet only at an end, are left out.
    std::vector<Cruce> cruces;
    // Where the top-ranked alternative changes, in increasing weight, starting
    // from the one on top at weight 0 (ties go to the first in project order).
    // A change at weight 0 itself means a tie there that the next alternative
    // wins as soon as the weight grows.
    std::vector<CambioGanadora> cambios;
};

// The total of alternative a with the node's weight at t (percent), under
// the weight model above.
double TotalConPeso(const DatosAnalisis& datos, int nodo, std::size_t a, double t);

SensibilidadNodo Sensibilidad(const DatosAnalisis& datos, int nodo);

// Every node, in the order of DatosAnalisis::nodos.
std::vector<SensibilidadNodo> SensibilidadTodos(const DatosAnalisis& datos);

} // namespace zenta
