#pragma once
// The layout of the values file that the export writes and the import reads.
#include "core/Modelo.hpp"

#include <string_view>

namespace zenta {

inline constexpr std::string_view kAvisoCsv1 = "IMPORTANTE: cualquier modificación de los campos de texto "
                                               "existentes implicará una modificación 'no deseada' "
                                               "del árbol  de requerimientos.";
inline constexpr std::string_view kAvisoCsv2 =
    "Si desea cambiar algún texto hágalo en la aplicación ZENTA Programador. Igualmente, no añada líneas "
    "adicionales al fichero.";
inline constexpr std::string_view kMarcaOptativos = "***OPTATIVOS";
inline constexpr std::string_view kMarcaPuntuacion = "***PUNTUACION***";

// Lines before the header line.
inline constexpr int kLineasAviso = 3;

// Fixed columns before the alternatives: 5 when any criterion has
// subcriteria (requirement, criterion, subcriterion, indicator, unit), else 4.
inline int ColumnasFijas(const Modelo& modelo) {
    return AlgunCriterioConSubcriterios(modelo) ? 5 : 4;
}

inline std::string_view CabeceraCsv(bool conSubcriterios) {
    return conSubcriterios ? "Requerimientos;Criterios;Subcriterios;Indicadores;unidades;"
                           : "Requerimientos;Criterios;Indicadores;unidades;";
}

} // namespace zenta
