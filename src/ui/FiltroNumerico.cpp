/*
 * Classifies one typed character for a numeric editor, given the text already in the box.
 */
#include "ui/FiltroNumerico.hpp"

namespace zenta {

Tecla FiltrarTeclaNumerica(const QString& texto, QChar tecla, QChar decimal) {
    if (tecla == decimal)
        return texto.contains(decimal) ? Tecla::Ignorada : Tecla::Aceptada;
    // The ASCII bound refuses digits of other scripts that isDigit accepts.
    if (tecla.isDigit() && tecla.unicode() < 128)
        return Tecla::Aceptada;
    static const QString permitidas = QStringLiteral("\b+,-.DEde");
    return permitidas.contains(tecla) ? Tecla::Aceptada : Tecla::Rechazada;
}

} // namespace zenta
