// Large files are written a piece at a time: the pieces must join up into
// exactly the file that writing it whole gives.
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Texto.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/TextoClave.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

std::string EjemploPlano() {
    return LeerArchivoCompleto(ZENTA_EXAMPLES "/proyecto-edificio.txt");
}

TEST(EscrituraPorPiezas, CadaPiezaTerminaEnUnaLineaEnteraYJuntasDanElTexto) {
    prueba::InterlocutorGtest interlocutor;
    auto proyecto = prueba::LeerProyecto(EjemploPlano(), "ejemplo.zet", interlocutor);
    ASSERT_TRUE(proyecto);
    EscritorClaves entero(',');
    EscribirProyecto(entero, *proyecto);

    for (std::size_t pieza : {std::size_t{1}, std::size_t{100}, std::size_t{4096}, std::size_t{1} << 20}) {
        EscritorClaves escritor(',');
        std::string juntas, cifradas;
        int piezas = 0;
        escritor.Desaguar(
            [&](std::string_view texto) {
                EXPECT_EQ(texto.substr(texto.size() - 2), "\r\n");
                juntas += texto;
                cifradas += GuardarCifrado(texto);
                ++piezas;
            },
            pieza);
        EscribirProyecto(escritor, *proyecto);
        escritor.Vaciar();
        EXPECT_EQ(juntas, entero.texto()) << pieza;
        EXPECT_EQ(cifradas, GuardarCifrado(entero.texto())) << pieza;
        EXPECT_EQ(piezas > 1, pieza < entero.texto().size()) << pieza;
    }
}

TEST(EscrituraPorPiezas, ElProyectoGuardadoEsElTextoCifrado) {
    prueba::CarpetaTemporal carpeta;
    prueba::InterlocutorGtest interlocutor;
    auto proyecto = prueba::LeerProyecto(EjemploPlano(), "ejemplo.zet", interlocutor);
    ASSERT_TRUE(proyecto);
    const std::string ruta = carpeta / "ejemplo.zet";
    ASSERT_TRUE(prueba::GuardarProyecto(ruta, *proyecto, ',', interlocutor));
    EXPECT_EQ(LeerArchivoCompleto(ruta), GuardarCifrado(EjemploPlano()));
}

// Lines that take every path of scrambling as each line is written: plain
// ASCII, long lines, accents, a CR LF or control bytes inside a value, numbers that are
// not whole millionths, empty values.
void EscribirLineasVariadas(EscritorClaves& e) {
    e.Banner("ALTERNATIVAS");
    e.Banner("Años");
    e.Texto("NOM", "Edificación");
    e.Crudo("NOM", Utf8ACp1252("dos\r\nlíneas")); // no text is written so, but the scrambling copes
    e.Texto("NOM", "fin\r");
    e.Crudo("CTL", std::string("\x01\x7f\0", 3));
    e.Crudo("VACIO", "");
    e.Crudo("LARGA", std::string(4000, 'x')); // longer than the phrase's repeats
    e.Entero("N", -42);
    e.Escalado("E", 2.01);
    e.Escalado("E", -0.0);
    e.Escalado("E", 0.1234567, Redondeo::Ninguno);
    e.Escalado("E", -3.5e-7, Redondeo::HaciaAbajo);
    e.Escalado("E", 1e12, Redondeo::Ninguno);
    e.Escalado("P", "_S", std::nullopt, Redondeo::Ninguno);
    e.Escalado("P", "_S", 7.25, Redondeo::Ninguno);
}

TEST(EscrituraPorPiezas, CifrarAlEscribirDaElTextoCifradoEntero) {
    for (char decimal : {',', '.'}) {
        EscritorClaves plano(decimal);
        EscribirLineasVariadas(plano);
        EscritorClaves cifrado(decimal);
        cifrado.Cifrar();
        EscribirLineasVariadas(cifrado);
        EXPECT_EQ(cifrado.texto(), GuardarCifrado(plano.texto())) << decimal;
    }
}

TEST(EscrituraPorPiezas, CifrarAlEscribirRechazaLaLineaQueNoVolveriaIgual) {
    EscritorClaves escritor(',');
    escritor.Cifrar();
    try {
        escritor.Crudo("MALA", "\xFF");
        FAIL() << "a byte 255 cannot be stored scrambled";
    } catch (const ErrorZenta& e) {
        EXPECT_NE(e.descripcion().find("MALA"), std::string::npos);
    }
}

} // namespace
} // namespace zenta
