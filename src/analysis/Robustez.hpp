#pragma once
// Robustness: rank acceptability under uncertain weights and values, by
// Monte-Carlo over the whole tree. Every iteration draws its weights (see
// MuestreoPesos) and, if asked, its values (see MuestreoValores) from its own
// generator, seeded from the seed and the iteration's number, so the result
// is the same, to the last bit, whatever the number of threads. Iterations
// run on every core; what they add up is integer counts and, for the mean,
// totals summed in iteration order.
#include "analysis/DatosAnalisis.hpp"
#include "analysis/MuestreoPesos.hpp"

#include <atomic>
#include <cstdint>
#include <functional>
#include <vector>

namespace zenta {

struct OpcionesRobustez {
    int iteraciones = 10000; // at least 1
    std::uint64_t semilla = 1;
    ModoPesos pesos = ModoPesos::Caja;
    double porcentajePesos = 20.0;  // the box's +-P %; 0 keeps the weights
    double porcentajeValores = 0.0; // 0 keeps the values
    int hilos = 0;                  // 0: one per core
};

struct ResultadoRobustez {
    bool cancelado = false; // nothing below is filled then
    int iteraciones = 0;
    std::uint64_t semilla = 0;
    // Indexed by alternative (DatosAnalisis::alternativas), then by rank - 1:
    // the share of iterations at that rank. Tied alternatives share the
    // better rank (1, 1, 3), so a column may add up to more than 1.
    std::vector<std::vector<double>> aceptabilidad;
    // [a][b]: share of iterations in which a beats b, a tie counting one
    // half; so [a][b] + [b][a] = 1, and the diagonal is 0.5.
    std::vector<std::vector<double>> victorias;
    std::vector<double> media;
    // The 5 % and 95 % quantiles of each total: with the totals sorted,
    // x(1) <= ... <= x(N), the quantile q is x at position h = 1 + (N - 1) q,
    // interpolated linearly between its neighbours.
    std::vector<double> p05, p95;
    int ganadora = 0; // the most probable winner: largest share at rank 1, ties to the first
    double cuotaGanadora = 0.0;
};

// Every iteration's totals are kept for the quantiles: iterations times
// alternatives doubles. Past this many iterations they would need more
// than 1 GiB.
int MaximoIteraciones(std::size_t alternativas);

// Called from the calling thread about ten times a second while the
// iterations run, and once at the end: iterations done, iterations asked.
using ProgresoRobustez = std::function<void(int hechas, int total)>;

// Runs on the threads it starts and returns when they end; `cancelar` set
// to true stops them early, and the result is then marked cancelled.
ResultadoRobustez Robustez(const DatosAnalisis& datos, const OpcionesRobustez& opciones,
                           const ProgresoRobustez& progreso = {},
                           const std::atomic<bool>* cancelar = nullptr);

// The quantile rule above, on sorted values.
double Cuantil(const std::vector<double>& ordenados, double q);

} // namespace zenta
