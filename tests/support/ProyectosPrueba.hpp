#pragma once
// Projects built in code for tests: a model with every kind of value function
// (ninguna, continua, escalon, optativos, puntuacion), with or without
// subcriteria, components and stages, and deterministic values to fill it.
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta::prueba {

enum class Subcriterios {
    Ninguno, // every criterion holds its indicators directly
    Todos,   // every criterion holds subcriteria
    Algunos, // some criteria hold subcriteria, the others indicators directly
};

struct FormaModelo {
    Subcriterios subcriterios = Subcriterios::Ninguno;
    // Two components, the second divided into three subcomponents (5 slots).
    bool componentes = false;
    // Four life-cycle stages (5 slots).
    bool etapas = false;
    // With subcriteria: the first criterion also holds an indicator directly,
    // which carries no values (both lists kept in the model).
    bool ambasListas = false;
};

// A model of two requirements with every function type. Node codes, function
// identifiers, counts and the has-subcriteria flag are set as a reader sets them.
Modelo ModeloPrueba(const FormaModelo& forma = {});

// A project on ModeloPrueba with the named alternatives, all values empty.
Proyecto ProyectoPrueba(const FormaModelo& forma = {},
                        const std::vector<std::string>& alternativas = {"A", "B"});

// Fills every cell of every alternative with a value that differs from cell to
// cell (numbers with fractions, yes/no answers for yes/no scoring elements).
// Optional indicators get exactly as many values as the function asks for.
void RellenarValores(Proyecto& proyecto, double semilla = 1.0);

// The same filling restricted to the total cell (last component and stage slot).
void RellenarTotales(Proyecto& proyecto, double semilla = 1.0);

// Every indicator that carries values, in tree order, with its node.
std::vector<PosicionIndicador> PosicionesIndicadores(const Modelo& modelo);

} // namespace zenta::prueba
