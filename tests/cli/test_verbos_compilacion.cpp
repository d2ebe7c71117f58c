// zenta check and zenta compile on the bundled example project and on
// variants of it that miss values or overflow their weights.
#include "EjecucionZenta.hpp"
#include "cli/Verbos.hpp"
#include "core/Archivos.hpp"
#include "persistence/Cifrado.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/LecturaPrueba.hpp"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <sstream>

namespace zenta {
namespace {

namespace fs = std::filesystem;

using prueba::Ejecutar;
using prueba::GuardarProyecto;
using prueba::LeerArchivoProyecto;
using prueba::Salida;

// The bundled example project. Every test starts from it or from a changed copy of it.
const std::string kEjemplo = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";

// Reads a project file. If reading fails, it records a failure and returns an empty Proyecto, so
// the comparisons that follow still run.
Proyecto LeerEjemplo(const std::string& ruta = kEjemplo) {
    prueba::InterlocutorGtest interlocutor;
    auto proyecto = LeerArchivoProyecto(ruta, interlocutor);
    EXPECT_TRUE(proyecto.has_value());
    return proyecto ? *proyecto : Proyecto{};
}

class VerbosCompilacion : public ::testing::Test {
protected:
    // Removing the folder first clears anything left by an earlier run of the same test, so
    // existence checks start from nothing.
    void SetUp() override {
        carpeta_ =
            fs::temp_directory_path() /
            ("zenta-cli-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        fs::remove_all(carpeta_);
        fs::create_directories(carpeta_);
    }
    void TearDown() override { fs::remove_all(carpeta_); }
    std::string Ruta(const char* nombre) const { return (carpeta_ / nombre).string(); }

    // The example project changed by `cambiar`, saved as a project file.
    std::string Variante(const std::function<void(Proyecto&)>& cambiar) {
        Proyecto p = LeerEjemplo();
        cambiar(p);
        prueba::InterlocutorGtest interlocutor;
        // Each call overwrites the same variante.zet, so one test uses one variant at a time.
        EXPECT_TRUE(GuardarProyecto(Ruta("variante.zet"), p, ',', interlocutor));
        return Ruta("variante.zet");
    }

    fs::path carpeta_;
};

// The alternative number a is 1-based. Every position whose other three fields equal 1 is matched,
// whatever its s field, because the right-hand side copies pos.s.
void VaciarPrimerIndicador(Proyecto& p, int a) {
    RecorrerIndicadores(p.modelo, [&](const PosicionIndicador& pos, const NodoRequerimiento&) {
        if (pos == PosicionIndicador{1, 1, pos.s, 1})
            Valores(p.alternativas[a - 1], pos)->total(0) = ValorEntrada();
    });
}

TEST_F(VerbosCompilacion, CheckListsEveryAlternative) {
    auto r = Ejecutar({"check", kEjemplo});
    EXPECT_EQ(r.codigo, 0) << r.err;
    // The whole standard output is fixed: the error count, a heading, then one line per
    // alternative in project order.
    EXPECT_EQ(r.out, "Errores: 0\n\nCOMPROBACION DE INTRODUCCION DE VALORES\n"
                     "     <alternativa 1: Hormigón armado NO contiene errores>\n"
                     "     <alternativa 2: Estructura metálica NO contiene errores>\n"
                     "     <alternativa 3: Madera contralaminada (CLT) NO contiene errores>\n\n");
}

TEST_F(VerbosCompilacion, CheckRefusesMissingValues) {
    auto r = Ejecutar({"check", Variante([](Proyecto& p) { VaciarPrimerIndicador(p, 2); })});
    EXPECT_EQ(r.codigo, 1);
    // Only the leading "Errores: 2\n\n" is compared. That is exactly 12 characters, so the count
    // is checked without depending on the rest of the report.
    EXPECT_EQ(r.out.substr(0, 12), "Errores: 2\n\n");
    EXPECT_NE(r.out.find("     Error: la alternativa 2: Estructura metálica contiene 1 valores vacios.\n"),
              std::string::npos);
}

TEST_F(VerbosCompilacion, CompileWritesTheProjectFollowedByTheReport) {
    // Compile writes the file and the ranking table to standard output. The success message and
    // the path go to standard error.
    auto r = Ejecutar({"compile", kEjemplo, "-o", Ruta("edificio.zeu")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    EXPECT_NE(r.err.find("ZENTA USUARIO: compilación correcta: Se ha creado el archivo compilado:\n" +
                         Ruta("edificio.zeu")),
              std::string::npos);
    EXPECT_NE(r.out.find("Alternativas evaluadas: 3 de 3\n"), std::string::npos);
    EXPECT_NE(r.out.find("\n1       3. Madera contralaminada (CLT)"), std::string::npos) << r.out;

    // The compiled file is scrambled like an encoded file. Decoded, it is the project's exact
    // bytes followed by a report that opens with "<?\r\n" and closes with "?>\r\n".
    std::string bytes = LeerArchivoCompleto(Ruta("edificio.zeu"));
    EXPECT_FALSE(EsTextoPlano(bytes)) << "stored scrambled";
    auto plano = Ejecutar({"decode", Ruta("edificio.zeu")});
    std::string proyecto = LeerArchivoCompleto(kEjemplo);
    ASSERT_GT(plano.out.size(), proyecto.size());
    EXPECT_EQ(plano.out.substr(0, proyecto.size()), proyecto);
    std::string reporte = plano.out.substr(proyecto.size());
    EXPECT_EQ(reporte.substr(0, 4), "<?\r\n");
    EXPECT_EQ(reporte.substr(reporte.size() - 4), "?>\r\n");
    EXPECT_NE(reporte.find("$arbol[3][3][0][0][0][0]=\"SI\";"), std::string::npos);

    // Reading the compiled file as a project ignores the appended report, so the name, model and
    // alternatives equal the source's.
    Proyecto original = LeerEjemplo();
    Proyecto compilado = LeerEjemplo(Ruta("edificio.zeu"));
    EXPECT_EQ(compilado.nombre, original.nombre);
    EXPECT_EQ(compilado.modelo, original.modelo);
    EXPECT_EQ(compilado.alternativas, original.alternativas);
}

TEST_F(VerbosCompilacion, CompileRefusesMissingValuesAndWritesNothing) {
    auto r = Ejecutar(
        {"compile", Variante([](Proyecto& p) { VaciarPrimerIndicador(p, 1); }), "-o", Ruta("x.zeu")});
    // Missing values are a check failure: exit 1, the check summary on standard output, the
    // refusal on standard error, and no file.
    EXPECT_EQ(r.codigo, 1);
    EXPECT_EQ(r.out.substr(0, 12), "Errores: 2\n\n");
    EXPECT_EQ(r.err, "ZENTA USUARIO: compilación incorrecta: El modelo contiene errores.\n"
                     "Corríjalos para poder crear el archivo utilizable por el módulo ZENTA REPORTE.\n");
    EXPECT_FALSE(fs::exists(Ruta("x.zeu")));
}

TEST_F(VerbosCompilacion, CompileStopsOnANodeAboveOne) {
    // A weight of 100 on the first requirement pushes a node total above 1, which stops evaluation
    // with exit 3.
    auto r = Ejecutar({"compile", Variante([](Proyecto& p) { p.modelo.requerimientos[0].peso = 100.0; }),
                       "-o", Ruta("x.zeu")});
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.err.find("ZENTA: indicador S0C0R0A1: El valor total del nodo S0C0R0A1 es superior a 1.\n"),
              std::string::npos)
        << r.err;
    EXPECT_NE(
        r.err.find("ZENTA USUARIO: compilación incorrecta: No se ha podido crear el archivo compilado.\n"),
        std::string::npos);
    // The table is still printed up to the point where evaluation stopped.
    EXPECT_NE(r.out.find("1. Hormigón armado"), std::string::npos)
        << "the table still shows what was computed";
    EXPECT_FALSE(fs::exists(Ruta("x.zeu")));
}

TEST_F(VerbosCompilacion, CompileCallsTheAlternativesNeverReachedSinEvaluar) {
    auto r = Ejecutar({"compile", Variante([](Proyecto& p) { p.modelo.requerimientos[0].peso = 100.0; }),
                       "-o", Ruta("x.zeu")});
    EXPECT_EQ(r.codigo, 3);
    EXPECT_NE(r.out.find("1. Hormigón armado"), std::string::npos) << r.out;
    // Alternatives that evaluation never reached get "-" in place of a rank and the words "sin
    // evaluar", and are never called incompleta.
    EXPECT_NE(r.out.find("-       2. Estructura metálica          sin evaluar\n"), std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("-       3. Madera contralaminada (CLT)  sin evaluar\n"), std::string::npos)
        << r.out;
    EXPECT_EQ(r.out.find("incompleta"), std::string::npos) << r.out;
}

// A report value outside 0 to 1 is an evaluation failure: exit 3, no file.
TEST_F(VerbosCompilacion, CompileExitsThreeWhenAReportValueIsOutsideZeroToOne) {
    // A negative weight gives report values below 0, which compile treats as an evaluation
    // failure.
    auto r = Ejecutar({"compile", Variante([](Proyecto& p) { p.modelo.requerimientos[0].peso = -10.0; }),
                       "-o", Ruta("x.zeu")});
    EXPECT_EQ(r.codigo, 3) << r.err;
    EXPECT_NE(r.err.find("un valor del reporte está fuera del intervalo de 0 a 1"), std::string::npos)
        << r.err;
    EXPECT_FALSE(fs::exists(Ruta("x.zeu")));
}

// -o answers the window's file dialog, which gives a name without extension
// the compiled file's.
TEST_F(VerbosCompilacion, CompileTakesOutAsTheFileDialogsAnswer) {
    // An -o path without an extension gets ".zeu" appended, and nothing is written at the bare
    // path.
    auto r = Ejecutar({"compile", kEjemplo, "-o", Ruta("edificio")});
    ASSERT_EQ(r.codigo, 0) << r.err;
    EXPECT_TRUE(fs::exists(Ruta("edificio.zeu")));
    EXPECT_FALSE(fs::exists(Ruta("edificio")));
    EXPECT_NE(r.err.find("Se ha creado el archivo compilado:\n" + Ruta("edificio.zeu") + "\n"),
              std::string::npos)
        << r.err;
    // Because -o already names the file, compile asks nothing further.
    EXPECT_EQ(r.err.find("Desea crear"), std::string::npos) << "the command line has answered it";
}

TEST_F(VerbosCompilacion, UsageAndUnreadableInput) {
    // Each case pairs the arguments with the exit code they must give.
    struct Caso {
        Argumentos args;
        int codigo;
    } casos[] = {
        {{"check"}, 2},
        {{"check", Ruta("no-existe.zet")}, 2},
        {{"compile", kEjemplo}, 2},
        {{"compile", kEjemplo, "-o"}, 2},
        {{"compile", Ruta("no-existe.zet"), "-o", Ruta("x.zeu")}, 2},
        {{"compile", kEjemplo, "-o", Ruta("sin-carpeta/x.zeu")}, 2},
    };
    for (const auto& caso : casos) {
        auto r = Ejecutar(caso.args);
        EXPECT_EQ(r.codigo, caso.codigo) << caso.args.back() << "\n" << r.err;
        EXPECT_FALSE(r.err.empty());
    }
    // The last case is run again to check that a missing output folder is reported as a save
    // failure.
    auto r = Ejecutar({"compile", kEjemplo, "-o", Ruta("sin-carpeta/x.zeu")});
    EXPECT_NE(r.err.find("al guardar el proyecto compilado."), std::string::npos) << r.err;
}

} // namespace
} // namespace zenta
