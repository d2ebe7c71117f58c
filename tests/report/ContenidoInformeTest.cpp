// What the report says about a ranking, checked against figures worked out
// by hand: satisfactions, the weights between which the winner stays, the
// alternatives left out.
#include "informe/ContenidoInforme.hpp"
#include "analysis/ProyectosAnalisis.hpp"
#include "informe/ComponerInforme.hpp"
#include "informe/TextoInforme.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using prueba::N;

// Returns the first report node whose code matches, by a linear search through the content's node
// list.
const NodoInforme& Nodo(const ContenidoInforme& c, const std::string& codigo) {
    return *std::find_if(c.nodos.begin(), c.nodos.end(),
                         [&](const NodoInforme& n) { return n.codigo == codigo; });
}

// A sensitivity line names its node by position in c.nodos, so the match goes through that index
// to the node's code.
const SensibilidadInforme& Sensibilidad(const ContenidoInforme& c, const std::string& codigo) {
    return *std::find_if(c.sensibilidad.begin(), c.sensibilidad.end(), [&](const SensibilidadInforme& s) {
        return c.nodos[std::size_t(s.nodo)].codigo == codigo;
    });
}

// A holds everything of R1, B everything of R2; "Sin valor" lacks I1C1R1.
ContenidoInforme Opuestas() {
    Proyecto p = prueba::Volteo({"A", "Sin valor", "B"}, {{100, 100, 0}, {50, 50, 50}, {0, 0, 100}});
    // The second alternative, "Sin valor", gets an empty entry at requirement 1, criterion 1,
    // indicator 1. That makes it incomplete, so it is kept out of the ranking.
    prueba::Poner(p, 2, {1, 1, 0, 1}, ValorEntrada());
    // The first field is the date printed in the report and the second is the decimal character.
    ResultadoContenido r = PrepararContenido(p, PedidoInforme{"hoy", ',', {}});
    EXPECT_EQ(r.estado, EstadoAnalisis::Listo);
    return r.contenido;
}

TEST(ContenidoInforme, RanksTheCompleteAlternativesAndListsTheOthersApart) {
    const ContenidoInforme c = Opuestas();
    // Only the complete alternatives 0 and 2 are ranked. R1 weighs 60 % and A fills all of it, so
    // A totals 0.6. B fills all of R2 (40 %), so B totals 0.4.
    EXPECT_EQ(c.completas, (std::vector<int>{0, 2}));
    ASSERT_EQ(c.clasificacion.size(), 2u);
    EXPECT_EQ(c.clasificacion[0].alternativa, 0);
    EXPECT_DOUBLE_EQ(c.clasificacion[0].total, 0.6);
    EXPECT_DOUBLE_EQ(c.clasificacion[1].total, 0.4);
    EXPECT_EQ(c.cabecera.completas, 2);
    EXPECT_EQ(c.cabecera.incompletas, 1);
    ASSERT_EQ(c.exclusiones.size(), 1u);
    EXPECT_EQ(c.exclusiones[0].alternativa, 1);
    ASSERT_EQ(c.exclusiones[0].motivos.size(), 1u);
    // rfind with position 0 tests a prefix: the reason must begin with the missing indicator's
    // code and name. The full reason is printed when the test fails.
    EXPECT_EQ(c.exclusiones[0].motivos[0].rfind("I1C1R1 Forma", 0), 0u) << c.exclusiones[0].motivos[0];
}

TEST(ContenidoInforme, SatisfactionIsTheContributionOverTheWeightsOnItsPath) {
    const ContenidoInforme c = Opuestas();
    // I2C1R1 weighs 40 % of C1R1 (100 %) of R1 (60 %): 0.24 of the total.
    const NodoInforme& i2 = Nodo(c, "I2C1R1");
    // The path weight is the product of the weights from the indicator up to the root: 0.4 × 1.0 ×
    // 0.6 = 0.24. Satisfaction is contribution over path weight, so A gets 0.24 / 0.24 = 1 and B
    // gets 0 / 0.24 = 0.
    EXPECT_DOUBLE_EQ(i2.pesoRuta, 0.24);
    EXPECT_DOUBLE_EQ(*i2.contribucion[0], 0.24);
    EXPECT_DOUBLE_EQ(*i2.satisfaccion[0], 1.0);
    EXPECT_DOUBLE_EQ(*i2.satisfaccion[1], 0.0);
    const NodoInforme& r2 = Nodo(c, "R2");
    // Index 1 is the second complete alternative, B. R2's path weight is its own 0.4, and B
    // contributes all of it: 0.4 / 0.4 = 1.
    EXPECT_DOUBLE_EQ(*r2.contribucion[1], 0.4);
    EXPECT_DOUBLE_EQ(*r2.satisfaccion[1], 1.0);
}

TEST(ContenidoInforme, ANodeWithNoWeightOnItsPathHasNoSatisfaction) {
    // Entorno weighs 0, so everything under it has path weight 0. Its contribution is 0, and
    // satisfaction would be 0 / 0, so it is left empty.
    Proyecto p = prueba::ProyectoCon(
        {prueba::Nodo("Calidad", 100, {prueba::Nodo("Diseño", 100, {prueba::Indicador("Forma", 100)})}),
         prueba::Nodo("Entorno", 0, {prueba::Nodo("Energía", 100, {prueba::Indicador("Demanda", 100)})})},
        {"A"});
    // Both indicators get a value, so the single alternative is complete and the report can be
    // prepared.
    prueba::Poner(p, 1, {1, 1, 0, 1}, N(50));
    prueba::Poner(p, 1, {2, 1, 0, 1}, N(50));
    const ContenidoInforme c = PrepararContenido(p, PedidoInforme{"hoy", ',', {}}).contenido;
    EXPECT_DOUBLE_EQ(*Nodo(c, "C1R2").contribucion[0], 0.0);
    EXPECT_FALSE(Nodo(c, "C1R2").satisfaccion[0]);
    const Documento d = ComponerInforme(c, ',');
    // The last block of the third section is the node comparison table. Its row for C1R2 shows the
    // contribution with the comma decimal and kSinValor where the satisfaction would go.
    const auto& tabla = std::get<TablaDocumento>(d.secciones[2].bloques.back());
    const auto fila = std::find_if(tabla.filas.begin(), tabla.filas.end(),
                                   [](const FilaDocumento& f) { return f[0].texto == "C1R2 Energía"; });
    ASSERT_NE(fila, tabla.filas.end());
    EXPECT_EQ((*fila)[2].texto, "0,0000");
    EXPECT_EQ((*fila)[2].segunda, kSinValor);
}

TEST(ContenidoInforme, TheWinnerStaysBetweenTheWeightsWhereTheTotalsCross) {
    const ContenidoInforme c = Opuestas();
    // Varying R1 from t: A = t / 100, B = (100 - t) / 100; they cross at 50.
    EXPECT_DOUBLE_EQ(Sensibilidad(c, "R1").desde, 50.0);
    EXPECT_DOUBLE_EQ(Sensibilidad(c, "R1").hasta, 100.0);
    EXPECT_DOUBLE_EQ(Sensibilidad(c, "R2").desde, 0.0);
    EXPECT_DOUBLE_EQ(Sensibilidad(c, "R2").hasta, 50.0);
    ASSERT_EQ(Sensibilidad(c, "R2").cambios.size(), 1u);
    // C1R1 alone in its group: A = 0.6 t / 100 against B's 0.4, so A wins above 200 / 3.
    EXPECT_NEAR(Sensibilidad(c, "C1R1").desde, 200.0 / 3, 1e-9);
    EXPECT_DOUBLE_EQ(Sensibilidad(c, "C1R1").hasta, 100.0);
    // Indicators and subcriteria have no line of their own.
    EXPECT_EQ(c.sensibilidad.size(), 4u);
}

TEST(ContenidoInforme, NoReportWithoutACompleteAlternative) {
    // The only alternative loses an entry, so none is complete. Preparation stops with that state,
    // and a default request is enough.
    Proyecto p = prueba::Volteo({"A"}, {{10, 10, 10}});
    prueba::Poner(p, 1, {1, 1, 0, 1}, ValorEntrada());
    EXPECT_EQ(PrepararContenido(p, PedidoInforme{}).estado, EstadoAnalisis::SinAlternativasCompletas);
}

} // namespace
} // namespace zenta
