// Reading and writing the stored project, and the floors that bound them:
// counting the lines of the bytes already in memory, the least any reader
// must do, and saving the same bytes, the least any writer must do.
#include "Registro.hpp"

#include "core/Archivos.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <algorithm>

namespace zenta::bench {
namespace {

void ContarLineasTexto(benchmark::State& state, const std::string& bytes) {
    for (auto _ : state) {
        auto lineas = std::count(bytes.begin(), bytes.end(), '\n');
        benchmark::DoNotOptimize(lineas);
    }
}

void FloorCountPlain(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    ContarLineasTexto(state, datos.plano);
    ContarLineas(state, datos);
}

void FloorCountStored(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    ContarLineasTexto(state, datos.cifrado);
    ContarLineas(state, datos);
}

// The same bytes through the one saving mechanism: temporary file, flush to
// disk, rename over the target.
void FloorWrite(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    const std::string ruta = CarpetaTemporal() + "/suelo.zet";
    for (auto _ : state)
        GuardarArchivoAtomico(ruta, datos.cifrado);
    ContarLineas(state, datos);
}

// Unscrambling, key lookup and numbers, from the stored bytes in memory.
void Read(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    InterlocutorMudo interlocutor;
    PoliticaPreguntando politica(interlocutor);
    for (auto _ : state) {
        state.PauseTiming();
        std::string bytes = datos.cifrado;
        state.ResumeTiming();
        auto proyecto = LeerProyecto(std::move(bytes), "medida.zet", politica);
        state.PauseTiming();
        MostrarIncidencias(proyecto.incidencias, interlocutor);
        if (!proyecto || interlocutor.preguntado()) {
            state.SkipWithError(("read failed: " + interlocutor.ultimo()).c_str());
            break;
        }
        proyecto.valor.reset();
        state.ResumeTiming();
    }
    ContarLineas(state, datos);
}

// Keyed text, scrambling and the atomic save to disk.
void Write(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    const std::string ruta = CarpetaTemporal() + "/proyecto.zet";
    InterlocutorMudo interlocutor;
    for (auto _ : state) {
        if (!Informar(GuardarProyecto(ruta, datos.proyecto, ','), interlocutor)) {
            state.SkipWithError(("write failed: " + interlocutor.ultimo()).c_str());
            break;
        }
    }
    ContarLineas(state, datos);
}

} // namespace

ZENTA_MEDIDA(FloorCountPlain);
ZENTA_MEDIDA(FloorCountStored);
ZENTA_MEDIDA(FloorWrite);
ZENTA_MEDIDA(Read);
ZENTA_MEDIDA(Write);

} // namespace zenta::bench
