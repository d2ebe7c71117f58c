#pragma once
// Numbers of the analyses' outputs: at most 15 significant digits (what a
// double holds for certain), plain decimal notation with no exponent and no
// trailing zeros, with the decimal character asked for.
#include <string>

namespace zenta {

std::string TextoNumero(double valor, char decimal = '.');

} // namespace zenta
