#pragma once
// Project files (.zet): the project header, the whole model and the
// alternatives with their values. Compiled files (.zeu) begin the same way.
#include "core/Incidencias.hpp"
#include "core/Proyecto.hpp"
#include "persistence/TextoClave.hpp"

#include <optional>
#include <string>

namespace zenta {

// Reads a project or compiled project file into a new record and gives it
// back with what it met, in the order met:
// - reading the file, its first line or its header keys is a step the
//   policy decides on when it fails (PasoProyecto): Abort gives nothing,
//   Retry runs the step again, Ignore reads on;
// - a failure in the embedded model, or memory running out, gives nothing
//   (Fallo: the caller reports it);
// - a failure in the components or the stages leaves that tree empty, and
//   one in the alternatives keeps those read so far;
// - values that no count covers (ALT_NUM missing, empty or short, an
//   indicator's "_NUM" empty) give nothing (ValoresSinCuenta, naming the key);
// - stored value slots fitted to the model's functions are a warning per
//   indicator, naming its "_NUM" key (RanurasAjustadas).
// A project that kept what it could after an ignored step or a failed part
// comes back with lecturaParcial, as the reading's parcial() says.
Lectura<Proyecto> LeerArchivoProyecto(const std::string& ruta, PoliticaLectura& politica);

// The same from plain or stored bytes already in memory.
Lectura<Proyecto> LeerProyecto(std::string bytes, const std::string& ruta, PoliticaLectura& politica);

// Appends the PROYECTO section, the model sections and the alternatives.
void EscribirProyecto(EscritorClaves& escritor, const Proyecto& proyecto);

// Writes the project file scrambled and atomically. When it cannot, the
// file is left as it was and the failure names the section it happened in
// (GuardarProyecto or GuardarAlternativas).
Escritura GuardarProyecto(const std::string& ruta, const Proyecto& proyecto, char decimal);

// Writes one entered value in its stored form.
std::string TextoValorEntrada(const ValorEntrada& valor, char decimal);

} // namespace zenta
