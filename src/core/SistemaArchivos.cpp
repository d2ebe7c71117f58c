/*
 * Forwards each member straight to its POSIX call, passing std::string paths as C strings, with no
 * retries; only LeerEnlace sets errno itself.
 */
#include "core/SistemaArchivos.hpp"

#include <cerrno>
#include <fcntl.h>
#include <limits.h>
#include <unistd.h>

namespace zenta {

int SistemaArchivos::Estado(const std::string& ruta, struct stat& estado) {
    return ::stat(ruta.c_str(), &estado);
}

int SistemaArchivos::EstadoEnlace(const std::string& ruta, struct stat& estado) {
    return ::lstat(ruta.c_str(), &estado);
}

// readlink does not end the text with a null and cuts it silently at the buffer size. A result
// that fills the whole buffer may therefore be cut, so it is refused with ENAMETOOLONG.
int SistemaArchivos::LeerEnlace(const std::string& ruta, std::string& destino) {
    char buffer[PATH_MAX];
    const ssize_t n = ::readlink(ruta.c_str(), buffer, sizeof buffer);
    if (n < 0)
        return -1;
    if (static_cast<std::size_t>(n) == sizeof buffer) {
        errno = ENAMETOOLONG;
        return -1;
    }
    destino.assign(buffer, static_cast<std::size_t>(n));
    return 0;
}

int SistemaArchivos::Crear(const std::string& ruta, mode_t modo) {
    // O_TRUNC empties an existing file, and O_CLOEXEC keeps the descriptor from passing to a
    // program started with exec.
    return ::open(ruta.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, modo);
}

long SistemaArchivos::Escribir(int fd, const char* datos, std::size_t bytes) {
    return ::write(fd, datos, bytes);
}

int SistemaArchivos::CambiarDueno(int fd, uid_t dueno, gid_t grupo) {
    return ::fchown(fd, dueno, grupo);
}

int SistemaArchivos::CambiarModo(int fd, mode_t modo) {
    return ::fchmod(fd, modo);
}

int SistemaArchivos::Sincronizar(int fd) {
    return ::fsync(fd);
}

int SistemaArchivos::Cerrar(int fd) {
    return ::close(fd);
}

int SistemaArchivos::Renombrar(const std::string& desde, const std::string& hasta) {
    return ::rename(desde.c_str(), hasta.c_str());
}

int SistemaArchivos::Borrar(const std::string& ruta) {
    return ::unlink(ruta.c_str());
}

int SistemaArchivos::AbrirCarpeta(const std::string& ruta) {
    return ::open(ruta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
}

SistemaArchivos& SistemaArchivosReal() {
    // One instance, built on the first call and shared for the rest of the program's run.
    static SistemaArchivos real;
    return real;
}

} // namespace zenta
