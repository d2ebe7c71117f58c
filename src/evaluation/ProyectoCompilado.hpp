#pragma once
// The compiled project file (.zeu): the project's keyed text followed by the
// report block, scrambled and saved atomically like every file.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <string>

namespace zenta {

// The plain text of the compiled file for the project's last evaluation.
// Throws ErrorZenta when a report value lies outside 0 to 1.
std::string TextoProyectoCompilado(const Proyecto& proyecto, char decimal);

// Writes the compiled file. On failure shows its message, leaves the target
// as it was and returns false.
bool GuardarProyectoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                              Interlocutor& interlocutor);

} // namespace zenta
