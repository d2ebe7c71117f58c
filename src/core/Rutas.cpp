/*
 * Splits and joins path texts on either separator, and checks files and folders through
 * std::filesystem with error codes, so none of these calls throws. ResolverCarpetas tests the
 * program's folder with CarpetaEscribible, which creates the folder and writes and removes a probe
 * file. When that test fails, it falls back to per-user folders built by CarpetaUsuario and Unir.
 */
#include "core/Rutas.hpp"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace zenta {
namespace {

std::size_t UltimoSeparador(std::string_view ruta) {
    return ruta.find_last_of("\\/");
}

std::string_view NombreArchivo(std::string_view ruta) {
    auto sep = UltimoSeparador(ruta);
    return sep == std::string_view::npos ? ruta : ruta.substr(sep + 1);
}

// A set, non-empty variable is the base itself: XDG_CONFIG_HOME=/x gives /x/zenta-usuario.
// Otherwise the base is HOME plus relativa, or "." when HOME is unset: HOME=/home/u with ".config"
// gives /home/u/.config/zenta-usuario.
std::string CarpetaUsuario(const char* variable, const char* relativa) {
    if (const char* valor = std::getenv(variable); valor && *valor)
        return Unir(valor, "zenta-usuario");
    const char* home = std::getenv("HOME");
    return Unir(Unir(home ? home : ".", relativa), "zenta-usuario");
}

} // namespace

// A path whose only separator is its first character, such as /x, gives an empty folder, the same
// as a bare name does.
std::string Directorio(std::string_view ruta) {
    auto sep = UltimoSeparador(ruta);
    return sep == std::string_view::npos ? std::string() : std::string(ruta.substr(0, sep));
}

// Only the file name is searched for a full stop, so a dot in a folder does not count: a.b/c gives
// c, and mod.v2.zm gives mod.v2.
std::string NombreBase(std::string_view ruta) {
    auto nombre = NombreArchivo(ruta);
    auto punto = nombre.find_last_of('.');
    return std::string(punto == std::string_view::npos ? nombre : nombre.substr(0, punto));
}

std::string Extension(std::string_view ruta) {
    auto nombre = NombreArchivo(ruta);
    auto punto = nombre.find_last_of('.');
    return punto == std::string_view::npos ? std::string() : std::string(nombre.substr(punto + 1));
}

std::string Unir(std::string_view carpeta, std::string_view nombre) {
    if (carpeta.empty())
        return std::string(nombre);
    std::string ruta(carpeta);
    // A separator is added only when carpeta does not already end in one, so "a/" and "a" both
    // give "a/nombre".
    if (ruta.back() != '/' && ruta.back() != '\\')
        ruta += '/';
    return ruta + std::string(nombre);
}

bool MismoArchivo(const std::string& una, const std::string& otra) {
    std::error_code ec, ecOtra;
    // equivalent reports an error instead of true when a path does not exist. weakly_canonical
    // then resolves the part that exists and normalises the rest. The texts are compared as
    // written only when that also fails.
    if (fs::equivalent(una, otra, ec))
        return true;
    const auto canonica = fs::weakly_canonical(una, ec);
    const auto canonicaOtra = fs::weakly_canonical(otra, ecOtra);
    return ec || ecOtra ? una == otra : canonica == canonicaOtra;
}

bool ExisteArchivo(const std::string& ruta) {
    std::error_code ec;
    return fs::is_regular_file(ruta, ec);
}

bool ExisteCarpeta(const std::string& ruta) {
    std::error_code ec;
    return fs::is_directory(ruta, ec);
}

bool CarpetaEscribible(const std::string& carpeta) {
    std::error_code ec;
    fs::create_directories(carpeta, ec);
    if (!fs::is_directory(carpeta, ec))
        return false;
    std::string prueba = Unir(carpeta, ".zenta-prueba-escritura");
    bool escribible = static_cast<bool>(std::ofstream(prueba));
    fs::remove(prueba, ec);
    return escribible;
}

CarpetasPrograma ResolverCarpetas(const std::string& carpetaPrograma) {
    CarpetasPrograma carpetas;
    carpetas.programa = carpetaPrograma;
    std::string ajustes = carpetaPrograma;
    std::string datos = carpetaPrograma;
    if (!CarpetaEscribible(carpetaPrograma)) {
        ajustes = CarpetaUsuario("XDG_CONFIG_HOME", ".config");
        datos = CarpetaUsuario("XDG_DATA_HOME", ".local/share");
    }
    carpetas.configuracion = Unir(ajustes, "Config.ini");
    carpetas.proyectos = Unir(datos, "Archivos de proyecto");
    carpetas.modelos = Unir(datos, "Modelos");
    carpetas.temporalCsv = Unir(datos, "Archivos de tmpP");
    return carpetas;
}

} // namespace zenta
