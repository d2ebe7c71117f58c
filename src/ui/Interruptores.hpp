#pragma once
// The show-at-start switches of Config.ini, section "GENERAL". Windows write
// a switch as soon as the user changes it; the run-time flag follows.
#include <string>

namespace zenta {

class Sesion;

inline constexpr const char* kMostrarInicio = "MOSTRAR_INICIO";
inline constexpr const char* kMostrarAvisoBeta = "MOSTRAR_AVISO_BETA";

// The text form of a boolean as the settings file holds it; start-up reads
// "False" and "Falso" as false and anything else as true.
inline std::string TextoBooleano(bool valor) {
    return valor ? "True" : "False";
}

void EscribirMostrarInicio(Sesion& sesion, bool mostrar);
void EscribirMostrarAvisoBeta(Sesion& sesion, bool mostrar);

} // namespace zenta
