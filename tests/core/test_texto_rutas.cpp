/*
 * Tests the text and path helpers. These cover conversion between Windows-1252 bytes and UTF-8,
 * the UTF-8 validity check and the warning for names containing "=". They also cover splitting a
 * path into folder, base name and extension, telling whether two paths reach the same file, and
 * choosing the program's folders. The filesystem tests build real files and a symbolic link in
 * temporary folders, and the last test sets the XDG environment variables before resolving
 * folders.
 */
#include "core/Rutas.hpp"
#include "core/Texto.hpp"
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace zenta {
namespace {

TEST(Texto, Los256BytesVanYVuelven) {
    std::string todos;
    for (int b = 0; b < 256; ++b)
        todos += static_cast<char>(b);
    // Every byte from 0 to 255, NUL included, survives the trip to UTF-8 and back.
    EXPECT_EQ(Utf8ACp1252(Cp1252AUtf8(todos)), todos);
}

TEST(Texto, AcentosYSimbolosDeWindows1252) {
    EXPECT_EQ(Cp1252AUtf8("\xF1"), "ñ");
    EXPECT_EQ(Cp1252AUtf8("\x80"), "€");
    EXPECT_EQ(Cp1252AUtf8("\x96"), "–");
    EXPECT_EQ(Utf8ACp1252("Económico ¡sí!"), "Econ\xF3mico \xA1s\xED!");
    EXPECT_EQ(Utf8ACp1252("日本"), "??");
}

// The expected folder, base name and extension for one path.
struct CasoRuta {
    const char* ruta;
    const char* directorio;
    const char* base;
    const char* extension;
};

TEST(Texto, Utf8Valido) {
    struct Caso {
        const char* bytes;
        bool valido;
    } casos[] = {
        {"", true},
        {"abc", true},
        {"Hormig\xC3\xB3n", true},
        {"\xE2\x82\xAC", true},      // €
        {"\xF0\x9F\x98\x80", true},  // U+1F600
        {"Hormig\xF3n", false},      // Windows-1252
        {"\xC3", false},             // cut short
        {"\xC0\xAF", false},         // overlong "/"
        {"\xE0\x80\xAF", false},     // overlong "/"
        {"\xED\xA0\x80", false},     // a surrogate
        {"\xF4\x90\x80\x80", false}, // past U+10FFFF
        {"\x80", false},             // a lone continuation byte
    };
    for (const auto& c : casos)
        EXPECT_EQ(EsUtf8Valido(c.bytes), c.valido) << c.bytes;
}

TEST(Texto, AvisoSignoIgualNombraElTexto) {
    // With no "=" there is no warning; with one, the warning quotes the label and the whole text.
    EXPECT_FALSE(AvisoSignoIgual("El nombre de la alternativa", "Opción B"));
    const auto aviso = AvisoSignoIgual("El nombre de la alternativa", "Opción B = A + 10%");
    ASSERT_TRUE(aviso);
    EXPECT_EQ(*aviso, "El nombre de la alternativa \"Opción B = A + 10%\" contiene el signo \"=\", que los "
                      "archivos del programa no pueden guardar. Escríbalo sin \"=\".");
}

TEST(Rutas, DirectorioNombreBaseYExtension) {
    // Both '\\' and '/' separate folders. The extension starts after the last dot of the file name
    // only, so "casa.v2.zet" has base "casa.v2", and dots in a folder name are ignored. An empty
    // path gives three empty parts.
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

TEST(Rutas, MismoArchivoPorEnlacesYOtrasGrafias) {
    prueba::CarpetaTemporal carpeta;
    std::filesystem::create_directories(carpeta.ruta() / "sub");
    std::ofstream(carpeta / "sub/p.zet") << "x";
    std::ofstream(carpeta / "otro.zet") << "x";
    // The link target "sub/p.zet" is relative, so it is resolved from the folder that holds the
    // link.
    std::filesystem::create_symlink("sub/p.zet", carpeta.ruta() / "enlace.zet");
    const std::string p = carpeta / "sub/p.zet";
    // The same file is reached through "..", through the symbolic link and directly. A different
    // existing file differs from p, and so does one not yet written.
    const struct {
        std::string otra;
        bool misma;
    } casos[] = {
        {p, true},
        {carpeta / "sub/../sub/p.zet", true},
        {carpeta / "enlace.zet", true},
        {carpeta / "otro.zet", false},
        {carpeta / "sub/nuevo.zet", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(MismoArchivo(p, caso.otra), caso.misma) << caso.otra;
    // Files not written yet: by their text, once their spelling is made plain.
    EXPECT_TRUE(MismoArchivo(carpeta / "sub/nuevo.zet", carpeta / "sub/./nuevo.zet"));
    EXPECT_FALSE(MismoArchivo(carpeta / "sub/nuevo.zet", carpeta / "sub/viejo.zet"));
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
    // /proc refuses the program folder, so the user's XDG folders are used instead. The last name
    // of the program path, "zenta-usuario", becomes the subfolder, with the configuration under
    // XDG_CONFIG_HOME and projects and CSV temporaries under XDG_DATA_HOME.
    EXPECT_EQ(carpetas.configuracion, configuracion + "/zenta-usuario/Config.ini");
    EXPECT_EQ(carpetas.proyectos, datos + "/zenta-usuario/Archivos de proyecto");
    EXPECT_EQ(carpetas.temporalCsv, datos + "/zenta-usuario/Archivos de tmpP");

    // A folder that can be created in the temporary directory is used directly. It is removed
    // afterwards, and remove_all does nothing if it was never created.
    const std::string propia = std::filesystem::temp_directory_path() / "zenta-programa";
    carpetas = ResolverCarpetas(propia);
    EXPECT_EQ(carpetas.configuracion, propia + "/Config.ini");
    EXPECT_EQ(carpetas.modelos, propia + "/Modelos");
    std::filesystem::remove_all(propia);
}

} // namespace
} // namespace zenta
