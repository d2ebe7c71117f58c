#pragma once
// The fuzz targets' Interlocutor, for the merge of imported values: shows
// nothing and answers every question with its safe choice.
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
