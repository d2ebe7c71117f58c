/*
 * Gathers, in project order, each alternative missing from the report's complete set, with the
 * description of every reason MotivosExclusion gives for it under the project's model, written in
 * the user's decimal character.
 */
#include "informe/ExclusionesInforme.hpp"

#include "evaluation/MotivosExclusion.hpp"

#include <algorithm>

namespace zenta {

std::vector<ExclusionInforme> ExclusionesInforme(const Proyecto& proyecto, const ContenidoInforme& contenido,
                                                 char decimal) {
    std::vector<ExclusionInforme> exclusiones;
    for (std::size_t a = 0; a < proyecto.alternativas.size(); ++a) {
        // A linear scan of completas decides membership.
        if (std::find(contenido.completas.begin(), contenido.completas.end(), int(a)) !=
            contenido.completas.end())
            continue;
        ExclusionInforme e{int(a), {}};
        for (const IndicadorExcluyente& motivo :
             MotivosExclusion(proyecto.modelo, proyecto.alternativas[a], decimal))
            e.motivos.push_back(motivo.descripcion);
        exclusiones.push_back(std::move(e));
    }
    return exclusiones;
}

} // namespace zenta
