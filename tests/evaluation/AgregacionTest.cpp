// Aggregation of indicator values up the tree into each alternative's index.
#include "evaluation/Agregacion.hpp"
#include "ConstructorProyecto.hpp"
#include "support/InterlocutorGtest.hpp"

#include <gtest/gtest.h>

namespace zenta {
namespace {

using namespace prueba;

// Percent values, 0.5 entered as 50.
ValorEntrada N(double x) {
    return ValorEntrada::Numero(x);
}

// Two requirements weighted w1 and w2, each one criterion of 100 with one indicator of 100.
Proyecto DosRequerimientos(double w1, double w2, int alternativas) {
    // Alternatives are named "Alternativa 1" to "Alternativa n"; both requirements have the same
    // shape, so only their weights differ.
    std::vector<std::string> nombres;
    for (int a = 1; a <= alternativas; ++a)
        nombres.push_back("Alternativa " + std::to_string(a));
    return ProyectoCon({Nodo("R1", w1, {Nodo("C1", 100, {Indicador("I1", 100)})}),
                        Nodo("R2", w2, {Nodo("C1", 100, {Indicador("I1", 100)})})},
                       nombres);
}

// Groups the test interlocutor with an evaluation context using ',' as decimal character. The
// interlocutor is declared first because the context is built from it, and members are initialized
// in declaration order.
struct Evaluacion {
    InterlocutorGtest interlocutor;
    ContextoEvaluacion contexto{interlocutor, ','};
};

TEST(EvaluarProyecto, WeightsSixtyFortyGiveTheWeightedSum) {
    // 50 % normalizes to 0.5, and weighting by the criterion's 100 % and the requirement's 60 %
    // gives 0.3. Requirement 2 gives 1.0 × 0.4 = 0.4, so the total is 0.7.
    Proyecto p = DosRequerimientos(60, 40, 1);
    // The path lists requirement, criterion, subcriterion (0 when there is none) and indicator, as
    // the subcriteria test below uses it.
    Poner(p, 1, {1, 1, 0, 1}, N(50));
    Poner(p, 1, {2, 1, 0, 1}, N(100));
    Evaluacion e;
    EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esVacio());
    const Alternativa& alt = p.alternativas[0];
    EXPECT_FALSE(alt.incompleta);
    EXPECT_NEAR(alt.requerimientos[0].valor.valor(), 0.3, 1e-12);
    EXPECT_NEAR(alt.requerimientos[1].valor.valor(), 0.4, 1e-12);
    EXPECT_NEAR(alt.requerimientos[0].criterios[0].valor.valor(), 0.3, 1e-12);
    EXPECT_NEAR(alt.total.valor(), 0.7, 1e-12);
    const ValoresIndicador& ind = alt.requerimientos[0].criterios[0].indicadores[0];
    EXPECT_DOUBLE_EQ(ind.normalizado.valor(), 0.5);
    EXPECT_NEAR(ind.ponderado.valor(), 0.3, 1e-12);
    EXPECT_EQ(p.evaluadas, 1);
    EXPECT_TRUE(e.interlocutor.mensajes().empty());
}

TEST(EvaluarProyecto, WeightsAboveOneHundredStopAfterThatAlternative) {
    // Weights 60 and 50 add to 110, so a fully satisfied alternative totals 1.1. The first
    // alternative is flagged as S0C0R0A1 with one critical message and evaluation stops there. The
    // second alternative keeps its empty total, and no alternative counts as evaluated.
    Proyecto p = DosRequerimientos(60, 50, 2);
    for (int a = 1; a <= 2; ++a)
        for (int r = 1; r <= 2; ++r)
            Poner(p, a, {r, 1, 0, 1}, N(100));
    Evaluacion e;
    EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esError());
    ASSERT_EQ(e.interlocutor.mensajes().size(), 1u);
    const Mensaje& m = e.interlocutor.mensajes()[0];
    EXPECT_EQ(m.titulo, "ZENTA: indicador S0C0R0A1");
    EXPECT_EQ(m.texto, "El valor total del nodo S0C0R0A1 es superior a 1.\r"
                       "Por favor, vuelva a compilar el modelo en el módulo programador.");
    EXPECT_EQ(m.icono, Icono::Critico);
    EXPECT_TRUE(p.alternativas[0].total.esError());
    EXPECT_TRUE(p.alternativas[1].total.esVacio()) << "the second alternative is never evaluated";
    EXPECT_EQ(p.evaluadas, 0);
}

TEST(EvaluarProyecto, WeightsAddingUpToExactlyOneHundredPass) {
    // Three requirements with every indicator fully satisfied. In binary
    // arithmetic 0.33 + 0.56 + 0.11 is 1.0000000000000002, just above 1: the
    // sum must pass all the same, as the model's weights add up to 100.
    const double pesos[][3] = {{10, 20, 70}, {33, 56, 11}};
    for (const auto& w : pesos) {
        Proyecto p = ProyectoCon({Nodo("R1", w[0], {Nodo("C1", 100, {Indicador("I1", 100)})}),
                                  Nodo("R2", w[1], {Nodo("C1", 100, {Indicador("I1", 100)})}),
                                  Nodo("R3", w[2], {Nodo("C1", 100, {Indicador("I1", 100)})})},
                                 {"A"});
        for (int r = 1; r <= 3; ++r)
            Poner(p, 1, {r, 1, 0, 1}, N(100));
        Evaluacion e;
        EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esVacio()) << w[0] << "/" << w[1] << "/" << w[2] << "\n"
                                                              << e.interlocutor.Registro();
        // The total must equal 1.0 exactly, not just come near it.
        EXPECT_EQ(p.alternativas[0].total, Resultado::Numero(1.0)) << w[0] << "/" << w[1] << "/" << w[2];
    }
}

TEST(EvaluarProyecto, IncompleteAlternativeIsSetAsideAndTheNextEvaluated) {
    // Alternative 1 lacks requirement 2, so it is marked incomplete with an empty total, while its
    // first requirement keeps 0.3. Alternative 2 is evaluated after it and totals 1.0 × 0.6 + 0 ×
    // 0.4 = 0.6, so an entered 0 counts as a value and not as a gap.
    Proyecto p = DosRequerimientos(60, 40, 2);
    Poner(p, 1, {1, 1, 0, 1}, N(50)); // requirement 2 left empty
    Poner(p, 2, {1, 1, 0, 1}, N(100));
    Poner(p, 2, {2, 1, 0, 1}, N(0));
    Evaluacion e;
    EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esVacio());
    const Alternativa& a1 = p.alternativas[0];
    EXPECT_TRUE(a1.incompleta);
    EXPECT_TRUE(a1.total.esVacio());
    EXPECT_NEAR(a1.requerimientos[0].valor.valor(), 0.3, 1e-12) << "nodes before the gap keep their values";
    EXPECT_TRUE(a1.requerimientos[1].valor.esVacio());
    EXPECT_FALSE(p.alternativas[1].incompleta);
    EXPECT_NEAR(p.alternativas[1].total.valor(), 0.6, 1e-12);
    EXPECT_EQ(p.evaluadas, 1);
}

TEST(EvaluarProyecto, CriterionWithSubcriteriaSumsItsSubcriteriaOnly) {
    // With subcriteria, the criterion's own indicator "directo" is ignored and left empty without
    // making the alternative incomplete. S1 at 100 % gives 0.5 and S2 at 50 % gives 0.25, so the
    // criterion and the total are 0.75.
    auto criterio =
        ConSubcriterios(Nodo("C1", 100, {Indicador("directo", 100)}),
                        {Nodo("S1", 50, {Indicador("I1", 100)}), Nodo("S2", 50, {Indicador("I1", 100)})});
    Proyecto p = ProyectoCon({Nodo("R1", 100, {criterio})}, {"A"});
    Poner(p, 1, {1, 1, 1, 1}, N(100));
    Poner(p, 1, {1, 1, 2, 1}, N(50));
    Evaluacion e;
    EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esVacio());
    const ValoresCriterio& vc = p.alternativas[0].requerimientos[0].criterios[0];
    EXPECT_NEAR(vc.subcriterios[0].valor.valor(), 0.5, 1e-12);
    EXPECT_NEAR(vc.subcriterios[1].valor.valor(), 0.25, 1e-12);
    EXPECT_NEAR(vc.valor.valor(), 0.75, 1e-12);
    EXPECT_NEAR(p.alternativas[0].total.valor(), 0.75, 1e-12);
    // The indicator's weighted value already carries the subcriterion's 50 % weight: 0.5 × 0.5 =
    // 0.25.
    EXPECT_NEAR(vc.subcriterios[1].indicadores[0].ponderado.valor(), 0.25, 1e-12);
}

TEST(ValorNodo, LabelsNameTheNodeInnermostFirst) {
    struct Caso {
        int a, r, c, s;
        const char* etiqueta;
    } casos[] = {
        {1, 0, 0, 0, "S0C0R0A1"}, {3, 2, 0, 0, "R2A3"}, {3, 1, 2, 0, "C2R1A3"}, {3, 1, 2, 4, "S4C2R1A3"}};
    // Each level writes its letter and number before its parent's. A criterion-level label is
    // C2R1A3 and a requirement-level one R2A3, while the alternative level, with all zeros, still
    // writes S0C0R0 before A1.
    for (const auto& caso : casos)
        EXPECT_EQ(EtiquetaNodo(caso.a, caso.r, caso.c, caso.s), caso.etiqueta);
}

TEST(ValorNodo, CriterionAboveOneIsNamedAndFailsItsParentsSilently) {
    // Two indicators of weight 80 at 100 % make the criterion 1.6. Only that criterion is named in
    // a message; the requirement and total above it become errors without messages of their own.
    Proyecto p =
        ProyectoCon({Nodo("R1", 100, {Nodo("C1", 100, {Indicador("I1", 80), Indicador("I2", 80)})})}, {"A"});
    Poner(p, 1, {1, 1, 0, 1}, N(100));
    Poner(p, 1, {1, 1, 0, 2}, N(100));
    Evaluacion e;
    EXPECT_TRUE(EvaluarProyecto(p, e.contexto).esError());
    ASSERT_EQ(e.interlocutor.mensajes().size(), 1u) << e.interlocutor.Registro();
    EXPECT_EQ(e.interlocutor.mensajes()[0].titulo, "ZENTA: indicador C1R1A1");
    EXPECT_TRUE(p.alternativas[0].total.esError());
}

TEST(ValorNodo, NodeWithoutValuesIsEmpty) {
    Proyecto p = DosRequerimientos(60, 40, 1);
    Evaluacion e;
    // With nothing evaluated every node is empty, and so is alternative 7, which does not exist,
    // rather than an error.
    EXPECT_TRUE(ValorNodo(p, 1, 0, 0, 0, e.contexto).esVacio());
    EXPECT_TRUE(ValorNodo(p, 1, 1, 1, 0, e.contexto).esVacio());
    EXPECT_TRUE(ValorNodo(p, 7, 0, 0, 0, e.contexto).esVacio()) << "an alternative that does not exist";
}

} // namespace
} // namespace zenta
