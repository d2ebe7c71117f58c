/*
 * Tests the atomic file save: the new bytes go to a temporary file in the target's folder, which
 * is then renamed over the target. The target keeps its old contents on any failure before the
 * rename, and no temporary file is left behind. The save also keeps the target's mode and, where
 * allowed, its owner and group. It follows symbolic links to their target, and it refuses
 * read-only files. SistemaObservado sits between the save and the real system calls, recording
 * each call in order and making one named call fail, so that each step's failure handling can be
 * checked.
 */
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>

namespace zenta {
namespace {

using prueba::CarpetaTemporal;
namespace fs = std::filesystem;

// Counts a folder's entries. A count of exactly what the test created shows that no temporary file
// was left.
std::size_t ArchivosEn(const fs::path& carpeta) {
    return static_cast<std::size_t>(std::distance(fs::directory_iterator(carpeta), {}));
}

// Masks st_mode to 07777 so the file-type bits drop out and only permission, setuid, setgid and
// sticky bits are compared.
mode_t Modo(const std::string& ruta) {
    struct stat estado {};
    EXPECT_EQ(::stat(ruta.c_str(), &estado), 0) << ruta;
    return estado.st_mode & 07777;
}

// The pieces are joined in order, and an empty piece adds nothing. The target keeps its old bytes
// until Confirmar, and the folder then holds one entry.
TEST(ArchivoAtomico, LasPiezasFormanElArchivoAlConfirmar) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    {
        ArchivoAtomico archivo(ruta);
        archivo.Escribir("uno ");
        archivo.Escribir("");
        archivo.Escribir("dos");
        EXPECT_EQ(LeerArchivoCompleto(ruta), "anterior"); // nothing shows before the rename
        archivo.Confirmar();
    }
    EXPECT_EQ(LeerArchivoCompleto(ruta), "uno dos");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.ruta()), {}), 1);
}

// Leaving the scope through an exception without Confirmar must discard the pieces written and
// remove the temporary file.
TEST(ArchivoAtomico, SinConfirmarElDestinoQuedaComoEstabaYNoQuedaTemporal) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    try {
        ArchivoAtomico archivo(ruta);
        archivo.Escribir("a medias");
        throw ErrorZenta(error::kArgumentoNoValido, "clave");
    } catch (const ErrorZenta&) {
    }
    EXPECT_EQ(LeerArchivoCompleto(ruta), "anterior");
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(carpeta.ruta()), {}), 1);
}

TEST(ArchivoAtomico, UnaCarpetaQueNoExisteFallaAlAbrir) {
    CarpetaTemporal carpeta;
    EXPECT_THROW(ArchivoAtomico(carpeta / "no/existe.zet"), ErrorZenta);
}

// The calls of a save, as the real system makes them, in the order they
// came; the call named by fallar fails instead (EIO), the real one skipped,
// except that a descriptor is still closed so that none is left open.
class SistemaObservado : public SistemaArchivos {
public:
    explicit SistemaObservado(std::string fallar = {}) : fallar_(std::move(fallar)) {}

    // Remembers the temporary file's descriptor so that later calls on it can be named
    // "(temporal)".
    int Crear(const std::string& ruta, mode_t modo) override {
        if (Anotar("Crear"))
            return -1;
        temporal_ = SistemaArchivos::Crear(ruta, modo);
        return temporal_;
    }
    long Escribir(int fd, const char* datos, std::size_t bytes) override {
        return Anotar("Escribir") ? -1 : SistemaArchivos::Escribir(fd, datos, bytes);
    }
    // Records the owner asked for even when the call is made to fail, so a test can check what was
    // requested.
    int CambiarDueno(int fd, uid_t dueno, gid_t grupo) override {
        duenos.emplace_back(dueno, grupo);
        return Anotar("CambiarDueno") ? -1 : SistemaArchivos::CambiarDueno(fd, dueno, grupo);
    }
    int CambiarModo(int fd, mode_t modo) override {
        return Anotar("CambiarModo") ? -1 : SistemaArchivos::CambiarModo(fd, modo);
    }
    int Sincronizar(int fd) override {
        return Anotar(Nombre("Sincronizar", fd)) ? -1 : SistemaArchivos::Sincronizar(fd);
    }
    // The real close always runs, even when this call is the one that fails, so no descriptor
    // stays open.
    int Cerrar(int fd) override {
        const bool falla = Anotar(Nombre("Cerrar", fd));
        (fd == temporal_ ? temporal_ : carpeta_) = -1; // the number may come back
        const int resultado = SistemaArchivos::Cerrar(fd);
        return falla ? -1 : resultado;
    }
    int Renombrar(const std::string& desde, const std::string& hasta) override {
        return Anotar("Renombrar") ? -1 : SistemaArchivos::Renombrar(desde, hasta);
    }
    // Remembers the folder's descriptor for naming. The order of calls shows that the folder is
    // opened only after the rename.
    int AbrirCarpeta(const std::string& ruta) override {
        if (Anotar("AbrirCarpeta"))
            return -1;
        carpeta_ = SistemaArchivos::AbrirCarpeta(ruta);
        return carpeta_;
    }

    std::vector<std::string> llamadas;
    std::vector<std::pair<uid_t, gid_t>> duenos;

private:
    // Any descriptor other than the two remembered ones is named "(?)", so a call on an unexpected
    // descriptor would break the expected call list.
    std::string Nombre(const char* llamada, int fd) const {
        return std::string(llamada) + (fd == temporal_ ? "(temporal)" : fd == carpeta_ ? "(carpeta)" : "(?)");
    }
    // True when this call is the one to fail.
    bool Anotar(const std::string& llamada) {
        llamadas.push_back(llamada);
        if (llamada != fallar_)
            return false;
        // EIO lets the save report an input/output error. The tests expect error::kErrorES from
        // every failure that is reported.
        errno = EIO;
        return true;
    }
    std::string fallar_;
    int temporal_ = -1;
    int carpeta_ = -1;
};

TEST(ArchivoAtomico, ElTemporalLlegaAlDiscoAntesDeRenombrarYLaCarpetaDespues) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    SistemaObservado sistema;
    GuardarArchivoAtomico(ruta, "nuevo", sistema);
    // The temporary file is synced and closed before the rename, and the folder is synced after
    // it, so the new name survives a crash only with complete contents.
    EXPECT_EQ(sistema.llamadas,
              (std::vector<std::string>{"Crear", "Escribir", "CambiarDueno", "CambiarModo",
                                        "Sincronizar(temporal)", "Cerrar(temporal)", "Renombrar",
                                        "AbrirCarpeta", "Sincronizar(carpeta)", "Cerrar(carpeta)"}));
    EXPECT_EQ(LeerArchivoCompleto(ruta), "nuevo");
}

// Each case makes one call fail. queda is what the target must hold afterwards, and falla says
// whether the save must throw.
TEST(ArchivoAtomico, UnFalloAntesDeRenombrarDejaElArchivoAnterior) {
    struct Caso {
        const char* llamada;
        const char* queda; // the target's bytes afterwards
        bool falla;        // the save reports the failure
    } casos[] = {
        {"Crear", "anterior", true},
        {"Escribir", "anterior", true},
        {"CambiarModo", "anterior", true},
        {"Sincronizar(temporal)", "anterior", true},
        {"Cerrar(temporal)", "anterior", true},
        {"Renombrar", "anterior", true},
        // Not allowed to give the file away: it keeps the process's owner.
        {"CambiarDueno", "nuevo", false},
        // The new file is in place already: a crash leaves the old or the new.
        {"AbrirCarpeta", "nuevo", false},
        {"Sincronizar(carpeta)", "nuevo", false},
    };
    for (const auto& caso : casos) {
        // A fresh folder for each case, so a leftover from one case cannot hide another case's.
        CarpetaTemporal carpeta;
        const std::string ruta = carpeta / "proyecto.zet";
        GuardarArchivoAtomico(ruta, "anterior");
        SistemaObservado sistema(caso.llamada);
        bool fallo = false;
        try {
            GuardarArchivoAtomico(ruta, "nuevo", sistema);
        } catch (const ErrorZenta& e) {
            fallo = true;
            EXPECT_EQ(e.numero(), error::kErrorES) << caso.llamada;
        }
        EXPECT_EQ(fallo, caso.falla) << caso.llamada;
        EXPECT_EQ(LeerArchivoCompleto(ruta), caso.queda) << caso.llamada;
        EXPECT_EQ(ArchivosEn(carpeta.ruta()), 1u) << caso.llamada << ": a temporary file was left";
    }
}

TEST(ArchivoAtomico, ElArchivoGuardadoConservaLosPermisosDelAnterior) {
    // Each mode is set on the existing file before the save. The saved file must carry the same
    // bits even though the temporary file was created anew.
    for (mode_t modo : {0600, 0640, 0664, 0604, 0700}) {
        CarpetaTemporal carpeta;
        const std::string ruta = carpeta / "proyecto.zet";
        GuardarArchivoAtomico(ruta, "anterior");
        ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
        GuardarArchivoAtomico(ruta, "nuevo");
        EXPECT_EQ(Modo(ruta), modo) << std::oct << modo;
        EXPECT_EQ(LeerArchivoCompleto(ruta), "nuevo");
    }
}

TEST(ArchivoAtomico, ElArchivoGuardadoConservaDuenoYGrupoDondeSePuede) {
    CarpetaTemporal carpeta;
    const std::string ruta = carpeta / "proyecto.zet";
    GuardarArchivoAtomico(ruta, "anterior");
    struct stat antes {};
    ASSERT_EQ(::stat(ruta.c_str(), &antes), 0);
    // Run as root the file can belong to someone else; otherwise it keeps ours.
    const bool raiz = ::geteuid() == 0;
    const uid_t dueno = raiz ? 4321 : antes.st_uid;
    const gid_t grupo = raiz ? 8765 : antes.st_gid;
    if (raiz) {
        ASSERT_EQ(::chown(ruta.c_str(), dueno, grupo), 0);
    }
    SistemaObservado sistema;
    GuardarArchivoAtomico(ruta, "nuevo", sistema);
    // duenos[0] is the owner the save asked for on the temporary file: the old file's owner and
    // group.
    ASSERT_FALSE(sistema.duenos.empty());
    EXPECT_EQ(sistema.duenos[0], std::make_pair(dueno, grupo));
    struct stat despues {};
    ASSERT_EQ(::stat(ruta.c_str(), &despues), 0);
    EXPECT_EQ(despues.st_uid, dueno);
    EXPECT_EQ(despues.st_gid, grupo);
}

TEST(ArchivoAtomico, SeGuardaAtravesDeUnEnlaceSimbolicoEnSuDestino) {
    CarpetaTemporal carpeta;
    fs::create_directories(carpeta.ruta() / "datos");
    const std::string destino = carpeta / "datos/proyecto.zet";
    GuardarArchivoAtomico(destino, "anterior");
    ASSERT_EQ(::chmod(destino.c_str(), 0640), 0);
    // A relative link, and a link to that link by its absolute path.
    fs::create_symlink("datos/proyecto.zet", carpeta.ruta() / "enlace.zet");
    fs::create_symlink(carpeta.ruta() / "enlace.zet", carpeta.ruta() / "otro.zet");
    for (const char* enlace : {"enlace.zet", "otro.zet"}) {
        GuardarArchivoAtomico(carpeta / enlace, enlace);
        EXPECT_TRUE(fs::is_symlink(carpeta.ruta() / enlace)) << enlace;
        EXPECT_EQ(LeerArchivoCompleto(destino), enlace);
        EXPECT_EQ(Modo(destino), 0640u);
        EXPECT_EQ(ArchivosEn(carpeta.ruta() / "datos"), 1u) << enlace;
        // The top folder holds exactly datos, enlace.zet and otro.zet, so no temporary file was
        // made beside a link.
        EXPECT_EQ(ArchivosEn(carpeta.ruta()), 3u) << enlace;
    }
    // A link to a file not written yet creates that file.
    fs::create_symlink("datos/nuevo.zet", carpeta.ruta() / "pendiente.zet");
    // A dangling link still leads the save to its target path, which is created there.
    GuardarArchivoAtomico(carpeta / "pendiente.zet", "primero");
    EXPECT_TRUE(fs::is_symlink(carpeta.ruta() / "pendiente.zet"));
    EXPECT_EQ(LeerArchivoCompleto(carpeta / "datos/nuevo.zet"), "primero");
}

TEST(ArchivoAtomico, UnArchivoDeSoloLecturaSeRechazaSinTocarlo) {
    // Judged by the mode: run as root, the system itself would refuse nothing.
    for (mode_t modo : {0444, 0400, 0040}) {
        CarpetaTemporal carpeta;
        const std::string ruta = carpeta / "proyecto.zet";
        GuardarArchivoAtomico(ruta, "anterior");
        ASSERT_EQ(::chmod(ruta.c_str(), modo), 0);
        fs::create_symlink("proyecto.zet", carpeta.ruta() / "enlace.zet");
        // The file is tried by its own path and through a link. In both cases the message names
        // the file the link resolves to.
        for (const std::string& via : {ruta, carpeta / "enlace.zet"}) {
            try {
                GuardarArchivoAtomico(via, "nuevo");
                ADD_FAILURE() << std::oct << modo << " " << via << " was written";
            } catch (const ErrorZenta& e) {
                EXPECT_EQ(e.numero(), error::kPermisoDenegado);
                EXPECT_EQ(e.descripcion(), "Permiso denegado: " + ruta + " es de solo lectura");
            }
        }
        EXPECT_EQ(LeerArchivoCompleto(ruta), "anterior");
        EXPECT_EQ(Modo(ruta), modo);
        // After both refusals, the folder still holds just the file and the link.
        EXPECT_EQ(ArchivosEn(carpeta.ruta()), 2u);
    }
}

} // namespace
} // namespace zenta
