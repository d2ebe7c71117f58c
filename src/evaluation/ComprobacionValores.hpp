#pragma once
// The completeness check that precedes every compilation, and its ".log"
// report. Only emptiness is tested here; values outside a range or faulty
// functions show up in the evaluation.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <string>
#include <vector>

namespace zenta {

struct LineaComprobacion {
    std::string texto;
    bool error = false; // shown with the error icon
    bool operator==(const LineaComprobacion&) const = default;
};

struct ListaComprobacion {
    std::vector<LineaComprobacion> lineas;
    int errores = 0; // missing values + 1 per incomplete alternative
};

// Missing values of one alternative at the total cells: a scoring indicator
// counts once however many elements are empty, an optional-indicators one
// when fewer options than the number to value are given, any other when its
// value is empty.
int ContarValoresVacios(const Modelo& modelo, const Alternativa& alternativa);

// Appends the heading, one line per alternative and an empty line.
void ComprobarValoresCompletos(const Proyecto& proyecto, ListaComprobacion& lista);

// The whole list: "Errores: " n, an empty line, then the check's lines.
ListaComprobacion Compilar(const Proyecto& proyecto);

// The ".log" report as Windows-1252 text with CR LF line ends; fecha is
// today's date in the user's short date format.
std::string TextoInformeCompilacion(const Proyecto& proyecto, const ListaComprobacion& lista,
                                    const std::string& fecha);

// "Guardar" of the compilation window: asks where, then writes the report.
// False when the user cancelled or the file could not be written (the
// failure has been shown).
bool GuardarInformeCompilacion(const Proyecto& proyecto, const ListaComprobacion& lista,
                               const std::string& fecha, const std::string& carpetaPrograma,
                               Interlocutor& interlocutor);

} // namespace zenta
