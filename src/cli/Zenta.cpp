/*
 * Dispatches the `zenta` command line: the first word picks a verb from a fixed table and the rest
 * goes to that verb's function with both streams. The same table supplies the usage text printed
 * when no verb is given or the word matches none. Either case returns the usage exit code.
 */
#include "cli/Verbos.hpp"

#include "cli/PedidoAnalisis.hpp"

#include <array>
#include <string_view>

namespace zenta {
namespace {

// One row of the dispatch table: the word typed, the usage line shown in help, and the function
// that runs the verb.
struct Verbo {
    std::string_view nombre;
    std::string_view uso;
    int (*ejecutar)(const Argumentos&, std::ostream&, std::ostream&);
};

// The order of rows is the order of the usage lines in the help output.
constexpr std::array kVerbos = {
    Verbo{"decode", "zenta decode FILE [-o OUT]", VerboDecode},
    Verbo{"encode", "zenta encode FILE -o OUT", VerboEncode},
    Verbo{"info", "zenta info FILE", VerboInfo},
    Verbo{"check", "zenta check PROJECT", VerboCheck},
    Verbo{"compile", "zenta compile PROJECT -o OUT.zeu", VerboCompile},
    Verbo{"export-csv", "zenta export-csv PROJECT -o OUT.csv [--decimal ,|.]", VerboExportCsv},
    Verbo{"import-csv", "zenta import-csv PROJECT VALUES.csv -o OUT.zet [--overwrite] [--decimal ,|.]",
          VerboImportCsv},
    Verbo{"sensitivity", kUsoSensitivity, VerboSensitivity},
    Verbo{"tornado", kUsoTornado, VerboTornado},
    Verbo{"robustness", kUsoRobustness, VerboRobustness},
    Verbo{"report", "zenta report PROJECT -o OUT.pdf|OUT.html|OUT.xlsx [--robustness N] [--decimal ,|.]",
          VerboReport},
};

void Uso(std::ostream& err) {
    err << "usage:\n";
    for (const auto& verbo : kVerbos)
        err << "  " << verbo.uso << '\n';
}

} // namespace

int EjecutarZenta(const Argumentos& args, std::ostream& out, std::ostream& err) {
    if (args.empty()) {
        Uso(err);
        return kSalidaUso;
    }
    // The first row whose name equals args[0] runs. Its function gets a copy of the arguments
    // without the verb word.
    for (const auto& verbo : kVerbos)
        if (args[0] == verbo.nombre)
            return verbo.ejecutar(Argumentos(args.begin() + 1, args.end()), out, err);
    // An unknown verb gets the message plus the full usage list on err.
    err << "zenta: unknown verb \"" << args[0] << "\"\n";
    Uso(err);
    return kSalidaUso;
}

} // namespace zenta
