#pragma once
// The ".err" log beside a file that failed to read, in print zones of 14 characters.
#include "core/Incidencias.hpp"

#include <string>
#include <vector>

namespace zenta {

// Appends "number  source  description" to <folder>/<base name>.err,
// creating it with its two heading lines when it does not exist.
void RegistrarError(const std::string& rutaLeida, int numero, const std::string& origen,
                    const std::string& descripcion);

// Appends every incidencia of a reading, source "ZENTA": how a reading that
// shows nothing keeps what it met.
void RegistrarIncidencias(const std::string& rutaLeida, const std::vector<Incidencia>& incidencias);

// The log line (without line end) as laid out in 14-character print zones.
std::string LineaRegistroError(int numero, const std::string& origen, const std::string& descripcion);

} // namespace zenta
