/*
 * Loads a model file into the session's project. LeerModeloInformando reads the file, shows its
 * incidences, shows any failure as a critical message, and hands back whatever value the read
 * left. CargarModeloEnProyecto records the folder first, then replaces the project's model only
 * when a model came back and it has requirements. After that it sets the model's path, recomputes
 * the counts, drops the alternatives, marks the project open and emits proyectoReemplazado.
 */
#include "ui/PreparacionProyecto.hpp"

#include "core/MensajesLectura.hpp"
#include "core/Proyecto.hpp"
#include "core/Rutas.hpp"
#include "persistence/ArchivoModelo.hpp"
#include "ui/Sesion.hpp"

namespace zenta {
namespace {

// The message puts the number in the first line and the description, ended with a full stop, on
// the next: "Error 3 al cargar el modelo." then "descripcion.".
void InformarError(Interlocutor& interlocutor, int numero, const std::string& descripcion) {
    interlocutor.Mostrar({"ZENTA: Error",
                          "Error " + std::to_string(numero) + " al cargar el modelo.\r\n" + descripcion + ".",
                          Icono::Critico, Botones::Aceptar});
}

} // namespace

std::optional<Modelo> LeerModeloInformando(const std::string& ruta, Interlocutor& interlocutor) {
    auto lectura = LeerArchivoModelo(ruta);
    MostrarIncidencias(lectura.incidencias, interlocutor);
    // A failure that names where it happened gets the place in parentheses, as "descripcion
    // (donde)". The value is returned either way, so reporting a failure does not by itself make
    // the result empty.
    if (const Incidencia* fallo = lectura.fallo())
        InformarError(interlocutor, fallo->numero,
                      fallo->donde.empty() ? fallo->descripcion
                                           : fallo->descripcion + " (" + fallo->donde + ")");
    return std::move(lectura.valor);
}

bool CargarModeloEnProyecto(Sesion& sesion, const std::string& carpeta, const std::string& archivo) {
    const std::string ruta = Unir(carpeta, archivo);
    // The folder is stored in the settings and in Config.ini before the model is read, so it is
    // kept even when the load then fails.
    sesion.ajustes().modelos() = carpeta;
    sesion.configuracion().Escribir("DIRECTORIOS", "MODELOS", carpeta);

    // The model is read aside, so that a file that cannot be used leaves the
    // reset project as it was instead of half a project.
    std::optional<Modelo> modelo = LeerModeloInformando(ruta, sesion.interlocutor());
    if (!modelo)
        return false;
    if (modelo->requerimientos.empty()) {
        sesion.interlocutor().Mostrar({"ZENTA USUARIO: error crítico",
                                       "Imposible continuar. El proyecto está vacío.", Icono::Critico,
                                       Botones::Aceptar});
        return false;
    }
    Proyecto& proyecto = sesion.proyecto();
    proyecto.modelo = std::move(*modelo);
    proyecto.modelo.ruta = ruta;
    // Counts are worked out only after the new model and its path are in place.
    RecalcularCuentas(proyecto);
    proyecto.alternativas.clear();
    // The project is marked open before the signal is emitted, so code run by proyectoReemplazado
    // already finds it open.
    sesion.marcarProyectoAbierto();
    emit sesion.proyectoReemplazado();
    return true;
}

} // namespace zenta
