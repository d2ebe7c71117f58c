#pragma once
// The report block that the report module reads from a compiled file: a
// script of assignments between "<?" and "?>".
#include "core/Proyecto.hpp"
#include "core/Resultado.hpp"

#include <optional>
#include <string>

namespace zenta {

// A backslash before every backslash, double quote and dollar sign, so the
// block's double-quoted strings read back as the very text: an unescaped "$"
// would start a variable and a trailing backslash would swallow the quote.
std::string EscaparTexto(const std::string& texto);

// "1.000000" for 1, "0." and six digits (rounded, halves up) for 0 to below 1,
// zeros for no value; nothing for a value outside 0 to 1 or a failure.
std::optional<std::string> TextoResultadoReporte(const Resultado& valor);

struct Reporte {
    std::string texto;            // Windows-1252, CR LF line ends
    bool valoresOmitidos = false; // a value outside 0 to 1 was left out ("Error")
};

// The block for the project's last evaluation.
Reporte EscribirReporte(const Proyecto& proyecto);

} // namespace zenta
