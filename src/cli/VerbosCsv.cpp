// export-csv and import-csv: the values template for spreadsheets and its
// import, with the same library code as the import dialog.
#include "cli/Verbos.hpp"

#include "cli/InterlocutorConsola.hpp"
#include "cli/LecturaProyecto.hpp"
#include "cli/Opciones.hpp"
#include "cli/Regional.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/MensajesLectura.hpp"
#include "exchange/ExportarPlantillaCSV.hpp"
#include "exchange/ImportarValoresCSV.hpp"
#include "exchange/LeerValoresCSV.hpp"
#include "persistence/ArchivoProyecto.hpp"

#include <algorithm>

namespace zenta {
namespace {

// What both verbs need: their options, the output path (-o, required) and
// the decimal character of the values in the file, the user's regional one
// unless --decimal says otherwise.
struct Pedido {
    Opciones opciones;
    std::string salida;
    // Analizar always replaces this with the regional decimal or the --decimal value.
    char decimal = '.';
};

// -o and --decimal are always accepted, besides each verb's own flags. value_or("") makes a
// missing -o and an empty one the same case, a usage error.
std::optional<Pedido> Analizar(const Argumentos& args, std::size_t posicionales,
                               const std::vector<std::string>& banderas, const std::string& uso,
                               std::ostream& err) {
    auto opciones = AnalizarOpciones(args, posicionales, {"-o", "--decimal"}, banderas, err, uso);
    if (!opciones)
        return std::nullopt;
    Pedido pedido{*opciones, opciones->Valor("-o").value_or(""), DecimalRegional()};
    if (pedido.salida.empty()) {
        err << "usage: " << uso << '\n';
        return std::nullopt;
    }
    if (auto decimal = opciones->Valor("--decimal")) {
        // Only the exact one-character texts "," and "." are accepted.
        if (*decimal != "," && *decimal != ".") {
            err << "--decimal takes \",\" or \".\"\nusage: " << uso << '\n';
            return std::nullopt;
        }
        pedido.decimal = (*decimal)[0];
    }
    return pedido;
}

// The summary's CR line breaks as terminal lines.
std::string LineasDeTerminal(std::string texto) {
    // Every CR becomes LF, so a summary of "a\rb" prints as two lines.
    std::replace(texto.begin(), texto.end(), '\r', '\n');
    return texto;
}

} // namespace

// Writes the values template to the -o path; nothing goes to standard output.
int VerboExportCsv(const Argumentos& args, std::ostream&, std::ostream& err) {
    const std::string uso = "zenta export-csv PROJECT -o OUT.csv [--decimal ,|.]";
    auto pedido = Analizar(args, 1, {}, uso, err);
    if (!pedido)
        return kSalidaUso;
    InterlocutorConsola interlocutor(err);
    auto proyecto = LeerProyectoEntero("export-csv", pedido->opciones.posicionales[0], interlocutor, err);
    if (!proyecto)
        return kSalidaUso;
    try {
        ExportarPlantillaCSV(*proyecto, pedido->salida, pedido->decimal);
    } catch (const ErrorZenta& e) {
        err << "zenta export-csv: " << pedido->salida << ": " << e.what() << '\n';
        return kSalidaUso;
    }
    return kSalidaBien;
}

// Steps in order: read the project, read the CSV bytes, parse them against the project, merge,
// save to -o, then print the summary. A failure at any step stops the later ones.
int VerboImportCsv(const Argumentos& args, std::ostream& out, std::ostream& err) {
    const std::string uso = "zenta import-csv PROJECT VALUES.csv -o OUT.zet [--overwrite] [--decimal ,|.]";
    auto pedido = Analizar(args, 2, {"--overwrite"}, uso, err);
    if (!pedido)
        return kSalidaUso;
    InterlocutorConsola interlocutor(err);
    auto proyecto = LeerProyectoEntero("import-csv", pedido->opciones.posicionales[0], interlocutor, err);
    if (!proyecto)
        return kSalidaUso;
    const std::string& rutaValores = pedido->opciones.posicionales[1];
    std::string bytes;
    try {
        bytes = LeerArchivoCompleto(rutaValores);
    } catch (const ErrorZenta& e) {
        err << "zenta import-csv: " << rutaValores << ": " << e.what() << '\n';
        return kSalidaUso;
    }
    CamposNoNumericos noNumericos;
    // Fields that could not be read as numbers are gathered here; they are reported after the
    // summary.
    const auto copia = LeerValoresCSVBytes(bytes, *proyecto, pedido->decimal, &noNumericos);
    MostrarIncidencias(copia.incidencias, interlocutor);
    // Parse incidents are shown first; a failed parse is a refusal (1).
    if (!copia)
        return kSalidaRechazo;
    const auto resumen =
        FusionarValoresCSV(*proyecto, *copia, pedido->opciones.Bandera("--overwrite"), interlocutor);
    if (!resumen)
        return kSalidaRechazo;
    // Informar reports a failed save on the console and returns false, giving the usage exit code.
    if (!Informar(GuardarProyecto(pedido->salida, *proyecto, pedido->decimal), interlocutor))
        return kSalidaUso;
    out << LineasDeTerminal(TextoResumenImportacion(*resumen)) << '\n';
    // After the summary, so that nothing is emptied unseen; the import stands.
    if (noNumericos.total > 0)
        err << LineasDeTerminal(TextoCamposNoNumericos(noNumericos)) << '\n';
    return kSalidaBien;
}

} // namespace zenta
