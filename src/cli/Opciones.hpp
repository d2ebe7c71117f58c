#pragma once
// The small option parser shared by the verbs: positional arguments and
// options that take a value ("-o OUT") or none ("--overwrite").
#include <optional>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

namespace zenta {

struct Opciones {
    std::vector<std::string> posicionales;
    std::vector<std::pair<std::string, std::string>> valores;
    std::vector<std::string> banderas;

    std::optional<std::string> Valor(const std::string& nombre) const;
    bool Bandera(const std::string& nombre) const;
};

// Nothing (after printing the usage line to err) when the arguments do not
// fit: a wrong number of positionals, an unknown option or a missing value.
std::optional<Opciones> AnalizarOpciones(const std::vector<std::string>& args, std::size_t posicionales,
                                         const std::vector<std::string>& conValor,
                                         const std::vector<std::string>& banderas, std::ostream& err,
                                         const std::string& uso);

} // namespace zenta
