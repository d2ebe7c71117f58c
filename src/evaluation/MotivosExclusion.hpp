#pragma once
// Why an alternative is left out of the ranking: which indicators give it no
// value, and what each one lacks. The compiled file does not carry this; the
// results window (and any report) tells the user.
#include "core/Proyecto.hpp"

#include <optional>
#include <string>
#include <vector>

namespace zenta {

enum class MotivoExclusion {
    Vacio,          // the value, an element or an option is missing
    FueraDeRango,   // outside the function's admissible range
    OptativosDeMas, // more options hold a value than the function asks for
    ErrorFuncion,   // the function gives no value for a complete, admissible input
};

struct IndicadorExcluyente {
    PosicionIndicador posicion;
    std::string codigo; // as the evaluation's messages name it
    MotivoExclusion motivo;
    std::string descripcion; // "I1C1R1 Superficie útil: -5 fuera del rango admisible (valor ≥ 0)"
};

// The indicators that leave the alternative without an index, in tree
// order; empty when every indicator gives it a value. The functions are
// evaluated on copies with their messages silenced: nothing is changed or
// shown. `decimal` is the user's decimal character, for the numbers shown.
std::vector<IndicadorExcluyente> MotivosExclusion(const Modelo& modelo, const Alternativa& alternativa,
                                                  char decimal);

// The admissible range of a function as the user reads it ("valor ≥ 0",
// "0 < valor ≤ 100"); empty when it admits every value.
std::string TextoRangoAdmisible(const FuncionValor& funcion, char decimal);

} // namespace zenta
