#pragma once
// Test double of the Interlocutor: answers from a script and records every
// message and dialog. A prompt that the script did not expect, or a scripted
// answer left unused, is reported through Fallar: GoogleTest and Qt Test
// each plug in their own failure (see InterlocutorGtest.hpp).
#include "core/Mensajes.hpp"

#include <deque>
#include <optional>
#include <string>
#include <vector>

namespace zenta::prueba {

class InterlocutorGuion : public Interlocutor {
public:
    ~InterlocutorGuion() override = default;

    // Messages with only an OK button need no script: they are recorded and
    // answered Aceptar. Questions take the next scripted answer.
    void Responder(Respuesta respuesta) { respuestas_.push_back(respuesta); }
    // The next file dialog returns this path (nothing = the user cancelled).
    void ElegirRuta(std::optional<std::string> ruta) { rutas_.push_back(std::move(ruta)); }

    Respuesta Mostrar(const Mensaje& mensaje) override;
    std::optional<std::string> ElegirArchivo(const DialogoArchivo& dialogo) override;

    const std::vector<Mensaje>& mensajes() const { return mensajes_; }
    const std::vector<DialogoArchivo>& dialogos() const { return dialogos_; }
    // "title: text" of every message, one per line, for quick assertions.
    std::string Registro() const;
    void Olvidar() {
        mensajes_.clear();
        dialogos_.clear();
    }
    // Reports the answers the script still holds; call it at the end of a test.
    void ComprobarGuionAgotado();

protected:
    virtual void Fallar(const std::string& motivo) = 0;

private:
    std::deque<Respuesta> respuestas_;
    std::deque<std::optional<std::string>> rutas_;
    std::vector<Mensaje> mensajes_;
    std::vector<DialogoArchivo> dialogos_;
};

} // namespace zenta::prueba
