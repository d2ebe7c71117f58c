/*
 * Runs the compilation sequence. Compilar builds the completeness list, and only when it counts no
 * errors does CrearArchivo ask the user, choose the path, evaluate the project and write the
 * compiled file. Each step that stops returns its own DesenlaceCompilacion before the next step
 * runs, so a No, a cancelled dialog or a failed evaluation writes nothing. The project's
 * rutaCompilado is shared state: it seeds the dialog and takes the chosen path before the
 * evaluation runs. An ErrorZenta thrown from any step inside the try becomes Fallo after its
 * number and description are shown.
 */
#include "evaluation/SecuenciaCompilacion.hpp"

#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "core/Rutas.hpp"
#include "evaluation/Agregacion.hpp"
#include "evaluation/ProyectoCompilado.hpp"

namespace zenta {
namespace {

using D = DesenlaceCompilacion;

// Where to write, or nothing when the user cancelled.
std::optional<std::string> ElegirRutaCompilado(Proyecto& proyecto, const EntornoCompilacion& entorno) {
    // With no earlier compiled path, the project's own path seeds the dialog; if that is empty
    // too, the dialog opens in the program folder instead.
    if (proyecto.rutaCompilado.empty())
        proyecto.rutaCompilado = proyecto.ruta;
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Guardar proyecto compilado como...";
    dialogo.filtro = "Archivos compilados (*.zeu)|*.zeu";
    if (!proyecto.rutaCompilado.empty())
        dialogo.nombreArchivo = Unir(Directorio(proyecto.rutaCompilado), NombreBase(proyecto.rutaCompilado));
    else
        dialogo.carpetaInicial = entorno.carpetaPrograma;
    auto ruta = entorno.interlocutor.ElegirArchivo(dialogo);
    // A name typed without extension gets the one the filter asks for.
    if (ruta && Extension(*ruta).empty())
        *ruta += ".zeu";
    return ruta;
}

D CrearArchivo(Proyecto& proyecto, const EntornoCompilacion& entorno) {
    Interlocutor& interlocutor = entorno.interlocutor;
    auto pregunta =
        interlocutor.Mostrar({"ZENTA USUARIO: compilación correcta",
                              "El modelo no contiene errores.\nDesea crear el archivo compilado (*.zeu) "
                              "utilizable por el módulo ZENTA REPORTE?",
                              Icono::Pregunta, Botones::SiNo});
    if (pregunta != Respuesta::Si)
        return D::NoCrear;
    auto ruta = ElegirRutaCompilado(proyecto, entorno);
    if (!ruta)
        return D::Cancelado;
    // A compiled file holds the whole project: written over the file that
    // did not read whole, it would lose what was not read.
    if (proyecto.lecturaParcial && MismoArchivo(*ruta, proyecto.ruta)) {
        interlocutor.Mostrar(AvisoLecturaParcial(proyecto.ruta));
        return D::Cancelado;
    }
    // Stored before the evaluation, so the next compilation offers this path even when the
    // evaluation or the write fails.
    proyecto.rutaCompilado = *ruta;

    // Brackets the busy signal: true on construction and false on destruction, so an exception
    // from the evaluation or the write still clears it during unwinding.
    struct Ocupado {
        const std::function<void(bool)>& avisar;
        explicit Ocupado(const std::function<void(bool)>& f) : avisar(f) {
            if (avisar)
                avisar(true);
        }
        ~Ocupado() {
            if (avisar)
                avisar(false);
        }
    };
    // Held in an optional so that reset() can end the busy state before each message box instead
    // of waiting for the end of the scope.
    std::optional<Ocupado> ocupado(std::in_place, entorno.ocupado);
    if (EvaluarProyecto(proyecto, {interlocutor, entorno.decimal}).esError()) {
        ocupado.reset();
        interlocutor.Mostrar({"ZENTA USUARIO: compilación incorrecta",
                              "No se ha podido crear el archivo compilado.", Icono::Critico});
        return D::ErrorEvaluacion;
    }
    bool fueraDeIntervalo = false;
    // The write reports its own failures; fueraDeIntervalo only tells the two failed outcomes
    // apart.
    bool escrito =
        GuardarProyectoCompilado(*ruta, proyecto, entorno.decimal, interlocutor, &fueraDeIntervalo);
    ocupado.reset();
    if (!escrito)
        return fueraDeIntervalo ? D::ReporteFueraDeIntervalo : D::NoEscrito;
    interlocutor.Mostrar({"ZENTA USUARIO: compilación correcta",
                          "Se ha creado el archivo compilado:\n" + *ruta +
                              "\n\nEste archivo será utilizable por el módulo ZENTA REPORTE.",
                          Icono::Informacion});
    return D::Creado;
}

} // namespace

ResultadoCompilacion EjecutarCompilacion(Proyecto& proyecto, const EntornoCompilacion& entorno) {
    ResultadoCompilacion resultado;
    try {
        resultado.lista = Compilar(proyecto);
        // Any error counted in the list stops the sequence; the list is returned either way so the
        // window can show it.
        if (resultado.lista.errores >= 1) {
            entorno.interlocutor.Mostrar(
                {"ZENTA USUARIO: compilación incorrecta",
                 "El modelo contiene errores.\nCorríjalos para poder crear el archivo "
                 "utilizable por el módulo ZENTA REPORTE.",
                 Icono::Informacion});
            resultado.desenlace = D::ConErrores;
        } else {
            resultado.desenlace = CrearArchivo(proyecto, entorno);
        }
    } catch (const ErrorZenta& e) {
        // Shown with an empty title, as the error's number and description joined by a colon.
        entorno.interlocutor.Mostrar({"", std::to_string(e.numero()) + ": " + e.descripcion()});
        resultado.desenlace = D::Fallo;
    }
    return resultado;
}

} // namespace zenta
