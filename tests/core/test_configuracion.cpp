/*
 * Tests ArchivoConfiguracion, which reads and writes keys grouped in bracketed sections, and
 * LeerAjustes, which turns such a file into an Ajustes value. The fixture writes the whole text of
 * Config.ini in the test folder with GuardarArchivoAtomico. Each test then opens a fresh
 * ArchivoConfiguracion on that path, so every read sees only what the file holds at that moment. A
 * missing key reads as "-1", values come back trimmed and cut to 255 characters, and writing
 * rewrites the whole file in a fixed CRLF layout.
 */
#include "core/Archivos.hpp"
#include "core/Configuracion.hpp"

#include "support/CarpetaPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zenta {
namespace {

class Configuracion : public prueba::CarpetaPrueba {
protected:
    // Replaces the file's whole content, so each call starts the file over rather than appending
    // to it.
    void Escribir(const std::string& texto) { GuardarArchivoAtomico(ruta_, texto); }
    std::string ruta_ = Ruta("Config.ini");
};

// With no file written yet, any section and key reads as the text "-1", not as an empty string.
TEST_F(Configuracion, SinArchivoCadaClaveDaMenosUno) {
    ArchivoConfiguracion archivo(ruta_);
    EXPECT_EQ(archivo.Leer("DIRECTORIOS", "PROYECTOS"), "-1");
}

TEST_F(Configuracion, LeeSeccionesYClavesSinDistinguirMayusculas) {
    // Section "General" is found when looked up as "GENERAL". The spaces around "=" and around
    // "Falso" are dropped, so the value read is exactly "Falso".
    Escribir("[General]\r\nmostrar_inicio =  Falso  \r\n[DIRECTORIOS]\r\nPROYECTOS=C:\\Zenta\\Proyectos\r\n");
    ArchivoConfiguracion archivo(ruta_);
    EXPECT_EQ(archivo.Leer("GENERAL", "MOSTRAR_INICIO"), "Falso");
    EXPECT_EQ(archivo.Leer("DIRECTORIOS", "PROYECTOS"), "C:\\Zenta\\Proyectos");
    // A key missing from its section reads as "-1", and so does one present only in another
    // section.
    EXPECT_EQ(archivo.Leer("DIRECTORIOS", "MODELOS"), "-1");
    EXPECT_EQ(archivo.Leer("GENERAL", "PROYECTOS"), "-1");
}

TEST_F(Configuracion, UnValorSeCortaA255Caracteres) {
    // 300 characters are written and only the first 255 come back.
    Escribir("[G]\r\nK=" + std::string(300, 'x') + "\r\n");
    EXPECT_EQ(ArchivoConfiguracion(ruta_).Leer("G", "K"), std::string(255, 'x'));
}

TEST_F(Configuracion, EscribirCreaLaSeccionYSustituyeLaClave) {
    ArchivoConfiguracion archivo(ruta_);
    // These writes create DIRECTORIOS and then GENERAL. The final file keeps sections and keys in
    // the order they were first created. Rewriting MODELOS changes its value in place, and a blank
    // line separates the sections.
    archivo.Escribir("DIRECTORIOS", "MODELOS", "/datos/modelos ñ");
    archivo.Escribir("GENERAL", "MOSTRAR_INICIO", "True");
    archivo.Escribir("DIRECTORIOS", "PROYECTOS", "/p");
    archivo.Escribir("DIRECTORIOS", "MODELOS", "/otra");
    EXPECT_EQ(archivo.Leer("DIRECTORIOS", "MODELOS"), "/otra");
    EXPECT_EQ(archivo.Leer("DIRECTORIOS", "PROYECTOS"), "/p");
    EXPECT_EQ(archivo.Leer("GENERAL", "MOSTRAR_INICIO"), "True");
    EXPECT_EQ(LeerArchivoCompleto(ruta_),
              "[DIRECTORIOS]\r\nMODELOS=/otra\r\nPROYECTOS=/p\r\n\r\n[GENERAL]\r\nMOSTRAR_INICIO=True\r\n");
}

TEST_F(Configuracion, SoloFalsoYFalseApaganUnInterruptor) {
    // Only the exact texts "Falso" and "False" turn the switch off. "0", "No" and the lower-case
    // "falso" leave it on, so this value check keeps case even though section and key lookups
    // ignore it.
    const std::pair<const char*, bool> casos[] = {{"Falso", false}, {"False", false},    {"0", true},
                                                  {"No", true},     {"Verdadero", true}, {"falso", true}};
    for (auto [texto, encendido] : casos) {
        Escribir(std::string("[GENERAL]\r\nMOSTRAR_INICIO=") + texto + "\r\nMOSTRAR_AVISO_BETA=False\r\n");
        Ajustes ajustes = LeerAjustes(ArchivoConfiguracion(ruta_), "Verdadero");
        EXPECT_EQ(ajustes.mostrarInicio, encendido) << texto;
        EXPECT_FALSE(ajustes.mostrarAvisoBeta);
        // When the switch stays on, its stored text is replaced by the default passed to
        // LeerAjustes, here "Verdadero", whatever was written before.
        if (encendido)
            EXPECT_EQ(ArchivoConfiguracion(ruta_).Leer("GENERAL", "MOSTRAR_INICIO"), "Verdadero");
    }
}

TEST_F(Configuracion, SinArchivoLosDirectoriosQuedanVaciosYLosInterruptoresSeEscriben) {
    // directorios[0] comes from PROYECTOS and directorios[1] from MODELOS; a stored "-1" gives an
    // empty directory.
    Escribir("[DIRECTORIOS]\r\nPROYECTOS=-1\r\nMODELOS=/m\r\n");
    Ajustes ajustes = LeerAjustes(ArchivoConfiguracion(ruta_), "True");
    EXPECT_EQ(ajustes.directorios[0], "");
    EXPECT_EQ(ajustes.directorios[1], "/m");
    // Neither switch is in the file, so both come out on and the default "True" is written for
    // them, as the read of MOSTRAR_AVISO_BETA shows.
    EXPECT_TRUE(ajustes.mostrarInicio);
    EXPECT_TRUE(ajustes.mostrarAvisoBeta);
    EXPECT_EQ(ArchivoConfiguracion(ruta_).Leer("GENERAL", "MOSTRAR_AVISO_BETA"), "True");
}

} // namespace
} // namespace zenta
