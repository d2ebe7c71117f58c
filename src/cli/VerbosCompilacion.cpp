// check and compile: the completeness check and the compiled file, with the
// same library code as the compilation window.
#include "cli/Verbos.hpp"

#include "cli/InterlocutorConsola.hpp"
#include "cli/LecturaProyecto.hpp"
#include "cli/Opciones.hpp"
#include "cli/Regional.hpp"
#include "cli/TablaResultados.hpp"
#include "evaluation/ComprobacionValores.hpp"
#include "evaluation/SecuenciaCompilacion.hpp"

namespace zenta {
namespace {

void EscribirLista(std::ostream& out, const ListaComprobacion& lista) {
    for (const auto& linea : lista.lineas)
        out << linea.texto << '\n';
}

// The console with the answers the command line gave beforehand: asking
// for -o is asking for the compiled file, so the sequence's question is
// answered Yes and its file dialog chooses that path.
class InterlocutorCompilacion : public InterlocutorConsola {
public:
    InterlocutorCompilacion(std::ostream& err, std::string salida)
        : InterlocutorConsola(err), salida_(std::move(salida)) {}
    Respuesta Mostrar(const Mensaje& mensaje) override {
        if (mensaje.botones == Botones::SiNo)
            return Respuesta::Si;
        return InterlocutorConsola::Mostrar(mensaje);
    }
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return salida_; }

private:
    std::string salida_;
};

int CodigoDeSalida(DesenlaceCompilacion desenlace) {
    switch (desenlace) {
    case DesenlaceCompilacion::Creado:
        return kSalidaBien;
    case DesenlaceCompilacion::ConErrores:
        return kSalidaRechazo;
    case DesenlaceCompilacion::ErrorEvaluacion:
    case DesenlaceCompilacion::ReporteFueraDeIntervalo:
        return kSalidaErrorEvaluacion;
    default:
        return kSalidaUso;
    }
}

} // namespace

int VerboCheck(const Argumentos& args, std::ostream& out, std::ostream& err) {
    auto opciones = AnalizarOpciones(args, 1, {}, {}, err, "zenta check PROJECT");
    if (!opciones)
        return kSalidaUso;
    InterlocutorConsola interlocutor(err);
    auto proyecto = LeerProyectoEntero("check", opciones->posicionales[0], interlocutor, err);
    if (!proyecto)
        return kSalidaUso;
    ListaComprobacion lista = Compilar(*proyecto);
    EscribirLista(out, lista);
    return lista.errores == 0 ? kSalidaBien : kSalidaRechazo;
}

// The compilation window's sequence, its messages on the console.
int VerboCompile(const Argumentos& args, std::ostream& out, std::ostream& err) {
    const std::string uso = "zenta compile PROJECT -o OUT.zeu";
    auto opciones = AnalizarOpciones(args, 1, {"-o"}, {}, err, uso);
    if (!opciones)
        return kSalidaUso;
    auto salida = opciones->Valor("-o");
    if (!salida) {
        err << "usage: " << uso << '\n';
        return kSalidaUso;
    }
    InterlocutorCompilacion interlocutor(err, *salida);
    auto proyecto = LeerProyectoEntero("compile", opciones->posicionales[0], interlocutor, err);
    if (!proyecto)
        return kSalidaUso;
    const ResultadoCompilacion resultado =
        EjecutarCompilacion(*proyecto, {interlocutor, std::string(), DecimalRegional(), {}});
    if (resultado.desenlace == DesenlaceCompilacion::ConErrores)
        EscribirLista(out, resultado.lista);
    // The table shows what was computed, also when the evaluation stopped.
    if (resultado.evaluado())
        EscribirTablaResultados(out, *proyecto, DecimalRegional());
    return CodigoDeSalida(resultado.desenlace);
}

} // namespace zenta
