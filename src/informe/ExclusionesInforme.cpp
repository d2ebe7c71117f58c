#include "informe/ExclusionesInforme.hpp"

#include <algorithm>

namespace zenta {

std::vector<ExclusionInforme> ExclusionesInforme(const Proyecto& proyecto, const ContenidoInforme& contenido,
                                                 char) {
    std::vector<ExclusionInforme> exclusiones;
    for (std::size_t a = 0; a < contenido.alternativas.size(); ++a) {
        if (std::find(contenido.completas.begin(), contenido.completas.end(), int(a)) !=
            contenido.completas.end())
            continue;
        ExclusionInforme e{int(a), {}};
        for (const IndicadorInforme& ind : contenido.indicadores)
            if (!ind.valores[a].normalizado.esNumero()) {
                const NodoInforme& nodo = contenido.nodos[std::size_t(ind.nodo)];
                e.motivos.push_back(nodo.codigo + " " + nodo.nombre + ": sin valor");
            }
        exclusiones.push_back(std::move(e));
    }
    (void)proyecto;
    return exclusiones;
}

} // namespace zenta
