// One-way sensitivity: lines, crossings and winner changes against values
// worked out by hand and against the evaluation of re-weighted projects.
#include "analysis/Sensibilidad.hpp"
#include "ProyectosAnalisis.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using namespace prueba;

// Looks a node up by code, with a failed expectation that names the code when it is absent.
const NodoAnalisis& Nodo_(const DatosAnalisis& d, const std::string& codigo) {
    const int n = d.BuscarNodo(codigo);
    EXPECT_GE(n, 0) << codigo;
    return d.nodos[std::size_t(n)];
}

SensibilidadNodo De(const DatosAnalisis& d, const std::string& codigo) {
    return Sensibilidad(d, d.BuscarNodo(codigo));
}

// At t = 0 A scores 0.6 * 0.2 + 0.2 = 0.32 and B 0.6 * 0.9 + 0.2 = 0.74; at 100 A has 0.68 and B
// 0.38, so the lines cross once at t = 0.42 / 0.0072 = 70 / 1.2 and the winner goes from B to A.
TEST(Sensibilidad, TwoAlternativesFlipWhereTheClosedFormSays) {
    const DatosAnalisis d = PrepararAnalisis(VolteoAB());
    ASSERT_EQ(d.estado, EstadoAnalisis::Listo);
    const SensibilidadNodo s = De(d, "I1C1R1");
    EXPECT_EQ(s.peso, 60.0);
    EXPECT_EQ(s.hermanos, 100.0);
    ASSERT_EQ(s.conPesoCero.size(), 2u);
    EXPECT_NEAR(s.conPesoCero[0], 0.32, 1e-15);
    EXPECT_NEAR(s.conPesoCero[1], 0.74, 1e-15);
    EXPECT_NEAR(s.conPesoTotal[0], 0.68, 1e-15);
    EXPECT_NEAR(s.conPesoTotal[1], 0.38, 1e-15);
    ASSERT_EQ(s.cruces.size(), 1u);
    EXPECT_NEAR(s.cruces[0].peso, 70.0 / 1.2, 1e-12);
    EXPECT_EQ(s.cruces[0].a, 0);
    EXPECT_EQ(s.cruces[0].b, 1);
    ASSERT_EQ(s.cambios.size(), 1u);
    EXPECT_EQ(s.cambios[0].peso, s.cruces[0].peso);
    EXPECT_EQ(s.cambios[0].de, 1);
    EXPECT_EQ(s.cambios[0].a, 0);
}

// At weight 0 both totals come from R2 alone, 0.5 each; at full weight A's 0.56 beats B's 0.54.
TEST(Sensibilidad, LinesThatMeetAtAnEndDoNotCross) {
    // At weight 0 the requirement R1 adds nothing, and A and B tie there.
    const DatosAnalisis d = PrepararAnalisis(VolteoAB());
    for (const char* codigo : {"R1", "C1R1"}) {
        const SensibilidadNodo s = De(d, codigo);
        EXPECT_DOUBLE_EQ(s.conPesoCero[0], s.conPesoCero[1]) << codigo;
        EXPECT_GT(s.conPesoTotal[0], s.conPesoTotal[1]) << codigo;
        EXPECT_TRUE(s.cruces.empty()) << codigo;
        EXPECT_TRUE(s.cambios.empty()) << codigo;
    }
    // With B first, the tie at 0 goes to B and A takes over at once.
    const DatosAnalisis invertido = PrepararAnalisis(Volteo({"B", "A"}, {{30, 90, 50}, {80, 20, 50}}));
    const SensibilidadNodo s = De(invertido, "R1");
    EXPECT_TRUE(s.cruces.empty());
    ASSERT_EQ(s.cambios.size(), 1u);
    EXPECT_EQ(s.cambios[0], (CambioGanadora{0.0, 0, 1}));
}

// The third alternative repeats A, so their coincident lines give no crossing: 0 and 2 each cross
// B at the same weight, and the one change goes to index 0, the first of the tie.
TEST(Sensibilidad, CoincidentLinesAreLeftOutAndTiesGoToTheFirst) {
    const DatosAnalisis d =
        PrepararAnalisis(Volteo({"A", "B", "A otra vez"}, {{80, 20, 50}, {30, 90, 50}, {80, 20, 50}}));
    const SensibilidadNodo s = De(d, "I1C1R1");
    ASSERT_EQ(s.cruces.size(), 2u);
    EXPECT_EQ(s.cruces[0].peso, s.cruces[1].peso);
    EXPECT_EQ(s.cruces[0].a, 0);
    EXPECT_EQ(s.cruces[0].b, 1);
    EXPECT_EQ(s.cruces[1].a, 1);
    EXPECT_EQ(s.cruces[1].b, 2);
    ASSERT_EQ(s.cambios.size(), 1u);
    EXPECT_EQ(s.cambios[0].de, 1);
    EXPECT_EQ(s.cambios[0].a, 0);
}

// Values 100, 0 and 50; with I1 at 0 the siblings share 100 equally, 0.5 * 0 + 0.5 * 0.5 = 0.25;
// with I2 at 30, I1 had all the rest and takes 70, giving 0.7.
TEST(Sensibilidad, SiblingsShareWhatIsLeftEquallyWhenTheyHadNothing) {
    Proyecto p = ProyectoCon(
        {Nodo("R", 100, {Nodo("C", 100, {Indicador("I1", 100), Indicador("I2", 0), Indicador("I3", 0)})})},
        {"A"});
    Poner(p, 1, {1, 1, 0, 1}, N(100));
    Poner(p, 1, {1, 1, 0, 2}, N(0));
    Poner(p, 1, {1, 1, 0, 3}, N(50));
    const DatosAnalisis d = PrepararAnalisis(p);
    // I1 at t: I2 and I3 get (100 - t) / 2 each.
    EXPECT_NEAR(TotalConPeso(d, d.BuscarNodo("I1C1R1"), 0, 0.0), 0.25, 1e-15);
    EXPECT_NEAR(TotalConPeso(d, d.BuscarNodo("I1C1R1"), 0, 40.0), 0.4 + 0.6 * 0.25, 1e-15);
    EXPECT_NEAR(TotalConPeso(d, d.BuscarNodo("I1C1R1"), 0, 100.0), 1.0, 1e-15);
    // I2 at t: I1 keeps its share of 100 - t, I3 its share of nothing.
    EXPECT_NEAR(TotalConPeso(d, d.BuscarNodo("I2C1R1"), 0, 30.0), 0.7, 1e-15);
    EXPECT_NEAR(TotalConPeso(d, d.BuscarNodo("I2C1R1"), 0, 100.0), 0.0, 1e-15);
}

// The weights of a sibling list with one of them set to t, as the model says.
void Reponderar(std::vector<NodoRequerimiento>& hermanos, std::size_t n, double t) {
    // W counts a missing weight as 0, and libre is what the other siblings held between them.
    double W = 0.0;
    for (const auto& h : hermanos)
        W += h.peso.value_or(0.0);
    const double libre = W - hermanos[n].peso.value_or(0.0);
    // The others keep their proportions, scaled by (W - t) / libre; when they held nothing they
    // split W - t equally. Weights 60 and 40 with the first set to 30 give the second 40 * 70 / 40
    // = 70.
    for (std::size_t m = 0; m < hermanos.size(); ++m)
        if (m != n)
            hermanos[m].peso = libre > 0 ? hermanos[m].peso.value_or(0.0) * (W - t) / libre
                                         : (W - t) / double(hermanos.size() - 1);
    hermanos[n].peso = t;
}

// Every sibling list of the tree with the code of each of its nodes.
void Listas(Modelo& m,
            std::vector<std::pair<std::vector<NodoRequerimiento>*, std::vector<std::string>>>& listas) {
    // Codes for positions 1 to n, from the code function given.
    auto codigos = [](std::size_t n, auto&& codigo) {
        std::vector<std::string> c;
        for (std::size_t k = 1; k <= n; ++k)
            c.push_back(codigo(int(k)));
        return c;
    };
    // Lists come in requirement, criterion, subcriterion, indicator order; the pointers address
    // m's vectors, so m must not be resized while they are used.
    listas.push_back({&m.requerimientos, codigos(m.requerimientos.size(), CodigoRequerimiento)});
    for (int r = 1; r <= int(m.requerimientos.size()); ++r) {
        auto& req = m.requerimientos[std::size_t(r - 1)];
        listas.push_back(
            {&req.hijos, codigos(req.hijos.size(), [&](int c) { return CodigoCriterio(r, c); })});
        for (int c = 1; c <= int(req.hijos.size()); ++c) {
            auto& cri = req.hijos[std::size_t(c - 1)];
            // A criterion with subcriteria lists its subcriteria and their indicators but not its
            // own direct indicators.
            if (!cri.tieneSubcriterios()) {
                listas.push_back({&cri.hijos, codigos(cri.hijos.size(), [&](int i) {
                                      return CodigoIndicador({r, c, 0, i});
                                  })});
                continue;
            }
            listas.push_back({&cri.subcriterios, codigos(cri.subcriterios.size(),
                                                         [&](int s) { return CodigoSubcriterio(r, c, s); })});
            for (int s = 1; s <= int(cri.subcriterios.size()); ++s) {
                auto& sub = cri.subcriterios[std::size_t(s - 1)];
                listas.push_back({&sub.hijos, codigos(sub.hijos.size(), [&](int i) {
                                      return CodigoIndicador({r, c, s, i});
                                  })});
            }
        }
    }
}

// Every node's line is checked against a copy of the project re-weighted by Reponderar and
// evaluated in full, at 0, 30 % and 100 % of its siblings' sum.
TEST(Sensibilidad, LinesAgreeWithTheEvaluationOfReweightedProjects) {
    Proyecto p = ProyectoCon(
        {Nodo("Calidad", 55,
              {ConSubcriterios(Nodo("Diseño", 70), {Nodo("Forma", 25,
                                                         {Indicador("Superficie", 50),
                                                          Indicador("Altura", 30), Indicador("Luz", 20)}),
                                                    Nodo("Uso", 75, {Indicador("Accesos", 100)})}),
               Nodo("Coste", 30, {Indicador("Inversión", 90), Indicador("Mantenimiento", 10)})}),
         Nodo("Entorno", 45, {Nodo("Energía", 100, {Indicador("Demanda", 0), Indicador("Emisiones", 100)})})},
        {"A", "B", "C"});
    // Values (37 a + 23 k) mod 101 spread the alternatives over 0 to 100.
    const auto posiciones = PosicionesIndicadores(p.modelo);
    for (int a = 1; a <= 3; ++a)
        for (std::size_t k = 0; k < posiciones.size(); ++k)
            Poner(p, a, posiciones[k], N(double((a * 37 + int(k) * 23) % 101)));
    const DatosAnalisis d = PrepararAnalisis(p);
    ASSERT_EQ(d.estado, EstadoAnalisis::Listo);

    std::vector<std::pair<std::vector<NodoRequerimiento>*, std::vector<std::string>>> listas;
    Listas(p.modelo, listas);
    int comprobados = 0;
    for (std::size_t l = 0; l < listas.size(); ++l)
        for (std::size_t n = 0; n < listas[l].second.size(); ++n) {
            const std::string& codigo = listas[l].second[n];
            const int nodo = d.BuscarNodo(codigo);
            ASSERT_GE(nodo, 0) << codigo;
            // t is measured against the node's whole group: W is that group's sum in the analysis.
            const double W = d.grupos[std::size_t(d.nodos[std::size_t(nodo)].grupo)].suma;
            for (double fraccion : {0.0, 0.3, 1.0}) {
                Proyecto reponderado = p;
                std::vector<std::pair<std::vector<NodoRequerimiento>*, std::vector<std::string>>> otras;
                // The lists are gathered again from the copy so the pointers reach its tree; the
                // same traversal gives the same index l.
                Listas(reponderado.modelo, otras);
                Reponderar(*otras[l].first, n, fraccion * W);
                const auto esperados = TotalesEvaluados(reponderado);
                for (std::size_t a = 0; a < 3; ++a)
                    EXPECT_NEAR(TotalConPeso(d, nodo, a, fraccion * W), esperados[a], 1e-12)
                        << codigo << " t=" << fraccion * W;
                ++comprobados;
            }
        }
    // Three checks per node prove that Listas reached every node of the analysis and no more.
    EXPECT_EQ(comprobados, 3 * int(d.nodos.size()));
}

// C has a direct indicator and subcriteria: the direct one gets no node, while C2 at weight 0 is
// still listed, all in depth-first file order.
TEST(Sensibilidad, NodesComeInFileOrderWithoutTheDirectIndicatorsOfACriterionWithSubcriteria) {
    Proyecto p = ProyectoCon({Nodo("R", 100,
                                   {ConSubcriterios(Nodo("C", 100, {Indicador("Directo", 100)}),
                                                    {Nodo("S1", 50, {Indicador("I", 100)}),
                                                     Nodo("S2", 50, {Indicador("I", 100)})}),
                                    Nodo("C2", 0, {Indicador("I", 100)})})},
                             {"A"});
    const DatosAnalisis d = PrepararAnalisis(p);
    std::vector<std::string> codigos;
    for (const auto& n : d.nodos)
        codigos.push_back(n.codigo);
    EXPECT_EQ(codigos, (std::vector<std::string>{"R1", "C1R1", "S1C1R1", "I1S1C1R1", "S2C1R1", "I1S2C1R1",
                                                 "C2R1", "I1C2R1"}));
    EXPECT_EQ(Nodo_(d, "S2C1R1").nivel, NivelNodo::Subcriterio);
    EXPECT_EQ(Nodo_(d, "I1S2C1R1").padre, d.BuscarNodo("S2C1R1"));
    EXPECT_EQ(d.BuscarNodo("I1C1R1"), -1);
    // SensibilidadTodos gives one result per node.
    EXPECT_EQ(SensibilidadTodos(d).size(), d.nodos.size());
}

// The second alternative loses its I2 value, so d keeps A and B, maps them back to original
// positions 0 and 2 and names the left one; A's 0.536 beats B's 0.524.
TEST(PrepararAnalisis, LeavesIncompleteAlternativesOutAndNamesThem) {
    Proyecto p = Volteo({"A", "Sin valor", "B"}, {{80, 20, 50}, {30, 90, 50}, {30, 90, 50}});
    Poner(p, 2, {1, 1, 0, 2}, ValorEntrada());
    const DatosAnalisis d = PrepararAnalisis(p);
    EXPECT_EQ(d.estado, EstadoAnalisis::Listo);
    EXPECT_EQ(d.alternativas, (std::vector<std::string>{"A", "B"}));
    EXPECT_EQ(d.posiciones, (std::vector<int>{0, 2}));
    EXPECT_EQ(d.incompletas, std::vector<std::string>{"Sin valor"});
    EXPECT_EQ(d.Primera(), 0);
    const auto esperados = TotalesEvaluados(p);
    EXPECT_NEAR(d.totales[0], esperados[0], 1e-15);
    EXPECT_NEAR(d.totales[1], esperados[2], 1e-15);

    // A value of -5 in I1 for all three leaves no complete alternative.
    for (int a = 1; a <= 3; ++a)
        Poner(p, a, {1, 1, 0, 1}, N(-5));
    EXPECT_EQ(PrepararAnalisis(p).estado, EstadoAnalisis::SinAlternativasCompletas);

    Proyecto excedido = Volteo({"A"}, {{100, 100, 100}});
    excedido.modelo.requerimientos[0].peso = 70; // 70 + 40 = 110: a total of 1.1
    EXPECT_EQ(PrepararAnalisis(excedido).estado, EstadoAnalisis::ErrorEvaluacion);
}

} // namespace
} // namespace zenta
