// Exchange of values with a spreadsheet: writing the template with every
// value, and reading it back and merging it into the project.
#include "Registro.hpp"

#include "exchange/ExportarPlantillaCSV.hpp"
#include "exchange/ImportarValoresCSV.hpp"
#include "exchange/LeerValoresCSV.hpp"

namespace zenta::bench {
namespace {

// One file name per size, so the medium and stress templates never overwrite each other; each call
// rebuilds the same path in the shared temporary folder.
std::string RutaCsv(const Tamano& tamano) {
    return CarpetaTemporal() + "/valores-" + std::string(tamano.nombre) + ".csv";
}

void CsvExport(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    for (auto _ : state)
        ExportarPlantillaCSV(datos.proyecto, RutaCsv(tamano), ',');
    ContarLineas(state, datos);
}

void CsvImport(benchmark::State& state, Tamano tamano) {
    const auto& datos = DatosDe(tamano);
    // The template is written once before timing, so every iteration reads a file that already
    // holds every value.
    ExportarPlantillaCSV(datos.proyecto, RutaCsv(tamano), ',');
    // Merging changes the project, so the merge works on its own copy and the shared generated
    // project stays as the other measurements expect.
    Proyecto proyecto = datos.proyecto;
    InterlocutorMudo interlocutor;
    for (auto _ : state) {
        auto copia = LeerValoresCSV(RutaCsv(tamano), proyecto, ',');
        if (!copia) {
            MostrarIncidencias(copia.incidencias, interlocutor);
            state.SkipWithError(("import failed: " + interlocutor.ultimo()).c_str());
            break;
        }
        FusionarValoresCSV(proyecto, *copia, true, interlocutor);
        // Only reading and merging are timed; releasing the parsed copy is left out of the figure.
        state.PauseTiming();
        copia.valor.reset();
        state.ResumeTiming();
    }
    // A merge that showed any message ran off the normal path, so the figure is dropped even when
    // every iteration finished.
    if (interlocutor.preguntado())
        state.SkipWithError(("import asked: " + interlocutor.ultimo()).c_str());
    ContarLineas(state, datos);
}

} // namespace

ZENTA_MEDIDA(CsvExport);
ZENTA_MEDIDA(CsvImport);

} // namespace zenta::bench
