/*
 * Collects Google Benchmark runs into one measure per run name and prints a table and a verdict
 * per goal. Recolector::ReportRuns keeps, for each name, the fastest repetition by CPU time and by
 * wall clock separately, then still prints the usual console output. ImprimirResumen looks those
 * measures up by "<figure>/<size>" names across three tables (figures against floors, time goals
 * on the stress project, report formats), adds the optional memory measure, and returns false if
 * any measured goal was missed. A missing measurement prints "not measured" and does not count
 * against the result.
 */
#include "Resumen.hpp"

#include <algorithm>
#include <cstdio>
#include <thread>
#include <vector>

namespace zenta::bench {
namespace {

// Limits for the ratio goals: stress time over its floor, cost per value line at stress over
// medium, peak memory over file size, and stress over medium time for a figure whose cost should
// not grow.
constexpr double kMaximoSobreSuelo = 4.0;
constexpr double kMaximoLinealidad = 1.3;
constexpr double kMaximoMemoria = 3.0;
constexpr double kMaximoRejilla = 1.5;

// One row of the first table; a null floor prints a dash and skips the ratio.
struct Figura {
    const char* nombre;
    const char* suelo;   // the floor it is shown against
    bool metaSobreSuelo; // the ratio to the floor has a goal
    bool metaLineal;     // the cost per value line has a goal
    bool metaConstante;  // the same cost at both sizes (only visible rows touched)
};

// Each figure is shown against cheap work on the same bytes: reading against counting the stored
// bytes' lines, writing against saving them, the others against counting the plain text's lines.
const std::vector<Figura> kFiguras = {
    {"Read", "FloorCountStored", true, true, false},      {"Write", "FloorWrite", true, true, false},
    {"Check", "FloorCountPlain", false, true, false},     {"Evaluate", "FloorCountPlain", false, true, false},
    {"Report", "FloorCountPlain", false, false, false},   {"CsvExport", "FloorWrite", false, true, false},
    {"CsvImport", "FloorCountPlain", false, true, false}, {"GridRefill", nullptr, false, false, true},
};

// Figures with a goal of their own in time, on the stress project. Those
// that run on every core (todos) are judged by the CPU time of all the
// process's threads over the machine's cores: what the cores give when
// nothing else runs, as the other figures discount the machine's other load.
// Their wall clock is shown beside it.
struct Plazo {
    const char* nombre;
    const char* que;
    // When set, the summed CPU time of all threads is divided by the core count before it is
    // judged.
    bool todos;
    double maximoMs; // 0: shown for reference
};

// Goals in ms on the stress project; a zero goal is printed without a verdict.
const std::vector<Plazo> kPlazos = {
    {"AnalysisPrepare", "evaluate with no messages, prepare the analyses", false, 0},
    {"SensitivityAll", "one-way sensitivity of every node", false, 100},
    {"RobustnessWeights", "robustness, 10,000 iterations, weights +-20 %", true, 1000},
    {"RobustnessValues10", "robustness, 10,000 iterations, weights +-20 % and values +-10 %", true, 10000},
};

// The report in each format: the example's and the medium project's against
// their goals, and the cost per indicator and alternative at both sizes.
struct Informe {
    const char* nombre;
    const char* que;
};

const std::vector<Informe> kInformes = {
    {"ReportPdf", "PDF"}, {"ReportHtml", "web page"}, {"ReportXlsx", "Excel workbook"}};
// Time goals in ms for each format's report on the example and the medium project; the stress
// report has none.
constexpr double kMaximoEjemploMs = 1000;
constexpr double kMaximoMedianoMs = 5000;

// hardware_concurrency may return 0 when the count is unknown; max keeps the divisor at least 1.
unsigned Nucleos() {
    return std::max(1u, std::thread::hardware_concurrency());
}

// Null for a name never measured, which every caller prints as not measured or as a dash.
const Medida* Buscar(const std::map<std::string, Medida>& medidas, const std::string& nombre) {
    auto it = medidas.find(nombre);
    return it == medidas.end() ? nullptr : &it->second;
}

// Veredicto(3.2, 4.0) gives "3.20 (goal <= 4.0: met)"; a value equal to the goal counts as met.
std::string Veredicto(double valor, double maximo) {
    char texto[64];
    std::snprintf(texto, sizeof texto, "%.2f (goal <= %.1f: %s)", valor, maximo,
                  valor <= maximo ? "met" : "MISSED");
    return texto;
}

// Milliseconds right-aligned in ten characters with three decimals, or a dash of the same width,
// so the columns stay aligned.
std::string Milisegundos(const Medida* m) {
    if (!m)
        return "         -";
    char texto[32];
    std::snprintf(texto, sizeof texto, "%10.3f", m->segundos * 1e3);
    return texto;
}

} // namespace

void Recolector::ReportRuns(const std::vector<Run>& runs) {
    for (const auto& run : runs) {
        // Skips failed runs, runs with no iterations and the aggregate rows (mean, median and the
        // like) reported beside the repetitions.
        if (run.error_occurred || run.iterations == 0 || run.run_type != Run::RT_Iteration)
            continue;
        Medida m;
        // CPU time of the measuring thread: the machine's other load does not count.
        m.segundos = run.cpu_accumulated_time / static_cast<double>(run.iterations);
        m.segundosReales = run.real_accumulated_time / static_cast<double>(run.iterations);
        auto lineas = run.counters.find("value_lines");
        if (lineas != run.counters.end())
            m.lineasDeValores = lineas->second.value;
        auto tamano = run.counters.find("indicator_alternatives");
        if (tamano != run.counters.end())
            m.indicadoresAlternativas = tamano->second.value;
        // The first repetition of a name is inserted as it stands; later ones can only lower the
        // kept times.
        auto [it, nueva] = medidas_.emplace(run.run_name.function_name, m);
        // The fastest repetition by each clock.
        if (!nueva && m.segundos < it->second.segundos) {
            it->second.segundos = m.segundos;
            // The value-line count moves with the CPU time it belongs to.
            it->second.lineasDeValores = m.lineasDeValores;
        }
        // The wall clock is kept on its own, so the two times may come from different repetitions.
        if (!nueva && m.segundosReales < it->second.segundosReales)
            it->second.segundosReales = m.segundosReales;
    }
    // Forwarding keeps the usual per-run console output.
    ConsoleReporter::ReportRuns(runs);
}

bool ImprimirResumen(std::ostream& out, const std::map<std::string, Medida>& medidas,
                     const std::optional<Memoria>& memoria) {
    // Starts true; any measured goal that is missed turns it false, and an unmeasured one leaves
    // it as it is.
    bool todas = true;
    out << "\nTimes are CPU time of the measuring thread, the fastest of three repetitions; each floor\n"
           "is measured on the same bytes. Ratio: stress time over its floor. Linearity: cost per\n"
           "value line at stress size over that at medium size.\n";
    out << "\nfigure          medium ms   stress ms  floor (stress)          ms   ratio  ns/value line m -> "
           "s  linearity\n";
    for (const auto& f : kFiguras) {
        const Medida* m = Buscar(medidas, std::string(f.nombre) + "/medium");
        const Medida* s = Buscar(medidas, std::string(f.nombre) + "/stress");
        const Medida* suelo = f.suelo ? Buscar(medidas, std::string(f.suelo) + "/stress") : nullptr;
        char linea[256];
        std::snprintf(linea, sizeof linea, "%-12s %s  %s  %-18s %s", f.nombre, Milisegundos(m).c_str(),
                      Milisegundos(s).c_str(), f.suelo ? f.suelo : "-", Milisegundos(suelo).c_str());
        out << linea;
        // The ratio needs both the stress time and its floor: 12 ms over a 3 ms floor prints 4.00.
        if (s && suelo)
            std::snprintf(linea, sizeof linea, "  %6.2f", s->segundos / suelo->segundos);
        else
            std::snprintf(linea, sizeof linea, "  %6s", "-");
        out << linea;
        // Medium 0.02 s over 100,000 lines is 200 ns, stress 0.5 s over 2,000,000 lines is 250 ns,
        // so linearity is 1.25.
        if (m && s && m->lineasDeValores > 0 && s->lineasDeValores > 0) {
            double nm = m->segundos / m->lineasDeValores * 1e9, ns = s->segundos / s->lineasDeValores * 1e9;
            std::snprintf(linea, sizeof linea, "  %8.1f -> %8.1f  %9.2f", nm, ns, ns / nm);
            out << linea;
        }
        out << '\n';
    }

    out << "\nsummary\n";
    for (const auto& f : kFiguras) {
        const Medida* m = Buscar(medidas, std::string(f.nombre) + "/medium");
        const Medida* s = Buscar(medidas, std::string(f.nombre) + "/stress");
        const Medida* suelo = f.suelo ? Buscar(medidas, std::string(f.suelo) + "/stress") : nullptr;
        out << "  " << f.nombre << ": ";
        // Every goal below needs both sizes, so a figure with either size missing is reported as
        // not measured.
        if (!m || !s) {
            out << "not measured\n";
            continue;
        }
        std::string partes;
        auto anadir = [&](const std::string& texto, double valor, double maximo) {
            partes += (partes.empty() ? "" : "; ") + texto + Veredicto(valor, maximo);
            todas = todas && valor <= maximo;
        };
        // Without the floor's stress measure, this goal is left out instead of being judged.
        if (f.metaSobreSuelo && suelo)
            anadir(std::string("stress / ") + f.suelo + " = ", s->segundos / suelo->segundos,
                   kMaximoSobreSuelo);
        if (f.metaLineal && m->lineasDeValores > 0 && s->lineasDeValores > 0)
            anadir("cost per value line stress / medium = ",
                   (s->segundos / s->lineasDeValores) / (m->segundos / m->lineasDeValores),
                   kMaximoLinealidad);
        // Compares plain times: 6 ms at stress over 5 ms at medium gives 1.20, within 1.5.
        if (f.metaConstante)
            anadir("stress / medium = ", s->segundos / m->segundos, kMaximoRejilla);
        // A figure with no goal that applies is printed for reference and does not change the
        // result.
        out << (partes.empty() ? "no goal, shown for reference" : partes) << '\n';
    }
    for (const auto& p : kPlazos) {
        const Medida* s = Buscar(medidas, std::string(p.nombre) + "/stress");
        out << "  " << p.nombre << " (" << p.que << "): ";
        if (!s) {
            out << "not measured\n";
            continue;
        }
        // 8000 ms of CPU across all threads on 8 cores gives 1000 ms, which meets a 1000 ms goal
        // because equality counts as met.
        const double ms = s->segundos * 1e3 / (p.todos ? Nucleos() : 1);
        char texto[160];
        if (p.todos)
            std::snprintf(texto, sizeof texto,
                          "%.1f ms (CPU of all threads %.1f ms over %u cores; wall clock %.1f ms)", ms,
                          s->segundos * 1e3, Nucleos(), s->segundosReales * 1e3);
        else
            std::snprintf(texto, sizeof texto, "%.1f ms CPU", ms);
        out << texto;
        // A zero goal gives no verdict and no effect on the result.
        if (p.maximoMs > 0) {
            out << ", ms " << Veredicto(ms, p.maximoMs);
            todas = todas && ms <= p.maximoMs;
        } else {
            out << ", no goal, shown for reference";
        }
        out << '\n';
    }
    for (const auto& informe : kInformes) {
        const Medida* e = Buscar(medidas, std::string(informe.nombre) + "/example");
        const Medida* m = Buscar(medidas, std::string(informe.nombre) + "/medium");
        const Medida* s = Buscar(medidas, std::string(informe.nombre) + "/stress");
        out << "  " << informe.nombre << " (report as " << informe.que << "): ";
        // The example and the medium project are both required; the stress report only adds the
        // cost per indicator and alternative when it was measured.
        if (!e || !m) {
            out << "not measured\n";
            continue;
        }
        out << "example ms " << Veredicto(e->segundos * 1e3, kMaximoEjemploMs) << "; medium ms "
            << Veredicto(m->segundos * 1e3, kMaximoMedianoMs);
        todas = todas && e->segundos * 1e3 <= kMaximoEjemploMs && m->segundos * 1e3 <= kMaximoMedianoMs;
        if (s && m->indicadoresAlternativas > 0 && s->indicadoresAlternativas > 0) {
            // Microseconds per indicator and alternative: 2 s over 1,000 of them gives 2000 us.
            const double pm = m->segundos / m->indicadoresAlternativas * 1e6;
            const double ps = s->segundos / s->indicadoresAlternativas * 1e6;
            char texto[160];
            std::snprintf(texto, sizeof texto,
                          "; stress %.0f ms; us per indicator x alternative %.1f -> %.1f (x %.2f)",
                          s->segundos * 1e3, pm, ps, ps / pm);
            out << texto;
        }
        out << '\n';
    }
    out << "  PeakMemory: ";
    // A zero file size also counts as not measured, which keeps the ratio from dividing by zero.
    if (memoria && memoria->tamanoArchivo > 0) {
        char texto[96];
        std::snprintf(texto, sizeof texto, "%.1f MB while reading a %.1f MB file, x",
                      memoria->pico / 1048576.0, memoria->tamanoArchivo / 1048576.0);
        // A 30 MB peak while reading a 10 MB file gives 3.00, exactly the goal, so it is met.
        double veces = static_cast<double>(memoria->pico) / static_cast<double>(memoria->tamanoArchivo);
        out << texto << Veredicto(veces, kMaximoMemoria) << '\n';
        todas = todas && veces <= kMaximoMemoria;
    } else {
        out << "not measured\n";
    }
    // False only when some goal that was measured was missed.
    return todas;
}

} // namespace zenta::bench
