// sensitivity, tornado and robustness: the analyses of a project's ranking,
// with the same library code as the analysis windows.
#include "cli/Verbos.hpp"

#include "analysis/Robustez.hpp"
#include "analysis/SalidaAnalisis.hpp"
#include "analysis/Sensibilidad.hpp"
#include "analysis/Tornado.hpp"
#include "cli/PedidoAnalisis.hpp"

#include <algorithm>
#include <limits>

namespace zenta {

// With --node, only the node whose code is given is analysed; without it, every weighted node is.
// The --csv choice picks CSV with the requested decimal or JSON.
int VerboSensitivity(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto pedido = AnalizarPedido("sensitivity", kUsoSensitivity, args, {"--node"}, err);
    if (!pedido)
        return kSalidaUso;
    DatosAnalisis datos;
    // A non-zero code means the project could not be prepared; it is returned unchanged.
    if (int codigo = PrepararProyecto(*pedido, datos, err))
        return codigo;
    std::vector<SensibilidadNodo> nodos;
    if (auto codigo = pedido->opciones.Valor("--node")) {
        // A negative index means no weighted node has that code, which is a usage error.
        const int nodo = datos.BuscarNodo(*codigo);
        if (nodo < 0) {
            err << "zenta sensitivity: no node " << *codigo << " carries a weight in this project\n";
            return kSalidaUso;
        }
        nodos.push_back(Sensibilidad(datos, nodo));
    } else {
        nodos = SensibilidadTodos(datos);
    }
    return EscribirResultado(*pedido,
                             pedido->csv ? CsvSensibilidad(datos, nodos, pedido->decimal)
                                         : JsonSensibilidad(datos, nodos),
                             out, err);
}

// The default is a 10 percent swing for the alternative datos.Primera() gives; --alternative picks
// another by name.
int VerboTornado(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto pedido = AnalizarPedido("tornado", kUsoTornado, args, {"--alternative", "--pct"}, err);
    if (!pedido)
        return kSalidaUso;
    double porcentaje = 10.0;
    if (auto texto = pedido->opciones.Valor("--pct")) {
        // The percentage is checked before the project is read, so a bad --pct fails without
        // opening the file.
        auto numero = NumeroNoNegativo(*texto);
        if (!numero)
            return ErrorDeUso(*pedido, "--pct takes a percentage of 0 or more", err);
        porcentaje = *numero;
    }
    DatosAnalisis datos;
    if (int codigo = PrepararProyecto(*pedido, datos, err))
        return codigo;
    int alternativa = datos.Primera();
    if (auto nombre = pedido->opciones.Valor("--alternative")) {
        alternativa = datos.BuscarAlternativa(*nombre);
        if (alternativa < 0) {
            // A name that is not found is told apart: if it is among the incomplete alternatives
            // the exit is refusal (1), otherwise usage (2).
            const bool incompleta = std::find(datos.incompletas.begin(), datos.incompletas.end(), *nombre) !=
                                    datos.incompletas.end();
            err << "zenta tornado: "
                << (incompleta ? "the alternative \"" + *nombre + "\" is incomplete\n"
                               : "no alternative is named \"" + *nombre + "\"\n");
            return incompleta ? kSalidaRechazo : kSalidaUso;
        }
    }
    const ResultadoTornado tornado = Tornado(datos, alternativa, porcentaje);
    return EscribirResultado(
        *pedido, pedido->csv ? CsvTornado(datos, tornado, pedido->decimal) : JsonTornado(datos, tornado), out,
        err);
}

// Every option is validated before the project is read, except the iteration ceiling, which
// depends on the project.
int VerboRobustness(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto pedido = AnalizarPedido("robustness", kUsoRobustness, args,
                                 {"--iterations", "--seed", "--weights", "--values"}, err);
    if (!pedido)
        return kSalidaUso;
    OpcionesRobustez opciones;
    const Opciones& o = pedido->opciones;
    if (auto texto = o.Valor("--iterations")) {
        auto n = LeerEntero<int>(*texto);
        if (!n || *n < 1)
            return ErrorDeUso(*pedido, "--iterations takes a whole number of 1 or more", err);
        opciones.iteraciones = *n;
    }
    if (auto texto = o.Valor("--seed")) {
        auto semilla = LeerEntero<std::uint64_t>(*texto);
        if (!semilla)
            return ErrorDeUso(*pedido, "--seed takes a whole number from 0 to 18446744073709551615", err);
        opciones.semilla = *semilla;
    }
    if (auto texto = o.Valor("--weights")) {
        // The word "simplex" is tested before the number, so it is never parsed as a percentage.
        if (*texto == "simplex") {
            opciones.pesos = ModoPesos::Simplex;
        } else if (auto p = NumeroNoNegativo(*texto)) {
            // A number sets only the weight percentage and leaves the weight mode as
            // OpcionesRobustez sets it.
            opciones.porcentajePesos = *p;
        } else {
            return ErrorDeUso(*pedido, "--weights takes simplex or a percentage of 0 or more", err);
        }
    }
    if (auto texto = o.Valor("--values")) {
        auto p = NumeroNoNegativo(*texto);
        if (!p)
            return ErrorDeUso(*pedido, "--values takes a percentage of 0 or more", err);
        opciones.porcentajeValores = *p;
    }
    DatosAnalisis datos;
    if (int codigo = PrepararProyecto(*pedido, datos, err))
        return codigo;
    // The ceiling depends on the number of alternatives, so it is checked only after reading. The
    // default iteration count is checked too.
    if (const int maximo = MaximoIteraciones(datos.numAlternativas()); opciones.iteraciones > maximo)
        return ErrorDeUso(*pedido,
                          "--iterations takes at most " + std::to_string(maximo) + " for this project", err);
    const ResultadoRobustez robustez = Robustez(datos, opciones);
    return EscribirResultado(
        *pedido, pedido->csv ? CsvRobustez(datos, robustez, pedido->decimal) : JsonRobustez(datos, robustez),
        out, err);
}

} // namespace zenta
