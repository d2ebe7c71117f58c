#pragma once
#include "core/Modelo.hpp"

namespace zenta {

// Rewrites the admissible range of a step function from its first and last
// steps, so that the range test agrees with the steps: a closed first start
// admits the start value, an open one excludes it, and "<" as a start (">"
// as an end) leaves that side unbounded. The model reader calls it right
// after reading the steps.
void AjustarRangoEscalones(FuncionValor& funcion);

} // namespace zenta
