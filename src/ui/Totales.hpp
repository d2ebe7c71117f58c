#pragma once
// Consistency of the life-cycle and component totals of one indicator, and
// the totals that a cleared value takes with it. Slots are 0-based; value
// slot 0 is the one ordinary indicators use.
#include "core/Numeros.hpp"
#include "core/Proyecto.hpp"

#include <optional>

namespace zenta {

// Sum of the `partes` values `celda(k)` gives, rounded to 15 significant
// digits as every number the program makes (0.1 + 0.2 is 0.3); nothing when
// one is empty, there is nothing to add up, or the sum is too large to store.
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
    suma = RedondearCifras(suma);
    if (!CabeEnArchivo(suma))
        return std::nullopt;
    return suma;
}

// A sum and a total agree when they are equal once both are rounded to 15
// significant digits, so a total stored from a sum, or read back from a file
// written by an older version with 17 digits, still agrees with its parts.
inline bool MismoTotal(double suma, double total) {
    return RedondearCifras(suma) == RedondearCifras(total);
}

// Every stage sum that is complete equals its stage total, and every
// component sum that is complete equals its component total (MismoTotal:
// no tolerance beyond the 15 digits).
bool ComprobarTotales(const ValoresIndicador& valores);

// Clears the value at (componente, etapa) and the totals built on it: the
// component's life-cycle total and, with components, the stage's component
// total.
void VaciarConTotales(ValoresIndicador& valores, int componente, int etapa);

} // namespace zenta
