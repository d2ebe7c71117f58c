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

// The same mechanism for a file produced piece by piece, so that a large file
// never has to be whole in memory. Escribir appends to the temporary file;
// Confirmar flushes it and renames it over the target. Destroyed without
// Confirmar (a failure on the way), it removes the temporary file and leaves
// the target as it was. Failures throw ErrorZenta.
class ArchivoAtomico {
public:
    explicit ArchivoAtomico(std::string ruta);
    ~ArchivoAtomico();
    ArchivoAtomico(const ArchivoAtomico&) = delete;
    ArchivoAtomico& operator=(const ArchivoAtomico&) = delete;

    void Escribir(std::string_view bytes);
    void Confirmar();

private:
    std::string ruta_;
    std::string temporal_;
    int fd_ = -1;
    bool confirmado_ = false;
};

} // namespace zenta
