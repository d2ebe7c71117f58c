#pragma once
// The fuzz targets' Interlocutor: shows nothing; questions about a failing
// file are answered Ignore so that the readers go on as far as they can.
#include "core/Mensajes.hpp"

namespace zenta::fuzz {

class Silencioso : public Interlocutor {
public:
    Respuesta Mostrar(const Mensaje& mensaje) override {
        switch (mensaje.botones) {
        case Botones::AbortarReintentarIgnorar:
            return Respuesta::Ignorar;
        case Botones::SiNo:
        case Botones::SiNoCancelar:
            return Respuesta::No;
        case Botones::AceptarCancelar:
            return Respuesta::Cancelar;
        case Botones::Aceptar:
            break;
        }
        return Respuesta::Aceptar;
    }
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
};

} // namespace zenta::fuzz
