#pragma once
// The command-line tool's Interlocutor: every message goes to standard error
// as "title: text"; questions take their safe answer (No, Abort, Cancel).
#include "core/Mensajes.hpp"

#include <ostream>

namespace zenta {

class InterlocutorConsola : public Interlocutor {
public:
    explicit InterlocutorConsola(std::ostream& err) : err_(err) {}
    Respuesta Mostrar(const Mensaje& mensaje) override;
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }

private:
    std::ostream& err_;
};

} // namespace zenta
