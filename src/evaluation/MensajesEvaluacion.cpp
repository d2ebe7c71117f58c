/*
 * Builds the texts of the evaluation's messages and hands each one to the context's interlocutor.
 * Each title names the indicator or node. Parameter faults show as warnings with an Aceptar
 * button, while range and run-time failures use the critical icon. Line breaks inside the texts
 * are \r, with \r\n before a run-time error's description.
 */
#include "evaluation/MensajesEvaluacion.hpp"

#include "core/Errores.hpp"
#include "core/Numeros.hpp"

namespace zenta {
namespace {

// Starts with \r so it sits on its own line after the sentence it follows.
const char* const kRecompilar = "\rPor favor, vuelva a compilar el modelo en el módulo programador.";

std::string TituloIndicador(const std::string& nombre) {
    return "ZENTA: indicador " + nombre;
}

// An empty parameter prints as nothing, leaving for example "C = " blank in the list.
std::string Texto(const Numero& numero, char decimal) {
    return numero ? FormatearNumero(*numero, decimal) : std::string();
}

std::string Sujeto(const std::string& nombre, ClaseIndicador clase) {
    return (clase == ClaseIndicador::Optativo ? "El valor normalizado del indicador optativo "
                                              : "El valor normalizado del indicador ") +
           nombre;
}

} // namespace

void MensajeParametros(const std::string& nombre, const FuncionValor& funcion,
                       const ContextoEvaluacion& contexto) {
    // Every number in the parameter list is formatted with the context's decimal character.
    char d = contexto.decimal;
    std::string texto =
        "Existe un error en la función de valor que impide el cálculo del valor del indicador " + nombre +
        ":" + "\r\tC = " + Texto(funcion.c, d) + "\r\tP = " + Texto(funcion.p, d) +
        "\r\tK = " + Texto(funcion.k, d) + "\r\tMáxima satisfacción = " + Texto(funcion.puntoMaximo, d) +
        "\r\tMínima satisfacción = " + Texto(funcion.puntoMinimo, d) +
        "\r\rPor favor, revise el modelo en el módulo programador.";
    contexto.interlocutor.Mostrar({TituloIndicador(nombre), texto, Icono::Advertencia, Botones::Aceptar});
}

void MensajeInferiorACero(const std::string& nombre, ClaseIndicador clase,
                          const ContextoEvaluacion& contexto) {
    contexto.interlocutor.Mostrar(
        {TituloIndicador(nombre), Sujeto(nombre, clase) + " es inferior a 0." + kRecompilar, Icono::Critico});
}

void MensajeSuperiorAUno(const std::string& nombre, ClaseIndicador clase,
                         const ContextoEvaluacion& contexto) {
    contexto.interlocutor.Mostrar(
        {TituloIndicador(nombre), Sujeto(nombre, clase) + " es superior a 1." + kRecompilar, Icono::Critico});
}

void MensajeFalloEjecucion(const ErrorZenta& error, ClaseIndicador clase,
                           const ContextoEvaluacion& contexto) {
    // Only the location clause differs between indicators and options; the number and description
    // come from the ErrorZenta.
    std::string donde =
        clase == ClaseIndicador::Optativo
            ? " al aplicar la función de valor en el valor introducido en indicadores optativos "
              "en el módulo usuario."
            : " al aplicar la función de valor en el valor introducido en el módulo usuario.";
    contexto.interlocutor.Mostrar(
        {"ZENTA: Error",
         "Error " + std::to_string(error.numero()) + donde + "\r\n" + error.descripcion() + ".",
         Icono::Critico});
}

// The node's label serves both as the name in the title and as the subject of the text.
void MensajeNodoSuperiorAUno(const std::string& etiqueta, const ContextoEvaluacion& contexto) {
    contexto.interlocutor.Mostrar({TituloIndicador(etiqueta),
                                   "El valor total del nodo " + etiqueta + " es superior a 1." + kRecompilar,
                                   Icono::Critico});
}

} // namespace zenta
