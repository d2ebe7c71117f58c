#include "core/Rutas.hpp"
#include "core/Texto.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

namespace zenta {
namespace {

TEST(Texto, Los256BytesVanYVuelven) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Texto, AcentosYSimbolosDeWindows1252) {
    EXPECT_EQ(Cp1252AUtf8("\xF1"), "ñ");
    EXPECT_EQ(Cp1252AUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252AUtf8("\x96"), "–");
    EXPECT_EQ(Utf8ACp1252("Económico ¡sí!"), "Econ\xF3mico \xA1s\xED!");
    EXPECT_EQ(Utf8ACp1252("日本"), "??");
}

struct CasoRuta {
    const char* ruta;
    const char* directorio;
    const char* base;
    const char* extension;
};

TEST(Rutas, DirectorioNombreBaseYExtension) {
    const CasoRuta casos[] = {
        {"", "", "", ""},
        {"C:\\Modelos\\puente.zep", "C:\\Modelos", "puente", "zep"},
        {"/home/u/Proyectos/casa.v2.zet", "/home/u/Proyectos", "casa.v2", "zet"},
        {"sinextension", "", "sinextension", ""},
        {"/carpeta.con.puntos/archivo", "/carpeta.con.puntos", "archivo", ""},
    };
    for (const auto& c : casos) {
        EXPECT_EQ(Directorio(c.ruta), c.directorio) << c.ruta;
        EXPECT_EQ(NombreBase(c.ruta), c.base) << c.ruta;
        EXPECT_EQ(Extension(c.ruta), c.extension) << c.ruta;
    }
}

} // namespace
} // namespace zenta

namespace zenta {
namespace {

TEST(Rutas, SinPermisoEnLaCarpetaDelProgramaSeUsanLasDelUsuario) {
    const std::string configuracion = std::filesystem::temp_directory_path() / "zenta-xdg-config";
    const std::string datos = std::filesystem::temp_directory_path() / "zenta-xdg-datos";
    ::setenv("XDG_CONFIG_HOME", configuracion.c_str(), 1);
    ::setenv("XDG_DATA_HOME", datos.c_str(), 1);
    // /proc accepts no new folders, not even from root.
    CarpetasPrograma carpetas = ResolverCarpetas("/proc/zenta-usuario");
    EXPECT_EQ(carpetas.configuracion, configuracion + "/zenta-usuario/Config.ini");
    EXPECT_EQ(carpetas.proyectos, datos + "/zenta-usuario/Archivos de proyecto");
    EXPECT_EQ(carpetas.temporalCsv, datos + "/zenta-usuario/Archivos de tmpP");

    const std::string propia = std::filesystem::temp_directory_path() / "zenta-programa";
    carpetas = ResolverCarpetas(propia);
    EXPECT_EQ(carpetas.configuracion, propia + "/Config.ini");
    EXPECT_EQ(carpetas.modelos, propia + "/Modelos");
    std::filesystem::remove_all(propia);
}

} // namespace
} // namespace zenta
