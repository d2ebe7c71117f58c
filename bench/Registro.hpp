#pragma once
// Every figure is measured on both sizes under the same names, which the
// summary looks up: "<figure>/medium" and "<figure>/stress". Three
// repetitions each; the summary takes the fastest, the one least disturbed
// by the rest of the machine.
#include "Datos.hpp"

#include <benchmark/benchmark.h>

#define ZENTA_MEDIDA(funcion)                                                                                \
    BENCHMARK_CAPTURE(funcion, medium, ::zenta::bench::kMediano)                                             \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(0.5)                                                                                       \
        ->Repetitions(3);                                                                                    \
    BENCHMARK_CAPTURE(funcion, stress, ::zenta::bench::kEstres)                                              \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->MinTime(1.0)                                                                                       \
        ->Repetitions(3)

namespace zenta::bench {

// Value lines handled per iteration, for the cost per value line.
inline void ContarLineas(benchmark::State& state, const Datos& datos) {
    state.counters["value_lines"] = static_cast<double>(datos.lineasDeValores);
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) *
                            static_cast<int64_t>(datos.cifrado.size()));
}

} // namespace zenta::bench
