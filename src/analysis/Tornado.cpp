/*
 * Builds one alternative's tornado. Each node gives a weight factor from the one-way sensitivity
 * totals at weight 0 and at W. Each indicator gives a value factor by moving its varying input
 * slots by p % of themselves, and each stage or component sums, over every indicator, the move of
 * its slots by p % of that part's amount. Movimientos holds the alternative and p as a fraction;
 * De gives a slot's amounts and Mover the change they cause in the total. The factors are then
 * ordered by span, largest first.
 */
#include "analysis/Tornado.hpp"

#include "analysis/Sensibilidad.hpp"

#include <algorithm>
#include <cmath>

namespace zenta {
namespace {

// How far each varying slot of one indicator moves (for one factor), in units of p %.
using Desplazamiento = std::vector<std::pair<int, double>>;

class Movimientos {
public:
    Movimientos(const DatosAnalisis& datos, std::size_t a, double porcentaje)
        : datos_(datos), a_(a), fraccion_(porcentaje / 100.0) {}

    // The alternative's total with indicator i's slots moved by sentido times their amounts.
    double Mover(std::size_t i, const Desplazamiento& desplazamiento, double sentido) const {
        const auto celda = datos_.celda(a_, i);
        std::vector<ValorEntrada> movida(celda.begin(), celda.end());
        const FuncionPreparada& f = datos_.funciones[i];
        for (const auto& [ranura, cantidad] : desplazamiento) {
            // The amount's absolute value is used so that sentido alone sets the direction, and
            // AlRango keeps the moved input within what the function admits. For a value of 40
            // with p 10 and sentido -1, x is 36.
            const double x = celda[std::size_t(ranura)].numero() + sentido * fraccion_ * std::abs(cantidad);
            movida[std::size_t(ranura)] = ValorEntrada::Numero(f.AlRango(ranura, x));
        }
        const double antes = datos_.normalizado(a_, i);
        // Where the function gives no value for the moved inputs, the change is zero, so that end
        // keeps the entered total.
        const double despues = f.Aplicar(movida).value_or(antes);
        // The change of the normalised value is scaled by the indicator node's trayectorias entry
        // and its weight over 100.
        return datos_.trayectorias[std::size_t(datos_.indicadores[i])] *
               datos_.nodos[std::size_t(datos_.indicadores[i])].peso / 100.0 * (despues - antes);
    }

    // Each varying slot of indicator i moves by its own value (parte < 0) or by
    // its amount in one stage or component.
    Desplazamiento De(std::size_t i, int parte) const {
        Desplazamiento d;
        const auto celda = datos_.celda(a_, i);
        for (int ranura : datos_.funciones[i].RanurasVariables(celda)) {
            // parte < 0 asks for the value factor; otherwise it indexes a stage or, past the
            // stages, a component. Slots whose amount is NaN are left out, and an empty result
            // makes the caller skip the indicator.
            const double cantidad = parte < 0 ? celda[std::size_t(ranura)].numero()
                                              : datos_.reparto(a_, i, ranura, std::size_t(parte));
            if (!std::isnan(cantidad))
                d.emplace_back(ranura, cantidad);
        }
        return d;
    }

private:
    const DatosAnalisis& datos_;
    std::size_t a_;
    double fraccion_;
};

} // namespace

// The kinds as the JSON and the CSV outputs name them, in the order of TipoFactor.
constexpr struct {
    const char* json;
    const char* csv;
} kNombresFactor[] = {
    {"weight", "peso"}, {"value", "valor"}, {"stage", "etapa"}, {"component", "componente"}};

const char* NombreTipoFactor(TipoFactor tipo) {
    return kNombresFactor[int(tipo)].json;
}
const char* NombreTipoFactorCsv(TipoFactor tipo) {
    return kNombresFactor[int(tipo)].csv;
}

ResultadoTornado Tornado(const DatosAnalisis& datos, int alternativa, double porcentaje) {
    const auto a = std::size_t(alternativa);
    ResultadoTornado r;
    r.alternativa = alternativa;
    r.porcentaje = porcentaje;
    r.total = datos.totales[a];
    for (std::size_t n = 0; n < datos.nodos.size(); ++n) {
        const double W = datos.grupos[std::size_t(datos.nodos[n].grupo)].suma;
        // W is the sum of the weights of the node and its siblings, so bajo is the total at weight
        // 0 and alto the total at weight W.
        r.factores.push_back({TipoFactor::Peso, datos.nodos[n].codigo, datos.nodos[n].nombre,
                              TotalConPeso(datos, int(n), a, 0.0), TotalConPeso(datos, int(n), a, W)});
    }
    const Movimientos movimientos(datos, a, porcentaje);
    for (std::size_t i = 0; i < datos.numIndicadores(); ++i) {
        const NodoAnalisis& nodo = datos.nodos[std::size_t(datos.indicadores[i])];
        const Desplazamiento d = movimientos.De(i, -1);
        r.factores.push_back({TipoFactor::Valor, nodo.codigo, nodo.nombre,
                              r.total + movimientos.Mover(i, d, -1.0),
                              r.total + movimientos.Mover(i, d, 1.0)});
    }
    // Stages come first in the reparto index, so the components start after datos.etapas.size().
    auto partes = [&](TipoFactor tipo, const std::vector<ParteCicloVida>& lista, std::size_t primera) {
        for (std::size_t k = 0; k < lista.size(); ++k) {
            double bajo = r.total, alto = r.total;
            for (std::size_t i = 0; i < datos.numIndicadores(); ++i) {
                const Desplazamiento d = movimientos.De(i, int(primera + k));
                if (d.empty())
                    continue;
                bajo += movimientos.Mover(i, d, -1.0);
                alto += movimientos.Mover(i, d, 1.0);
            }
            r.factores.push_back({tipo, lista[k].codigo, lista[k].nombre, bajo, alto});
        }
    };
    partes(TipoFactor::Etapa, datos.etapas, 0);
    partes(TipoFactor::Componente, datos.componentes, datos.etapas.size());
    // stable_sort keeps equal spans in insertion order: weights, values, stages, components.
    std::stable_sort(
        r.factores.begin(), r.factores.end(),
        [](const FactorTornado& x, const FactorTornado& y) { return x.amplitud() > y.amplitud(); });
    return r;
}

} // namespace zenta
