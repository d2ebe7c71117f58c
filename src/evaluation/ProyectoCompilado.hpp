#pragma once
// Writing the compiled project file for the project's last evaluation, with
// the messages a failure shows.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <string>

namespace zenta {

// Writes the compiled file. On failure shows its message, leaves the target
// as it was and returns false; reporteFueraDeIntervalo, when given, tells
// whether the failure was a report value outside 0 to 1 (an evaluation
// failure rather than a file's).
bool GuardarProyectoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                              Interlocutor& interlocutor, bool* reporteFueraDeIntervalo = nullptr);

} // namespace zenta
