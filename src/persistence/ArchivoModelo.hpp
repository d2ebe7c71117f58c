#pragma once
// Model files (.zep) and the model sections embedded in project files.
#include "core/Incidencias.hpp"
#include "core/Modelo.hpp"
#include "persistence/TextoClave.hpp"

#include <string>

namespace zenta {

// Reads the header, requirements, components and stages in write order.
// Requirements and value functions have no handler of their own: a failure
// there throws ErrorZenta. A failure in the components or the stages leaves
// that part empty and is added to incidencias.
Modelo LeerModelo(LectorClaves& lector, std::vector<Incidencia>& incidencias);

// Reads a stored model file (scrambled or plain). A file that is not a model
// (321), ends before the model does (62) or fails anywhere but in the
// components or the stages gives nothing, with that failure as its Fallo.
Lectura<Modelo> LeerArchivoModelo(const std::string& ruta);
Lectura<Modelo> LeerModeloAlmacenado(std::string bytes);

// Appends the four model sections.
void EscribirModelo(EscritorClaves& escritor, const Modelo& modelo);

// Writes the model file scrambled and atomically; when it cannot, the file
// is left as it was and the failure comes back (GuardarModelo).
Escritura GuardarArchivoModelo(const std::string& ruta, const Modelo& modelo);

} // namespace zenta
