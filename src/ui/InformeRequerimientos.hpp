#pragma once
// The requirements report of the model preview: every node with its level
// picture, code, weight and name, and under each indicator a description of
// its value function with a plot where one can be drawn.
#include "core/Modelo.hpp"

#include <QString>

class QTextDocument;

namespace zenta {

class EscritorTextoRico;

// A weight as the report and the tree show it: two decimals, the user's decimal character.
QString TextoPeso(double peso, char decimal);

void EscribirInformeRequerimientos(QTextDocument& documento, const Modelo& modelo, char decimal);

// The lines that describe one indicator's value function, at the deepest indent.
void EscribirFuncionValor(EscritorTextoRico& escritor, const FuncionValor& funcion, char decimal);

} // namespace zenta
