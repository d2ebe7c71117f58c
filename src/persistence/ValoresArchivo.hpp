#pragma once
// The ALTERNATIVAS section of project files: every alternative's name and the
// value arrays of its indicators, one line per cell.
#include "core/Errores.hpp"
#include "core/Proyecto.hpp"
#include "persistence/TextoClave.hpp"

#include <string>
#include <vector>

namespace zenta {

// An indicator whose stored number of value slots (its "_NUM" key) differs
// from what its value function in the model needs.
struct RanurasAjustadas {
    std::string clave;
    int guardadas = 0;
    int modelo = 0;
};

// Values in the file that no count covers: ALT_NUM missing, empty or short
// of the alternatives present, an indicator's "_NUM" missing or empty.
// Reading on would drop those values in silence and the next save would
// erase them, so the project is not read at all. The description names the key.
class ValoresSinCuenta : public ErrorZenta {
public:
    using ErrorZenta::ErrorZenta;
};

// Reads the section into the project, whose model and slot counts are already
// set. Every value array takes the shape the model gives it: stored slots
// beyond what the indicator's function needs are dropped, missing ones are
// empty, and each indicator so fitted is added to ajustes. On a failure it
// throws ErrorZenta (ValoresSinCuenta when nothing may be kept) and leaves the
// alternatives read so far, the one being read completed with empty cells.
void LeerValoresAlternativas(LectorClaves& lector, Proyecto& proyecto,
                             std::vector<RanurasAjustadas>& ajustes);

void EscribirValoresAlternativas(EscritorClaves& e, const Proyecto& proyecto);

} // namespace zenta
