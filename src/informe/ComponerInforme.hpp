#pragma once
// The report's content written out as a document, in Spanish, with the
// user's decimal character: header, ranking, comparison by node,
// indicators, alternatives left out, sensitivity and robustness.
#include "informe/ContenidoInforme.hpp"
#include "informe/DocumentoInforme.hpp"

namespace zenta {

Documento ComponerInforme(const ContenidoInforme& contenido, char decimal);

// The ranking chart: the complete alternatives from the best down, each
// split by requirement.
GraficoClasificacion GraficoDeClasificacion(const ContenidoInforme& contenido, char decimal);

// The same chart for a project that has just been evaluated: its
// alternatives with a total, highest first.
GraficoClasificacion GraficoDeClasificacion(const Proyecto& evaluado, char decimal);

// "3. Madera contralaminada (CLT)": the alternative as the report names it.
std::string NombreNumerado(const ContenidoInforme& contenido, int alternativa);

} // namespace zenta
