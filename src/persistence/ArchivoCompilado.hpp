#pragma once
// The compiled project file (.zeu): the project's keyed text followed by the
// report block, scrambled and saved atomically like every file. The report
// block comes ready-made from the evaluation.
#include "core/Proyecto.hpp"

#include <string>

namespace zenta {

// The plain text of the compiled file: the project, then the report block.
std::string TextoArchivoCompilado(const Proyecto& proyecto, char decimal, const std::string& reporte);

// Writes the compiled file; throws ErrorZenta and leaves the target as it was
// when it cannot.
void GuardarArchivoCompilado(const std::string& ruta, const Proyecto& proyecto, char decimal,
                             const std::string& reporte);

} // namespace zenta
