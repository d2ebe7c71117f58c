#pragma once
// The pieces of a value function worked out once, so that applying it many
// times costs only what depends on the entered value. Each gives what the
// evaluation's own code gives (FueraDeRango, EvaluarContinua,
// EvaluarEscalones), checked against it by the tests, with no messages.
#include "core/Modelo.hpp"
#include "core/Resultado.hpp"

#include <vector>

namespace zenta {

// The admissible range: "<" and ">" admit the limit itself, "=" excludes it,
// any other relation tests nothing.
class RangoPreparado {
public:
    RangoPreparado() = default;
    explicit RangoPreparado(const FuncionValor& funcion);
    bool Fuera(double x) const {
        return (inferior_ == '<' && x < l_) || (inferior_ == '=' && x <= l_) ||
               (superior_ == '>' && x > u_) || (superior_ == '=' && x >= u_);
    }

private:
    char inferior_ = 0, superior_ = 0;
    double l_ = 0, u_ = 0;
};

// A continuous function (an indicator's, an option's or a score's).
class ContinuaPreparada {
public:
    ContinuaPreparada() = default;
    explicit ContinuaPreparada(const FuncionValor& funcion);
    // Number, no value, or "Error" for a model fault, before the bounds check
    // of the result; `fuera` tells that x was not admissible.
    Resultado Aplicar(double x, bool& fuera) const;

private:
    enum class Estado { Calculable, Fallo, SinValor };
    double Potencia(double base) const;

    RangoPreparado rango_;
    bool intervalo_ = false; // both points of satisfaction given
    double xmin_ = 0, xmax_ = 0, c_ = 0, k_ = 0, p_ = 0, b_ = 0;
    Estado estado_ = Estado::SinValor;
};

// A step function: the bounds as they compare (rounded down) and the values.
class EscalonesPreparados {
public:
    EscalonesPreparados() = default;
    explicit EscalonesPreparados(const FuncionValor& funcion);
    Resultado Aplicar(double x) const; // the range test first, as for the continuous function

private:
    struct Escalon {
        double a, b; // -inf / +inf for a bound the model leaves empty
        char s, e;   // relations of the start and the end
    };
    RangoPreparado rango_;
    std::vector<Escalon> escalones_;
    std::vector<Resultado> valores_;
};

} // namespace zenta
