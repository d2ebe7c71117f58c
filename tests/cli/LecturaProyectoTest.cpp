// Every verb that writes or checks a project refuses one that did not read
// whole, and writes nothing.
#include "EjecucionZenta.hpp"
#include "core/Archivos.hpp"
#include "support/CarpetaPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zenta {
namespace {

using prueba::Ejecutar;

class LecturaProyecto : public prueba::CarpetaPrueba {};

TEST_F(LecturaProyecto, UnProyectoQueNoSeLeyoEnteroNoSeEscribeNiSeComprueba) {
    const std::string ejemplo = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";
    ASSERT_EQ(Ejecutar({"export-csv", ejemplo, "-o", Ruta("valores.csv")}).codigo, 0);
    // Cut inside the second alternative: the first one reads, the rest is lost.
    const std::string texto = LeerArchivoCompleto(ejemplo);
    const std::string cortado = texto.substr(0, texto.find("ALT_A2I1C1R1CC2EE3VV1_VAL"));
    const std::string ruta = Ruta("cortado.zet");
    GuardarArchivoAtomico(ruta, cortado);
    const Argumentos casos[] = {
        {"export-csv", ruta, "-o", Ruta("salida.csv")},
        {"import-csv", ruta, Ruta("valores.csv"), "-o", Ruta("salida.zet")},
        {"import-csv", ruta, Ruta("valores.csv"), "-o", ruta, "--overwrite"},
        {"check", ruta},
        {"compile", ruta, "-o", Ruta("salida.zeu")},
    };
    for (const auto& args : casos) {
        auto salida = Ejecutar(args);
        EXPECT_EQ(salida.codigo, 2) << args[0] << " " << args.back();
        EXPECT_EQ(salida.out, "") << args[0];
        EXPECT_NE(salida.err.find("ZENTA: error: Error 62 al cargar alternativas."), std::string::npos)
            << salida.err;
        EXPECT_NE(
            salida.err.find("zenta " + args[0] + ": " + ruta +
                            ": the project did not read whole (see the messages above); nothing was done"),
            std::string::npos)
            << salida.err;
        EXPECT_EQ(LeerArchivoCompleto(ruta), cortado) << args[0];
        for (const char* salidaEscrita : {"salida.csv", "salida.zet", "salida.zeu"})
            EXPECT_FALSE(std::filesystem::exists(Ruta(salidaEscrita))) << args[0];
    }
}

} // namespace
} // namespace zenta
