/*
 * Each writer sets the run-time flag in the session's settings, then stores the same switch as
 * True or False under section GENERAL of the configuration.
 */
#include "ui/Interruptores.hpp"

#include "ui/Sesion.hpp"

namespace zenta {

void EscribirMostrarInicio(Sesion& sesion, bool mostrar) {
    sesion.ajustes().mostrarInicio = mostrar;
    sesion.configuracion().Escribir("GENERAL", kMostrarInicio, TextoBooleano(mostrar));
}

void EscribirMostrarAvisoBeta(Sesion& sesion, bool mostrar) {
    sesion.ajustes().mostrarAvisoBeta = mostrar;
    sesion.configuracion().Escribir("GENERAL", kMostrarAvisoBeta, TextoBooleano(mostrar));
}

} // namespace zenta
