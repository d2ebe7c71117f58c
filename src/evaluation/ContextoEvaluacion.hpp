#pragma once
// What every evaluation step needs besides the project: where its messages go
// and the user's decimal character, used when numbers appear in messages.
#include "core/Mensajes.hpp"

namespace zenta {

struct ContextoEvaluacion {
    Interlocutor& interlocutor;
    char decimal = ',';
};

// Values this close to 0 or 1 count as the bound itself: a value entered at
// the point of maximum satisfaction, or weights adding up to exactly 100, may
// come out as 1.0000000000000002 in binary arithmetic.
inline constexpr double kToleranciaLimites = 1e-9;

} // namespace zenta
