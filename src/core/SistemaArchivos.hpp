#pragma once
// The file-system calls behind the atomic save, one virtual function each,
// so that a test can watch their order or make any one of them fail. Each
// returns what its system call returns: -1 with errno set on failure.
#include <cstddef>
#include <string>
#include <sys/stat.h>
#include <sys/types.h>

namespace zenta {

class SistemaArchivos {
public:
    virtual ~SistemaArchivos() = default;

    // stat, which follows symbolic links, and lstat, which does not.
    virtual int Estado(const std::string& ruta, struct stat& estado);
    virtual int EstadoEnlace(const std::string& ruta, struct stat& estado);
    // readlink: the text a symbolic link holds.
    virtual int LeerEnlace(const std::string& ruta, std::string& destino);

    // open for writing, created with modo (less the umask) or emptied.
    virtual int Crear(const std::string& ruta, mode_t modo);
    virtual long Escribir(int fd, const char* datos, std::size_t bytes);
    virtual int CambiarDueno(int fd, uid_t dueno, gid_t grupo); // fchown
    virtual int CambiarModo(int fd, mode_t modo);               // fchmod
    virtual int Sincronizar(int fd);                            // fsync
    virtual int Cerrar(int fd);
    virtual int Renombrar(const std::string& desde, const std::string& hasta);
    virtual int Borrar(const std::string& ruta);
    // open a folder for reading, to flush it.
    virtual int AbrirCarpeta(const std::string& ruta);
};

// The system's own calls.
SistemaArchivos& SistemaArchivosReal();

} // namespace zenta
