#include "support/InterlocutorGuion.hpp"

#include <gtest/gtest.h>

namespace zenta::prueba {

InterlocutorGuion::~InterlocutorGuion() {
    EXPECT_TRUE(respuestas_.empty()) << respuestas_.size() << " scripted answers were never used";
    EXPECT_TRUE(rutas_.empty()) << rutas_.size() << " scripted file choices were never used";
}

Respuesta InterlocutorGuion::Mostrar(const Mensaje& mensaje) {
    mensajes_.push_back(mensaje);
    if (mensaje.botones == Botones::Aceptar)
        return Respuesta::Aceptar;
    if (respuestas_.empty()) {
        ADD_FAILURE() << "Unexpected question: " << mensaje.titulo << ": " << mensaje.texto;
        return Respuesta::Cancelar;
    }
    auto respuesta = respuestas_.front();
    respuestas_.pop_front();
    return respuesta;
}

std::optional<std::string> InterlocutorGuion::ElegirArchivo(const DialogoArchivo& dialogo) {
    dialogos_.push_back(dialogo);
    if (rutas_.empty()) {
        ADD_FAILURE() << "Unexpected file dialog: " << dialogo.titulo;
        return std::nullopt;
    }
    auto ruta = rutas_.front();
    rutas_.pop_front();
    return ruta;
}

std::string InterlocutorGuion::Registro() const {
    std::string texto;
    for (const auto& m : mensajes_)
        texto += m.titulo + ": " + m.texto + "\n";
    return texto;
}

} // namespace zenta::prueba
