#pragma once
// Reading the project a verb works on.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"

#include <optional>
#include <ostream>
#include <string>
#include <string_view>

namespace zenta {

inline constexpr std::string_view kNoSeLeyoEntero =
    "the project did not read whole (see the messages above); nothing was done";

// The project at ruta read whole, or nothing. The reader's messages go
// through the interlocutor (the console, whose answer to a failed step is
// Abort); then, on err after "zenta VERB: PATH: ", a failure that ended the
// reading as "Error n: ...", a project that did not come back as such, and
// one that did not read whole as sinLeerEntero: a verb that writes, checks
// or analyses would then work on part of the project, and with -o equal to
// the input destroy the rest. A project whose stored slots were only fitted
// to the model (a warning) read whole.
std::optional<Proyecto> LeerProyectoEntero(const std::string& verbo, const std::string& ruta,
                                           Interlocutor& interlocutor, std::ostream& err,
                                           std::string_view sinLeerEntero = kNoSeLeyoEntero);

} // namespace zenta
