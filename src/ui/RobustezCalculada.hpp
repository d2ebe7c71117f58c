#pragma once
// A robustness analysis as the session keeps it for a later report: the
// project it ran on (as the analyses saw it), its settings and its result.
#include "analysis/Robustez.hpp"

#include <memory>

namespace zenta {

struct RobustezCalculada {
    std::shared_ptr<const DatosAnalisis> datos;
    OpcionesRobustez opciones;
    ResultadoRobustez resultado;
};

} // namespace zenta
