#pragma once
// A small project built in code for the value-entry tests: every indicator
// type, direct indicators and subcriteria, components with and without
// subcomponents, and stages.
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta::prueba {

struct FormaModelo {
    std::vector<Componente> componentes{{"A", {}}, {"B", {"B1", "B2"}}};
    std::vector<std::string> etapas{"Fabricación", "Uso"};
    int indicadoresExtra = 0; // more continuous indicators under R2, for long grids
};

// R1 "Funcionalidad": C1 with I1 continuous (m2), I2 optional (three options,
// two to value), I3 scoring (yes/no, numeric, yes/no interleaved); C2 with
// subcriteria S1 (I1, I2) and S2 (I1 scoring with numeric elements only).
// R2 "Coste": C1 with I1 steps (euros) and the extra indicators.
Modelo ModeloDePrueba(const FormaModelo& forma = {});

// The model with its counts and `alternativas` empty alternatives.
Proyecto ProyectoValores(const FormaModelo& forma = {}, int alternativas = 2);

} // namespace zenta::prueba
