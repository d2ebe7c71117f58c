// Large files are written a piece at a time: the pieces must join up into
// exactly the file that writing it whole gives.
#include "core/Archivos.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"
#include "persistence/TextoClave.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

std::string EjemploPlano() { return LeerArchivoCompleto(ZENTA_EXAMPLES "/proyecto-edificio.txt"); }

TEST(EscrituraPorPiezas, CadaPiezaTerminaEnUnaLineaEnteraYJuntasDanElTexto) {
    prueba::InterlocutorGtest interlocutor;
    auto proyecto = LeerProyecto(EjemploPlano(), "ejemplo.zet", interlocutor);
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
    auto proyecto = LeerProyecto(EjemploPlano(), "ejemplo.zet", interlocutor);
    ASSERT_TRUE(proyecto);
    const std::string ruta = carpeta / "ejemplo.zet";
    ASSERT_TRUE(GuardarProyecto(ruta, *proyecto, ',', interlocutor));
    EXPECT_EQ(LeerArchivoCompleto(ruta), GuardarCifrado(EjemploPlano()));
}

} // namespace
} // namespace zenta
