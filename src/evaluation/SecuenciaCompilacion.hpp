#pragma once
// What happens when the compilation window opens: the completeness check,
// then, when nothing is missing, the question, the file choice, the
// evaluation and the compiled file, each with its message.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"
#include "evaluation/ComprobacionValores.hpp"

#include <functional>
#include <string>

namespace zenta {

enum class DesenlaceCompilacion {
    ConErrores,              // values are missing: the window shows the list
    NoCrear,                 // the user answered No
    Cancelado,               // the user cancelled the file dialog
    ErrorEvaluacion,         // a node sum failed: nothing written
    NoEscrito,               // the compiled file could not be written (its message was shown)
    ReporteFueraDeIntervalo, // a report value outside 0 to 1: nothing written (its message was shown)
    Fallo,                   // any other failure (shown as number and description)
    Creado,                  // the compiled file was written: the window shows the list
};

struct ResultadoCompilacion {
    ListaComprobacion lista;
    DesenlaceCompilacion desenlace = DesenlaceCompilacion::Fallo;
    bool mostrarVentana() const {
        return desenlace == DesenlaceCompilacion::ConErrores || desenlace == DesenlaceCompilacion::Creado;
    }
    // Whether the evaluation ran, so that the project holds its results.
    bool evaluado() const {
        return desenlace == DesenlaceCompilacion::ErrorEvaluacion ||
               desenlace == DesenlaceCompilacion::NoEscrito ||
               desenlace == DesenlaceCompilacion::ReporteFueraDeIntervalo ||
               desenlace == DesenlaceCompilacion::Creado;
    }
};

struct EntornoCompilacion {
    Interlocutor& interlocutor;
    std::string carpetaPrograma;
    char decimal = ',';
    // Called with true before the evaluation and false after the file is written.
    std::function<void(bool)> ocupado;
};

// Runs the sequence on the project, whose compiled file path (shared with
// the next compilation) becomes the chosen one. The project's results are
// those of the evaluation when it ran.
ResultadoCompilacion EjecutarCompilacion(Proyecto& proyecto, const EntornoCompilacion& entorno);

} // namespace zenta
