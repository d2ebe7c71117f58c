#pragma once
// "Informe...": the results report of the open project. Asks for the format
// and the file, makes the report with a progress bar on large projects,
// saves it and opens it in the system's viewer.
#include "informe/ContenidoInforme.hpp"
#include "report/Informe.hpp"

#include <functional>
#include <optional>
#include <string>

class QWidget;

namespace zenta {

class Sesion;

// What the command asks of the world outside, replaced by tests.
struct EntornoInforme {
    // The format dialog; nothing when cancelled.
    std::function<std::optional<FormatoInforme>(QWidget*)> elegirFormato;
    // Opens the written file in the system's viewer.
    std::function<void(const std::string& ruta)> abrir;
    // The last robustness run, while the project has not changed since.
    std::function<std::optional<RobustezInforme>()> robustez;
    // Projects of at least this many indicators times alternatives show a progress bar.
    long long tamanoProgreso = 2000;
};

// The dialog, the system's viewer and the session's last robustness run.
EntornoInforme EntornoInformePorDefecto(const Sesion& sesion);

// The path written, or nothing (cancelled, nothing to report, or a failure
// that has been shown).
std::optional<std::string> GenerarInformeProyecto(Sesion& sesion, const EntornoInforme& entorno,
                                                  QWidget* padre);

} // namespace zenta
