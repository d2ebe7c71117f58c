#include "cli/LecturaProyecto.hpp"

#include "core/Errores.hpp"
#include "persistence/ArchivoProyecto.hpp"

namespace zenta {

std::optional<Proyecto> LeerProyectoEntero(const std::string& verbo, const std::string& ruta,
                                           Interlocutor& interlocutor, std::ostream& err) {
    std::optional<Proyecto> proyecto;
    try {
        proyecto = LeerArchivoProyecto(ruta, interlocutor);
    } catch (const ErrorZenta& e) {
        err << "zenta " << verbo << ": " << ruta << ": " << e.what() << '\n';
        return std::nullopt;
    }
    if (proyecto && proyecto->lecturaParcial) {
        err << "zenta " << verbo << ": " << ruta
            << ": the project did not read whole (see the messages above); nothing was done\n";
        return std::nullopt;
    }
    return proyecto;
}

} // namespace zenta
