// check and compile: the completeness check and the compiled file, with the
// same library code as the compilation window.
#include "cli/Verbos.hpp"

#include "cli/Regional.hpp"

#include "cli/InterlocutorConsola.hpp"
#include "cli/LecturaProyecto.hpp"
#include "cli/Opciones.hpp"
#include "cli/TablaResultados.hpp"
#include "core/Errores.hpp"
#include "evaluation/Agregacion.hpp"
#include "evaluation/ComprobacionValores.hpp"
#include "evaluation/ProyectoCompilado.hpp"
#include "persistence/ArchivoProyecto.hpp"

namespace zenta {
namespace {

void EscribirLista(std::ostream& out, const ListaComprobacion& lista) {
    for (const auto& linea : lista.lineas)
        out << linea.texto << '\n';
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
    InterlocutorConsola interlocutor(err);
    auto proyecto = LeerProyectoEntero("compile", opciones->posicionales[0], interlocutor, err);
    if (!proyecto)
        return kSalidaUso;

    ListaComprobacion lista = Compilar(*proyecto);
    if (lista.errores > 0) {
        EscribirLista(out, lista);
        interlocutor.Mostrar(
            {"ZENTA USUARIO: compilación incorrecta",
             "El modelo contiene errores.\nCorríjalos para poder crear el archivo utilizable por "
             "el módulo ZENTA REPORTE.",
             Icono::Informacion});
        return kSalidaRechazo;
    }
    ContextoEvaluacion contexto{interlocutor, DecimalRegional()};
    Resultado evaluacion = EvaluarProyecto(*proyecto, contexto);
    EscribirTablaResultados(out, *proyecto, DecimalRegional());
    if (evaluacion.esError()) {
        interlocutor.Mostrar({"ZENTA USUARIO: compilación incorrecta",
                              "No se ha podido crear el archivo compilado.", Icono::Critico});
        return kSalidaErrorEvaluacion;
    }
    bool fueraDeIntervalo = false;
    if (!GuardarProyectoCompilado(*salida, *proyecto, DecimalRegional(), interlocutor, &fueraDeIntervalo))
        return fueraDeIntervalo ? kSalidaErrorEvaluacion : kSalidaUso;
    interlocutor.Mostrar({"ZENTA USUARIO: compilación correcta",
                          "Se ha creado el archivo compilado:\n" + *salida +
                              "\n\nEste archivo será utilizable por el módulo ZENTA REPORTE.",
                          Icono::Informacion});
    return kSalidaBien;
}

} // namespace zenta
