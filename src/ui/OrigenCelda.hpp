#pragma once
// The value-grid cell that opened an optional-indicators or scoring window:
// which alternative and indicator it writes, and at which slots (0-based),
// whatever the user does in the value-entry window meanwhile.
#include "core/Modelo.hpp"

namespace zenta {

struct OrigenCelda {
    int alternativa = 0;
    PosicionIndicador posicion;
    int componente = 0;
    int etapa = 0;
    bool operator==(const OrigenCelda&) const = default;
};

} // namespace zenta
