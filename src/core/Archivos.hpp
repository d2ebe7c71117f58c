#pragma once
// Whole-file reading and the one saving mechanism every writer uses.
#include <string>
#include <string_view>

namespace zenta {

// The file's bytes; throws ErrorZenta (53 not found, 70 denied, ...).
std::string LeerArchivoCompleto(const std::string& ruta);

// Writes the bytes beside the target under a temporary name, flushes them to
// disk and renames the file over the target. On any failure the target is
// left exactly as it was and ErrorZenta is thrown.
void GuardarArchivoAtomico(const std::string& ruta, std::string_view bytes);

} // namespace zenta
