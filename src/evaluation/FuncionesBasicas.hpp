#pragma once
// The continuous and step functions, shared by indicators and their options.
// Arithmetic failures escape as ErrorZenta for the caller's run-time message.
#include "core/Modelo.hpp"
#include "core/Resultado.hpp"
#include "evaluation/ContextoEvaluacion.hpp"

#include <string>

namespace zenta {

struct Evaluacion {
    Resultado resultado;
    bool fueraDeRango = false; // no value because x was not admissible
};

Evaluacion EvaluarContinua(const std::string& nombre, double x, const FuncionValor& funcion,
                           const ContextoEvaluacion& contexto);
Evaluacion EvaluarEscalones(double x, const FuncionValor& funcion);

} // namespace zenta
