// The completeness check, the evaluation and the report block.
#include "Registro.hpp"

#include "evaluation/Agregacion.hpp"
#include "evaluation/ComprobacionValores.hpp"
#include "evaluation/Reporte.hpp"

#include <map>
#include <memory>

namespace zenta::bench {
namespace {

// The evaluation fills the project's results, so it works on a copy.
Proyecto& CopiaEvaluada(const Tamano& tamano) {
    // One evaluated copy per size, kept for the whole run and shared by Evaluate and Report.
    static std::map<std::string_view, std::unique_ptr<Proyecto>> copias;
    auto& copia = copias[tamano.nombre];
    if (!copia) {
        copia = std::make_unique<Proyecto>(DatosDe(tamano).proyecto);
        InterlocutorMudo interlocutor;
        // Evaluating once here means Report always sees filled results, and every timed evaluation
        // works on a project that already holds results.
        EvaluarProyecto(*copia, ContextoEvaluacion{interlocutor, ','});
    }
    return *copia;
}

void Check(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    for (auto _ : state) {
        // Runs on the shared project, which is never evaluated; any error count above zero means
        // the generator left values missing, so the timing would not represent the normal path.
        auto lista = Compilar(datos.proyecto);
        if (lista.errores != 0) {
            state.SkipWithError("the generated project lacks values");
            break;
        }
    }
    ContarLineas(state, datos);
}

void Evaluate(benchmark::State& state, Tamano tamano) {
    auto& proyecto = CopiaEvaluada(tamano);
    InterlocutorMudo interlocutor;
    const ContextoEvaluacion contexto{interlocutor, ','};
    for (auto _ : state) {
        auto resultado = EvaluarProyecto(proyecto, contexto);
        // An error, fewer evaluated alternatives than the size asks for, or any message shown
        // stops the measurement, since its time would not be the normal path's.
        if (resultado.esError() || proyecto.evaluadas != tamano.alternativas || interlocutor.preguntado()) {
            state.SkipWithError(("evaluation failed: " + interlocutor.ultimo()).c_str());
            break;
        }
    }
    ContarLineas(state, DatosDe(tamano));
}

void Report(benchmark::State& state, Tamano tamano) {
    // The report needs results, and only the evaluated copy holds them.
    const auto& proyecto = CopiaEvaluada(tamano);
    for (auto _ : state) {
        auto reporte = EscribirReporte(proyecto);
        benchmark::DoNotOptimize(reporte.texto.data());
    }
    ContarLineas(state, DatosDe(tamano));
}

} // namespace

ZENTA_MEDIDA(Check);
ZENTA_MEDIDA(Evaluate);
ZENTA_MEDIDA(Report);

} // namespace zenta::bench
