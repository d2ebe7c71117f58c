#pragma once
// Model files (.zep) and the model sections embedded in project files.
#include "core/Mensajes.hpp"
#include "core/Modelo.hpp"
#include "persistence/TextoClave.hpp"

#include <string>

namespace zenta {

// Reads the header, requirements, components and stages in write order.
// Requirements and value functions have no handler of their own: a failure
// there throws ErrorZenta. A failure in the components or the stages shows
// its message and leaves that part empty; completo tells whether one did.
Modelo LeerModelo(LectorClaves& lector, Interlocutor& interlocutor);
Modelo LeerModelo(LectorClaves& lector, Interlocutor& interlocutor, bool& completo);

// Reads a stored model file (scrambled or plain); throws ErrorZenta, also
// when the file is not a model (321) or ends before the model does (62).
Modelo LeerArchivoModelo(const std::string& ruta, Interlocutor& interlocutor);
Modelo LeerModeloAlmacenado(std::string bytes, Interlocutor& interlocutor);

// Appends the four model sections.
void EscribirModelo(EscritorClaves& escritor, const Modelo& modelo);

// Writes the model file scrambled and atomically; shows the failure and
// returns false when it could not be written.
bool GuardarArchivoModelo(const std::string& ruta, const Modelo& modelo, Interlocutor& interlocutor);

} // namespace zenta
