#pragma once
// Small projects for the analyses' tests, built in code, and the evaluation
// the results are checked against.
#include "analysis/DatosAnalisis.hpp"
#include "evaluation/Agregacion.hpp"
#include "evaluation/ConstructorProyecto.hpp"
#include "support/InterlocutorGtest.hpp"
#include "support/ProyectosPrueba.hpp"

#include <gtest/gtest.h>

namespace zenta::prueba {

inline ValorEntrada N(double x) {
    return ValorEntrada::Numero(x);
}

// Two requirements, 60 and 40. R1 holds C1 (100) with I1 (60) and I2 (40);
// R2 holds C1 (100) with I1 (100). Values in percent, read as x / 100.
inline Proyecto Volteo(std::vector<std::string> nombres, std::vector<std::array<double, 3>> valores) {
    Proyecto p = ProyectoCon(
        {Nodo("Calidad", 60, {Nodo("Diseño", 100, {Indicador("Forma", 60), Indicador("Uso", 40)})}),
         Nodo("Entorno", 40, {Nodo("Energía", 100, {Indicador("Demanda", 100)})})},
        std::move(nombres));
    for (std::size_t a = 0; a < valores.size(); ++a) {
        Poner(p, int(a) + 1, {1, 1, 0, 1}, N(valores[a][0]));
        Poner(p, int(a) + 1, {1, 1, 0, 2}, N(valores[a][1]));
        Poner(p, int(a) + 1, {2, 1, 0, 1}, N(valores[a][2]));
    }
    return p;
}

// A: 80, 20, 50; B: 30, 90, 50. Varying I1C1R1 from 0 to 100, A's total is
// 0.32 + 0.0036 t and B's 0.74 - 0.0036 t: they cross at t = 70 / 1.2.
inline Proyecto VolteoAB() {
    return Volteo({"A", "B"}, {{80, 20, 50}, {30, 90, 50}});
}

// The alternatives' totals as the evaluation gives them.
inline std::vector<double> TotalesEvaluados(Proyecto p) {
    InterlocutorGtest interlocutor;
    EXPECT_TRUE(EvaluarProyecto(p, ContextoEvaluacion{interlocutor, ','}).esVacio());
    std::vector<double> totales;
    for (const auto& alt : p.alternativas)
        totales.push_back(alt.total.esNumero() ? alt.total.valor() : -1.0);
    return totales;
}

} // namespace zenta::prueba
