#pragma once
// A value the user finished typing in a grid or entry window: what it stands
// for, and the refusal of a number too large for the project file.
#include "core/Mensajes.hpp"
#include "core/Numeros.hpp"
#include "core/ValorEntrada.hpp"

#include <QString>

namespace zenta {

// A text left as the cell showed it keeps the stored value with all its
// digits (a value read from a file may hold more than the 15 shown); any
// other text is read in the user's format and rounded to 15 digits.
ValorIntroducido LeerEdicion(const QString& texto, const ValorEntrada& anterior, char decimal);

// Why a number too large to store is refused: the cell keeps its value.
void AvisarDemasiadoGrande(Interlocutor& interlocutor);
// The same when valor is such a number, returning true; false otherwise.
bool AvisarSiDemasiadoGrande(const ValorIntroducido& valor, Interlocutor& interlocutor);

} // namespace zenta
