#pragma once
// Consistency of the life-cycle and component totals of one indicator, and
// the totals that a cleared value takes with it. Slots are 0-based; value
// slot 0 is the one ordinary indicators use.
#include "core/Proyecto.hpp"

namespace zenta {

// Every stage sum that is complete equals its stage total, and every
// component sum that is complete equals its component total. Exact double
// comparison: totals are typed, never rounded here.
bool ComprobarTotales(const ValoresIndicador& valores);

// Clears the value at (componente, etapa) and the totals built on it: the
// component's life-cycle total and, with components, the stage's component
// total.
void VaciarConTotales(ValoresIndicador& valores, int componente, int etapa);

} // namespace zenta
