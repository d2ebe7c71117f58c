#pragma once
// Aggregation of the normalised indicator values up the requirements tree
// into one index per alternative.
#include "core/Proyecto.hpp"
#include "core/Resultado.hpp"
#include "evaluation/ContextoEvaluacion.hpp"

#include <string>

namespace zenta {

// Evaluates every alternative and fills its results: normalised and weighted
// value per indicator, node values, total, incomplete flag, and the project's
// evaluated count. Returns "Error" when a node sum went above 1 (the loop
// stops after that alternative), empty otherwise.
Resultado EvaluarProyecto(Proyecto& proyecto, const ContextoEvaluacion& contexto);

// The value of one node of alternative a (indices from 1): r = 0 the total,
// c = 0 requirement r, s != 0 subcriterion s of criterion c, else criterion c.
// The sum of the children that have a value; above 1 shows its message and
// gives "Error".
Resultado ValorNodo(const Proyecto& proyecto, int a, int r, int c, int s, const ContextoEvaluacion& contexto);

// "S0C0R0A1", "R2A1", "C2R1A3", "S1C2R1A3": the node as messages name it.
std::string EtiquetaNodo(int a, int r, int c, int s);

} // namespace zenta
