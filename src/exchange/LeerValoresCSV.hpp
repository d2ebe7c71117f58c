#pragma once
// Reading a filled values file into a working copy of the open project.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <string>
#include <string_view>

namespace zenta {

// Reads the file at ruta into copia, a copy of the open project: node names
// are taken from the file, the alternatives are replaced by the file's
// columns and their total cells filled. Numbers are read in the given
// regional format. Every failure is shown through the interlocutor and
// leaves copia as it was:
// - two alternatives with the same name;
// - a file laid out for the other kind of tree (with subcriteria for a model
//   without them, or the reverse);
// - a file that cannot be read, ends early or has a line with too few fields.
bool LeerValoresCSV(const std::string& ruta, Proyecto& copia, char decimal, Interlocutor& interlocutor);

// The same from the file's bytes.
bool LeerValoresCSVBytes(std::string_view bytes, Proyecto& copia, char decimal, Interlocutor& interlocutor);

} // namespace zenta
