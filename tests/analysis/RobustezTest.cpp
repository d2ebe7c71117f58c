// Robustness against outcomes known without sampling, and its determinism.
#include "analysis/Robustez.hpp"
#include "ProyectosAnalisis.hpp"
#include "analysis/SalidaAnalisis.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

namespace zenta {
namespace {

using namespace prueba;

// One requirement and one criterion holding two indicators of 50 and 50.
Proyecto DosIndicadores(const std::vector<std::pair<double, double>>& valores,
                        FuncionValor funcion = Porcentaje()) {
    // One letter per alternative in order, A for the first, so the expectations can name
    // alternatives by position.
    std::vector<std::string> nombres;
    for (std::size_t a = 0; a < valores.size(); ++a)
        nombres.push_back(std::string(1, char('A' + a)));
    // With the default function a pair such as (80, 60) scores (0.8 + 0.6) / 2 = 0.7, the mean
    // that TiedAlternativesShareTheBetterRank expects when weights stay at 50 and 50.
    Proyecto p = ProyectoCon(
        {Nodo("R", 100, {Nodo("C", 100, {Indicador("I1", 50, funcion), Indicador("I2", 50, funcion)})})},
        nombres);
    for (std::size_t a = 0; a < valores.size(); ++a) {
        // The position {1, 1, 0, 1} is requirement 1, criterion 1, no subcriterion, indicator 1;
        // the next line fills indicator 2.
        Poner(p, int(a) + 1, {1, 1, 0, 1}, N(valores[a].first));
        Poner(p, int(a) + 1, {1, 1, 0, 2}, N(valores[a].second));
    }
    return p;
}

// Only the weight mode changes; every other option keeps the default of OpcionesRobustez.
OpcionesRobustez Simplex() {
    OpcionesRobustez o;
    o.pesos = ModoPesos::Simplex;
    return o;
}

// The weight mode stays at its default and only the box percentage is set; Caja(0) keeps every
// weight where it was entered.
OpcionesRobustez Caja(double porcentaje) {
    OpcionesRobustez o;
    o.porcentajePesos = porcentaje;
    return o;
}

// B ties A on I2 and is below it on I1, so whenever I1 has a weight above zero A scores higher;
// for each of the three samplers B must never be first and A must beat B in every iteration.
TEST(Robustez, ADominatedAlternativeIsNeverFirst) {
    const DatosAnalisis d = PrepararAnalisis(DosIndicadores({{80, 60}, {70, 60}}));
    for (const auto& opciones : {Simplex(), Caja(20), Caja(90)}) {
        const ResultadoRobustez r = Robustez(d, opciones);
        ASSERT_FALSE(r.cancelado);
        EXPECT_EQ(r.aceptabilidad[1][0], 0.0);
        EXPECT_EQ(r.aceptabilidad[1][1], 1.0);
        EXPECT_EQ(r.aceptabilidad[0][0], 1.0);
        EXPECT_EQ(r.victorias[1][0], 0.0);
        EXPECT_EQ(r.victorias[0][1], 1.0);
        EXPECT_EQ(r.ganadora, 0);
        EXPECT_EQ(r.cuotaGanadora, 1.0);
    }
}

// A's total is I1's share of the weight and B's is I2's share, so A wins exactly when I1 gets more
// than half; both samplers treat the two weights alike, so each should win half the time.
TEST(Robustez, ASymmetricPairWinsHalfTheTimeWithinTheSamplingError) {
    const DatosAnalisis d = PrepararAnalisis(DosIndicadores({{100, 0}, {0, 100}}));
    for (const auto& opciones : {Simplex(), Caja(20)}) {
        const ResultadoRobustez r = Robustez(d, opciones);
        // Four standard errors of a share estimated from r.iteraciones draws with p = 0.5, whose
        // variance is 0.25 / n.
        const double error = 4.0 * std::sqrt(0.25 / r.iteraciones);
        EXPECT_NEAR(r.victorias[0][1], 0.5, error);
        // Each iteration gives the pair 1 in all, a tie split in halves, so the two shares add up
        // to exactly 1.
        EXPECT_EQ(r.victorias[0][1] + r.victorias[1][0], 1.0);
        EXPECT_EQ(r.aceptabilidad[0][0] + r.aceptabilidad[1][0], 1.0);
        EXPECT_NEAR(r.media[0], 0.5, 0.01);
        EXPECT_NEAR(r.media[1], 0.5, 0.01);
    }
}

// With Caja(0) no weight moves, so every iteration gives A and B 0.7 and C 0.1: the tied pair both
// take rank 1, C takes rank 3 rather than 2, and A beats B in half of each tie.
TEST(Robustez, TiedAlternativesShareTheBetterRank) {
    const DatosAnalisis d = PrepararAnalisis(DosIndicadores({{80, 60}, {80, 60}, {10, 10}}));
    const ResultadoRobustez r = Robustez(d, Caja(0));
    EXPECT_EQ(r.aceptabilidad[0], (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(r.aceptabilidad[1], (std::vector<double>{1, 0, 0}));
    EXPECT_EQ(r.aceptabilidad[2], (std::vector<double>{0, 0, 1}));
    EXPECT_EQ(r.victorias[0][1], 0.5);
    EXPECT_EQ(r.victorias[0][2], 1.0);
    EXPECT_EQ(r.ganadora, 0);
    EXPECT_NEAR(r.media[0], 0.7, 1e-15);
    EXPECT_NEAR(r.p05[2], 0.1, 1e-15);
    EXPECT_NEAR(r.p95[2], 0.1, 1e-15);
}

// Linear interpolation at position q (n - 1) in the sorted list: 0.05 * 4 = 0.2 gives 1 + 0.2 =
// 1.2, and 0.95 * 4 = 3.8 gives 4 + 0.8 = 4.8; a single element is its own quantile.
TEST(Robustez, QuantilesInterpolateBetweenTheSortedTotals) {
    const std::vector<double> x{1, 2, 3, 4, 5};
    EXPECT_DOUBLE_EQ(Cuantil(x, 0.05), 1.2);
    EXPECT_DOUBLE_EQ(Cuantil(x, 0.95), 4.8);
    EXPECT_DOUBLE_EQ(Cuantil(x, 0.5), 3.0);
    EXPECT_DOUBLE_EQ(Cuantil({7}, 0.95), 7.0);
}

// A step function with a gap above 11: 0.2 below 10, 0.6 from 10 to 11.
FuncionValor ConHueco() {
    // A value above 11 falls in no step, so it has no value.
    FuncionValor f;
    f.tipo = TipoFuncion::Escalon;
    f.escalones = {{Cota{"=", 0}, Cota{"<", 10}, 0.2}, {Cota{"=", 10}, Cota{"=", 11}, 0.6}};
    return f;
}

TEST(Robustez, ValuesWithNoValueAreDrawnAgain) {
    // 10 within +-20 % is uniform on [8, 12]; drawn again above 11, it is
    // uniform on [8, 11]: 0.2 two times in three, a mean of 1/3. Keeping
    // the entered value instead would give 0.6 half the time, a mean of 0.4.
    Proyecto p = ProyectoCon({Nodo("R", 100, {Nodo("C", 100, {Indicador("I", 100, ConHueco())})})}, {"A"});
    Poner(p, 1, {1, 1, 0, 1}, N(10));
    // Weights fixed, so all the spread comes from redrawing the entered value within 20 % of it.
    OpcionesRobustez o = Caja(0);
    o.porcentajeValores = 20;
    o.iteraciones = 20000;
    const ResultadoRobustez r = Robustez(PrepararAnalisis(p), o);
    // The total is 0.2 or 0.6 with p = 1/3, a deviation of 0.4 * sqrt(2/9) = 0.189 and a standard
    // error of 0.0013 over 20000 draws: 0.006 is about 4.5 errors, and 0.4 would be about 50 away.
    EXPECT_NEAR(r.media[0], 1.0 / 3.0, 0.006);
    // Only 0.2 and 0.6 occur, the lower two thirds of the sorted totals are 0.2 and the upper
    // third 0.6, so both percentiles land on exact values.
    EXPECT_EQ(r.p05[0], 0.2);
    EXPECT_EQ(r.p95[0], 0.6);
}

TEST(Robustez, ValuesStayWhenNoDrawGivesOne) {
    // Only whole percentages have a step: a drawn value almost never does.
    Proyecto p = DosIndicadores({{80, 60}, {70, 60}});
    // Draws such as 76.3 have no step, so each keeps its entered value and the means are the
    // unsampled totals 0.7 and (0.7 + 0.6) / 2 = 0.65.
    OpcionesRobustez o = Caja(0);
    o.porcentajeValores = 10;
    o.iteraciones = 50;
    const ResultadoRobustez r = Robustez(PrepararAnalisis(p), o);
    EXPECT_NEAR(r.media[0], 0.7, 1e-15);
    EXPECT_NEAR(r.media[1], 0.65, 1e-15);
}

TEST(Robustez, ValueDrawsAgreeWithAnIndependentSimulationThroughTheEvaluation) {
    // A continuous indicator, two options of three and a score with a yes/no
    // and a numeric element; within +-10 % every draw has a value.
    FuncionValor continua = Continua(0, 100, 50, 1.5, 2);
    continua.minimo = Cota{"<", 0};
    FuncionValor escalones;
    escalones.tipo = TipoFuncion::Escalon;
    escalones.escalones = {{Cota{"=", 0}, Cota{"<", 10}, 0.2}, {Cota{"=", 10}, Cota{"=", 20}, 0.6}};
    FuncionValor optativos;
    optativos.tipo = TipoFuncion::Optativos;
    optativos.optativosAValorar = 2;
    optativos.optativos = {
        {"Uno", Continua(0, 100, 50, 1, 1)}, {"Dos", escalones}, {"Tres", Continua(0, 100)}};
    FuncionValor puntuacion = Continua(0, 10, 5, 1, 1);
    puntuacion.tipo = TipoFuncion::Puntuacion;
    puntuacion.elementos = {{TipoElemento::Booleana, "Sí/no", {}, {}, 0.0, 2.0},
                            {TipoElemento::Numerica, "Número", 0.0, 100.0, 0.0, 5.0}};
    Proyecto p = ProyectoCon({Nodo("R", 100,
                                   {Nodo("C", 100,
                                         {Indicador("I1", 40, continua), Indicador("I2", 30, optativos),
                                          Indicador("I3", 30, puntuacion)})})},
                             {"A"});
    // The trailing argument picks the entry within the indicator: the two chosen options of I2,
    // and the yes/no and numeric elements of I3.
    Poner(p, 1, {1, 1, 0, 1}, N(40));
    Poner(p, 1, {1, 1, 0, 2}, N(30), 0);
    Poner(p, 1, {1, 1, 0, 2}, N(10), 1);
    Poner(p, 1, {1, 1, 0, 3}, ValorEntrada::Booleano(true), 0);
    Poner(p, 1, {1, 1, 0, 3}, N(60), 1);

    // Each pass copies the project, redraws every numeric entry uniformly within 10 % with a
    // generator of its own and evaluates the whole project; the yes/no element keeps its entered
    // value.
    constexpr int kVeces = 20000;
    std::mt19937_64 azar(2024);
    auto alrededor = [&](double x) { return std::uniform_real_distribution<double>(0.9 * x, 1.1 * x)(azar); };
    double suma = 0.0, cuadrados = 0.0;
    std::vector<double> totales;
    for (int vez = 0; vez < kVeces; ++vez) {
        Proyecto dibujado = p;
        Poner(dibujado, 1, {1, 1, 0, 1}, N(alrededor(40)));
        Poner(dibujado, 1, {1, 1, 0, 2}, N(alrededor(30)), 0);
        Poner(dibujado, 1, {1, 1, 0, 2}, N(alrededor(10)), 1);
        Poner(dibujado, 1, {1, 1, 0, 3}, N(alrededor(60)), 1);
        const double total = TotalesEvaluados(dibujado)[0];
        suma += total;
        cuadrados += total * total;
        totales.push_back(total);
    }
    // Population deviation from the mean of the squares minus the square of the mean.
    const double media = suma / kVeces, desviacion = std::sqrt(cuadrados / kVeces - media * media);

    OpcionesRobustez o = Caja(0);
    o.porcentajeValores = 10;
    o.iteraciones = kVeces;
    const ResultadoRobustez r = Robustez(PrepararAnalisis(p), o);
    // Without spread every tolerance below would be zero, so the draws must really move the total.
    EXPECT_GT(desviacion, 0.01);
    // Two independent means of kVeces draws each differ with a standard error of σ sqrt(2 / n);
    // four of those are allowed.
    EXPECT_NEAR(r.media[0], media, 4.0 * desviacion * std::sqrt(2.0 / kVeces));
    std::sort(totales.begin(), totales.end());
    EXPECT_NEAR(r.p05[0], Cuantil(totales, 0.05), 0.1 * desviacion);
    EXPECT_NEAR(r.p95[0], Cuantil(totales, 0.95), 0.1 * desviacion);
}

// Values (31 a + 17 k) mod 97 spread the alternatives over 0 to 96, and R1 includes a criterion
// with subcriteria.
Proyecto Variado() {
    FuncionValor f = Continua(0, 100, 40, 1.2, 1.5);
    f.minimo = Cota{"<", 0};
    f.maximo = Cota{">", 100};
    Proyecto p =
        ProyectoCon({Nodo("R1", 70,
                          {ConSubcriterios(Nodo("C1", 100),
                                           {Nodo("S1", 40, {Indicador("I1", 50, f), Indicador("I2", 50, f)}),
                                            Nodo("S2", 60, {Indicador("I1", 100, f)})})}),
                     Nodo("R2", 30, {Nodo("C1", 100, {Indicador("I1", 30, f), Indicador("I2", 70, f)})})},
                    {"A", "B", "C", "D"});
    const auto posiciones = PosicionesIndicadores(p.modelo);
    for (int a = 1; a <= 4; ++a)
        for (std::size_t k = 0; k < posiciones.size(); ++k)
            Poner(p, a, posiciones[k], N(double((a * 31 + int(k) * 17) % 97)));
    return p;
}

// The JSON for one thread is the reference every other thread count must match byte for byte; a
// different seed must change it, so the equality is not trivially true.
TEST(Robustez, TheSameSeedGivesTheSameBytesOnAnyNumberOfThreads) {
    const DatosAnalisis d = PrepararAnalisis(Variado());
    for (auto opciones : {Simplex(), Caja(30)}) {
        opciones.porcentajeValores = 10;
        opciones.iteraciones = 2000;
        opciones.semilla = 12345;
        opciones.hilos = 1;
        const std::string uno = JsonRobustez(d, Robustez(d, opciones));
        for (int hilos : {2, 3, 8}) {
            opciones.hilos = hilos;
            EXPECT_EQ(JsonRobustez(d, Robustez(d, opciones)), uno) << hilos;
        }
        opciones.semilla = 12346;
        EXPECT_NE(JsonRobustez(d, Robustez(d, opciones)), uno);
    }
}

// The callback gets (done, total) pairs: the last must report every iteration and the counts must
// never go back.
TEST(Robustez, ReportsProgressAndStopsWhenCancelled) {
    const DatosAnalisis d = PrepararAnalisis(Variado());
    OpcionesRobustez o = Simplex();
    o.iteraciones = 3000;
    std::vector<std::pair<int, int>> avisos;
    const ResultadoRobustez r =
        Robustez(d, o, [&](int hechas, int total) { avisos.emplace_back(hechas, total); });
    EXPECT_FALSE(r.cancelado);
    ASSERT_FALSE(avisos.empty());
    EXPECT_EQ(avisos.back(), std::make_pair(3000, 3000));
    for (std::size_t k = 1; k < avisos.size(); ++k)
        EXPECT_LE(avisos[k - 1].first, avisos[k].first);

    // The flag is already set when the run starts, so it must report cancelled with no
    // acceptabilities.
    std::atomic<bool> cancelar{true};
    const ResultadoRobustez cancelado = Robustez(d, o, {}, &cancelar);
    EXPECT_TRUE(cancelado.cancelado);
    EXPECT_TRUE(cancelado.aceptabilidad.empty());
}

} // namespace
} // namespace zenta
