// The report block read by the report module.
#include "evaluation/Reporte.hpp"
#include "ConstructorProyecto.hpp"
#include "core/Texto.hpp"
#include "evaluation/Agregacion.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace zenta {
namespace {

using namespace prueba;

// Each text must survive inside a double-quoted PHP string, where a bare backslash, quote or
// dollar would start an escape, end the string or start a variable; CR LF passes through
// unchanged.
TEST(EscaparTexto, QuoteBackslashAndDollarTakeABackslash) {
    struct Caso {
        const char* texto;
        const char* escapado;
    } casos[] = {
        {"a\"b", "a\\\"b"},   {"", ""},
        {"C:\\", "C:\\\\"},   {"$x", "\\$x"},
        {"\"\"", "\\\"\\\""}, {"línea\r\notra", "línea\r\notra"},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(EscaparTexto(caso.texto), caso.escapado);
}

// Values print with six decimals and halves round up. An empty result prints as zero, and a drift
// of 1e-12 past either end still counts as inside zero to one. A value clearly outside that range,
// or an error, gives no text.
TEST(TextoResultadoReporte, SixDigitsRoundedHalvesUp) {
    struct Caso {
        Resultado valor;
        std::optional<std::string> texto;
    } casos[] = {
        {Resultado::Numero(0.25), "0.250000"},      {Resultado::Numero(1), "1.000000"},
        {Resultado::Numero(0), "0.000000"},         {Resultado::Numero(0.0000004), "0.000000"},
        {Resultado::Numero(0.9999996), "1.000000"}, {Resultado::Numero(0.9999994), "0.999999"},
        {Resultado::Numero(0.0000015), "0.000002"}, {Resultado::Vacio(), "0.000000"},
        {Resultado::Numero(1 + 1e-12), "1.000000"}, {Resultado::Numero(-1e-12), "0.000000"},
        {Resultado::Numero(1.01), std::nullopt},    {Resultado::Numero(-0.5), std::nullopt},
        {Resultado::Error(), std::nullopt},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(TextoResultadoReporte(caso.valor), caso.texto) << caso.valor.valor();
}

// R1 (60): C1 with indicators I1, I2; R2 (40): C1 with subcriteria S1 (I1) and S2 (I1).
Proyecto Ejemplo() {
    // Uso carries no indicators of its own: its two subcriteria split its weight 50/50, and each
    // of them holds a single indicator.
    auto criterio2 = ConSubcriterios(Nodo("Uso", 100), {Nodo("Acceso", 50, {Indicador("Rampa", 100)}),
                                                        Nodo("Luz", 50, {Indicador("Ventanas", 100)})});
    Proyecto p = ProyectoCon(
        {Nodo("Coste", 60, {Nodo("Obra", 100, {Indicador("Precio", 50), Indicador("Plazo", 50)})}),
         Nodo("Función", 40, {criterio2})},
        {"Primera", "Segunda"});
    p.nombre = "Nave \"A\"";
    p.modelo.autor = "Ana";
    // Alternative 1 gets 25 in all four indicators, so it is complete.
    for (PosicionIndicador pos : {PosicionIndicador{1, 1, 0, 1}, {1, 1, 0, 2}, {2, 1, 1, 1}, {2, 1, 2, 1}})
        Poner(p, 1, pos, ValorEntrada::Numero(25));
    // Alternative 2 gets a value only in Precio, so it stays incomplete.
    Poner(p, 2, {1, 1, 0, 1}, ValorEntrada::Numero(100));
    return p;
}

TEST(EscribirReporte, WholeBlockForTwoAlternativesTheSecondIncomplete) {
    Proyecto p = Ejemplo();
    InterlocutorGtest interlocutor;
    ASSERT_TRUE(EvaluarProyecto(p, {interlocutor, ','}).esVacio());
    Reporte reporte = EscribirReporte(p);
    EXPECT_FALSE(reporte.valoresOmitidos);
    // Section 0 holds the child counts of each node, 1 the alternative names, 2 the node names, 3
    // SI or NO for whether each alternative is complete, and 4 the values of complete alternatives
    // only, so alternative 2 has none. Each value is the node's share of the total: Precio gives
    // 0.25 × 0.6 × 1 × 0.5 = 0.075, and Rampa gives 0.25 × 0.4 × 1 × 0.5 × 1 = 0.05. Names are
    // escaped and converted out of UTF-8, as Función shows.
    EXPECT_EQ(reporte.texto, "<?\r\n"
                             "$nombre_proyecto=\"Nave \\\"A\\\"\";\r\n"
                             "$descripcion_proyecto=\"\";\r\n"
                             "$nombre_modelo=\"Modelo de prueba\";\r\n"
                             "$descripcion_modelo=\"\";\r\n"
                             "$fecha_modelo=\"\";\r\n"
                             "$localizacion_modelo=\"\";\r\n"
                             "$realizadopor_modelo=\"Ana\";\r\n"
                             "$referencia_modelo=\"\";\r\n"
                             "$version_modelo=\"\";\r\n"
                             "$subcriterios=1;\r\n"
                             "$alternativas=2;\r\n"
                             "$arbol[0][0][0][0][0][0]=2;\r\n"
                             "$arbol[0][0][1][0][0][0]=1;\r\n"
                             "$arbol[0][0][1][1][0][0]=2;\r\n"
                             "$arbol[0][0][2][0][0][0]=1;\r\n"
                             "$arbol[0][0][2][1][0][0]=2;\r\n"
                             "$arbol[0][0][2][1][1][0]=1;\r\n"
                             "$arbol[0][0][2][1][2][0]=1;\r\n"
                             "$arbol[1][1][0][0][0][0]=\"Primera\";\r\n"
                             "$arbol[1][2][0][0][0][0]=\"Segunda\";\r\n"
                             "$arbol[2][0][1][0][0][0]=\"Coste\";\r\n"
                             "$arbol[2][0][1][1][0][0]=\"Obra\";\r\n"
                             "$arbol[2][0][1][1][0][1]=\"Precio\";\r\n"
                             "$arbol[2][0][1][1][0][2]=\"Plazo\";\r\n"
                             "$arbol[2][0][2][0][0][0]=\"Funci\xF3n\";\r\n"
                             "$arbol[2][0][2][1][0][0]=\"Uso\";\r\n"
                             "$arbol[2][0][2][1][1][0]=\"Acceso\";\r\n"
                             "$arbol[2][0][2][1][1][1]=\"Rampa\";\r\n"
                             "$arbol[2][0][2][1][2][0]=\"Luz\";\r\n"
                             "$arbol[2][0][2][1][2][1]=\"Ventanas\";\r\n"
                             "$arbol[3][1][0][0][0][0]=\"SI\";\r\n"
                             "$arbol[3][2][0][0][0][0]=\"NO\";\r\n"
                             "$arbol[4][1][0][0][0][0]=0.250000;\r\n"
                             "$arbol[4][1][1][0][0][0]=0.150000;\r\n"
                             "$arbol[4][1][1][1][0][0]=0.150000;\r\n"
                             "$arbol[4][1][1][1][0][1]=0.075000;\r\n"
                             "$arbol[4][1][1][1][0][2]=0.075000;\r\n"
                             "$arbol[4][1][2][0][0][0]=0.100000;\r\n"
                             "$arbol[4][1][2][1][0][0]=0.100000;\r\n"
                             "$arbol[4][1][2][1][1][0]=0.050000;\r\n"
                             "$arbol[4][1][2][1][1][1]=0.050000;\r\n"
                             "$arbol[4][1][2][1][2][0]=0.050000;\r\n"
                             "$arbol[4][1][2][1][2][1]=0.050000;\r\n"
                             "?>\r\n");
}

TEST(EscribirReporte, ModelWithoutSubcriteriaHasNoSubcriterionLines) {
    // With no alternatives and no subcriteria, both counts print as zero, and neither
    // alternative-name lines nor subcriterion count lines appear.
    Proyecto p = ProyectoCon({Nodo("R", 100, {Nodo("C", 100, {Indicador("I", 100)})})}, {});
    std::string texto = EscribirReporte(p).texto;
    EXPECT_NE(texto.find("$subcriterios=0;\r\n$alternativas=0;\r\n"), std::string::npos);
    EXPECT_EQ(texto.find("$arbol[1]["), std::string::npos);
    EXPECT_EQ(texto.find("$arbol[0][0][1][1][1][0]"), std::string::npos);
}

TEST(EscribirReporte, ValueOutsideZeroToOneIsLeftOutAndFlagged) {
    Proyecto p = ProyectoCon({Nodo("R", 100, {Nodo("C", 100, {Indicador("I", 100)})})}, {"A"});
    // The results are set by hand instead of through evaluation, so a value outside zero to one
    // reaches the writer.
    p.alternativas[0].total = Resultado::Numero(0.5);
    p.alternativas[0].requerimientos[0].valor = Resultado::Numero(-0.2); // a negative weight's doing
    Reporte reporte = EscribirReporte(p);
    EXPECT_TRUE(reporte.valoresOmitidos);
    // The in-range total is still written; only the out-of-range requirement line is dropped, and
    // the flag is set.
    EXPECT_NE(reporte.texto.find("$arbol[4][1][0][0][0][0]=0.500000;"), std::string::npos);
    EXPECT_EQ(reporte.texto.find("$arbol[4][1][1][0][0][0]"), std::string::npos);
}

// Runs a shell command and returns everything it wrote to standard output. If popen fails the
// result is empty, so a missing interpreter shows up as a mismatch in the test.
std::string Ejecutar(const std::string& orden) {
    std::string salida;
    FILE* tubo = popen(orden.c_str(), "r");
    if (!tubo)
        return salida;
    char buffer[4096];
    while (std::size_t n = std::fread(buffer, 1, sizeof buffer, tubo))
        salida.append(buffer, n);
    pclose(tubo);
    return salida;
}

TEST(EscribirReporte, ScriptInterpreterReadsEveryNameBackUnchanged) {
    // Each name mixes characters the escaping must protect: quotes, dollars with and without
    // braces, a trailing backslash, backslashes already placed before a quote, a dollar and an n,
    // and non-ASCII bytes.
    const std::vector<std::string> nombres = {"comillas \"dobles\"", "d\xC3\xB3lar $x y {$y}",
                                              "barra final \\", "\\\" mezcla \\$ \\n",
                                              "'simples' y \xE2\x82\xAC"};
    Proyecto p = ProyectoCon({Nodo("R", 100, {Nodo("C", 100, {Indicador("I", 100)})})}, nombres);
    p.nombre = nombres[2];
    p.modelo.nombre = nombres[3];
    p.modelo.requerimientos[0].nombre = nombres[1];
    auto ruta = std::filesystem::temp_directory_path() / "zenta-reporte-php.php";
    {
        std::ofstream script(ruta, std::ios::binary);
        // The block, then a few lines that print every name as hexadecimal bytes.
        script
            << EscribirReporte(p).texto
            << "<?php\n"
               "echo bin2hex($nombre_proyecto), \"\\n\", bin2hex($nombre_modelo), \"\\n\";\n"
               "echo bin2hex($arbol[2][0][1][0][0][0]), \"\\n\";\n"
               "for ($a = 1; $a <= $alternativas; $a++) echo bin2hex($arbol[1][$a][0][0][0][0]), \"\\n\";\n";
    }
    // -n skips any ini file, short_open_tag lets the block's bare <? open PHP code, and sending
    // errors to stderr keeps warnings out of the compared output.
    std::string salida =
        Ejecutar("'" ZENTA_PHP "' -n -d short_open_tag=1 -d display_errors=stderr '" + ruta.string() + "'");
    std::filesystem::remove(ruta);
    // The report holds names in code page 1252, so the expected hex is built from the converted
    // bytes rather than from the UTF-8 source.
    auto hex = [](const std::string& utf8) {
        std::string bytes = Utf8ACp1252(utf8), texto;
        char par[3];
        for (unsigned char c : bytes) {
            std::snprintf(par, sizeof par, "%02x", c);
            texto += par;
        }
        return texto + "\n";
    };
    // The order follows the script: project name, model name, the first requirement's name, then
    // each alternative's name.
    std::string esperado = hex(nombres[2]) + hex(nombres[3]) + hex(nombres[1]);
    for (const auto& n : nombres)
        esperado += hex(n);
    EXPECT_EQ(salida, esperado);
}

} // namespace
} // namespace zenta
