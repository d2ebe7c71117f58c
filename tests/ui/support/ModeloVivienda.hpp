#pragma once
// A small model for the preview tests, built in code: two requirements, the
// first with a subcriterion and a direct indicator under one criterion
// (continuous and step functions), the second with an empty weight under its
// criterion and an optional indicator; two components, the second divided
// into three, and two stages.
#include "core/Modelo.hpp"

namespace zenta::prueba {

Modelo ModeloVivienda(bool usuarioPuedeVer);

} // namespace zenta::prueba
