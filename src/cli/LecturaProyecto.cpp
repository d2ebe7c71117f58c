/*
 * Reads a project file with a policy that puts each question to the interlocutor and shows the
 * reader's incidents. A failure, a missing value or a partial read then becomes one prefixed line
 * on err and an empty result.
 */
#include "cli/LecturaProyecto.hpp"

#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "persistence/ArchivoProyecto.hpp"

namespace zenta {

std::optional<Proyecto> LeerProyectoEntero(const std::string& verbo, const std::string& ruta,
                                           Interlocutor& interlocutor, std::ostream& err,
                                           std::string_view sinLeerEntero) {
    PoliticaPreguntando politica(interlocutor);
    auto lectura = LeerArchivoProyecto(ruta, politica);
    MostrarIncidencias(lectura.incidencias, interlocutor);
    const std::string prefijo = "zenta " + verbo + ": " + ruta + ": ";
    // The checks run from most to least specific: a failing incident, then no project at all, then
    // a partial project.
    if (const Incidencia* fallo = lectura.fallo()) {
        err << prefijo << TextoError(fallo->numero, fallo->descripcion, fallo->donde) << '\n';
        return std::nullopt;
    }
    if (!lectura) {
        err << prefijo << "the project could not be read (see the messages above); nothing was done\n";
        return std::nullopt;
    }
    if (lectura.parcial()) {
        err << prefijo << sinLeerEntero << '\n';
        return std::nullopt;
    }
    return std::move(lectura.valor);
}

} // namespace zenta
