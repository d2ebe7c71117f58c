#pragma once
// The order in which the model preview lists the requirements tree: each
// requirement, its criteria, under each criterion first its subcriteria each
// followed by its indicators, then the indicators directly under it. Unlike
// RecorrerIndicadores, every node is visited, also the direct indicators of a
// criterion that has subcriteria.
#include "core/Modelo.hpp"

#include <string>

namespace zenta {

// Levels of the preview: 1 requirement, 2 criterion, 3 subcriterion, 4 indicator.
enum NivelNodo { kNivelRequerimiento = 1, kNivelCriterio = 2, kNivelSubcriterio = 3, kNivelIndicador = 4 };

// visitar(nodo, codigo, nivel, padre) -> what the node's children receive as padre.
template <typename Padre, typename Visitar>
void RecorrerRequerimientos(const Modelo& modelo, Padre raiz, Visitar&& visitar) {
    auto indicadores = [&](const std::vector<NodoRequerimiento>& lista, PosicionIndicador p, Padre padre) {
        for (std::size_t i = 0; i < lista.size(); ++i) {
            p.i = static_cast<int>(i) + 1;
            visitar(lista[i], CodigoIndicador(p), kNivelIndicador, padre);
        }
    };
    for (std::size_t r = 0; r < modelo.requerimientos.size(); ++r) {
        const auto& req = modelo.requerimientos[r];
        const int nr = static_cast<int>(r) + 1;
        Padre padreReq = visitar(req, CodigoRequerimiento(nr), kNivelRequerimiento, raiz);
        for (std::size_t c = 0; c < req.hijos.size(); ++c) {
            const auto& cri = req.hijos[c];
            const int nc = static_cast<int>(c) + 1;
            Padre padreCri = visitar(cri, CodigoCriterio(nr, nc), kNivelCriterio, padreReq);
            for (std::size_t s = 0; s < cri.subcriterios.size(); ++s) {
                const int ns = static_cast<int>(s) + 1;
                Padre padreSub =
                    visitar(cri.subcriterios[s], CodigoSubcriterio(nr, nc, ns), kNivelSubcriterio, padreCri);
                indicadores(cri.subcriterios[s].hijos, {nr, nc, ns, 0}, padreSub);
            }
            indicadores(cri.hijos, {nr, nc, 0, 0}, padreCri);
        }
    }
}

} // namespace zenta
