#pragma once
// Peak memory of reading a stored project, measured in a fresh process so
// that nothing the measurements built before counts.
#include <optional>
#include <string>

namespace zenta::bench {

// In the measuring process: reads the file and prints the growth of the
// peak resident memory during the read, in bytes. Returns the exit code.
int MedirLectura(const std::string& ruta);

// Runs this program with "--memory FILE" and returns what it printed.
std::optional<long long> PicoDeLectura(const std::string& ruta);

} // namespace zenta::bench
