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

// The fixture gives each test its own folder, and Ruta builds paths inside it.
class LecturaProyecto : public prueba::CarpetaPrueba {};

TEST_F(LecturaProyecto, UnProyectoQueNoSeLeyoEnteroNoSeEscribeNiSeComprueba) {
    const std::string ejemplo = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";
    // Exporting from the intact example first leaves valores.csv for the import cases. The
    // failures below then come from the cut project, not from a missing CSV.
    ASSERT_EQ(Ejecutar({"export-csv", ejemplo, "-o", Ruta("valores.csv")}).codigo, 0);
    // Cut inside the second alternative: the first one reads, the rest is lost.
    const std::string texto = LeerArchivoCompleto(ejemplo);
    // Keeps the text up to the first key of the second alternative, so the first alternative reads
    // in full and the rest is absent.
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
        // A project that did not read whole gives exit code 2 for every verb.
        EXPECT_EQ(salida.codigo, 2) << args[0] << " " << args.back();
        EXPECT_EQ(salida.out, "") << args[0];
        // Both the loader's own message and the verb's summary, with verb and path, must reach
        // stderr.
        EXPECT_NE(salida.err.find("ZENTA: error: Error 62 al cargar alternativas."), std::string::npos)
            << salida.err;
        EXPECT_NE(
            salida.err.find("zenta " + args[0] + ": " + ruta +
                            ": the project did not read whole (see the messages above); nothing was done"),
            std::string::npos)
            << salida.err;
        EXPECT_EQ(LeerArchivoCompleto(ruta), cortado) << args[0];
        // None of the three possible outputs may exist after any of the verbs.
        for (const char* salidaEscrita : {"salida.csv", "salida.zet", "salida.zeu"})
            EXPECT_FALSE(std::filesystem::exists(Ruta(salidaEscrita))) << args[0];
    }
}

// Slots fitted to the model are a warning, not a part left out: every verb
// works on such a project, the analyses as the others.
TEST_F(LecturaProyecto, UnProyectoConRanurasAjustadasSeLeeEnteroEnTodosLosVerbos) {
    const std::string texto = LeerArchivoCompleto(std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt");
    const std::string cuenta = "ALT_A1I1C1R1_NUM = 1\r\n";
    ASSERT_NE(texto.find(cuenta), std::string::npos);
    std::string ajustado = texto;
    // The first indicator of the first alternative now claims two slots where the model has one.
    // Reading then warns about it rather than failing.
    ajustado.replace(ajustado.find(cuenta), cuenta.size(), "ALT_A1I1C1R1_NUM = 2\r\n");
    const std::string ruta = Ruta("ajustado.zet");
    GuardarArchivoAtomico(ruta, ajustado);
    const Argumentos casos[] = {
        {"check", ruta},
        {"compile", ruta, "-o", Ruta("salida.zeu")},
        {"export-csv", ruta, "-o", Ruta("salida.csv")},
        {"sensitivity", ruta},
        {"tornado", ruta},
        {"robustness", ruta, "--iterations", "5"},
    };
    for (const auto& args : casos) {
        auto salida = Ejecutar(args);
        EXPECT_EQ(salida.codigo, 0) << args[0] << "\n" << salida.err;
        EXPECT_NE(salida.err.find("ALT_A1I1C1R1_NUM = 2 (el modelo tiene 1)"), std::string::npos)
            << args[0] << "\n"
            << salida.err;
        // Every verb but export-csv, which writes to its -o file, must print something.
        EXPECT_FALSE(salida.out.empty() && args[0] != "export-csv") << args[0];
    }
}

} // namespace
} // namespace zenta
