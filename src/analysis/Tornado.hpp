#pragma once
// What moves one alternative's total most: every weight over its whole line
// (0 to W, as the one-way sensitivity varies it), every indicator's value
// p % down and up, and every life-cycle stage and leaf component p % down
// and up. A value moves by p % of itself; a stage (component) moves every
// indicator's total cell by p % of that stage's (component's) own cells for
// that indicator, added up as the matrix of sums adds them; an indicator
// whose cells there are empty does not move. Optional indicators and scores
// move through their numeric inputs the same way. A moved input is kept
// within what its function admits; where the function still gives no value
// (a gap between steps, a score outside its range) that end keeps the
// entered value.
#include "analysis/DatosAnalisis.hpp"

#include <string>
#include <vector>

namespace zenta {

enum class TipoFactor { Peso, Valor, Etapa, Componente };

struct FactorTornado {
    TipoFactor tipo = TipoFactor::Peso;
    std::string codigo; // node code, or a stage's or component's code (ParteCicloVida)
    std::string nombre;
    double bajo = 0.0; // total at the low end (weight 0, input p % down)
    double alto = 0.0; // total at the high end (weight W, input p % up)
    double amplitud() const { return bajo > alto ? bajo - alto : alto - bajo; }
};

struct ResultadoTornado {
    int alternativa = 0; // index into DatosAnalisis::alternativas
    double total = 0.0;
    double porcentaje = 0.0;
    // By span, largest first; equal spans keep the order weights, values,
    // stages, components, each in model order.
    std::vector<FactorTornado> factores;
};

ResultadoTornado Tornado(const DatosAnalisis& datos, int alternativa, double porcentaje);

// The names the JSON and the CSV outputs give a kind: "weight", "value",
// "stage", "component"; "peso", "valor", "etapa", "componente".
const char* NombreTipoFactor(TipoFactor tipo);
const char* NombreTipoFactorCsv(TipoFactor tipo);

} // namespace zenta
