// zenta report: the format from the name asked for, the robustness section
// on request, the exit codes, and nothing written when it fails.
#include "EjecucionZenta.hpp"
#include "ProyectosEnCarpeta.hpp"
#include "analysis/ProyectosAnalisis.hpp"
#include "core/Archivos.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "support/CarpetaTemporal.hpp"

#include <gtest/gtest.h>

#include <filesystem>

namespace zenta {
namespace {

using prueba::Ejecutar;

class VerboInforme : public prueba::ProyectosEnCarpeta {
protected:
    // The prefix names the test's temporary folder.
    VerboInforme() : ProyectosEnCarpeta("informe-cli-") {}

    // This member is initialized after the base constructor, so the folder already exists when the
    // project is saved into it.
    const std::string volteo_ = Guardar(prueba::VolteoAB(), "volteo.zet");
};

// The format follows the output name's extension in any case, as "INFORME.HTM" shows.
TEST_F(VerboInforme, TheNameSaysTheFormat) {
    const struct {
        const char* nombre;
        std::string comienzo;
    } casos[] = {{"informe.pdf", "%PDF-"},
                 {"informe.html", "<!DOCTYPE html>"},
                 {"INFORME.HTM", "<!DOCTYPE html>"},
                 {"informe.xlsx", "PK\x03\x04"}};
    for (const auto& c : casos) {
        auto r = Ejecutar({"report", volteo_, "-o", Ruta(c.nombre), "--decimal", ","});
        EXPECT_EQ(r.codigo, 0) << c.nombre << "\n" << r.err;
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(LeerArchivoCompleto(Ruta(c.nombre)).substr(0, c.comienzo.size()), c.comienzo) << c.nombre;
    }
    const std::string html = LeerArchivoCompleto(Ruta("informe.html"));
    // The decimal comma changes only the shown text; the data-valor attribute keeps a dot. The
    // value is printed with six decimals.
    EXPECT_NE(html.find("data-valor=\"0.536\">0,536000<"), std::string::npos);
    // Without --robustness the report states that robustness was not computed.
    EXPECT_NE(html.find("No se ha calculado la robustez"), std::string::npos);
}

TEST_F(VerboInforme, RobustnessIsAddedWhenAskedFor) {
    auto r = Ejecutar({"report", volteo_, "-o", Ruta("r.html"), "--robustness", "200"});
    EXPECT_EQ(r.codigo, 0) << r.err;
    const std::string html = LeerArchivoCompleto(Ruta("r.html"));
    // The report uses seed 1 when none is given.
    EXPECT_NE(html.find("200 iteraciones (semilla 1)"), std::string::npos);
    EXPECT_NE(html.find("Ganadora más probable"), std::string::npos);
    EXPECT_NE(html.find("<table class=\"robustez\">"), std::string::npos);
    // The xlsx case with robustness is checked only for its exit code.
    auto x = Ejecutar({"report", volteo_, "-o", Ruta("r.xlsx"), "--robustness", "50"});
    EXPECT_EQ(x.codigo, 0) << x.err;
}

TEST_F(VerboInforme, ExitCodesSayWhatWentWrongAndNothingIsWritten) {
    const std::string incompleto = SinCompletas(), error = ConError(), cortado = Cortado();
    const std::string salida = Ruta("salida.pdf");

    const struct {
        Argumentos args;
        int codigo;
        const char* mensaje;
    } casos[] = {
        {{"report", volteo_}, 2, "-o names the report"},
        {{"report", volteo_, "-o", Ruta("salida.doc")}, 2, "ends in .pdf, .html or .xlsx"},
        {{"report", volteo_, "-o", salida, "--robustness", "0"}, 2, "--robustness takes"},
        {{"report", volteo_, "-o", salida, "--robustness", "mil"}, 2, "--robustness takes"},
        {{"report", volteo_, "-o", salida, "--robustness", "2000000000"}, 2, "--robustness takes at most"},
        {{"report", volteo_, "-o", salida, "--decimal", ";"}, 2, "--decimal takes"},
        {{"report", volteo_, "-o", salida, "--formato", "pdf"}, 2, "unknown option --formato"},
        {{"report", Ruta("no-existe.zet"), "-o", salida}, 2, "no-existe.zet"},
        {{"report", cortado, "-o", salida}, 2, "could not be read whole"},
        {{"report", incompleto, "-o", salida}, 1, "no alternative is complete"},
        {{"report", error, "-o", salida}, 3, "\"Error\""},
        {{"report", volteo_, "-o", Ruta("no-hay-carpeta/salida.pdf")}, 2, "no-hay-carpeta"},
    };
    for (const auto& c : casos) {
        auto r = Ejecutar(c.args);
        EXPECT_EQ(r.codigo, c.codigo) << c.args.back() << "\n" << r.err;
        EXPECT_NE(r.err.find(c.mensaje), std::string::npos) << r.err;
        // Only salida.pdf is checked here, and no case is expected to create it.
        EXPECT_FALSE(std::filesystem::exists(salida)) << c.args.back();
    }
    // A report already there is left as it was.
    GuardarArchivoAtomico(salida, "anterior");
    EXPECT_EQ(Ejecutar({"report", error, "-o", salida}).codigo, 3);
    EXPECT_EQ(LeerArchivoCompleto(salida), "anterior");
    // The failed write must leave no .tmp file behind in the folder.
    for (const auto& entrada : std::filesystem::directory_iterator(carpeta_.ruta()))
        EXPECT_EQ(entrada.path().extension() == ".tmp", false) << entrada.path();
}

} // namespace
} // namespace zenta
