#pragma once
// An indicator's value function made ready to be applied many times over
// with no messages, as the analyses need: the constant part of a continuous
// function is worked out once. The outcome is the value the evaluation
// gives, or nothing wherever the evaluation gives no value, fails or marks
// the alternative incomplete (such an alternative takes no part in an
// analysis).
#include "analysis/PiezasFuncion.hpp"
#include "core/Modelo.hpp"
#include "core/Resultado.hpp"
#include "core/ValorEntrada.hpp"

#include <optional>
#include <span>
#include <vector>

namespace zenta {

class FuncionPreparada {
public:
    explicit FuncionPreparada(FuncionValor funcion);

    const FuncionValor& funcion() const { return funcion_; }

    // The normalised value for the total cell, one entry per value slot.
    std::optional<double> Aplicar(std::span<const ValorEntrada> celda) const;

    // The slots whose numbers the function reads and that an analysis may
    // vary: slot 0 of a continuous or step function, the options given a
    // value whose own function is continuous or step, the numeric elements
    // of a score. Yes/no answers never vary.
    std::vector<int> RanurasVariables(std::span<const ValorEntrada> celda) const;

    // The pieces of Aplicar, for callers that vary one input at a time:
    // a continuous or step function on its value;
    std::optional<double> AplicarNumero(double x) const;
    // option j on its value: a number, no value (it adds nothing) or "Error"
    // (it fails the whole indicator);
    Resultado AplicarOpcion(int j, double x) const;
    // an optional-indicators function on the sum of its options' results;
    std::optional<double> AplicarMedia(double suma) const;
    // what numeric scoring element i adds to the sum for the value v;
    double Puntos(int i, double v) const;
    // the score's function of its sum.
    std::optional<double> AplicarSuma(double suma) const;

    // x moved to the nearest number admitted by what reads the slot: the
    // function's admissible range, an option's own range, or the minimum and
    // maximum of a numeric scoring element. A limit that excludes itself
    // ("=") is approached by the next representable number.
    double AlRango(int ranura, double x) const;

private:
    // An option's own function, or an indicator's continuous or step function.
    struct Simple {
        TipoFuncion tipo = TipoFuncion::Ninguna;
        ContinuaPreparada continua;
        EscalonesPreparados escalones;
        explicit Simple(const FuncionValor& f);
        Resultado Aplicar(double x) const; // with the bounds check of the result
    };
    // The points of one scoring element, worked out up to the entered value.
    struct Elemento {
        bool booleana = false;
        Numero puntosSi, puntosNo; // yes/no elements
        bool calculable = false;   // numeric elements: every number given
        double puntos = 0, rango = 0;
    };

    std::optional<double> Optativos(std::span<const ValorEntrada> celda) const;
    std::optional<double> Puntuacion(std::span<const ValorEntrada> celda) const;

    FuncionValor funcion_;
    Simple simple_;                // the function's own
    ContinuaPreparada puntuacion_; // a score's function of its sum
    std::vector<Elemento> elementos_;
    std::vector<Simple> opciones_;
};

} // namespace zenta
