#pragma once
// Consistency of the life-cycle and component totals of one indicator, and
// the totals that a cleared value takes with it. Slots are 0-based; value
// slot 0 is the one ordinary indicators use.
#include "core/Proyecto.hpp"

#include <optional>

namespace zenta {

// Sum of the `partes` values `celda(k)` gives, or nothing when one is empty
// or there is nothing to add up.
template <typename Celda> std::optional<double> SumaCompleta(int partes, Celda&& celda) {
    if (partes < 1)
        return std::nullopt;
    double suma = 0.0;
    for (int k = 0; k < partes; ++k) {
        const ValorEntrada& v = celda(k);
        if (v.esVacio())
            return std::nullopt;
        suma += v.numero();
    }
    return suma;
}

// Every stage sum that is complete equals its stage total, and every
// component sum that is complete equals its component total. Exact double
// comparison: totals are typed, never rounded here.
bool ComprobarTotales(const ValoresIndicador& valores);

// Clears the value at (componente, etapa) and the totals built on it: the
// component's life-cycle total and, with components, the stage's component
// total.
void VaciarConTotales(ValoresIndicador& valores, int componente, int etapa);

} // namespace zenta
