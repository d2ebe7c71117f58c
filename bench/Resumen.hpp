#pragma once
// Collects the measured times and prints each figure beside its floor, the
// linearity between the sizes and one line per figure against its goal.
#include <benchmark/benchmark.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

namespace zenta::bench {

struct Medida {
    double segundos = 0;       // per iteration, CPU time of the measuring thread
    double segundosReales = 0; // per iteration, wall clock
    double lineasDeValores = 0;
    double indicadoresAlternativas = 0; // the report's size: indicators times alternatives
};

class Recolector : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override;
    const std::map<std::string, Medida>& medidas() const { return medidas_; }

private:
    std::map<std::string, Medida> medidas_;
};

struct Memoria {
    long long pico = 0;          // growth of the peak while reading, bytes
    long long tamanoArchivo = 0; // stored file, bytes
};

// Returns whether every goal that could be measured was met.
bool ImprimirResumen(std::ostream& out, const std::map<std::string, Medida>& medidas,
                     const std::optional<Memoria>& memoria);

} // namespace zenta::bench
