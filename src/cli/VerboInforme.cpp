// report: the results report as a PDF, a web page or an Excel workbook, with
// the same library code as the program's "Informe..." command. It draws on
// Qt's offscreen platform, so it runs without a display.
#include "cli/Verbos.hpp"

#include "analysis/Robustez.hpp"
#include "cli/InterlocutorConsola.hpp"
#include "cli/LecturaProyecto.hpp"
#include "cli/Opciones.hpp"
#include "cli/PedidoAnalisis.hpp"
#include "cli/Regional.hpp"
#include "core/Archivos.hpp"
#include "core/Errores.hpp"
#include "informe/ContenidoInforme.hpp"
#include "report/Informe.hpp"

#include <QGuiApplication>

#include <cstdio>
#include <memory>

namespace zenta {
namespace {

constexpr const char* kUso =
    "zenta report PROJECT -o OUT.pdf|OUT.html|OUT.xlsx [--robustness N] [--decimal ,|.]";

int Uso(const std::string& motivo, std::ostream& err) {
    err << motivo << "\nusage: " << kUso << '\n';
    return kSalidaUso;
}

// The charts and the PDF need a GUI application; one is started on the
// offscreen platform when none is running, and kept for the rest of the run.
void AsegurarAplicacion() {
    if (QGuiApplication::instance())
        return;
    // Qt's own notes (an unset runtime folder, fonts) are not the tool's diagnostics.
    qInstallMessageHandler([](QtMsgType tipo, const QMessageLogContext&, const QString& texto) {
        if (tipo == QtCriticalMsg || tipo == QtFatalMsg)
            std::fprintf(stderr, "%s\n", qPrintable(texto));
    });
    static int argc = 3;
    static char nombre[] = "zenta", opcion[] = "-platform", plataforma[] = "offscreen";
    static char* argv[] = {nombre, opcion, plataforma, nullptr};
    static std::unique_ptr<QGuiApplication> aplicacion = std::make_unique<QGuiApplication>(argc, argv);
}

std::optional<RobustezInforme> Robustez(const DatosAnalisis& datos, int iteraciones) {
    RobustezInforme r;
    r.opciones.iteraciones = iteraciones;
    r.resultado = zenta::Robustez(datos, r.opciones);
    return r;
}

} // namespace

int VerboReport(const Argumentos& args, std::ostream&, std::ostream& err) {
    auto opciones = AnalizarOpciones(args, 1, {"-o", "--robustness", "--decimal"}, {}, err, kUso);
    if (!opciones)
        return kSalidaUso;
    const auto salida = opciones->Valor("-o");
    if (!salida)
        return Uso("-o names the report to write", err);
    const auto formato = FormatoDeRuta(*salida);
    if (!formato)
        return Uso("the report's name ends in .pdf, .html or .xlsx", err);
    std::optional<int> iteraciones;
    if (auto texto = opciones->Valor("--robustness")) {
        iteraciones = LeerEntero<int>(*texto);
        if (!iteraciones || *iteraciones < 1)
            return Uso("--robustness takes a whole number of 1 or more", err);
    }
    char decimal = DecimalRegional();
    if (auto texto = opciones->Valor("--decimal")) {
        if (*texto != "," && *texto != ".")
            return Uso("--decimal takes \",\" or \".\"", err);
        decimal = (*texto)[0];
    }

    InterlocutorConsola interlocutor(err);
    const auto leido = LeerProyectoEntero("report", opciones->posicionales[0], interlocutor, err,
                                          "the project could not be read whole");
    if (!leido)
        return kSalidaUso;
    const Proyecto& proyecto = *leido;
    const DatosAnalisis datos = PrepararAnalisis(proyecto);
    if (int codigo = ComprobarAnalizable("report", datos.estado, err))
        return codigo;
    if (iteraciones && *iteraciones > MaximoIteraciones(datos.numAlternativas()))
        return Uso("--robustness takes at most " +
                       std::to_string(MaximoIteraciones(datos.numAlternativas())) + " for this project",
                   err);

    AsegurarAplicacion();
    PedidoInforme pedido;
    pedido.decimal = decimal;
    pedido.fecha = FechaInforme();
    if (iteraciones)
        pedido.robustez = Robustez(datos, *iteraciones);
    const ResultadoContenido contenido = PrepararContenido(proyecto, datos, pedido);
    if (int codigo = ComprobarAnalizable("report", contenido.estado, err))
        return codigo;
    try {
        GuardarArchivoAtomico(*salida, GenerarInforme(*formato, proyecto, contenido.contenido, decimal));
    } catch (const ErrorZenta& e) {
        err << "zenta report: " << *salida << ": " << e.what() << '\n';
        return kSalidaUso;
    }
    return kSalidaBien;
}

} // namespace zenta
