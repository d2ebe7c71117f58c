#pragma once
// Arithmetic of the value functions. Every operation that would yield NaN or
// infinity throws ErrorZenta instead, so nothing undefined reaches the
// aggregation or the report.
#include "core/Modelo.hpp"

namespace zenta::aritmetica {

// The number, or ErrorZenta 13 when the model left it empty.
double Requerido(const Numero& numero);
// ErrorZenta 5 for NaN, 6 for infinity.
double Finito(double valor);
// ErrorZenta 11 when the divisor is 0.
double Dividir(double dividendo, double divisor);
double Potencia(double base, double exponente);
double Exponencial(double exponente);

} // namespace zenta::aritmetica
