/*
 * Copies an ErrorZenta's number, description and place into an incidencia without a decision.
 */
#include "core/Incidencias.hpp"

namespace zenta {

Incidencia IncidenciaDe(TipoIncidencia tipo, Gravedad gravedad, const ErrorZenta& error) {
    return {tipo, gravedad, error.numero(), error.descripcion(), error.donde(), std::nullopt};
}

} // namespace zenta
