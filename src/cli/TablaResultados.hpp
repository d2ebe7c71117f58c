#pragma once
// The results of a compilation for a person at a terminal: alternatives
// ranked by their index, each with its requirements' values.
#include "core/Proyecto.hpp"

#include <ostream>

namespace zenta {

void EscribirTablaResultados(std::ostream& out, const Proyecto& proyecto, char decimal);

} // namespace zenta
