#pragma once
// Whole-file reading and the one saving mechanism every writer uses.
#include "core/SistemaArchivos.hpp"

#include <string>
#include <string_view>

namespace zenta {

// The file's bytes; throws ErrorZenta (53 not found, 70 denied, ...).
std::string LeerArchivoCompleto(const std::string& ruta);

// Writes the bytes beside the target under a temporary name, flushes them to
// disk and renames the file over the target. On any failure the target is
// left exactly as it was and ErrorZenta is thrown.
// - An existing target keeps its permission bits, and its owner and group
//   where the process may set them.
// - A symbolic link is saved through: the file it leads to is replaced, the
//   temporary file beside it, and the link stays.
// - A target whose mode has no write bit for its owner is refused (error 70)
//   before anything is written, also when the process could write it anyway.
void GuardarArchivoAtomico(const std::string& ruta, std::string_view bytes,
                           SistemaArchivos& sistema = SistemaArchivosReal());

// The same mechanism for a file produced piece by piece, so that a large file
// never has to be whole in memory. Escribir appends to the temporary file;
// Confirmar flushes it, renames it over the target and flushes the folder.
// Destroyed without Confirmar (a failure on the way), it removes the
// temporary file and leaves the target as it was. Failures throw ErrorZenta.
class ArchivoAtomico {
public:
    explicit ArchivoAtomico(std::string ruta, SistemaArchivos& sistema = SistemaArchivosReal());
    ~ArchivoAtomico();
    ArchivoAtomico(const ArchivoAtomico&) = delete;
    ArchivoAtomico& operator=(const ArchivoAtomico&) = delete;

    void Escribir(std::string_view bytes);
    void Confirmar();

private:
    // The target's owner and mode onto the temporary file, before its flush.
    void ConservarPermisos();

    SistemaArchivos& sistema_;
    std::string ruta_; // the file replaced, symbolic links followed
    std::string temporal_;
    int fd_ = -1;
    bool confirmado_ = false;
    bool existe_ = false; // the target is a file already: keep its mode and owner
    mode_t modo_ = 0;
    uid_t dueno_ = 0;
    gid_t grupo_ = 0;
};

} // namespace zenta
