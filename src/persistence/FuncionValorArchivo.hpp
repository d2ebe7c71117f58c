#pragma once
// The value-function section of one indicator ("FUN_" + identifier keys).
#include "core/Modelo.hpp"
#include "persistence/TextoClave.hpp"

#include <string>

namespace zenta {

// Reads the function filed under the indicator's code; throws ErrorZenta.
FuncionValor LeerFuncionValor(LectorClaves& lector, const std::string& codigo);

// Writes the banner and the keys; the function's identifier (or the code
// when it has none) prefixes every key.
void EscribirFuncionValor(EscritorClaves& e, const FuncionValor& funcion, const std::string& codigo);

} // namespace zenta
