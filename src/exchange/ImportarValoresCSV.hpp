#pragma once
// Merging the alternatives and values read from a values file into the project.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <optional>
#include <string>

namespace zenta {

struct ResumenImportacion {
    int alternativasAntes = 0;
    int alternativasDespues = 0;
    int alternativasFichero = 0;
    int indicadoresProyecto = 0; // indicators that carry values
    int indicadoresActualizados = 0;
};

// Merges the working copy filled by LeerValoresCSV into the project:
// alternatives and indicators are matched by their names; an alternative of
// the file that the project lacks is appended. A cell is copied when
// sobrescribir is set or the project's cell is empty (copying an empty cell
// empties it). An alternative that would end with more optional indicators
// valued than its function allows keeps that indicator's previous values,
// with a message through the interlocutor. An import that would take the
// project past 32,767 alternatives is refused whole, with a message: nothing
// changes and nothing comes back.
std::optional<ResumenImportacion> FusionarValoresCSV(Proyecto& proyecto, const Proyecto& copia,
                                                     bool sobrescribir, Interlocutor& interlocutor);

// The summary shown after an import, lines separated by CR.
std::string TextoResumenImportacion(const ResumenImportacion& resumen);

// FusionarValoresCSV, then the summary through the interlocutor.
std::optional<ResumenImportacion> ImportarValoresCSV(Proyecto& proyecto, const Proyecto& copia,
                                                     bool sobrescribir, Interlocutor& interlocutor);

} // namespace zenta
