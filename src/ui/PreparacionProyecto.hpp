#pragma once
// What accepting a model does to the open project, apart from any window.
#include "core/Mensajes.hpp"
#include "core/Modelo.hpp"

#include <optional>
#include <string>

namespace zenta {

class Sesion;

// Reads a model file, reporting a failure ("Error n al cargar el modelo.")
// through the interlocutor; nothing when it could not be read.
std::optional<Modelo> LeerModeloInformando(const std::string& ruta, Interlocutor& interlocutor);

// Remembers the folder as the models folder (in memory and in Config.ini),
// reads the model and, unless it cannot be read or has no requirements
// (which is said to the user), makes it the open project's model with the
// counts derived from it and no alternatives. True when the project is ready.
bool CargarModeloEnProyecto(Sesion& sesion, const std::string& carpeta, const std::string& archivo);

} // namespace zenta
