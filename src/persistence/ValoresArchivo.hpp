#pragma once
// The ALTERNATIVAS section of project files: every alternative's name and the
// value arrays of its indicators, one line per cell.
#include "core/Proyecto.hpp"
#include "persistence/TextoClave.hpp"

namespace zenta {

// Reads the section into the project, whose model and slot counts are already
// set. On a failure it throws ErrorZenta and leaves the alternatives read so
// far, the one being read completed with empty cells.
void LeerValoresAlternativas(LectorClaves& lector, Proyecto& proyecto);

void EscribirValoresAlternativas(EscritorClaves& e, const Proyecto& proyecto);

} // namespace zenta
