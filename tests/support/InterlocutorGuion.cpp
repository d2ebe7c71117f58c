/*
 * Replays scripted answers and file choices in the order they were queued, recording every message
 * and dialog. Fallar, supplied by a subclass, reports prompts the script did not expect and
 * answers it never used.
 */
#include "support/InterlocutorGuion.hpp"

namespace zenta::prueba {

Respuesta InterlocutorGuion::Mostrar(const Mensaje& mensaje) {
    mensajes_.push_back(mensaje);
    // An OK-only message is answered without using up a scripted answer.
    if (mensaje.botones == Botones::Aceptar)
        return Respuesta::Aceptar;
    if (respuestas_.empty()) {
        Fallar("Unexpected question: " + mensaje.titulo + ": " + mensaje.texto);
        // After reporting the surprise, the question is answered as if cancelled.
        return Respuesta::Cancelar;
    }
    auto respuesta = respuestas_.front();
    respuestas_.pop_front();
    return respuesta;
}

std::optional<std::string> InterlocutorGuion::ElegirArchivo(const DialogoArchivo& dialogo) {
    dialogos_.push_back(dialogo);
    if (rutas_.empty()) {
        Fallar("Unexpected file dialog: " + dialogo.titulo);
        // The dialog is answered as if the user cancelled.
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

void InterlocutorGuion::ComprobarGuionAgotado() {
    if (!respuestas_.empty())
        Fallar(std::to_string(respuestas_.size()) + " scripted answers were never used");
    if (!rutas_.empty())
        Fallar(std::to_string(rutas_.size()) + " scripted file choices were never used");
    // The queues are emptied so that a later call, such as the one in InterlocutorGtest's
    // destructor, does not report them again.
    respuestas_.clear();
    rutas_.clear();
}

} // namespace zenta::prueba
