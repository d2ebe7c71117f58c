#pragma once
// Project files (.zet): the project header, the whole model and the
// alternatives with their values. Compiled files (.zeu) begin the same way.
#include "core/Mensajes.hpp"
#include "core/Proyecto.hpp"
#include "persistence/TextoClave.hpp"

#include <optional>
#include <string>

namespace zenta {

struct OpcionesLectura {
    // Read failures go to the ".err" log beside the file instead of a message box.
    bool silencioso = false;
};

// Reads a project or compiled project file into a new record.
// - The file and header steps ask Abort/Retry/Ignore on failure; Abort gives nothing.
// - A failure in the embedded model throws ErrorZenta; the caller reports it.
// - A failure in the alternatives shows its message and keeps what was read.
// - Values that no count covers (ALT_NUM missing, empty or short, an
//   indicator's "_NUM" empty) show a message naming the key and give nothing.
// - Stored value slots are fitted to the model's functions, with one message
//   naming each fitted indicator's "_NUM" key.
// A project that kept what it could after a failure (an ignored step, a
// component or stage tree, the alternatives) comes back with lecturaParcial.
std::optional<Proyecto> LeerArchivoProyecto(const std::string& ruta, Interlocutor& interlocutor,
                                            const OpcionesLectura& opciones = {});

// The same from plain or stored bytes already in memory.
std::optional<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta, Interlocutor& interlocutor,
                                     const OpcionesLectura& opciones = {});

// Appends the PROYECTO section, the model sections and the alternatives.
void EscribirProyecto(EscritorClaves& escritor, const Proyecto& proyecto);

// Writes the project file scrambled and atomically. Shows the failure
// ("Error n al guardar el proyecto.") and returns false when it could not.
bool GuardarProyecto(const std::string& ruta, const Proyecto& proyecto, char decimal,
                     Interlocutor& interlocutor);

// The warning shown instead of writing a project that did not read whole
// over the file it was read from: the program asks for another name.
Mensaje AvisoLecturaParcial(const std::string& ruta);

// Writes one entered value in its stored form.
std::string TextoValorEntrada(const ValorEntrada& valor, char decimal);

} // namespace zenta
