// The JSON and CSV files of the three analyses, byte for byte.
#include "analysis/SalidaAnalisis.hpp"
#include "ProyectosAnalisis.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using namespace prueba;

// One requirement, one criterion, one indicator, all of weight 100.
Proyecto UnIndicador(std::vector<std::pair<std::string, double>> alternativas) {
    // Names are kept for every alternative, even those left without a value.
    std::vector<std::string> nombres;
    for (const auto& [nombre, valor] : alternativas)
        nombres.push_back(nombre);
    // The semicolon and the accented letter in the requirement's name exercise quoting and the
    // character set of the CSV files.
    Proyecto p =
        ProyectoCon({Nodo("Requisito; único", 100, {Nodo("C", 100, {Indicador("Índice", 100)})})}, nombres);
    // A negative value stands for no entry, which leaves that alternative incomplete.
    for (std::size_t a = 0; a < alternativas.size(); ++a)
        if (alternativas[a].second >= 0)
            Poner(p, int(a) + 1, {1, 1, 0, 1}, N(alternativas[a].second));
    return p;
}

TEST(SalidaAnalisis, SensitivityJson) {
    // The second name carries quotes, a semicolon and an accent and loses its I1 value, so it
    // shows only under incomplete with escaped quotes, and A and B keep indices 0 and 1.
    Proyecto p = Volteo({"A", "Sin \"valor\"; ó", "B"}, {{80, 20, 50}, {0, 0, 0}, {30, 90, 50}});
    Poner(p, 2, {1, 1, 0, 1}, ValorEntrada());
    const DatosAnalisis d = PrepararAnalisis(p);
    EXPECT_EQ(
        JsonSensibilidad(d, {Sensibilidad(d, d.BuscarNodo("I1C1R1")), Sensibilidad(d, d.BuscarNodo("R2"))}),
        "{\"alternatives\": [\"A\", \"B\"], \"incomplete\": [\"Sin \\\"valor\\\"; ó\"], \"nodes\": [\n"
        "{\"code\": \"I1C1R1\", \"name\": \"Forma\", \"weight\": 60, \"siblings\": 100, \"at_zero\": [0.32, "
        "0.74], "
        "\"at_full\": [0.68, 0.38], \"crossings\": [{\"weight\": 58.3333333333333, \"a\": 0, \"b\": 1}], "
        "\"winner_changes\": [{\"weight\": 58.3333333333333, \"from\": 1, \"to\": 0}]},\n"
        "{\"code\": \"R2\", \"name\": \"Entorno\", \"weight\": 40, \"siblings\": 100, \"at_zero\": [0.56, "
        "0.54], "
        "\"at_full\": [0.5, 0.5], \"crossings\": [], \"winner_changes\": []}\n"
        "]}\n");
}

TEST(SalidaAnalisis, TornadoJson) {
    // One alternative of 50 within 10 %: the value factor moves the total between 0.45 and 0.55.
    const DatosAnalisis d = PrepararAnalisis(UnIndicador({{"A", 50}}));
    EXPECT_EQ(
        JsonTornado(d, Tornado(d, 0, 10)),
        "{\"alternative\": \"A\", \"total\": 0.5, \"factors\": [\n"
        "{\"kind\": \"weight\", \"code\": \"R1\", \"name\": \"Requisito; único\", \"low\": 0, \"high\": "
        "0.5},\n"
        "{\"kind\": \"weight\", \"code\": \"C1R1\", \"name\": \"C\", \"low\": 0, \"high\": 0.5},\n"
        "{\"kind\": \"weight\", \"code\": \"I1C1R1\", \"name\": \"Índice\", \"low\": 0, \"high\": 0.5},\n"
        "{\"kind\": \"value\", \"code\": \"I1C1R1\", \"name\": \"Índice\", \"low\": 0.45, \"high\": 0.55}\n"
        "]}\n");
}

// Weights fixed and three iterations make every total constant; the largest 64-bit seed checks it
// is printed whole.
ResultadoRobustez Fijos(const DatosAnalisis& d) {
    OpcionesRobustez o;
    o.porcentajePesos = 0;
    o.iteraciones = 3;
    o.semilla = 18446744073709551615ull;
    return Robustez(d, o);
}

TEST(SalidaAnalisis, RobustnessJson) {
    // D has no value and is incomplete; A and B tie at 0.7, share rank 1 and beat each other half
    // the time, which also fills the diagonal with 0.5.
    const DatosAnalisis d = PrepararAnalisis(UnIndicador({{"A", 70}, {"B", 70}, {"C", 10}, {"D", -1}}));
    EXPECT_EQ(JsonRobustez(d, Fijos(d)),
              "{\"alternatives\": [\"A\", \"B\", \"C\"], \"incomplete\": [\"D\"], \"iterations\": 3, "
              "\"seed\": 18446744073709551615,\n"
              "\"acceptability\": [[1, 0, 0], [1, 0, 0], [0, 0, 1]],\n"
              "\"pairwise\": [[0.5, 0.5, 1], [0.5, 0.5, 1], [0, 0, 0.5]],\n"
              "\"mean\": [0.7, 0.7, 0.1], \"p05\": [0.7, 0.7, 0.1], \"p95\": [0.7, 0.7, 0.1],\n"
              "\"winner\": 0, \"winner_share\": 1}\n");
}

// Fields are separated by semicolons and lines end in CR LF; accented letters are single bytes,
// fields with a semicolon are quoted, and decimals use the character passed in.
TEST(SalidaAnalisis, CsvFilesAreWindows1252WithTheUsersDecimalCharacter) {
    const DatosAnalisis d = PrepararAnalisis(UnIndicador({{"Opción; A", 50}, {"B", 25}, {"C", -1}}));
    // The only indicator's two lines start together at 0, so the crossing and change sections hold
    // just their headers.
    EXPECT_EQ(CsvSensibilidad(d, {Sensibilidad(d, d.BuscarNodo("I1C1R1"))}, ','),
              "Nodo;Nombre;Peso;Suma de hermanos;Alternativa;Total con peso 0;Total con peso m\xE1ximo\r\n"
              "I1C1R1;\xCDndice;100;100;\"Opci\xF3n; A\";0;0,5\r\n"
              "I1C1R1;\xCDndice;100;100;B;0;0,25\r\n"
              "\r\n"
              "Nodo;Nombre;Peso del cruce;Alternativa;Alternativa\r\n"
              "\r\n"
              "Nodo;Nombre;Peso del cambio;Ganadora antes;Ganadora despu\xE9s\r\n"
              "\r\n"
              "Alternativas incompletas;C\r\n");
    // B's 25 within 10 % gives 22.5 and 27.5, which are not whole percentages and have no value,
    // so the value factor stays at 0.25 on both sides.
    EXPECT_EQ(CsvTornado(d, Tornado(d, 1, 10), '.'), "Alternativa;B\r\n"
                                                     "Total;0.25\r\n"
                                                     "Porcentaje;10\r\n"
                                                     "\r\n"
                                                     "Tipo;C\xF3"
                                                     "digo;Nombre;Total bajo;Total alto\r\n"
                                                     "peso;R1;\"Requisito; \xFAnico\";0;0.25\r\n"
                                                     "peso;C1R1;C;0;0.25\r\n"
                                                     "peso;I1C1R1;\xCDndice;0;0.25\r\n"
                                                     "valor;I1C1R1;\xCDndice;0.25;0.25\r\n"
                                                     "\r\n"
                                                     "Alternativas incompletas;C\r\n");
    EXPECT_EQ(CsvRobustez(d, Fijos(d), ','),
              "Iteraciones;3\r\n"
              "Semilla;18446744073709551615\r\n"
              "Alternativa m\xE1s probable;\"Opci\xF3n; A\";1\r\n"
              "\r\n"
              "Alternativa;Puesto 1;Puesto 2;Media;Percentil 5;Percentil 95\r\n"
              "\"Opci\xF3n; A\";1;0;0,5;0,5;0,5\r\n"
              "B;0;1;0,25;0,25;0,25\r\n"
              "\r\n"
              "Gana a;\"Opci\xF3n; A\";B\r\n"
              "\"Opci\xF3n; A\";0,5;1\r\n"
              "B;0;0,5\r\n"
              "\r\n"
              "Alternativas incompletas;C\r\n");
}

} // namespace
} // namespace zenta
