// The analyses on the stress project: every node's one-way sensitivity, and
// 10,000 robustness iterations with the weights alone and with the values
// too. The project is prepared for analysis once; the figures measure what
// a window or the command-line tool runs after that.
#include "Registro.hpp"

#include "analysis/Robustez.hpp"
#include "analysis/Sensibilidad.hpp"

#include <map>
#include <memory>

namespace zenta::bench {
namespace {

const DatosAnalisis& Preparados(const Tamano& tamano) {
    static std::map<std::string_view, std::unique_ptr<DatosAnalisis>> cache;
    auto& datos = cache[tamano.nombre];
    if (!datos)
        datos = std::make_unique<DatosAnalisis>(PrepararAnalisis(DatosDe(tamano).proyecto));
    return *datos;
}

bool Listos(benchmark::State& state, const DatosAnalisis& datos, const Tamano& tamano) {
    if (datos.estado == EstadoAnalisis::Listo && int(datos.numAlternativas()) == tamano.alternativas)
        return true;
    state.SkipWithError("the generated project does not evaluate every alternative");
    return false;
}

// For reference: evaluating the project with no messages and taking what the analyses need.
void AnalysisPrepare(benchmark::State& state, Tamano tamano) {
    const auto& proyecto = DatosDe(tamano).proyecto;
    for (auto _ : state) {
        auto datos = PrepararAnalisis(proyecto);
        benchmark::DoNotOptimize(datos.totales.data());
    }
}

void SensitivityAll(benchmark::State& state, Tamano tamano) {
    const auto& datos = Preparados(tamano);
    if (!Listos(state, datos, tamano))
        return;
    for (auto _ : state) {
        auto nodos = SensibilidadTodos(datos);
        benchmark::DoNotOptimize(nodos.data());
    }
    state.counters["nodes"] = double(datos.nodos.size());
}

void Robustness(benchmark::State& state, Tamano tamano, double valores) {
    const auto& datos = Preparados(tamano);
    if (!Listos(state, datos, tamano))
        return;
    OpcionesRobustez opciones;
    opciones.porcentajeValores = valores;
    for (auto _ : state) {
        auto r = Robustez(datos, opciones);
        benchmark::DoNotOptimize(r.media.data());
    }
}

void RobustnessWeights(benchmark::State& state, Tamano tamano) {
    Robustness(state, tamano, 0.0);
}
void RobustnessValues10(benchmark::State& state, Tamano tamano) {
    Robustness(state, tamano, 10.0);
}

} // namespace

ZENTA_MEDIDA(AnalysisPrepare);
ZENTA_MEDIDA(SensitivityAll);
// The iterations run on every core: these two measure the CPU time of all
// the process's threads (see Resumen.cpp) and the wall clock.
BENCHMARK_CAPTURE(RobustnessWeights, stress, kEstres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();
BENCHMARK_CAPTURE(RobustnessValues10, stress, kEstres)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(3)
    ->MeasureProcessCPUTime()
    ->UseRealTime();

} // namespace zenta::bench
