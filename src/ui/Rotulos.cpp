/*
 * Builds the captions of a model's component and stage slots, and converts strings between
 * std::string and QString through Qt's own conversion functions.
 */
#include "ui/Rotulos.hpp"

namespace zenta {

QString Qs(const std::string& texto) {
    return QString::fromStdString(texto);
}
std::string Ss(const QString& texto) {
    return texto.toStdString();
}

QStringList RotulosComponentes(const Modelo& modelo) {
    QStringList rotulos;
    for (const auto& cmp : modelo.componentes) {
        if (cmp.subcomponentes.empty()) {
            rotulos << Qs(cmp.nombre);
            continue;
        }
        // A component with subcomponents gives one slot per subcomponent and none of its own; for
        // example, component "A" with subcomponents "x" and "y" gives "A\n (x)" and "A\n (y)".
        for (const auto& sub : cmp.subcomponentes)
            rotulos << ((cmp.nombre.empty() || sub.empty()) ? QString()
                                                            : Qs(cmp.nombre) + "\n (" + Qs(sub) + ")");
    }
    rotulos << QStringLiteral("TODO");
    return rotulos;
}

QStringList RotulosEtapas(const Modelo& modelo) {
    QStringList rotulos;
    for (const auto& etapa : modelo.etapas)
        rotulos << Qs(etapa.nombre);
    rotulos << QStringLiteral("TOTAL");
    return rotulos;
}

} // namespace zenta
