#pragma once
// The alternatives left out of the ranking, each with the indicators that
// left it out.
#include "core/Proyecto.hpp"
#include "informe/ContenidoInforme.hpp"

#include <vector>

namespace zenta {

// One entry per alternative that is not complete, in project order, with
// why each indicator that left it out did (empty, out of range, function
// error), numbers in the user's decimal character.
std::vector<ExclusionInforme> ExclusionesInforme(const Proyecto& proyecto, const ContenidoInforme& contenido,
                                                 char decimal);

} // namespace zenta
