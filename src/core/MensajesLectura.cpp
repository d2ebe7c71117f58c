/*
 * Turns incidencias into the messages the programs show, and puts the question about a failed step
 * through an Interlocutor. MostrarIncidencias first gathers every fitted-slot incidencia. It then
 * walks the list in order, showing each one's own message, and shows the shared fitted-slot
 * message once, where the first of them stands. Informar and PoliticaPreguntando reuse the same
 * builders, so writers' failures and reading questions are worded here only.
 */
#include "core/MensajesLectura.hpp"

namespace zenta {
namespace {

std::string Numero(const Incidencia& incidencia) {
    return std::to_string(incidencia.numero);
}

Mensaje Error(std::string titulo, std::string texto) {
    return {std::move(titulo), std::move(texto), Icono::Critico, Botones::Aceptar};
}

Mensaje ArbolNoValido(const char* segundaLinea) {
    return Error("ZENTA: Error.",
                 std::string("Fichero no válido o formato de datos incorrecto.\r\n") + segundaLinea);
}

// One message for every indicator whose stored slots were fitted to the
// model, naming its key; at most the first kListados, then how many more.
Mensaje RanurasAjustadas(const std::vector<const Incidencia*>& ajustes) {
    // With 25 fitted indicators, 20 descriptions are listed, each after a "\r", followed by "... y
    // 5 más.".
    constexpr std::size_t kListados = 20;
    std::string texto = "El número de valores guardado de estos indicadores no coincide con su función de "
                        "valor en el modelo y se ha ajustado a ella: los valores de más se han descartado y "
                        "los que faltan quedan vacíos.";
    for (std::size_t n = 0; n < ajustes.size() && n < kListados; ++n)
        texto += "\r" + ajustes[n]->descripcion;
    if (ajustes.size() > kListados)
        texto += "\r... y " + std::to_string(ajustes.size() - kListados) + " más.";
    return {"ZENTA", texto, Icono::Advertencia, Botones::Aceptar};
}

// The message of one incidencia of another kind than the fitted slots.
std::optional<Mensaje> MensajePropio(const Incidencia& i) {
    switch (i.tipo) {
    // These give no message of their own: a PasoProyecto was put to the policy, a Fallo is
    // reported by the caller, and fitted slots are grouped separately.
    case TipoIncidencia::PasoProyecto:
    case TipoIncidencia::Fallo:
    case TipoIncidencia::RanurasAjustadas:
        return std::nullopt;
    case TipoIncidencia::Componentes:
        return ArbolNoValido("No se ha podido cargar el árbol de componentes.");
    case TipoIncidencia::Etapas:
        return ArbolNoValido("No se ha podido cargar la plantilla de etapas.");
    case TipoIncidencia::Alternativas:
        return Error("ZENTA: error",
                     "Error " + Numero(i) + " al cargar alternativas.\r\n" + i.descripcion + ".");
    case TipoIncidencia::NingunaAlternativa:
        return Error("ZENTA", "No se ha cargado ninguna alternativa.");
    case TipoIncidencia::ValoresSinCuenta:
        return Error("ZENTA: error", i.descripcion + ".");
    case TipoIncidencia::ArchivoValores:
        return Error("ZENTA: error", "Error " + Numero(i) + " al leer el fichero de valores.\r\n" +
                                         i.descripcion + (i.donde.empty() ? "." : " (" + i.donde + ")."));
    case TipoIncidencia::SubcriteriosDistintos:
        return Mensaje{"ZENTA USUARIO",
                       "Uno de los proyectos tiene subcriterios, y el otro no. Es imposible realizar la "
                       "importación de datos",
                       Icono::Ninguno, Botones::Aceptar};
    case TipoIncidencia::NombreConSignoIgual:
        return Error("ZENTA: error", i.descripcion);
    case TipoIncidencia::NombresRepetidos:
        return Error("ZENTA: error", "Existen dos alternativas con el mismo nombre.");
    case TipoIncidencia::GuardarProyecto:
        return Error("ZENTA: Error ", "Error " + Numero(i) + " al guardar el proyecto.\r\n" + i.descripcion);
    case TipoIncidencia::GuardarAlternativas:
        return Error("ZENTA: Error ",
                     "Error " + Numero(i) + " al guardar las alternativas.\r\n" + i.descripcion);
    case TipoIncidencia::GuardarModelo:
        return Error("ZENTA: Error ", "Error " + Numero(i) + " al guardar el modelo.\r\n" + i.descripcion);
    }
    // Reached only for a value outside the enumeration.
    return std::nullopt;
}

} // namespace

Mensaje PreguntaPasoFallido(const Incidencia& incidencia) {
    return {"ZENTA",
            "Error grave " + Numero(incidencia) + " en la carga del proyecto: " + incidencia.descripcion,
            Icono::Critico, Botones::AbortarReintentarIgnorar};
}

Decision PoliticaPreguntando::Decidir(const Incidencia& incidencia) {
    // Any answer other than Retry or Ignore, such as Aceptar from an interlocutor that cannot
    // offer those buttons, aborts.
    switch (interlocutor_.Mostrar(PreguntaPasoFallido(incidencia))) {
    case Respuesta::Reintentar:
        return Decision::Reintentar;
    case Respuesta::Ignorar:
        return Decision::Ignorar;
    default:
        return Decision::Abortar;
    }
}

void MostrarIncidencias(const std::vector<Incidencia>& incidencias, Interlocutor& interlocutor) {
    std::vector<const Incidencia*> ajustes;
    for (const auto& incidencia : incidencias)
        if (incidencia.tipo == TipoIncidencia::RanurasAjustadas)
            ajustes.push_back(&incidencia);
    for (const auto& incidencia : incidencias) {
        if (incidencia.decision)
            continue;
        if (auto mensaje = MensajePropio(incidencia))
            interlocutor.Mostrar(*mensaje);
        else if (!ajustes.empty() && &incidencia == ajustes.front())
            interlocutor.Mostrar(RanurasAjustadas(ajustes));
    }
}

bool Informar(const Escritura& escritura, Interlocutor& interlocutor) {
    if (escritura)
        return true;
    // The failure is wrapped as a one-element list and goes through the same kind switch as a
    // reader's. A failure whose kind has no message of its own, or that carries a decision, shows
    // nothing.
    MostrarIncidencias({*escritura.fallo}, interlocutor);
    return false;
}

Mensaje AvisoLecturaParcial(const std::string& ruta) {
    // Breaks the line with a bare '\n', unlike the other texts, which use "\r\n" or "\r".
    return {"ZENTA USUARIO",
            "El proyecto no se cargó entero desde " + ruta +
                ": guardarlo sobre ese archivo perdería lo que no se pudo leer.\nGuárdelo con otro nombre.",
            Icono::Advertencia, Botones::Aceptar};
}

} // namespace zenta
