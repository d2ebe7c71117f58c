/*
 * Holds the steps the analysis verbs share. AnalizarPedido parses the common output options plus
 * the verb's own. PrepararProyecto reads the project whole, prepares it and checks it through
 * ComprobarAnalizable. EscribirResultado sends the bytes to standard output or to the -o file.
 * Each failure prints its reason on err and returns a nonzero exit code.
 */
#include "cli/PedidoAnalisis.hpp"

#include "cli/InterlocutorConsola.hpp"
#include "cli/LecturaProyecto.hpp"
#include "cli/Regional.hpp"
#include "cli/Verbos.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "core/Numeros.hpp"

#include <cmath>

namespace zenta {

std::optional<PedidoAnalisis> AnalizarPedido(const std::string& verbo, const std::string& uso,
                                             const std::vector<std::string>& args,
                                             const std::vector<std::string>& propias, std::ostream& err) {
    // The verb's own value options are added here and no flags are accepted, so exactly one
    // positional, the project path, is allowed.
    std::vector<std::string> conValor = {"--format", "-o", "--decimal"};
    conValor.insert(conValor.end(), propias.begin(), propias.end());
    auto opciones = AnalizarOpciones(args, 1, conValor, {}, err, uso);
    if (!opciones)
        return std::nullopt;
    // The decimal character starts as the regional one, and the format starts as JSON because csv
    // is false.
    PedidoAnalisis pedido{verbo, uso, *opciones, false, DecimalRegional(), opciones->Valor("-o")};
    if (auto formato = opciones->Valor("--format")) {
        if (*formato != "csv" && *formato != "json") {
            ErrorDeUso(pedido, "--format takes csv or json", err);
            return std::nullopt;
        }
        pedido.csv = *formato == "csv";
    }
    if (auto decimal = opciones->Valor("--decimal")) {
        if (*decimal != "," && *decimal != ".") {
            ErrorDeUso(pedido, "--decimal takes \",\" or \".\"", err);
            return std::nullopt;
        }
        // Only "," and "." pass the check above, so the first character is the whole value.
        pedido.decimal = (*decimal)[0];
    }
    return pedido;
}

int ErrorDeUso(const PedidoAnalisis& pedido, const std::string& motivo, std::ostream& err) {
    err << motivo << "\nusage: " << pedido.uso << '\n';
    return kSalidaUso;
}

int ComprobarAnalizable(const std::string& verbo, EstadoAnalisis estado, std::ostream& err) {
    const std::string prefijo = "zenta " + verbo + ": ";
    switch (estado) {
    case EstadoAnalisis::Listo:
        return kSalidaBien;
    case EstadoAnalisis::SinAlternativasCompletas:
        err << prefijo << "no alternative is complete\n";
        return kSalidaRechazo;
    case EstadoAnalisis::ErrorEvaluacion:
        err << prefijo << "the evaluation stopped with \"Error\": a node's value is above 1\n";
        return kSalidaErrorEvaluacion;
    }
    // Reached only for a state outside the enum.
    return kSalidaUso;
}

int PrepararProyecto(const PedidoAnalisis& pedido, DatosAnalisis& datos, std::ostream& err) {
    InterlocutorConsola interlocutor(err);
    auto proyecto = LeerProyectoEntero(pedido.verbo, pedido.opciones.posicionales[0], interlocutor, err,
                                       "the project could not be read whole");
    if (!proyecto)
        return kSalidaUso;
    datos = PrepararAnalisis(*proyecto);
    return ComprobarAnalizable(pedido.verbo, datos.estado, err);
}

int EscribirResultado(const PedidoAnalisis& pedido, const std::string& bytes, std::ostream& out,
                      std::ostream& err) {
    if (!pedido.salida) {
        out << bytes;
        return kSalidaBien;
    }
    try {
        // Only ErrorZenta is caught here; it is reported with the output path before the usage
        // exit code is returned.
        GuardarArchivoAtomico(*pedido.salida, bytes);
    } catch (const ErrorZenta& e) {
        err << "zenta " << pedido.verbo << ": " << *pedido.salida << ": " << e.what() << '\n';
        return kSalidaUso;
    }
    return kSalidaBien;
}

std::optional<double> NumeroNoNegativo(const std::string& texto) {
    auto numero = LeerNumeroArchivo(texto);
    // LeerNumeroArchivo does the parsing; NaN, infinities and negative numbers are then refused.
    if (!numero || !std::isfinite(*numero) || *numero < 0.0)
        return std::nullopt;
    return numero;
}

} // namespace zenta
