#pragma once
// Line scrambling of model, project and compiled files with the program's
// fixed pass phrase. Everything happens in memory: no plain copy of a file
// ever reaches the disk.
#include <string>
#include <string_view>

namespace zenta {

inline constexpr std::string_view kFraseCifrado = "lasnubesdeplomanocubrenelfarodelpuertoviejojamasxy";

std::string Cifrar(std::string_view linea);
std::string Descifrar(std::string_view linea);

// A stored file is plain when its first line begins with five asterisks.
bool EsTextoPlano(std::string_view bytes);

// The plain text of a stored file, each line followed by CR LF. Scrambled
// files split lines only at CR LF (a lone CR or LF inside a scrambled line is
// part of it) and lose their empty lines; a plain file is kept as it is.
// Works in place on the buffer it is given.
std::string AbrirCifrado(std::string bytes);

// The scrambled form of a plain text: each line scrambled and followed by an
// empty line. Throws ErrorZenta naming the key of a line that would not read
// back unchanged (a CR LF pair in its scrambled form, or a byte 255).
std::string GuardarCifrado(std::string_view plano);

// The same for the one plain line that ends texto, from inicio on and without
// its line end: scrambles it in place and appends its line ends, so that a
// writer can scramble as it goes instead of scanning its text again.
void CifrarLineaFinal(std::string& texto, std::size_t inicio);

} // namespace zenta
