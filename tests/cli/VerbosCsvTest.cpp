/*
 * Runs the export-csv and import-csv verbs through Ejecutar, as a user would run them, and checks
 * their exit codes, standard output and standard error, and the project files they write. The
 * tests export a project, sometimes edit the CSV text, import it into a new project file, and read
 * both project files back to compare values. Each test works in its own temporary folder, which is
 * named after the test. Exit code 0 means success, 1 means a refused import, and 2 means a usage
 * error or an unreadable input. Whenever an import is refused, the output project is never
 * written.
 */
#include "EjecucionZenta.hpp"
#include "cli/Verbos.hpp"
#include "core/Archivos.hpp"
#include "core/Texto.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

namespace zenta {
namespace {

using prueba::Ejecutar;
using prueba::GuardarProyecto;
using prueba::LeerArchivoProyecto;
using prueba::Salida;

// Fixture that gives each test a private folder. It also provides helpers that read and save
// projects, and each helper records a gtest failure if the read or save fails.
class VerbosCsv : public ::testing::Test {
protected:
    std::string Ruta(const std::string& nombre) const { return carpeta_.Ruta(nombre); }
    // Reads a project file. If reading fails, it returns an empty Proyecto after the failed
    // expectation is logged, so the test goes on and reports any further differences.
    Proyecto Leer(const std::string& ruta) {
        prueba::InterlocutorGtest interlocutor;
        auto proyecto = LeerArchivoProyecto(ruta, interlocutor);
        EXPECT_TRUE(proyecto) << interlocutor.Registro();
        return proyecto ? *proyecto : Proyecto{};
    }
    // Saves with ',' as the decimal separator and returns the full path, so the result can be
    // passed straight to Ejecutar.
    std::string Guardar(const Proyecto& proyecto, const std::string& nombre) {
        prueba::InterlocutorGtest interlocutor;
        EXPECT_TRUE(GuardarProyecto(Ruta(nombre), proyecto, ',', interlocutor));
        return Ruta(nombre);
    }

private:
    // The folder name includes the current test's name, so tests never see each other's files.
    prueba::CarpetaTemporal carpeta_{std::string("csv-cli-") +
                                     ::testing::UnitTest::GetInstance()->current_test_info()->name()};
};

const std::string kEjemplo = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";

TEST_F(VerbosCsv, EjemploExportadoEImportadoSinCambiosActualizaTodoYNoCambiaNada) {
    // Covers both decimal separators. Each export is imported again with the same separator, so
    // the numbers must come back the same.
    for (const char* decimal : {",", "."}) {
        auto exportado = Ejecutar({"export-csv", kEjemplo, "-o", Ruta("valores.csv"), "--decimal", decimal});
        ASSERT_EQ(exportado.codigo, 0) << exportado.err;
        // Because the CSV matches the project exactly, keeping existing values and overwriting
        // them must give the same result and the same summary.
        for (bool sobrescribir : {false, true}) {
            Argumentos args = {"import-csv", kEjemplo, Ruta("valores.csv"), "-o", Ruta("salida.zet"),
                               "--decimal",  decimal};
            if (sobrescribir)
                args.push_back("--overwrite");
            auto importado = Ejecutar(args);
            ASSERT_EQ(importado.codigo, 0) << importado.err;
            EXPECT_EQ(importado.err, "");
            const Proyecto antes = Leer(kEjemplo);
            const Proyecto despues = Leer(Ruta("salida.zet"));
            // Every indicator position counts, so the summary must report all n of them as updated
            // and none skipped.
            const int n = static_cast<int>(prueba::PosicionesIndicadores(antes.modelo).size());
            EXPECT_EQ(importado.out, "Número de alternativas existentes antes de la importación: 3\n"
                                     "Número de alternativas después de la importación: 3\n"
                                     "Número de alternativas actualizadas: 3\n"
                                     "Número de alternativas de nueva creación: 0\n\n"
                                     "Número de indicadores del proyecto: " +
                                         std::to_string(n) +
                                         "\nNúmero de indicadores actualizados: " + std::to_string(n) + "\n");
            // Compares every cell of every indicator for every alternative, in order; cells are
            // paired by their index.
            ASSERT_EQ(despues.alternativas.size(), antes.alternativas.size());
            for (std::size_t a = 0; a < antes.alternativas.size(); ++a)
                for (const auto& p : prueba::PosicionesIndicadores(antes.modelo)) {
                    const auto& v0 = *Valores(antes.alternativas[a], p);
                    const auto& v1 = *Valores(despues.alternativas[a], p);
                    ASSERT_EQ(v0.celdas().size(), v1.celdas().size());
                    // Yes/no answers compare by value: a file holds them as numbers.
                    for (std::size_t k = 0; k < v0.celdas().size(); ++k) {
                        EXPECT_EQ(v0.celdas()[k].esVacio(), v1.celdas()[k].esVacio());
                        EXPECT_EQ(v0.celdas()[k].numero(), v1.celdas()[k].numero())
                            << CodigoIndicador(p) << " alternativa " << a + 1 << " celda " << k;
                    }
                }
        }
    }
}

TEST_F(VerbosCsv, ProyectoGeneradoIdaYVueltaPorLaLineaDeOrdenes) {
    using prueba::Subcriterios;
    for (auto sub : {Subcriterios::Ninguno, Subcriterios::Todos, Subcriterios::Algunos}) {
        Proyecto proyecto = prueba::ProyectoPrueba({sub, true, true}, {"Norte", "Sur; este"});
        prueba::RellenarValores(proyecto, 0.25);
        const std::string ruta = Guardar(proyecto, "generado.zet");
        ASSERT_EQ(Ejecutar({"export-csv", ruta, "-o", Ruta("g.csv")}).codigo, 0);
        auto importado = Ejecutar({"import-csv", ruta, Ruta("g.csv"), "-o", Ruta("g2.zet"), "--overwrite"});
        ASSERT_EQ(importado.codigo, 0) << importado.err;
        EXPECT_EQ(importado.out.find("IMPORTANTE"), std::string::npos);
        EXPECT_EQ(Leer(Ruta("g2.zet")).alternativas, Leer(ruta).alternativas);
    }
}

TEST_F(VerbosCsv, MantenerOSobrescribir) {
    Proyecto proyecto = prueba::ProyectoPrueba({}, {"A"});
    // The tests below rely on this position's exported row reading "Superficie;m2;" followed by
    // its value.
    const PosicionIndicador superficie{1, 1, 0, 1};
    Valores(proyecto.alternativas[0], superficie)->total(0) = ValorEntrada::Numero(5);
    const std::string ruta = Guardar(proyecto, "p.zet");
    // A CSV file whose header names two alternatives, A and B, but holds only one data row. It is
    // stored in CP1252, like the files the verb exports, because "Diseño" is not ASCII.
    GuardarArchivoAtomico(Ruta("v.csv"),
                          Utf8ACp1252("x\r\nx\r\n\r\nRequerimientos;Criterios;Indicadores;unidades;A;B\r\n"
                                      "Calidad;Diseño;Superficie;m2;7;8\r\n"));
    // The file ends after the first row: refused, nothing written.
    auto corto = Ejecutar({"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet")});
    EXPECT_EQ(corto.codigo, 1);
    EXPECT_NE(corto.err.find("Error 62 al leer el fichero de valores."), std::string::npos) << corto.err;
    EXPECT_FALSE(std::filesystem::exists(Ruta("o.zet")));

    // Re-exports over v.csv, so that the file now has the full layout and the value 5.
    ASSERT_EQ(Ejecutar({"export-csv", ruta, "-o", Ruta("v.csv")}).codigo, 0);
    std::string texto = Cp1252AUtf8(LeerArchivoCompleto(Ruta("v.csv")));
    // The length 15 is exactly that of "Superficie;m2;5", so only the value changes, from 5 to 7.
    texto.replace(texto.find("Superficie;m2;5"), 15, "Superficie;m2;7");
    GuardarArchivoAtomico(Ruta("v.csv"), Utf8ACp1252(texto));
    // Without --overwrite, a value the project already holds wins: 5 stays. With --overwrite, the
    // imported 7 replaces it.
    ASSERT_EQ(Ejecutar({"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet")}).codigo, 0);
    EXPECT_EQ(Valores(Leer(Ruta("o.zet")).alternativas[0], superficie)->total(0).numero(), 5);
    ASSERT_EQ(Ejecutar({"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet"), "--overwrite"}).codigo, 0);
    EXPECT_EQ(Valores(Leer(Ruta("o.zet")).alternativas[0], superficie)->total(0).numero(), 7);
}

// Nothing is emptied unseen: after the summary, standard error lists the
// fields that were no numbers; the import stands and exits 0.
TEST_F(VerbosCsv, LosCamposQueNoSonNumerosSeListanTrasElResumen) {
    Proyecto proyecto = prueba::ProyectoPrueba({}, {"A", "B"});
    const PosicionIndicador superficie{1, 1, 0, 1};
    Valores(proyecto.alternativas[0], superficie)->total(0) = ValorEntrada::Numero(5);
    const std::string ruta = Guardar(proyecto, "p.zet");
    ASSERT_EQ(Ejecutar({"export-csv", ruta, "-o", Ruta("v.csv"), "--decimal", ","}).codigo, 0);
    std::string texto = Cp1252AUtf8(LeerArchivoCompleto(Ruta("v.csv")));
    // The 16 replaced characters "Superficie;m2;5;" become two fields. A gets "5 m2", which is not
    // a number, and B gets "4.100". With the decimal comma, "4.100" reads as 4100, as the last
    // check shows.
    texto.replace(texto.find("Superficie;m2;5;"), 16, "Superficie;m2;5 m2;4.100");
    GuardarArchivoAtomico(Ruta("v.csv"), Utf8ACp1252(texto));
    auto importado =
        Ejecutar({"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet"), "--overwrite", "--decimal", ","});
    EXPECT_EQ(importado.codigo, 0);
    EXPECT_NE(importado.out.find("Número de indicadores actualizados:"), std::string::npos);
    // The message gives the field count, the indicator code with its name, the alternative, and
    // the raw text of the field.
    EXPECT_EQ(importado.err, "1 campo del fichero no contiene un número y se ha leído como valor vacío:\n"
                             "I1C1R1 (Superficie), alternativa \"A\": \"5 m2\"\n");
    const Proyecto despues = Leer(Ruta("o.zet"));
    EXPECT_TRUE(Valores(despues.alternativas[0], superficie)->total(0).esVacio()); // overwrite empties
    EXPECT_EQ(Valores(despues.alternativas[1], superficie)->total(0), ValorEntrada::Numero(4100));
}

TEST_F(VerbosCsv, ImportacionRechazadaSaleConUnoYNoEscribe) {
    const std::string ruta = Guardar(prueba::ProyectoPrueba({}, {"A"}), "p.zet");
    GuardarArchivoAtomico(Ruta("v.csv"),
                          "x\r\nx\r\n\r\nRequerimientos;Criterios;Indicadores;unidades;A;A\r\n");
    auto salida = Ejecutar({"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet")});
    EXPECT_EQ(salida.codigo, 1);
    EXPECT_EQ(salida.out, "");
    EXPECT_EQ(salida.err, "ZENTA: error: Existen dos alternativas con el mismo nombre.\n");
    EXPECT_FALSE(std::filesystem::exists(Ruta("o.zet")));
}

TEST_F(VerbosCsv, ErroresDeUsoYEntradasIlegiblesSalenConDos) {
    const std::string ruta = Guardar(prueba::ProyectoPrueba({}, {"A"}), "p.zet");
    ASSERT_EQ(Ejecutar({"export-csv", ruta, "-o", Ruta("v.csv")}).codigo, 0);
    // Each case is either malformed or points at a missing input or output. The cases are: no -o,
    // ';' as the decimal separator (which is also the field separator), a missing project, a
    // missing output folder, a missing -o or CSV argument, missing files, and the unknown option
    // --sobrescribir.
    const Argumentos casos[] = {
        {"export-csv", ruta},
        {"export-csv", ruta, "-o", Ruta("x.csv"), "--decimal", ";"},
        {"export-csv", Ruta("falta.zet"), "-o", Ruta("x.csv")},
        {"export-csv", ruta, "-o", Ruta("no/existe/x.csv")},
        {"import-csv", ruta, Ruta("v.csv")},
        {"import-csv", ruta, "-o", Ruta("o.zet")},
        {"import-csv", ruta, Ruta("falta.csv"), "-o", Ruta("o.zet")},
        {"import-csv", Ruta("falta.zet"), Ruta("v.csv"), "-o", Ruta("o.zet")},
        {"import-csv", ruta, Ruta("v.csv"), "-o", Ruta("o.zet"), "--sobrescribir"},
    };
    for (const auto& args : casos) {
        auto salida = Ejecutar(args);
        // Printing the argument count and the last argument tells the cases apart in a failure
        // report.
        EXPECT_EQ(salida.codigo, 2) << args.size() << " " << args.back();
        EXPECT_NE(salida.err, "") << args.back();
        // No case may leave an output file behind, checked after each run.
        EXPECT_FALSE(std::filesystem::exists(Ruta("o.zet")));
        EXPECT_FALSE(std::filesystem::exists(Ruta("x.csv")));
    }
}

} // namespace
} // namespace zenta
