/*
 * Turns the project's alternatives into a list of names for editing, and applies an edited list
 * back by matching names: existing alternatives are moved and kept, and unmatched names get new
 * ones. NombreRepetido checks a candidate name against a list, ignoring case and surrounding
 * spaces.
 */
#include "ui/ListaAlternativas.hpp"

#include <QString>

namespace zenta {

std::vector<std::string> NombresAlternativas(const Proyecto& proyecto) {
    std::vector<std::string> nombres;
    for (const auto& alternativa : proyecto.alternativas)
        if (!alternativa.nombre.empty())
            nombres.push_back(alternativa.nombre);
    return nombres;
}

bool AplicarListaAlternativas(Proyecto& proyecto, const std::vector<std::string>& nombres) {
    // The old names are taken before the move so the result can tell a reorder, rename, addition
    // or removal from no change; for example, [A,B] becoming [B,A] returns true.
    std::vector<std::string> nombresAnteriores;
    for (const auto& alternativa : proyecto.alternativas)
        nombresAnteriores.push_back(alternativa.nombre);

    // The project's list is replaced whole at the end; tomada marks the old entries already
    // reused.
    std::vector<Alternativa> anteriores = std::move(proyecto.alternativas);
    std::vector<bool> tomada(anteriores.size(), false);
    std::vector<Alternativa> nuevas;
    nuevas.reserve(nombres.size());
    for (const auto& nombre : nombres) {
        // A file may hold two alternatives of the same name: each row takes
        // the first one not yet taken, so neither loses its values.
        std::size_t k = 0;
        while (k < anteriores.size() && (tomada[k] || anteriores[k].nombre != nombre))
            ++k;
        if (k < anteriores.size()) {
            tomada[k] = true;
            nuevas.push_back(std::move(anteriores[k]));
        } else {
            // A name with no untaken match gets a fresh alternative built from the project's
            // model.
            nuevas.push_back(CrearAlternativa(proyecto.modelo, nombre));
        }
    }
    proyecto.alternativas = std::move(nuevas);
    return nombresAnteriores != nombres;
}

bool NombreRepetido(const std::vector<std::string>& lista, const std::string& nombre) {
    const QString buscado = QString::fromStdString(nombre).trimmed().toUpper();
    for (const auto& listado : lista)
        if (QString::fromStdString(listado).trimmed().toUpper() == buscado)
            return true;
    return false;
}

} // namespace zenta
