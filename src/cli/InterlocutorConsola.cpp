/*
 * Writes each message to the error stream with its carriage returns turned into newlines, and
 * answers every question with its cautious choice without reading any input.
 */
#include "cli/InterlocutorConsola.hpp"

namespace zenta {

static std::string LineasDeConsola(const std::string& texto) {
    std::string salida;
    for (std::size_t i = 0; i < texto.size(); ++i) {
        // A "\r\n" pair becomes one newline, and so does a lone "\r".
        if (texto[i] == '\r') {
            salida += '\n';
            if (i + 1 < texto.size() && texto[i + 1] == '\n')
                ++i;
        } else {
            salida += texto[i];
        }
    }
    return salida;
}

Respuesta InterlocutorConsola::Mostrar(const Mensaje& mensaje) {
    err_ << LineasDeConsola(mensaje.titulo) << ": " << LineasDeConsola(mensaje.texto) << '\n';
    switch (mensaje.botones) {
    case Botones::Aceptar:
        return Respuesta::Aceptar;
    case Botones::AceptarCancelar:
        return Respuesta::Cancelar;
    case Botones::SiNo:
    case Botones::SiNoCancelar:
        return Respuesta::No;
    case Botones::AbortarReintentarIgnorar:
        return Respuesta::Abortar;
    }
    // Reached only for a button value outside the enum.
    return Respuesta::Cancelar;
}

} // namespace zenta
