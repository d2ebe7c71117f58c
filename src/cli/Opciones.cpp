/*
 * Parses a verb's arguments in one pass. A known value option takes the next argument, a known
 * flag is recorded, any other argument longer than one character that starts with "-" is rejected,
 * and everything else is positional. The count of positionals must match exactly.
 */
#include "cli/Opciones.hpp"

#include <algorithm>

namespace zenta {

std::optional<std::string> Opciones::Valor(const std::string& nombre) const {
    // Options may repeat; the first occurrence wins here.
    for (const auto& [clave, valor] : valores)
        if (clave == nombre)
            return valor;
    return std::nullopt;
}

bool Opciones::Bandera(const std::string& nombre) const {
    return std::find(banderas.begin(), banderas.end(), nombre) != banderas.end();
}

std::optional<Opciones> AnalizarOpciones(const std::vector<std::string>& args, std::size_t posicionales,
                                         const std::vector<std::string>& conValor,
                                         const std::vector<std::string>& banderas, std::ostream& err,
                                         const std::string& uso) {
    auto contiene = [](const std::vector<std::string>& v, const std::string& x) {
        return std::find(v.begin(), v.end(), x) != v.end();
    };
    Opciones opciones;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const auto& arg = args[i];
        if (contiene(conValor, arg)) {
            if (i + 1 >= args.size()) {
                err << "usage: " << uso << '\n';
                return std::nullopt;
            }
            // The value is taken even when it begins with "-", so "-o --format" makes "--format"
            // the output name.
            opciones.valores.emplace_back(arg, args[++i]);
        } else if (contiene(banderas, arg)) {
            opciones.banderas.push_back(arg);
        } else if (arg.size() > 1 && arg[0] == '-') {
            err << "unknown option " << arg << "\nusage: " << uso << '\n';
            return std::nullopt;
        } else {
            opciones.posicionales.push_back(arg);
        }
    }
    if (opciones.posicionales.size() != posicionales) {
        err << "usage: " << uso << '\n';
        return std::nullopt;
    }
    return opciones;
}

} // namespace zenta
