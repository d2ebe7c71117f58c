#include "analysis/PiezasFuncion.hpp"

#include "core/Errores.hpp"
#include "evaluation/AritmeticaSegura.hpp"

#include <cmath>
#include <limits>

namespace zenta {
namespace {

char Relacion(const std::optional<Cota>& cota) {
    return cota && !cota->signo.empty() ? cota->signo.front() : '\0';
}

} // namespace

RangoPreparado::RangoPreparado(const FuncionValor& funcion)
    : inferior_(Relacion(funcion.minimo)), superior_(Relacion(funcion.maximo)),
      l_(funcion.minimo ? funcion.minimo->numero : 0.0), u_(funcion.maximo ? funcion.maximo->numero : 0.0) {}

ContinuaPreparada::ContinuaPreparada(const FuncionValor& funcion) : rango_(funcion) {
    using namespace aritmetica;
    intervalo_ = funcion.puntoMinimo && funcion.puntoMaximo;
    xmin_ = funcion.puntoMinimo.value_or(0.0);
    xmax_ = funcion.puntoMaximo.value_or(0.0);
    if ((funcion.c && !(std::abs(*funcion.c) > 0.0)) || !intervalo_) {
        estado_ = Estado::Fallo;
        return;
    }
    // What does not depend on the entered value, with the evaluation's own
    // arithmetic: a failure here is the run-time failure of every value.
    try {
        c_ = Requerido(funcion.c);
        k_ = Requerido(funcion.k);
        p_ = Requerido(funcion.p);
        const double e = Exponencial(-k_ * aritmetica::Potencia(Dividir(std::abs(xmax_ - xmin_), c_), p_));
        if (1.0 - e == 0.0)
            return;
        b_ = Dividir(1.0, 1.0 - e);
        estado_ = Estado::Calculable;
    } catch (const ErrorZenta&) {
        estado_ = Estado::SinValor;
    }
}

// The usual exponents without the general power, which is most of the cost
// of a continuous function; the results differ from it by a rounding at most.
double ContinuaPreparada::Potencia(double base) const {
    if (p_ == 1.0)
        return base;
    if (p_ == 2.0)
        return base * base;
    if (p_ == 0.5)
        return std::sqrt(base);
    if (p_ == 1.5)
        return base * std::sqrt(base);
    return std::pow(base, p_);
}

Resultado ContinuaPreparada::Aplicar(double x, bool& fuera) const {
    fuera = rango_.Fuera(x);
    if (fuera)
        return Resultado::Vacio();
    if (intervalo_) {
        if (xmax_ > xmin_) {
            if (x > xmax_)
                return Resultado::Numero(1.0);
            if (x < xmin_)
                return Resultado::Numero(0.0);
        } else if (xmax_ < xmin_) {
            if (x < xmax_)
                return Resultado::Numero(1.0);
            if (x > xmin_)
                return Resultado::Numero(0.0);
        }
    }
    if (estado_ == Estado::Fallo)
        return Resultado::Error();
    if (estado_ == Estado::SinValor)
        return Resultado::Vacio();
    // The evaluation's checked arithmetic, spelled out: any step that is not
    // a finite number is its run-time failure, which gives no value.
    const double base = std::abs(x - xmin_) / c_;
    if (!std::isfinite(base) || (base == 0.0 && p_ < 0.0))
        return Resultado::Vacio();
    const double exponente = -k_ * Potencia(base);
    if (!std::isfinite(exponente))
        return Resultado::Vacio();
    const double v = b_ * (1.0 - std::exp(exponente));
    return std::isfinite(v) ? Resultado::Numero(v) : Resultado::Vacio();
}

EscalonesPreparados::EscalonesPreparados(const FuncionValor& funcion) : rango_(funcion) {
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    for (const auto& e : funcion.escalones) {
        escalones_.push_back({e.inicio ? std::floor(e.inicio->numero) : -kInfinito,
                              e.fin ? std::floor(e.fin->numero) : kInfinito, Relacion(e.inicio),
                              Relacion(e.fin)});
        valores_.push_back(e.valor ? Resultado::Numero(*e.valor) : Resultado::Vacio());
    }
    // An open end on the last step points past it: the run-time failure, no value.
    valores_.push_back(Resultado::Vacio());
}

Resultado EscalonesPreparados::Aplicar(double x) const {
    if (rango_.Fuera(x))
        return Resultado::Vacio();
    for (std::size_t i = 0; i < escalones_.size(); ++i) {
        const Escalon& e = escalones_[i];
        if (e.s == '=' && x == e.a)
            return valores_[i];
        if (x == e.b) {
            if (e.e == '<')
                return valores_[i + 1];
            if (e.e == '=')
                return valores_[i];
        } else if (e.a < x && x < e.b) {
            return valores_[i];
        }
    }
    return Resultado::Vacio();
}

} // namespace zenta
