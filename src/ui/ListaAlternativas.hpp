#pragma once
// The alternatives of a project as the properties window edits them: a list
// of names that, once accepted, rearranges the project's alternatives.
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta {

// Names of the project's alternatives in order, blank names left out (a new
// project holds one nameless alternative that is not shown).
std::vector<std::string> NombresAlternativas(const Proyecto& proyecto);

// Alternative k becomes the one named nombres[k]: an existing alternative keeps
// its name and every entered value wherever it moves, a name that matches none
// gets a new empty alternative, and alternatives no longer named are dropped.
// Names match exactly. Returns whether anything changed.
bool AplicarListaAlternativas(Proyecto& proyecto, const std::vector<std::string>& nombres);

// True when nombre, trimmed and in upper case, equals a listed name treated alike.
bool NombreRepetido(const std::vector<std::string>& lista, const std::string& nombre);

} // namespace zenta
