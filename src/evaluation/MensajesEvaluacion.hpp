#pragma once
// The messages of the value functions and node sums, with their exact texts.
#include "core/Modelo.hpp"
#include "evaluation/ContextoEvaluacion.hpp"

#include <string>

namespace zenta {

class ErrorZenta;

// Whose function the message is about: an indicator or one of its options.
enum class ClaseIndicador { Indicador, Optativo };

void MensajeParametros(const std::string& nombre, const FuncionValor& funcion,
                       const ContextoEvaluacion& contexto);
void MensajeInferiorACero(const std::string& nombre, ClaseIndicador clase,
                          const ContextoEvaluacion& contexto);
void MensajeSuperiorAUno(const std::string& nombre, ClaseIndicador clase, const ContextoEvaluacion& contexto);
void MensajeFalloEjecucion(const ErrorZenta& error, ClaseIndicador clase, const ContextoEvaluacion& contexto);
void MensajeNodoSuperiorAUno(const std::string& etiqueta, const ContextoEvaluacion& contexto);

} // namespace zenta
