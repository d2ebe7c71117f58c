/*
 * Builds and caches, per size name, the generated project with its plain keyed text, its scrambled
 * bytes and its value-line count. It also provides a temporary folder that lives until exit, a
 * silent interlocutor that records the last message it was shown, and a check of a generated
 * project. DatosDe is the entry point the rest relies on. VerificarGenerado reads DatosDe's
 * scrambled bytes back, writes them again and compares the result with the plain text before it
 * checks and evaluates the project.
 */
#include "Datos.hpp"

#include "persistence/ArchivoProyecto.hpp"
#include "persistence/Cifrado.hpp"

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>

namespace zenta::bench {

const Datos& DatosDe(const Tamano& tamano) {
    // Keyed by the size's name, so sizes sharing a name would share data; unique_ptr keeps every
    // returned reference valid while the map grows.
    static std::map<std::string_view, std::unique_ptr<Datos>> cache;
    auto& datos = cache[tamano.nombre];
    if (!datos) {
        datos = std::make_unique<Datos>();
        datos->proyecto = GenerarProyecto(tamano);
        EscritorClaves escritor(',');
        EscribirProyecto(escritor, datos->proyecto);
        datos->plano = escritor.Tomar();
        // The scrambled bytes are made from the plain text, so the plain text has to be written
        // first.
        datos->cifrado = GuardarCifrado(datos->plano);
        datos->lineasDeValores = LineasDeValores(datos->proyecto);
    }
    return *datos;
}

namespace {

struct Carpeta {
    std::string ruta;
    Carpeta() {
        std::string plantilla = (std::filesystem::temp_directory_path() / "zenta-bench-XXXXXX").string();
        // mkdtemp replaces the trailing XXXXXX in place, hence the write through data(); on
        // failure the run aborts, since no measurement could write its files.
        if (::mkdtemp(plantilla.data()) == nullptr)
            std::abort();
        ruta = plantilla;
    }
    ~Carpeta() {
        // Errors while removing are ignored because this runs at exit, when nothing could act on
        // them.
        std::error_code ignorado;
        std::filesystem::remove_all(ruta, ignorado);
    }
};

} // namespace

const std::string& CarpetaTemporal() {
    static Carpeta carpeta;
    return carpeta.ruta;
}

Respuesta InterlocutorMudo::Mostrar(const Mensaje& mensaje) {
    ultimo_ = mensaje.titulo + ": " + mensaje.texto;
    // Where the buttons offer a declining or stopping choice, that is the answer given; any other
    // set is simply acknowledged.
    switch (mensaje.botones) {
    case Botones::AbortarReintentarIgnorar:
        return Respuesta::Abortar;
    case Botones::SiNo:
    case Botones::SiNoCancelar:
        return Respuesta::No;
    case Botones::AceptarCancelar:
        return Respuesta::Cancelar;
    default:
        return Respuesta::Aceptar;
    }
}

} // namespace zenta::bench

#include "evaluation/Agregacion.hpp"
#include "evaluation/ComprobacionValores.hpp"

namespace zenta::bench {

std::string VerificarGenerado(const Tamano& tamano) {
    const auto& datos = DatosDe(tamano);
    InterlocutorMudo interlocutor;
    PoliticaPreguntando politica(interlocutor);
    auto leido = LeerProyecto(datos.cifrado, "medida.zet", politica);
    MostrarIncidencias(leido.incidencias, interlocutor);
    if (!leido || interlocutor.preguntado())
        return "does not read back: " + interlocutor.ultimo();
    EscritorClaves escritor(',');
    EscribirProyecto(escritor, *leido);
    // Comparing the text written from what was read with the stored plain text shows that the read
    // kept everything the writer emits.
    if (escritor.texto() != datos.plano)
        return "does not write back to the same bytes";
    if (Compilar(*leido).errores != 0)
        return "lacks values";
    if (EvaluarProyecto(*leido, ContextoEvaluacion{interlocutor, ','}).esError() ||
        leido->evaluadas != tamano.alternativas || interlocutor.preguntado())
        return "does not evaluate every alternative: " + interlocutor.ultimo();
    // An empty string means every check held.
    return {};
}

} // namespace zenta::bench
