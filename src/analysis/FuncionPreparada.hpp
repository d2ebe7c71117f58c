#pragma once
// An indicator's value function made ready to be applied many times over
// with no messages, as the analyses need: the constant part of a continuous
// function is worked out once. The outcome is the value the evaluation
// gives, or nothing wherever the evaluation gives no value, fails or marks
// the alternative incomplete (such an alternative takes no part in an
// analysis).
#include "core/Modelo.hpp"
#include "core/Resultado.hpp"
#include "core/ValorEntrada.hpp"

#include <optional>
#include <span>
#include <vector>

namespace zenta {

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
    const FuncionValor* funcion_ = nullptr;
    bool intervalo_ = false; // both points of satisfaction given
    double xmin_ = 0, xmax_ = 0, c_ = 0, k_ = 0, p_ = 0, b_ = 0;
    Estado estado_ = Estado::SinValor;
};

class FuncionPreparada {
public:
    explicit FuncionPreparada(FuncionValor funcion);
    FuncionPreparada(const FuncionPreparada& otra) : FuncionPreparada(otra.funcion_) {}
    FuncionPreparada& operator=(const FuncionPreparada&) = delete;

    const FuncionValor& funcion() const { return funcion_; }

    // The normalised value for the total cell, one entry per value slot.
    std::optional<double> Aplicar(std::span<const ValorEntrada> celda) const;

    // The slots whose numbers the function reads and that an analysis may
    // vary: slot 0 of a continuous or step function, the options given a
    // value whose own function is continuous or step, the numeric elements
    // of a score. Yes/no answers never vary.
    std::vector<int> RanurasVariables(std::span<const ValorEntrada> celda) const;

    // Whether what reads the slot on its own gives a value for x: an option's
    // own function; the whole function otherwise (always true here).
    bool RanuraConValor(int ranura, double x) const;

    // x moved to the nearest number admitted by what reads the slot: the
    // function's admissible range, an option's own range, or the minimum and
    // maximum of a numeric scoring element. A limit that excludes itself
    // ("=") is approached by the next representable number.
    double AlRango(int ranura, double x) const;

private:
    Resultado Optativo(std::size_t j, const ValorEntrada& valor) const;
    std::optional<double> Optativos(std::span<const ValorEntrada> celda) const;
    std::optional<double> Puntuacion(std::span<const ValorEntrada> celda) const;

    FuncionValor funcion_;
    ContinuaPreparada continua_;               // the function's own, or the score's
    std::vector<ContinuaPreparada> opciones_;  // per option, for continuous options
};

} // namespace zenta
