#pragma once
// Value functions: the entered value of an indicator, in its own unit,
// becomes a normalised satisfaction between 0 and 1.
#include "core/Proyecto.hpp"
#include "core/Resultado.hpp"
#include "evaluation/ContextoEvaluacion.hpp"

#include <optional>
#include <string>

namespace zenta {

// True when x lies outside the function's admissible range: "<" and ">"
// admit the limit itself, "=" excludes it, any other relation tests nothing.
// Serves indicators' and optional indicators' functions alike.
bool FueraDeRango(double x, const FuncionValor& funcion);

// The outcome for one indicator of one alternative, read from the total cell
// (last component slot, last stage slot). Missing or out-of-range input marks
// the alternative incomplete and gives no value without a message; model
// faults show their message and give "Error"; arithmetic failures show the
// run-time message and give no value.
Resultado AplicarFuncionValor(const std::string& nombre, Alternativa& alternativa, ValoresIndicador& valores,
                              const FuncionValor& funcion, const ContextoEvaluacion& contexto);

// The outcome for one optional indicator on its single cell, which is first
// replaced by its real-number form. Only continuous and step functions give
// a value; it never marks the alternative.
Resultado AplicarFuncionOptativo(const std::string& etiqueta, ValorEntrada& valor,
                                 const FuncionValor& funcion, const ContextoEvaluacion& contexto);

// How many elements of the total cell are not empty.
int ContarOptativosSeleccionados(const ValoresIndicador& valores);

// The score of a scoring function at the total cell, the value its range is
// tested on; nothing when an element gives no points. Arithmetic failures
// escape as ErrorZenta.
std::optional<double> PuntosPuntuacion(const ValoresIndicador& valores, const FuncionValor& funcion);

} // namespace zenta
