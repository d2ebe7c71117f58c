/*
 * Keeps an exception thrown during event handling from leaving Qt's event loop. notify() wraps
 * Qt's own dispatch, turns each kind of exception into one line of text and passes it to Fallo.
 * Fallo logs it and then calls the handler set with setAlFallar, if there is one.
 * RecuperarTrasFallo is the body of such a handler: it tells the user through the session's
 * Interlocutor and, when a project is open, offers to write a copy of it elsewhere.
 */
#include "ui/AplicacionZenta.hpp"

#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "core/Rutas.hpp"
#include "persistence/ArchivoProyecto.hpp"
#include "ui/Sesion.hpp"

#include <exception>

namespace zenta {

AplicacionZenta::AplicacionZenta(int& argc, char** argv) : QApplication(argc, argv) {}

bool AplicacionZenta::notify(QObject* receptor, QEvent* evento) {
    try {
        return QApplication::notify(receptor, evento);
    } catch (const ErrorZenta& e) {
        Fallo("Error " + std::to_string(e.numero()) + ": " + e.descripcion());
    } catch (const std::exception& e) {
        Fallo(e.what());
    } catch (...) {
        Fallo("Excepción desconocida");
    }
    // Reached only after one of the catches, so the event counts as not handled.
    return false;
}

void AplicacionZenta::Fallo(const std::string& descripcion) {
    qWarning("Excepción no atendida: %s", descripcion.c_str());
    if (atendiendo_ || !alFallar_)
        return;
    // The flag stays raised while the handler runs, because the handler shows modal windows. Their
    // own event loop can throw again and come back here through notify.
    atendiendo_ = true;
    try {
        alFallar_(descripcion);
    } catch (...) {
        qWarning("Excepción al atender la anterior");
    }
    atendiendo_ = false;
}

void RecuperarTrasFallo(Sesion& sesion, const std::string& descripcion) {
    Interlocutor& interlocutor = sesion.interlocutor();
    const std::string aviso = "Ha ocurrido un error inesperado:\n" + descripcion +
                              "\n\nEs posible que la última operación no se haya completado.";
    if (!sesion.proyectoAbierto()) {
        interlocutor.Mostrar({"ZENTA USUARIO: Error", aviso, Icono::Critico, Botones::Aceptar});
        return;
    }
    if (interlocutor.Mostrar({"ZENTA USUARIO: Error",
                              aviso + "\nDesea guardar una copia del proyecto con otro nombre?",
                              Icono::Critico, Botones::SiNo}) != Respuesta::Si)
        return;
    const Proyecto& proyecto = sesion.proyecto();
    DialogoArchivo dialogo;
    dialogo.tipo = DialogoArchivo::Tipo::Guardar;
    dialogo.titulo = "Guardar copia del proyecto como...";
    dialogo.filtro = "Archivos de proyecto (*.zet)|*.zet";
    dialogo.confirmarSobrescribir = true;
    dialogo.carpetaInicial = proyecto.ruta.empty() ? sesion.carpetas().proyectos : Directorio(proyecto.ruta);
    // An unsaved project gets the suggested name "Proyecto (recuperado).zet"; a project read from
    // Obra.zet gets "Obra (recuperado).zet".
    dialogo.nombreArchivo =
        (proyecto.ruta.empty() ? std::string("Proyecto") : NombreBase(proyecto.ruta)) + " (recuperado).zet";
    auto ruta = interlocutor.ElegirArchivo(dialogo);
    if (!ruta)
        return;
    if (Extension(*ruta).empty())
        *ruta += ".zet";
    // A project that was only partly read cannot be written over its own file, where the unread
    // part would be lost, so the user is told instead.
    if (proyecto.lecturaParcial && MismoArchivo(*ruta, proyecto.ruta)) {
        interlocutor.Mostrar(AvisoLecturaParcial(proyecto.ruta));
        return;
    }
    // The copy's own failure, if any, is shown as the writer hands it back.
    if (Informar(GuardarProyecto(*ruta, proyecto, sesion.decimal()), interlocutor))
        interlocutor.Mostrar({"ZENTA USUARIO", "Se ha guardado una copia del proyecto en:\n" + *ruta,
                              Icono::Informacion, Botones::Aceptar});
}

} // namespace zenta
