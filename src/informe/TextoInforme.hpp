#pragma once
// How the report writes its numbers and entered values, in the user's
// decimal character.
#include "core/Modelo.hpp"
#include "core/ValorEntrada.hpp"

#include <string>
#include <vector>

namespace zenta {

// What a cell shows where there is no value.
inline constexpr const char* kSinValor = "—";

// A fixed number of decimals: totals as the compilation prints them (6).
std::string TextoFijo(double valor, int decimales, char decimal);
// A fraction as a percentage with one decimal: 0.8205 gives "82,1 %".
std::string TextoPorcentaje(double fraccion, char decimal, int decimales = 1);
// A weight in percent as the model gives it: "40 %", "12,5 %".
std::string TextoPeso(double porcentaje, char decimal);

// The total cell of an indicator as the user entered it: the number, the
// options given a value ("Opción = 3"), or the scoring elements ("Sí", "No",
// numbers); kSinValor when nothing was entered.
std::string TextoEntrada(const FuncionValor& funcion, const std::vector<ValorEntrada>& celda, char decimal);

// "Sí", "No" or the number, for one cell.
std::string TextoValorIntroducido(const ValorEntrada& valor, char decimal);

// The kind of value function, as a user names it.
std::string NombreFuncion(TipoFuncion tipo);

} // namespace zenta
