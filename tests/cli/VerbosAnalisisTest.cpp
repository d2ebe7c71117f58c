// zenta sensitivity, tornado and robustness on small projects saved for the
// occasion: what they print, in which format, and their exit codes.
#include "EjecucionZenta.hpp"
#include "ProyectosEnCarpeta.hpp"
#include "analysis/ProyectosAnalisis.hpp"
#include "analysis/SalidaAnalisis.hpp"
#include "cli/Verbos.hpp"
#include "core/Archivos.hpp"
#include "support/CarpetaTemporal.hpp"
#include "support/LecturaPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::Ejecutar;
using prueba::GuardarProyecto;
using prueba::LeerArchivoProyecto;
using prueba::N;

class VerbosAnalisis : public prueba::ProyectosEnCarpeta {
protected:
    // The prefix names the test's temporary folder.
    VerbosAnalisis() : ProyectosEnCarpeta("analisis-cli-") {}

    // A and B cross at 58.33 % of I1C1R1; "Sin valor" lacks a value.
    const std::string volteo_ = Guardar(
        [] {
            // The third row gives B the values that cross A at 58.33 % of I1C1R1. Poner then
            // empties the first indicator of the second alternative, "Sin valor".
            Proyecto p = prueba::Volteo({"A", "Sin valor", "B"}, {{80, 20, 50}, {0, 0, 0}, {30, 90, 50}});
            prueba::Poner(p, 2, {1, 1, 0, 1}, ValorEntrada());
            return p;
        }(),
        "volteo.zet");

    // The expected output is built from the saved file read back, the same data the verb reads,
    // rather than from the project in memory.
    DatosAnalisis Datos() {
        prueba::InterlocutorGtest interlocutor;
        return PrepararAnalisis(*LeerArchivoProyecto(volteo_, interlocutor));
    }
};

TEST_F(VerbosAnalisis, SensitivityWritesEveryNodeOrTheOneAskedFor) {
    const DatosAnalisis datos = Datos();
    auto todos = Ejecutar({"sensitivity", volteo_});
    EXPECT_EQ(todos.codigo, 0) << todos.err;
    // A project that reads cleanly writes nothing to stderr.
    EXPECT_EQ(todos.out, JsonSensibilidad(datos, SensibilidadTodos(datos)));
    EXPECT_EQ(todos.err, "");
    auto uno = Ejecutar({"sensitivity", volteo_, "--node", "I1C1R1"});
    EXPECT_EQ(uno.codigo, 0) << uno.err;
    EXPECT_EQ(uno.out, JsonSensibilidad(datos, {Sensibilidad(datos, datos.BuscarNodo("I1C1R1"))}));
    // The incomplete alternative is listed by name. The crossing weight is printed with fifteen
    // significant digits.
    EXPECT_NE(uno.out.find("\"incomplete\": [\"Sin valor\"]"), std::string::npos);
    EXPECT_NE(uno.out.find("{\"weight\": 58.3333333333333, \"from\": 1, \"to\": 0}"), std::string::npos);
}

TEST_F(VerbosAnalisis, TornadoTakesTheTopRankedAlternativeUnlessTold) {
    const DatosAnalisis datos = Datos();
    auto primera = Ejecutar({"tornado", volteo_});
    EXPECT_EQ(primera.codigo, 0) << primera.err;
    EXPECT_EQ(primera.out, JsonTornado(datos, Tornado(datos, 0, 10)));
    // --pct accepts a decimal comma: "2,5" means 2.5. B, third in the file, is passed to Tornado
    // as index 1.
    auto b = Ejecutar({"tornado", volteo_, "--alternative", "B", "--pct", "2,5"});
    EXPECT_EQ(b.codigo, 0) << b.err;
    EXPECT_EQ(b.out, JsonTornado(datos, Tornado(datos, 1, 2.5)));
}

TEST_F(VerbosAnalisis, RobustnessIsTheSameForTheSameSeed) {
    const DatosAnalisis datos = Datos();
    auto porDefecto = Ejecutar({"robustness", volteo_});
    EXPECT_EQ(porDefecto.codigo, 0) << porDefecto.err;
    // Running without options must match OpcionesRobustez{} as built in code: 10000 iterations and
    // seed 1.
    EXPECT_EQ(porDefecto.out, JsonRobustez(datos, Robustez(datos, OpcionesRobustez{})));
    EXPECT_NE(porDefecto.out.find("\"iterations\": 10000, \"seed\": 1,"), std::string::npos);

    const Argumentos args = {"robustness", volteo_,     "--iterations", "100",      "--seed",
                             "99",         "--weights", "simplex",      "--values", "5"};
    // Two runs with the same seed and options must print identical text.
    auto una = Ejecutar(args), otra = Ejecutar(args);
    EXPECT_EQ(una.codigo, 0) << una.err;
    EXPECT_EQ(una.out, otra.out);
    OpcionesRobustez opciones;
    opciones.iteraciones = 100;
    opciones.semilla = 99;
    opciones.pesos = ModoPesos::Simplex;
    opciones.porcentajeValores = 5;
    // Each option on the command line must map to the matching OpcionesRobustez field.
    EXPECT_EQ(una.out, JsonRobustez(datos, Robustez(datos, opciones)));

    auto fijos = Ejecutar({"robustness", volteo_, "--weights", "0", "--iterations", "3"});
    // The identity matrix shows that both complete alternatives kept their ranks in all 3
    // iterations.
    EXPECT_NE(fijos.out.find("\"acceptability\": [[1, 0], [0, 1]]"), std::string::npos) << fijos.out;
}

TEST_F(VerbosAnalisis, CsvGoesToTheFileWithTheDecimalCharacterAsked) {
    const DatosAnalisis datos = Datos();
    for (const char* decimal : {",", "."}) {
        // With -o the CSV goes only to the file and stdout stays empty.
        auto r = Ejecutar({"tornado", volteo_, "--format", "csv", "--decimal", decimal, "-o", Ruta("t.csv")});
        EXPECT_EQ(r.codigo, 0) << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(LeerArchivoCompleto(Ruta("t.csv")), CsvTornado(datos, Tornado(datos, 0, 10), decimal[0]));
    }
    auto s = Ejecutar({"sensitivity", volteo_, "--format", "csv", "--decimal", ","});
    EXPECT_EQ(s.out, CsvSensibilidad(datos, SensibilidadTodos(datos), ','));
    // Fields are separated by ";", numbers use the requested comma, and rows end in CRLF.
    EXPECT_NE(s.out.find("I1C1R1;Forma;60;100;A;0,32;0,68\r\n"), std::string::npos);
    auto r = Ejecutar({"robustness", volteo_, "--format", "csv", "--iterations", "10", "--decimal", "."});
    // The 27 characters are "Iteraciones;10\r\n" (16) plus "Semilla;1\r\n" (11).
    EXPECT_EQ(r.out.substr(0, 27), "Iteraciones;10\r\nSemilla;1\r\n");
}

TEST_F(VerbosAnalisis, ExitCodesSayWhatWentWrong) {
    // Fixture helpers that save a project with no complete alternative and one whose evaluation
    // gives "Error", and point to a cut file.
    const std::string incompleto = SinCompletas(), error = ConError(), cortado = Cortado();

    const struct {
        Argumentos args;
        int codigo;
        const char* mensaje;
    } casos[] = {
        {{"sensitivity", volteo_, "--node", "I9C1R1"}, 2, "no node I9C1R1 carries a weight"},
        {{"sensitivity", volteo_, "--format", "xml"}, 2, "--format takes csv or json"},
        {{"sensitivity", volteo_, "--decimal", ";"}, 2, "--decimal takes"},
        {{"sensitivity", volteo_, "--nodo", "R1"}, 2, "unknown option --nodo"},
        {{"sensitivity"}, 2, "usage: zenta sensitivity PROJECT"},
        {{"sensitivity", Ruta("no-existe.zet")}, 2, "no-existe.zet"},
        {{"sensitivity", cortado}, 2, "could not be read whole"},
        {{"sensitivity", incompleto}, 1, "no alternative is complete"},
        {{"sensitivity", error}, 3, "\"Error\""},
        {{"tornado", volteo_, "--alternative", "Nadie"}, 2, "no alternative is named \"Nadie\""},
        {{"tornado", volteo_, "--alternative", "Sin valor"}, 1, "\"Sin valor\" is incomplete"},
        {{"tornado", volteo_, "--pct", "-3"}, 2, "--pct takes"},
        {{"tornado", volteo_, "--pct", "diez"}, 2, "--pct takes"},
        {{"tornado", incompleto}, 1, "no alternative is complete"},
        {{"tornado", error}, 3, "\"Error\""},
        {{"robustness", volteo_, "--iterations", "0"}, 2, "--iterations takes"},
        {{"robustness", volteo_, "--iterations", "1.5"}, 2, "--iterations takes"},
        {{"robustness", volteo_, "--iterations", "2000000000"}, 2, "--iterations takes at most 67108864"},
        {{"robustness", volteo_, "--seed", "-1"}, 2, "--seed takes"},
        {{"robustness", volteo_, "--weights", "mucho"}, 2, "--weights takes"},
        {{"robustness", volteo_, "--values", "-1"}, 2, "--values takes"},
        {{"robustness", incompleto}, 1, "no alternative is complete"},
        {{"robustness", error, "--iterations", "5"}, 3, "\"Error\""},
        {{"robustness", cortado}, 2, "could not be read whole"},
    };
    for (const auto& c : casos) {
        auto r = Ejecutar(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.args[0] << " " << (c.args.size() > 2 ? c.args[2] : "") << "\n"
                                      << r.err;
        EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << r.err;
        // No failing case may print partial output to stdout.
        EXPECT_EQ(r.out, "");
    }
}

} // namespace
} // namespace zenta
