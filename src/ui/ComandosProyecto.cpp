#include "ui/ComandosProyecto.hpp"

#include "core/MensajesLectura.hpp"
#include "core/Rutas.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "ui/Estilo.hpp"
#include "ui/Sesion.hpp"
#include "ui/frmAbrirModelo.hpp"
#include "ui/frmInicio.hpp"
#include "ui/frmPrincipal.hpp"

#include <QString>

namespace zenta {
namespace {

const char* const kPreguntaCambios = "Desea guardar los cambios realizados en el proyecto actual?";

bool EsCompilado(const std::string& ruta) {
    return QString::fromStdString(Extension(ruta)).compare(QLatin1String("ZEU"), Qt::CaseInsensitive) == 0;
}

// The folder and name of a path without its extension.
std::string SinExtension(const std::string& ruta) {
    return Unir(Directorio(ruta), NombreBase(ruta));
}

} // namespace

bool ComandosProyecto::GuardarSiSePide(const std::string& titulo, const std::string& pregunta) {
    switch (sesion_.interlocutor().Mostrar({titulo, pregunta, Icono::Pregunta, Botones::SiNoCancelar})) {
    case Respuesta::Si:
        // Going on after a save that did not happen would throw the project away.
        return GuardarProyecto(sesion_.proyecto());
    case Respuesta::No:
        return true;
    default:
        return false;
    }
}

void ComandosProyecto::Nuevo() {
    if (sesion_.alternativasModificadas() || sesion_.cambiosSinGuardar())
        if (!GuardarSiSePide("ZENTA USUARIO: Nuevo proyecto", "Desea guardar el proyecto activo?"))
            return;
    ventana_.CerrarVentanaValores();
    NuevoProyecto(sesion_.proyecto());
    sesion_.marcarCambios(false);
    ventana_.PonerTitulo({});
    emit sesion_.proyectoReemplazado();
    frmAbrirModelo seleccion(sesion_, &ventana_);
    if (seleccion.exec() == QDialog::Accepted) {
        sesion_.marcarProyectoAbierto();
        ventana_.PonerTitulo({});
        ventana_.ProyectoDisponible();
        ventana_.MostrarVentanaValores();
    } else {
        ventana_.CerrarVentanaValores();
    }
}

void ComandosProyecto::Abrir() {
    if (frmInicio* inicio = frmInicio::Cargado())
        inicio->reject();
    AbrirProyecto(sesion_.proyecto());
}

void ComandosProyecto::AbrirProyecto(Proyecto& proyecto) {
    if (sesion_.proyectoAbierto() && !GuardarSiSePide("ZENTA USUARIO", kPreguntaCambios))
        return;
    std::string& directorio = sesion_.ajustes().proyectos();
    if (directorio.empty())
        directorio = sesion_.carpetas().proyectos;
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Abrir;
    dialogo.titulo = "Abrir proyecto";
    dialogo.filtro = "Archivos de proyectos (*.zet)|*.zet|Archivos de proyectos compilados (*.zeu)|*.zeu";
    dialogo.carpetaInicial = directorio;
    const auto ruta = sesion_.interlocutor().ElegirArchivo(dialogo);
    if (!ruta)
        return;
    directorio = Directorio(*ruta);
    sesion_.configuracion().Escribir("DIRECTORIOS", "PROYECTOS", directorio);

    // The file is read into a record of its own, so that a failed read keeps
    // the open project, its path and the caption.
    Lectura<Proyecto> leido;
    std::optional<std::string> fallo;
    try {
        CursorEspera espera;
        PoliticaPreguntando politica(sesion_.interlocutor());
        leido = LeerArchivoProyecto(*ruta, politica);
    } catch (const std::exception& error) {
        fallo = error.what();
    }
    MostrarIncidencias(leido.incidencias, sesion_.interlocutor());
    if (const Incidencia* incidencia = leido.fallo())
        fallo = incidencia->descripcion;
    if (fallo) {
        sesion_.interlocutor().Mostrar(
            {"ZENTA USUARIO", "Error en procedimiento 2533: " + *fallo, Icono::Ninguno, Botones::Aceptar});
        return;
    }
    if (!leido)
        return;
    proyecto = std::move(*leido.valor);
    proyecto.ruta = *ruta;
    proyecto.modelo.ruta = *ruta;
    ventana_.PonerTitulo(*ruta);
    sesion_.marcarCambios(false);
    sesion_.marcarProyectoAbierto();
    emit sesion_.proyectoReemplazado();
    ventana_.ProyectoDisponible();
    ventana_.MostrarVentanaValores();
}

std::optional<std::string> ComandosProyecto::PedirRutaGuardar(const std::string& propuesta) const {
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Guardar proyecto como...";
    dialogo.filtro = "Archivos de proyecto (*.zet)|*.zet";
    dialogo.confirmarSobrescribir = true;
    if (propuesta.empty()) {
        dialogo.carpetaInicial = sesion_.carpetas().proyectos;
    } else {
        dialogo.carpetaInicial = Directorio(propuesta);
        dialogo.nombreArchivo = NombreBase(propuesta);
    }
    auto ruta = sesion_.interlocutor().ElegirArchivo(dialogo);
    // A name typed without extension gets the one the open dialog lists.
    if (ruta && Extension(*ruta).empty())
        *ruta += ".zet";
    return ruta;
}

bool ComandosProyecto::Escribir(Proyecto& proyecto, const std::string& ruta) {
    // Over the file a project did not read whole from, what was not read would be lost.
    if (proyecto.lecturaParcial && MismoArchivo(ruta, proyecto.ruta)) {
        sesion_.interlocutor().Mostrar(AvisoLecturaParcial(proyecto.ruta));
        return false;
    }
    proyecto.ruta = ruta;
    proyecto.modelo.ruta = ruta;
    ventana_.PonerTitulo(ruta);
    if (!Informar(zenta::GuardarProyecto(ruta, proyecto, sesion_.decimal()), sesion_.interlocutor()))
        return false;
    proyecto.lecturaParcial = false;
    sesion_.marcarCambios(false);
    // The next Open starts where the project went, as after opening one.
    std::string& directorio = sesion_.ajustes().proyectos();
    directorio = Directorio(ruta);
    sesion_.configuracion().Escribir("DIRECTORIOS", "PROYECTOS", directorio);
    emit sesion_.aviso(QStringLiteral("Proyecto guardado en %1").arg(Qt8(ruta)));
    return true;
}

bool ComandosProyecto::GuardarProyecto(Proyecto& proyecto) {
    CursorEspera espera;
    if (!proyecto.ruta.empty() && !EsCompilado(proyecto.ruta) && !proyecto.lecturaParcial)
        return Escribir(proyecto, proyecto.ruta);
    std::string propuesta = proyecto.modelo.ruta.empty() ? proyecto.ruta : SinExtension(proyecto.modelo.ruta);
    if (proyecto.lecturaParcial) {
        sesion_.interlocutor().Mostrar(AvisoLecturaParcial(proyecto.ruta));
        propuesta = SinExtension(proyecto.ruta) + " (copia)";
    }
    // The paths change only once the user has chosen a name: a cancelled
    // dialog must not leave a path without extension to be saved to later.
    const auto ruta = PedirRutaGuardar(propuesta);
    return ruta && Escribir(proyecto, *ruta);
}

bool ComandosProyecto::GuardarProyectoComo(Proyecto& proyecto) {
    std::string propuesta = proyecto.ruta;
    if (propuesta.empty() && !proyecto.modelo.ruta.empty())
        propuesta = SinExtension(proyecto.modelo.ruta);
    const auto ruta = PedirRutaGuardar(propuesta);
    return ruta && Escribir(proyecto, *ruta);
}

bool ComandosProyecto::PreguntarSalida() {
    Proyecto& proyecto = sesion_.proyecto();
    if (proyecto.modelo.ruta.empty())
        return true;
    switch (sesion_.interlocutor().Mostrar(
        {"ZENTA USUARIO", kPreguntaCambios, Icono::Pregunta, Botones::SiNoCancelar})) {
    case Respuesta::Si:
        // A save that did not happen keeps the program open with the project.
        return proyecto.ruta.empty() ? GuardarProyectoComo(proyecto) : GuardarProyecto(proyecto);
    case Respuesta::No:
        return true;
    default:
        return false;
    }
}

} // namespace zenta
