// Tornado factors against the evaluation of projects whose weights or cells
// were moved by hand.
#include "analysis/Tornado.hpp"
#include "ProyectosAnalisis.hpp"
#include "analysis/Sensibilidad.hpp"

#include <gtest/gtest.h>

#include <functional>

namespace zenta {
namespace {

using namespace prueba;

// Continuous value function over 0 to 1000 with explicit bounds. The test at the end relies on a
// value moved up by 10 % stopping at 1000.
FuncionValor Lineal() {
    FuncionValor f = Continua(0, 1000, 500, 1, 1);
    f.minimo = Cota{"<", 0};
    f.maximo = Cota{">", 1000};
    return f;
}

// R1: C1: I1 (60), I2 (40); components Estructura and Instalaciones (Agua,
// Luz): 3 leaf slots; stages Obra and Uso. Every leaf cell holds
// celda(a, i, c, e); the "TODO" and "TOTAL" cells hold the sums.
Proyecto CicloVida(const std::function<double(int a, int i, int c, int e)>& celda) {
    // One requirement holding one criterion, both at weight 100, so every weight factor lies on a
    // single line of the tree.
    Proyecto p = ProyectoCon(
        {Nodo("R", 100, {Nodo("C", 100, {Indicador("Uno", 60, Lineal()), Indicador("Dos", 40, Lineal())})})},
        {});
    p.modelo.componentes = {Componente{"Estructura", {}}, Componente{"Instalaciones", {"Agua", "Luz"}}};
    p.modelo.etapas = {Etapa{"Obra"}, Etapa{"Uso"}};
    // Runs after the components and stages change and before CrearAlternativa reads the model.
    RecalcularCuentas(p);
    for (int a = 1; a <= 2; ++a) {
        p.alternativas.push_back(CrearAlternativa(p.modelo, a == 1 ? "A" : "B"));
        for (int i = 1; i <= 2; ++i) {
            // Path {1, 1, 0, i} is indicator i of criterion 1 of requirement 1; CodigoIndicador
            // turns {1, 1, 0, 2} into "I2C1R1".
            ValoresIndicador& v = *Valores(p.alternativas.back(), {1, 1, 0, i});
            double total = 0;
            std::vector<double> porEtapa(2, 0.0);
            for (int c = 0; c < 3; ++c) {
                double porComponente = 0;
                for (int e = 0; e < 2; ++e) {
                    const double x = celda(a, i, c, e);
                    // Rows are leaf slots and columns are stages. Column 2 holds each slot's sum
                    // across stages, row 3 holds each stage's sum across slots, and total(0) holds
                    // the sum of everything.
                    v.valor(c, e, 0) = N(x);
                    porComponente += x;
                    porEtapa[std::size_t(e)] += x;
                }
                v.valor(c, 2, 0) = N(porComponente);
                total += porComponente;
            }
            for (int e = 0; e < 2; ++e)
                v.valor(3, e, 0) = N(porEtapa[std::size_t(e)]);
            v.total(0) = N(total);
        }
    }
    return p;
}

// Gives every cell a distinct value. For a = 1, i = 1 the stage-0 cells are 16, 26 and 36, the
// stage-1 cells are 116, 126 and 136, and the total is 456.
double Celda(int a, int i, int c, int e) {
    return 10.0 * (c + 1) + 100.0 * e + 5.0 * a + i;
}

// The evaluated total of alternative a after each indicator's total cell became nuevo(i, old).
double TotalMovido(const Proyecto& p, int a, const std::function<double(int i, double x)>& nuevo) {
    // The project is copied so that p stays untouched for the next expectation.
    Proyecto movido = p;
    for (int i = 1; i <= 2; ++i) {
        // Only each indicator's total cell is rewritten. The expectation is whatever
        // TotalesEvaluados gives for the project after that change.
        ValorEntrada& t = Valores(movido.alternativas[std::size_t(a - 1)], {1, 1, 0, i})->total(0);
        t = N(nuevo(i, t.numero()));
    }
    return TotalesEvaluados(movido)[std::size_t(a - 1)];
}

// Looks a factor up by type and code. On a miss it records a failure and returns the first factor,
// so the caller still has a reference to read.
const FactorTornado& Factor(const ResultadoTornado& r, TipoFactor tipo, const std::string& codigo) {
    for (const auto& f : r.factores)
        if (f.tipo == tipo && f.codigo == codigo)
            return f;
    ADD_FAILURE() << "no factor " << codigo;
    return r.factores.front();
}

TEST(Tornado, EveryFactorMovesTheTotalAsTheEvaluationOfTheMovedProjectSays) {
    const Proyecto p = CicloVida(Celda);
    const DatosAnalisis d = PrepararAnalisis(p);
    ASSERT_EQ(d.estado, EstadoAnalisis::Listo);
    for (int a = 0; a < 2; ++a) {
        const ResultadoTornado r = Tornado(d, a, 10.0);
        // The unmoved total of the tornado must agree with the plain evaluation of the same
        // project.
        EXPECT_NEAR(r.total, TotalesEvaluados(p)[std::size_t(a)], 1e-15);
        // Weights over their whole line.
        for (const auto& codigo : {"R1", "C1R1", "I1C1R1", "I2C1R1"}) {
            const int n = d.BuscarNodo(codigo);
            const FactorTornado& f = Factor(r, TipoFactor::Peso, codigo);
            // The low end sets the node's weight to 0. The high end gives it the whole sum of its
            // group.
            EXPECT_EQ(f.bajo, TotalConPeso(d, n, std::size_t(a), 0.0));
            EXPECT_EQ(f.alto, TotalConPeso(d, n, std::size_t(a),
                                           d.grupos[std::size_t(d.nodos[std::size_t(n)].grupo)].suma));
        }
        // Each value 10 % of itself down and up.
        for (int i = 1; i <= 2; ++i) {
            const FactorTornado& f = Factor(r, TipoFactor::Valor, CodigoIndicador({1, 1, 0, i}));
            for (double sentido : {-1.0, 1.0}) {
                const double esperado = TotalMovido(
                    p, a + 1, [&](int j, double x) { return j == i ? x + sentido * 0.1 * x : x; });
                EXPECT_NEAR(sentido < 0 ? f.bajo : f.alto, esperado, 1e-15) << i;
            }
        }
        // A stage moves every total cell by 10 % of that stage's cells.
        for (int e = 0; e < 2; ++e) {
            const FactorTornado& f = Factor(r, TipoFactor::Etapa, "E" + std::to_string(e + 1));
            for (double sentido : {-1.0, 1.0}) {
                // Every indicator moves by 10 % of its three leaf cells in stage e. For a = 1, i =
                // 1, e = 0 that is 0.1 × (16 + 26 + 36) = 7.8.
                const double esperado = TotalMovido(p, a + 1, [&](int i, double x) {
                    return x + sentido * 0.1 *
                                   (Celda(a + 1, i, 0, e) + Celda(a + 1, i, 1, e) + Celda(a + 1, i, 2, e));
                });
                EXPECT_NEAR(sentido < 0 ? f.bajo : f.alto, esperado, 1e-15) << e;
            }
        }
        // A leaf component by 10 % of its cells over the stages.
        const char* componentes[] = {"C1", "S1C2", "S2C2"};
        for (int c = 0; c < 3; ++c) {
            const FactorTornado& f = Factor(r, TipoFactor::Componente, componentes[c]);
            for (double sentido : {-1.0, 1.0}) {
                const double esperado = TotalMovido(p, a + 1, [&](int i, double x) {
                    // Component c moves each indicator by 10 % of that slot's cells in both
                    // stages. For a = 1, i = 1, c = 0 that is 0.1 × (16 + 116) = 13.2.
                    return x + sentido * 0.1 * (Celda(a + 1, i, c, 0) + Celda(a + 1, i, c, 1));
                });
                EXPECT_NEAR(sentido < 0 ? f.bajo : f.alto, esperado, 1e-15) << c;
            }
        }
    }
}

TEST(Tornado, FactorsComeLargestSpanFirstWithTheirNames) {
    const DatosAnalisis d = PrepararAnalisis(CicloVida(Celda));
    const ResultadoTornado r = Tornado(d, 1, 10.0);
    // 4 weights (R1, C1R1, I1C1R1, I2C1R1), 2 indicator values, 2 stages and 3 leaf components.
    EXPECT_EQ(r.factores.size(), 4u + 2u + 2u + 3u);
    for (std::size_t k = 1; k < r.factores.size(); ++k)
        EXPECT_GE(r.factores[k - 1].amplitud(), r.factores[k].amplitud());
    EXPECT_EQ(Factor(r, TipoFactor::Etapa, "E2").nombre, "Uso");
    EXPECT_EQ(Factor(r, TipoFactor::Componente, "C1").nombre, "Estructura");
    // A sub-component's factor is named after its component with the part in parentheses, and its
    // code is S2C2.
    EXPECT_EQ(Factor(r, TipoFactor::Componente, "S2C2").nombre, "Instalaciones (Luz)");
    EXPECT_EQ(Factor(r, TipoFactor::Valor, "I2C1R1").nombre, "Dos");
    // With one requirement and one criterion, their weights at 0 leave nothing.
    EXPECT_EQ(Factor(r, TipoFactor::Peso, "R1").bajo, 0.0);
}

// Each of A's six leaf cells for indicator 1 is 165, so that indicator totals 990.
TEST(Tornado, AMovedValueStaysWithinTheAdmissibleRange) {
    // A's first indicator totals 990: 10 % up would be 1089, past the limit of 1000.
    const Proyecto p =
        CicloVida([](int a, int i, int c, int e) { return a == 1 && i == 1 ? 165.0 : Celda(a, i, c, e); });
    const DatosAnalisis d = PrepararAnalisis(p);
    const ResultadoTornado r = Tornado(d, 0, 10.0);
    const FactorTornado& f = Factor(r, TipoFactor::Valor, "I1C1R1");
    EXPECT_NEAR(f.alto, TotalMovido(p, 1, [](int i, double x) { return i == 1 ? 1000.0 : x; }), 1e-15);
    // Downward there is no limit in the way: 990 − 99 = 891.
    EXPECT_NEAR(f.bajo, TotalMovido(p, 1, [](int i, double x) { return i == 1 ? 891.0 : x; }), 1e-15);
}

TEST(Tornado, AnIndicatorWhoseStageCellsAreEmptyDoesNotMove) {
    Proyecto p = CicloVida(Celda);
    ValoresIndicador& dos = *Valores(p.alternativas[0], {1, 1, 0, 2});
    for (int c = 0; c < 4; ++c)
        dos.valor(c, 0, 0) = ValorEntrada();
    const DatosAnalisis d = PrepararAnalisis(p);
    const ResultadoTornado r = Tornado(d, 0, 10.0);
    const FactorTornado& f = Factor(r, TipoFactor::Etapa, "E1");
    // Indicator 1's stage-1 amount is 16 + 26 + 36 = 78. Indicator 2 has no amount, so its total
    // stays put.
    const double cantidad = Celda(1, 1, 0, 0) + Celda(1, 1, 1, 0) + Celda(1, 1, 2, 0);
    EXPECT_NEAR(f.alto, TotalMovido(p, 1, [&](int i, double x) { return i == 1 ? x + 0.1 * cantidad : x; }),
                1e-15);
    // With only the stage's "TODO" cell left, that cell is the stage's amount.
    dos.valor(3, 0, 0) = N(50);
    const ResultadoTornado conTodo = Tornado(PrepararAnalisis(p), 0, 10.0);
    const FactorTornado& g = Factor(conTodo, TipoFactor::Etapa, "E1");
    EXPECT_NEAR(g.alto,
                TotalMovido(p, 1, [&](int i, double x) { return x + 0.1 * (i == 1 ? cantidad : 50.0); }),
                1e-15);
}

} // namespace
} // namespace zenta
