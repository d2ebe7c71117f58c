/*
 * Draws, for each alternative and indicator, a normalised value from inputs varied within +-P % of
 * what was entered. The constructor makes one Plan per alternative and indicator, in the a *
 * indicadores + i order of DatosAnalisis::normalizados. Each plan keeps its varying slots as a run
 * of entradas_ and sums what the other slots contribute once. Dibujar then redraws only those
 * slots and reapplies the pieces of the prepared function.
 */
#include "analysis/MuestreoValores.hpp"

#include <cmath>

namespace zenta {

MuestreadorValores::MuestreadorValores(const DatosAnalisis& datos, double porcentaje)
    : datos_(datos), fraccion_(porcentaje / 100.0) {
    // At 0 % nothing is planned, and Muestrear hands back the evaluation's own values.
    if (fraccion_ == 0.0)
        return;
    for (std::size_t a = 0; a < datos.numAlternativas(); ++a)
        for (std::size_t i = 0; i < datos.numIndicadores(); ++i)
            planes_.push_back(Planear(a, i));
}

MuestreadorValores::Plan MuestreadorValores::Planear(std::size_t a, std::size_t i) {
    const auto celda = datos_.celda(a, i);
    const FuncionPreparada& f = datos_.funciones[i];
    Plan plan;
    plan.indicador = i;
    plan.inicio = entradas_.size();
    for (int r : f.RanurasVariables(celda)) {
        // The range is not moved into the function's range here: x = 20 at 10 % gives 18 to 22,
        // and a slot entered as 0 cannot move.
        const double x = celda[std::size_t(r)].numero(), margen = std::abs(x) * fraccion_;
        // For an option, its result at the entered value is kept as the fallback for when no
        // redraw of it gives a number.
        const Resultado propio =
            f.funcion().tipo == TipoFuncion::Optativos ? f.AplicarOpcion(r, x) : Resultado();
        entradas_.push_back({r, x - margen, x + margen, propio.esNumero() ? propio.valor() : 0.0});
    }
    plan.fin = entradas_.size();
    // A cell with no slot to vary returns before a type is chosen.
    if (plan.inicio == plan.fin)
        return plan;
    // What does not vary: the options whose numbers stay, the yes/no points.
    const FuncionValor& funcion = f.funcion();
    std::size_t k = plan.inicio;
    // Walks the entries in step with j, so it relies on the slots coming in increasing order.
    auto varia = [&](std::size_t j) {
        const bool si = k < plan.fin && entradas_[k].ranura == int(j);
        k += si ? 1 : 0;
        return si;
    };
    switch (funcion.tipo) {
    case TipoFuncion::Optativos:
        plan.tipo = Plan::Tipo::Opciones;
        for (std::size_t j = 0; j < celda.size() && j < funcion.optativos.size(); ++j)
            if (!varia(j) && !celda[j].esVacio())
                if (const Resultado r = f.AplicarOpcion(int(j), celda[j].numero()); r.esNumero())
                    plan.fijo += r.valor();
        break;
    case TipoFuncion::Puntuacion:
        plan.tipo = Plan::Tipo::Puntuacion;
        for (std::size_t j = 0; j < celda.size() && j < funcion.elementos.size(); ++j) {
            if (varia(j))
                continue;
            const ElementoPuntuacion& e = funcion.elementos[j];
            // A yes/no element adds its yes points for a yes and its no points otherwise, or 0
            // when those points are empty.
            plan.fijo += e.tipo == TipoElemento::Booleana
                             ? (celda[j].esSi() ? e.puntosAlto : e.puntosBajo).value_or(0.0)
                             : f.Puntos(int(j), celda[j].numero());
        }
        break;
    default:
        plan.tipo = Plan::Tipo::Numero;
        break;
    }
    return plan;
}

double MuestreadorValores::Dibujar(Aleatorio& azar, const Plan& plan, double entrado) const {
    const FuncionPreparada& f = datos_.funciones[plan.indicador];
    auto uniforme = [&](const Entrada& e) { return azar.Uniforme(e.desde, e.hasta); };
    switch (plan.tipo) {
    case Plan::Tipo::Fijo:
        return entrado;
    case Plan::Tipo::Numero:
        // Up to kRedibujos + 1 draws are tried until the function gives a value; otherwise the
        // entered normalised value is kept.
        for (int intento = 0; intento <= kRedibujos; ++intento)
            if (auto v = f.AplicarNumero(uniforme(entradas_[plan.inicio])))
                return *v;
        return entrado;
    case Plan::Tipo::Opciones: {
        double suma = plan.fijo;
        for (std::size_t k = plan.inicio; k < plan.fin; ++k) {
            const Entrada& e = entradas_[k];
            Resultado r;
            // Each option is redrawn on its own, while a score redraws all its varying elements
            // together, since only the whole sum decides whether AplicarSuma gives a value.
            for (int intento = 0; intento <= kRedibujos && !r.esNumero(); ++intento)
                r = f.AplicarOpcion(e.ranura, uniforme(e));
            suma += r.esNumero() ? r.valor() : e.entrado;
        }
        return f.AplicarMedia(suma).value_or(entrado);
    }
    case Plan::Tipo::Puntuacion:
        for (int intento = 0; intento <= kRedibujos; ++intento) {
            double suma = plan.fijo;
            for (std::size_t k = plan.inicio; k < plan.fin; ++k)
                suma += f.Puntos(entradas_[k].ranura, uniforme(entradas_[k]));
            if (auto v = f.AplicarSuma(suma))
                return *v;
        }
        return entrado;
    }
    return entrado;
}

const double* MuestreadorValores::Muestrear(Aleatorio& azar, std::vector<double>& espacio) const {
    if (fraccion_ == 0.0)
        return datos_.normalizados.data();
    // The returned pointer is either the data's values or espacio, so it stays valid only while
    // espacio is unchanged.
    espacio.resize(planes_.size());
    for (std::size_t k = 0; k < planes_.size(); ++k)
        espacio[k] = Dibujar(azar, planes_[k], datos_.normalizados[k]);
    return espacio.data();
}

} // namespace zenta
