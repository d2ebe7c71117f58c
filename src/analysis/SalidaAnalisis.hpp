#pragma once
// The results of the three analyses as files. JSON: UTF-8, numbers with "."
// (TextoNumero), alternatives by 0-based index into "alternatives". CSV, as
// the values export writes for spreadsheets: fields separated by ";", names
// quoted when they hold a ";" or a double quote, numbers with the user's
// decimal character, lines ended by CR LF, Windows-1252 bytes.
#include "analysis/DatosAnalisis.hpp"
#include "analysis/Robustez.hpp"
#include "analysis/Sensibilidad.hpp"
#include "analysis/Tornado.hpp"

#include <string>
#include <vector>

namespace zenta {

std::string JsonSensibilidad(const DatosAnalisis& datos, const std::vector<SensibilidadNodo>& nodos);
std::string JsonTornado(const DatosAnalisis& datos, const ResultadoTornado& tornado);
std::string JsonRobustez(const DatosAnalisis& datos, const ResultadoRobustez& robustez);

std::string CsvSensibilidad(const DatosAnalisis& datos, const std::vector<SensibilidadNodo>& nodos,
                            char decimal);
std::string CsvTornado(const DatosAnalisis& datos, const ResultadoTornado& tornado, char decimal);
std::string CsvRobustez(const DatosAnalisis& datos, const ResultadoRobustez& robustez, char decimal);

} // namespace zenta
