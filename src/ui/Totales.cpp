/*
 * Checks that an indicator's totals agree with their parts, using only value slot 0. The last
 * stage slot holds each component's life-cycle total, and the last component slot holds each
 * stage's component total. Clearing a value also clears the totals built on it.
 */
#include "ui/Totales.hpp"

#include <optional>

namespace zenta {
namespace {

// An empty total, or a sum that is incomplete or too large to store, cannot contradict anything,
// so it counts as agreeing.
bool Cuadra(const std::optional<double>& suma, const ValorEntrada& total) {
    return !suma || total.esVacio() || MismoTotal(*suma, total.numero());
}

} // namespace

bool ComprobarTotales(const ValoresIndicador& v) {
    const int nc = v.ranurasComponentes();
    const int ns = v.ranurasEtapas();
    if (v.numValores() < 1)
        return true;
    // Needs at least one stage besides the total slot.
    if (ns > 1)
        for (int c = 0; c < nc; ++c)
            if (!Cuadra(SumaCompleta(ns - 1, [&](int e) -> const ValorEntrada& { return v.valor(c, e, 0); }),
                        v.valor(c, ns - 1, 0)))
                return false;
    // The loop also reaches the life-cycle column e = ns − 1, so the component life-cycle totals
    // must add up to the grand total in the corner slot.
    if (nc > 1)
        for (int e = 0; e < ns; ++e)
            if (!Cuadra(SumaCompleta(nc - 1, [&](int c) -> const ValorEntrada& { return v.valor(c, e, 0); }),
                        v.valor(nc - 1, e, 0)))
                return false;
    return true;
}

void VaciarConTotales(ValoresIndicador& v, int componente, int etapa) {
    v.valor(componente, etapa, 0) = {};
    v.valor(componente, v.ranurasEtapas() - 1, 0) = {};
    // The stage's component total exists only when there is more than one component slot.
    if (v.ranurasComponentes() > 1)
        v.valor(v.ranurasComponentes() - 1, etapa, 0) = {};
}

} // namespace zenta
