#pragma once
// Writing the compiled project file for the project's last evaluation, with
// the messages a failure shows.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <string>

namespace zenta {

// Writes the compiled file. On failure shows its message, leaves the target
// as it was and returns false.
bool GuardarProyectoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                              Interlocutor& interlocutor);

} // namespace zenta
