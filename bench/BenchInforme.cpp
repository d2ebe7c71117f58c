// The results report in its three formats, from the evaluated project to
// the bytes of the file: the bundled example, the medium project and, once,
// the stress project. The summary judges the example and medium figures by
// their goals and shows the cost per indicator and alternative.
#include "Registro.hpp"

#include "core/Archivos.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "report/Informe.hpp"

namespace zenta::bench {
namespace {

const Proyecto& Ejemplo() {
    static const Proyecto proyecto = [] {
        InterlocutorMudo mudo;
        PoliticaPreguntando politica(mudo);
        const std::string ruta = std::string(ZENTA_EXAMPLES) + "/proyecto-edificio.txt";
        return *LeerProyecto(LeerArchivoCompleto(ruta), ruta, politica).valor;
    }();
    return proyecto;
}

void Informe(benchmark::State& state, const Proyecto& proyecto, FormatoInforme formato) {
    long long bytes = 0;
    for (auto _ : state) {
        const ResultadoContenido contenido =
            PrepararContenido(proyecto, PedidoInforme{"01/01/2025", ',', {}});
        if (contenido.estado != EstadoAnalisis::Listo) {
            state.SkipWithError("the project has no report");
            return;
        }
        const std::string informe = GenerarInforme(formato, proyecto, contenido.contenido, ',');
        bytes = static_cast<long long>(informe.size());
        benchmark::DoNotOptimize(informe.data());
    }
    state.counters["bytes"] = double(bytes);
    state.counters["indicator_alternatives"] =
        double(proyecto.numIndicadores) * double(proyecto.alternativas.size());
}

// No size: the bundled example.
const Proyecto& De(const Tamano* tamano) {
    return tamano ? DatosDe(*tamano).proyecto : Ejemplo();
}

void ReportPdf(benchmark::State& state, const Tamano* tamano) {
    Informe(state, De(tamano), FormatoInforme::Pdf);
}
void ReportHtml(benchmark::State& state, const Tamano* tamano) {
    Informe(state, De(tamano), FormatoInforme::Html);
}
void ReportXlsx(benchmark::State& state, const Tamano* tamano) {
    Informe(state, De(tamano), FormatoInforme::Excel);
}

// The example and the medium project three times each; the stress project,
// whose report runs to thousands of pages, once.
#define ZENTA_INFORME(funcion)                                                                               \
    BENCHMARK_CAPTURE(funcion, example, static_cast<const Tamano*>(nullptr))                                 \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(3);                                                                                    \
    BENCHMARK_CAPTURE(funcion, medium, &kMediano)                                                            \
        ->Unit(benchmark::kMillisecond)                                                                      \
        ->Iterations(1)                                                                                      \
        ->Repetitions(3);                                                                                    \
    BENCHMARK_CAPTURE(funcion, stress, &kEstres)->Unit(benchmark::kMillisecond)->Iterations(1)->Repetitions(1)

ZENTA_INFORME(ReportPdf);
ZENTA_INFORME(ReportHtml);
ZENTA_INFORME(ReportXlsx);

} // namespace
} // namespace zenta::bench
