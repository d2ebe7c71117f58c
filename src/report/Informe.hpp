#pragma once
// The results report in the three formats the user may choose, made from
// the same content: a PDF, a web page, an Excel workbook.
#include "core/Proyecto.hpp"
#include "informe/ContenidoInforme.hpp"

#include <functional>
#include <optional>
#include <string>

namespace zenta {

enum class FormatoInforme { Pdf, Html, Excel };

// The format a file name asks for by its extension (".pdf", ".html" or
// ".htm", ".xlsx", in any case); nothing for any other.
std::optional<FormatoInforme> FormatoDeRuta(const std::string& ruta);
// The extension written for a format, without the full stop.
const char* ExtensionInforme(FormatoInforme formato);

// Today's date in the user's short date format ("dd/mm/yyyy" where the
// system names no language, as on a bare command line).
std::string FechaInforme();

// Called as the report is made: a share from 0 to 1 of the work done.
using ProgresoInforme = std::function<void(double hecho)>;

// The report's bytes. Needs a QGuiApplication for PDF and web page (the
// offscreen platform will do). Throws ErrorZenta when the workbook cannot
// be written.
std::string GenerarInforme(FormatoInforme formato, const Proyecto& proyecto,
                           const ContenidoInforme& contenido, char decimal,
                           const ProgresoInforme& progreso = {});

} // namespace zenta
