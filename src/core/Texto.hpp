#pragma once
// Files are Windows-1252 bytes on disk; the program holds UTF-8 in memory.
#include <optional>
#include <string>
#include <string_view>

namespace zenta {

// Every byte maps to its own code point (the five bytes that Windows-1252
// leaves undefined map to the C1 controls of the same number), so any file
// survives a read and a write unchanged.
std::string Cp1252AUtf8(std::string_view bytes);

// Characters without a Windows-1252 byte become "?".
std::string Utf8ACp1252(std::string_view texto);

// Blanks (space and tab) removed at both ends.
std::string_view QuitarBlancos(std::string_view texto);

// Whether the bytes are well-formed UTF-8 (no overlong forms, surrogates or
// code points past U+10FFFF).
bool EsUtf8Valido(std::string_view bytes);

// A line of the program's files keeps only what follows its last "=", so a
// name or text the user gives may not hold one. The message that refuses
// texto, beginning with que ("El nombre de la alternativa"); nothing when
// texto holds no "=".
std::optional<std::string> AvisoSignoIgual(std::string_view que, std::string_view texto);

// Number of characters (code points) of a UTF-8 text.
std::size_t LongitudUtf8(std::string_view texto);

} // namespace zenta
