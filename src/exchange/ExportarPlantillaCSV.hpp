#pragma once
// The values template for spreadsheets: the requirements tree, one row per
// indicator (and per optional indicator and scoring element), one column per
// alternative with the values already entered in its total cell.
#include "core/Proyecto.hpp"

#include <string>

namespace zenta {

// The file's text (UTF-8, lines ended by CR LF). Numbers use the given
// decimal character. Every block has five fixed columns when any criterion
// of the model has subcriteria, so values always stand under their
// alternatives; the subcriterion column is empty for an indicator directly
// under a criterion.
std::string TextoPlantillaCSV(const Proyecto& proyecto, char decimal);

// Writes the template in Windows-1252, replacing the file atomically; throws
// ErrorZenta when it cannot be written (the caller reports it).
void ExportarPlantillaCSV(const Proyecto& proyecto, const std::string& ruta, char decimal);

} // namespace zenta
