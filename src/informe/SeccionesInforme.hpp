#pragma once
// The sections of the report that explain the ranking: node by node,
// indicator by indicator, what left alternatives out, and how firm the
// winner is.
#include "informe/ContenidoInforme.hpp"
#include "informe/DocumentoInforme.hpp"

namespace zenta {

SeccionDocumento SeccionNodos(const ContenidoInforme& contenido, char decimal);
SeccionDocumento SeccionIndicadores(const ContenidoInforme& contenido, char decimal);
SeccionDocumento SeccionExclusiones(const ContenidoInforme& contenido);
SeccionDocumento SeccionSensibilidad(const ContenidoInforme& contenido, char decimal);

// The complete alternatives (indices into ContenidoInforme::completas) in
// ranking order.
std::vector<std::size_t> CompletasPorPuesto(const ContenidoInforme& contenido);

} // namespace zenta
