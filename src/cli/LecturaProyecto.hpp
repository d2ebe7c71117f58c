#pragma once
// Reading the project a verb works on.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <optional>
#include <ostream>
#include <string>

namespace zenta {

// The project at ruta, or nothing (said on err as "zenta VERB: ...") when it
// could not be read, or did not read whole: a verb that writes or checks
// would then work on part of the project, and with -o equal to the input
// destroy the rest.
std::optional<Proyecto> LeerProyectoEntero(const std::string& verbo, const std::string& ruta,
                                           Interlocutor& interlocutor, std::ostream& err);

} // namespace zenta
