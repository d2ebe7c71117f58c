#pragma once
// Runs the zenta tool in-process and keeps its exit code and both streams.
#include "cli/Verbos.hpp"

#include <sstream>
#include <string>

namespace zenta::prueba {

struct Salida {
    int codigo;
    std::string out, err;
};

inline Salida Ejecutar(const Argumentos& args) {
    std::ostringstream out, err;
    int codigo = EjecutarZenta(args, out, err);
    return {codigo, out.str(), err.str()};
}

} // namespace zenta::prueba
