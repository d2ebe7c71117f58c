#pragma once
// The commands on the open project as a whole: new, open, save, save as and
// the question on exit. They work on the session's one project and report
// through its Interlocutor; the main window shows the outcome.
#include "core/Mensajes.hpp"

#include <optional>
#include <string>

namespace zenta {

class Sesion;
class frmPrincipal;
struct Proyecto;

class ComandosProyecto {
public:
    ComandosProyecto(Sesion& sesion, frmPrincipal& ventana) : sesion_(sesion), ventana_(ventana) {}

    void Nuevo();
    // Closes the start dialog when it is loaded, then opens a project.
    void Abrir();
    // Each returns true when the project was written.
    bool GuardarProyecto(Proyecto& proyecto);
    bool GuardarProyectoComo(Proyecto& proyecto);
    // True when the program may end.
    bool PreguntarSalida();

private:
    void AbrirProyecto(Proyecto& proyecto);
    // "Desea guardar ...?" with Yes, No and Cancel; saves on Yes. False when
    // the command must stop: Cancel, or a save that did not happen.
    bool GuardarSiSePide(const std::string& titulo, const std::string& pregunta);
    // The save dialog proposing the file name of propuesta in its folder.
    std::optional<std::string> PedirRutaGuardar(const std::string& propuesta) const;
    bool Escribir(Proyecto& proyecto, const std::string& ruta);

    Sesion& sesion_;
    frmPrincipal& ventana_;
};

} // namespace zenta
