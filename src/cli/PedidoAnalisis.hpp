#pragma once
// What the analysis verbs share: the output options (--format, -o,
// --decimal), the project read whole and prepared for analysis, and the
// writing of the result.
#include "analysis/DatosAnalisis.hpp"
#include "cli/Opciones.hpp"

#include <charconv>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace zenta {

inline constexpr const char* kUsoSensitivity =
    "zenta sensitivity PROJECT [--node CODE] [--format csv|json] [-o OUT] [--decimal ,|.]";
inline constexpr const char* kUsoTornado =
    "zenta tornado PROJECT [--alternative NAME] [--pct P] [--format csv|json] [-o OUT] [--decimal ,|.]";
inline constexpr const char* kUsoRobustness =
    "zenta robustness PROJECT [--iterations N] [--seed S] "
    "[--weights simplex|P] [--values P] [--format csv|json] [-o OUT] "
    "[--decimal ,|.]";

struct PedidoAnalisis {
    std::string verbo;
    std::string uso;
    Opciones opciones;
    bool csv = false;
    char decimal = '.';                // of the CSV: the user's unless --decimal says otherwise
    std::optional<std::string> salida; // -o; standard output when absent
};

// The verb's own options with a value come in `propias`. Nothing (after the
// usage line) when the arguments do not fit.
std::optional<PedidoAnalisis> AnalizarPedido(const std::string& verbo, const std::string& uso,
                                             const std::vector<std::string>& args,
                                             const std::vector<std::string>& propias, std::ostream& err);

// 0 for a project that can be analysed, or the exit code after saying why
// not: 1 no complete alternative, 3 the evaluation's "Error".
int ComprobarAnalizable(const std::string& verbo, EstadoAnalisis estado, std::ostream& err);

// Reads the project and prepares it. Returns 0 when it can be analysed, or
// the exit code after saying why not: 2 unreadable (or not read whole), 1
// no complete alternative, 3 the evaluation's "Error".
int PrepararProyecto(const PedidoAnalisis& pedido, DatosAnalisis& datos, std::ostream& err);

// Writes the JSON or CSV bytes to -o or standard output; returns the exit code.
int EscribirResultado(const PedidoAnalisis& pedido, const std::string& bytes, std::ostream& out,
                      std::ostream& err);

// Usage errors of the verbs' own options.
int ErrorDeUso(const PedidoAnalisis& pedido, const std::string& motivo, std::ostream& err);

// A whole number given to an option, digits only.
template <typename Entero> std::optional<Entero> LeerEntero(const std::string& texto) {
    Entero valor{};
    const auto [fin, error] = std::from_chars(texto.data(), texto.data() + texto.size(), valor);
    if (error != std::errc() || fin != texto.data() + texto.size())
        return std::nullopt;
    return valor;
}

// A number given to an option: "," or "." as its decimal character, finite, at least 0.
std::optional<double> NumeroNoNegativo(const std::string& texto);

} // namespace zenta
