#include "core/Archivos.hpp"

#include "core/Errores.hpp"
#include "core/Rutas.hpp"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <unistd.h>

namespace zenta {
namespace {

[[noreturn]] void FallarSistema(const std::string& ruta) {
    throw ErrorZenta(NumeroErrorSistema(errno), ruta);
}

// Closes the descriptor on every path out.
struct Descriptor {
    int fd = -1;
    ~Descriptor() {
        if (fd >= 0)
            ::close(fd);
    }
};

} // namespace

std::string LeerArchivoCompleto(const std::string& ruta) {
    Descriptor d{::open(ruta.c_str(), O_RDONLY | O_CLOEXEC)};
    if (d.fd < 0)
        FallarSistema(ruta);
    std::string bytes;
    off_t largo = ::lseek(d.fd, 0, SEEK_END);
    if (largo > 0) {
        bytes.reserve(static_cast<std::size_t>(largo));
        ::lseek(d.fd, 0, SEEK_SET);
    }
    char buffer[1 << 16];
    for (;;) {
        ssize_t n = ::read(d.fd, buffer, sizeof buffer);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FallarSistema(ruta);
        }
        if (n == 0)
            break;
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    return bytes;
}

ArchivoAtomico::ArchivoAtomico(std::string ruta) : ruta_(std::move(ruta)) {
    static std::atomic<unsigned> contador{0};
    temporal_ =
        Unir(Directorio(ruta_), "." + NombreBase(ruta_) + "." + Extension(ruta_) + "." +
                                    std::to_string(::getpid()) + "." + std::to_string(contador++) + ".tmp");
    fd_ = ::open(temporal_.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0)
        FallarSistema(ruta_);
}

ArchivoAtomico::~ArchivoAtomico() {
    if (fd_ >= 0)
        ::close(fd_);
    if (!confirmado_)
        ::unlink(temporal_.c_str());
}

void ArchivoAtomico::Escribir(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t resto = bytes.size();
    while (resto > 0) {
        ssize_t n = ::write(fd_, p, resto);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FallarSistema(ruta_);
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
}

void ArchivoAtomico::Confirmar() {
    if (::fsync(fd_) != 0)
        FallarSistema(ruta_);
    int fd = fd_;
    fd_ = -1;
    if (::close(fd) != 0 || ::rename(temporal_.c_str(), ruta_.c_str()) != 0)
        FallarSistema(ruta_);
    confirmado_ = true;
    // Make the rename itself durable.
    std::string carpeta = Directorio(ruta_);
    Descriptor dir{::open(carpeta.empty() ? "." : carpeta.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (dir.fd >= 0)
        ::fsync(dir.fd);
}

void GuardarArchivoAtomico(const std::string& ruta, std::string_view bytes) {
    ArchivoAtomico archivo(ruta);
    archivo.Escribir(bytes);
    archivo.Confirmar();
}

} // namespace zenta
