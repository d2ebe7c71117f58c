#pragma once
// The chart of one node's one-way sensitivity: every complete alternative's
// total as a straight line over the node's weight from 0 to W, the current
// weight as a vertical line, and the crossings and changes of winner marked
// on the lines.
#include "analysis/Sensibilidad.hpp"

#include <QString>

class QChart;

namespace zenta {

// Object names of the series that are not an alternative's line (those
// carry the alternative's name as object name, and in the legend the name
// on as many lines as it needs).
inline constexpr const char* kSeriePesoActual = "pesoActual";
inline constexpr const char* kSerieCruces = "cruces";
inline constexpr const char* kSerieCambios = "cambiosGanadora";

QChart* CrearGraficoSensibilidad(const DatosAnalisis& datos, const SensibilidadNodo& sensibilidad,
                                 char decimal);

// "(C2R1) Explotación"
QString NombreNodo(const NodoAnalisis& nodo);

} // namespace zenta
