/*
 * Builds and finds each alternative's value storage, which mirrors the model tree. A criterion
 * holds either one list of indicator arrays per subcriterion or one direct list. Each array is
 * sized by the model's component slots, stage slots and the indicator function's value count. The
 * counts in Proyecto are rebuilt from the model by RecalcularCuentas. The Valores lookups take the
 * same 1-based positions as the model's RecorrerIndicadores.
 */
#include "core/Proyecto.hpp"

namespace zenta {

// The product is taken in size_t from the first cast on. Example: 5 component slots, 3 stage slots
// and 2 values give 30 cells, and Indice places the last one at (4 × 3 + 2) × 2 + 1 = 29.
ValoresIndicador::ValoresIndicador(int ranurasComponentes, int ranurasEtapas, int numValores)
    : componentes_(ranurasComponentes), etapas_(ranurasEtapas), valores_(numValores),
      celdas_(static_cast<std::size_t>(ranurasComponentes) * ranurasEtapas * numValores) {}

void NuevoProyecto(Proyecto& proyecto) {
    // Both application tags are carried over, the project's and its model's. Name, paths, counts,
    // alternatives and flags all return to their defaults.
    Proyecto nuevo;
    nuevo.aplicacion = proyecto.aplicacion;
    nuevo.modelo.aplicacion = proyecto.modelo.aplicacion;
    VaciarModelo(nuevo.modelo);
    proyecto = std::move(nuevo);
}

void RecalcularCuentas(Proyecto& proyecto) {
    // The indicator count comes from NumeroIndicadores, which also counts direct indicators of a
    // criterion that has subcriteria.
    proyecto.numIndicadores = NumeroIndicadores(proyecto.modelo);
    proyecto.ranurasComponentes = RanurasComponentes(proyecto.modelo);
    proyecto.ranurasEtapas = RanurasEtapas(proyecto.modelo);
}

Alternativa CrearAlternativa(const Modelo& modelo, std::string nombre) {
    // Slot counts are taken from the model itself, not from the project's stored counts.
    const int componentes = RanurasComponentes(modelo);
    const int etapas = RanurasEtapas(modelo);
    Alternativa alt;
    alt.nombre = std::move(nombre);
    alt.requerimientos.resize(modelo.requerimientos.size());
    for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
        const auto& req = modelo.requerimientos[r];
        auto& valReq = alt.requerimientos[r];
        valReq.criterios.resize(req.hijos.size());
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            const auto& cri = req.hijos[c];
            auto& valCri = valReq.criterios[c];
            auto dimensionar = [&](const std::vector<NodoRequerimiento>& indicadores) {
                std::vector<ValoresIndicador> valores;
                valores.reserve(indicadores.size());
                for (const auto& ind : indicadores)
                    valores.emplace_back(componentes, etapas, NumeroValores(ind.funcion));
                return valores;
            };
            valCri.numSubcriterios = static_cast<int>(cri.subcriterios.size());
            // As in RecorrerIndicadores, a criterion with subcriteria gets arrays only under them,
            // so its own indicators list stays empty.
            if (cri.tieneSubcriterios()) {
                valCri.subcriterios.resize(cri.subcriterios.size());
                for (std::size_t s = 0; s < cri.subcriterios.size(); ++s)
                    valCri.subcriterios[s].indicadores = dimensionar(cri.subcriterios[s].hijos);
            } else {
                valCri.indicadores = dimensionar(cri.hijos);
            }
        }
    }
    return alt;
}

// Serves both Valores overloads; the result type is deduced from the alternative, so a const
// alternative yields a const pointer. A position with s 0 on a criterion that has subcriteria
// finds its empty indicator list and gives nullptr. So does a position with s above 0 on a
// criterion without subcriteria.
template <typename AlternativaT> static auto* BuscarValores(AlternativaT& alt, const PosicionIndicador& p) {
    using Resultado = decltype(&alt.requerimientos[0].criterios[0].indicadores[0]);
    auto dentro = [](const auto& v, int n) { return n >= 1 && n <= static_cast<int>(v.size()); };
    if (!dentro(alt.requerimientos, p.r) || !dentro(alt.requerimientos[p.r - 1].criterios, p.c))
        return Resultado{nullptr};
    auto& cri = alt.requerimientos[p.r - 1].criterios[p.c - 1];
    if (p.s > 0) {
        if (!dentro(cri.subcriterios, p.s) || !dentro(cri.subcriterios[p.s - 1].indicadores, p.i))
            return Resultado{nullptr};
        return &cri.subcriterios[p.s - 1].indicadores[p.i - 1];
    }
    return dentro(cri.indicadores, p.i) ? &cri.indicadores[p.i - 1] : Resultado{nullptr};
}

ValoresIndicador* Valores(Alternativa& alternativa, const PosicionIndicador& p) {
    return BuscarValores(alternativa, p);
}

const ValoresIndicador* Valores(const Alternativa& alternativa, const PosicionIndicador& p) {
    return BuscarValores(alternativa, p);
}

} // namespace zenta
