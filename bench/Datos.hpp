#pragma once
// What every measurement works on: the generated project of each size, its
// plain and stored (scrambled) bytes, built once per run and shared.
#include "core/MensajesLectura.hpp"
#include "core/Proyecto.hpp"
#include "generador/GeneradorProyectos.hpp"

#include <string>

namespace zenta::bench {

struct Datos {
    Proyecto proyecto;
    std::string plano;   // the project file's plain text
    std::string cifrado; // the stored file: scrambled, as saved
    long long lineasDeValores = 0;
};

// Built on first use; the same object for the rest of the run.
const Datos& DatosDe(const Tamano& tamano);

// Folder for the files the measurements write; removed at exit.
const std::string& CarpetaTemporal();

// Answers nothing and remembers that it was asked: a measurement whose
// code showed a message is not measuring the normal path.
class InterlocutorMudo : public Interlocutor {
public:
    Respuesta Mostrar(const Mensaje& mensaje) override;
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
    const std::string& ultimo() const { return ultimo_; }
    bool preguntado() const { return !ultimo_.empty(); }

private:
    std::string ultimo_;
};

} // namespace zenta::bench

namespace zenta::bench {

// What the measurements take for granted about a generated project: it
// reads back and writes again to the same bytes, lacks no value and
// evaluates every alternative. Empty when it holds, else what failed.
std::string VerificarGenerado(const Tamano& tamano);

} // namespace zenta::bench
