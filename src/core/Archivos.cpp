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

// The folder that holds a file: "." for a bare name, "/" at the root.
std::string CarpetaDe(const std::string& ruta) {
    std::string carpeta = Directorio(ruta);
    if (!carpeta.empty())
        return carpeta;
    return !ruta.empty() && ruta[0] == '/' ? "/" : ".";
}

// The file a save replaces: the path itself, or the file its symbolic links
// lead to, so that the links stay links.
std::string DestinoFinal(SistemaArchivos& sistema, std::string ruta) {
    constexpr int kMaximoSaltos = 40; // as the system allows
    for (int salto = 0; salto < kMaximoSaltos; ++salto) {
        struct stat estado {};
        if (sistema.EstadoEnlace(ruta, estado) != 0 || !S_ISLNK(estado.st_mode))
            return ruta;
        std::string destino;
        if (sistema.LeerEnlace(ruta, destino) != 0)
            FallarSistema(ruta);
        ruta = !destino.empty() && destino[0] == '/' ? destino : Unir(CarpetaDe(ruta), destino);
    }
    errno = ELOOP;
    FallarSistema(ruta);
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

ArchivoAtomico::ArchivoAtomico(std::string ruta, SistemaArchivos& sistema)
    : sistema_(sistema), ruta_(DestinoFinal(sistema, std::move(ruta))) {
    struct stat destino {};
    existe_ = sistema_.Estado(ruta_, destino) == 0 && S_ISREG(destino.st_mode);
    if (existe_) {
        // Judged by the mode, not by trying: run as root, the system would let
        // a read-only file be replaced.
        if ((destino.st_mode & S_IWUSR) == 0)
            throw ErrorZenta(error::kPermisoDenegado, "Permiso denegado: " + ruta_ + " es de solo lectura",
                             {});
        modo_ = destino.st_mode & 07777;
        dueno_ = destino.st_uid;
        grupo_ = destino.st_gid;
    }
    static std::atomic<unsigned> contador{0};
    temporal_ =
        Unir(CarpetaDe(ruta_), "." + NombreBase(ruta_) + "." + Extension(ruta_) + "." +
                                   std::to_string(::getpid()) + "." + std::to_string(contador++) + ".tmp");
    // Private until it takes the target's mode; a new file gets the umask's.
    fd_ = sistema_.Crear(temporal_, existe_ ? 0600 : 0666);
    if (fd_ < 0)
        FallarSistema(ruta_);
}

ArchivoAtomico::~ArchivoAtomico() {
    if (fd_ >= 0)
        sistema_.Cerrar(fd_);
    if (!confirmado_)
        sistema_.Borrar(temporal_);
}

void ArchivoAtomico::Escribir(std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t resto = bytes.size();
    while (resto > 0) {
        const long n = sistema_.Escribir(fd_, p, resto);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            FallarSistema(ruta_);
        }
        p += n;
        resto -= static_cast<std::size_t>(n);
    }
}

void ArchivoAtomico::ConservarPermisos() {
    if (!existe_)
        return;
    // The owner first (changing it clears the set-id bits), and only where
    // the process may: another user's file keeps at least its group.
    if (sistema_.CambiarDueno(fd_, dueno_, grupo_) != 0)
        sistema_.CambiarDueno(fd_, static_cast<uid_t>(-1), grupo_);
    if (sistema_.CambiarModo(fd_, modo_) != 0)
        FallarSistema(ruta_);
}

void ArchivoAtomico::Confirmar() {
    ConservarPermisos();
    // The data reaches the disk before the rename can make it the target.
    if (sistema_.Sincronizar(fd_) != 0)
        FallarSistema(ruta_);
    const int fd = fd_;
    fd_ = -1;
    if (sistema_.Cerrar(fd) != 0 || sistema_.Renombrar(temporal_, ruta_) != 0)
        FallarSistema(ruta_);
    confirmado_ = true;
    // Make the rename itself durable. The new file is in place by now: a
    // folder that cannot be flushed leaves it there, old or new after a crash.
    const int carpeta = sistema_.AbrirCarpeta(CarpetaDe(ruta_));
    if (carpeta >= 0) {
        sistema_.Sincronizar(carpeta);
        sistema_.Cerrar(carpeta);
    }
}

void GuardarArchivoAtomico(const std::string& ruta, std::string_view bytes, SistemaArchivos& sistema) {
    ArchivoAtomico archivo(ruta, sistema);
    archivo.Escribir(bytes);
    archivo.Confirmar();
}

} // namespace zenta
