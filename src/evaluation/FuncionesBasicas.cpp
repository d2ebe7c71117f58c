/*
 * Evaluates a continuous or step value function at one number x. Both evaluators first test x with
 * FueraDeRango and report an inadmissible x only through the fueraDeRango flag, leaving any
 * marking to the caller. The continuous one also shows the parameter message and gives Error when
 * its parameters cannot form a curve.
 */
#include "evaluation/FuncionesBasicas.hpp"

#include "core/Errores.hpp"
#include "evaluation/AritmeticaSegura.hpp"
#include "evaluation/FuncionesValor.hpp"
#include "evaluation/MensajesEvaluacion.hpp"

#include <cmath>
#include <limits>

namespace zenta {
namespace {

using namespace aritmetica;

// An empty sign reads as '\0', which no relation test matches, so that limit is ignored.
char Relacion(const Cota& cota) {
    return cota.signo.empty() ? '\0' : cota.signo.front();
}

// Step i+1 is asked for from a '<' end, so a '<' end on the last step throws the subscript error.
Resultado ValorEscalon(const FuncionValor& funcion, std::size_t i) {
    if (i >= funcion.escalones.size())
        throw ErrorZenta(error::kSubindiceFueraDeIntervalo);
    const Numero& valor = funcion.escalones[i].valor;
    return valor ? Resultado::Numero(*valor) : Resultado::Vacio();
}

} // namespace

bool FueraDeRango(double x, const FuncionValor& funcion) {
    bool fuera = false;
    if (const auto& l = funcion.minimo) {
        char relacion = Relacion(*l);
        // With a limit of 0, x = 0 passes a '<' minimum but is out under '='.
        if ((relacion == '<' && x < l->numero) || (relacion == '=' && x <= l->numero))
            fuera = true;
    }
    if (const auto& u = funcion.maximo) {
        char relacion = Relacion(*u);
        if ((relacion == '>' && x > u->numero) || (relacion == '=' && x >= u->numero))
            fuera = true;
    }
    return fuera;
}

Evaluacion EvaluarContinua(const std::string& nombre, double x, const FuncionValor& funcion,
                           const ContextoEvaluacion& contexto) {
    if (FueraDeRango(x, funcion))
        return {Resultado::Vacio(), true};
    const Numero& xmin = funcion.puntoMinimo;
    const Numero& xmax = funcion.puntoMaximo;
    // Beyond either point the value saturates at 0 or 1. Swapped points make a decreasing
    // function, and equal points skip this test.
    if (xmin && xmax) {
        if (*xmax > *xmin) {
            if (x > *xmax)
                return {Resultado::Numero(1.0)};
            if (x < *xmin)
                return {Resultado::Numero(0.0)};
        } else if (*xmax < *xmin) {
            if (x < *xmax)
                return {Resultado::Numero(1.0)};
            if (x > *xmin)
                return {Resultado::Numero(0.0)};
        }
    }
    // An empty C is not a zero C: it cannot be read as a number at all and
    // ends below as a run-time failure, like an empty K or P.
    if ((funcion.c && !(std::abs(*funcion.c) > 0.0)) || !xmin || !xmax) {
        MensajeParametros(nombre, funcion, contexto);
        return {Resultado::Error()};
    }
    double c = Requerido(funcion.c);
    double k = Requerido(funcion.k);
    double p = Requerido(funcion.p);
    // f(x) = (1 − e^(−K(|x−xmin|/C)^P)) / (1 − e), where e is the same term taken at xmax, so xmin
    // gives 0 and xmax gives 1. With xmin 0, xmax 10, C 10, K 1 and P 1, x = 5 gives 0.393 / 0.632
    // ≈ 0.62.
    double e = Exponencial(-k * Potencia(Dividir(std::abs(*xmax - *xmin), c), p));
    if (1.0 - e == 0.0)
        return {Resultado::Vacio()};
    double b = Dividir(1.0, 1.0 - e);
    return {Resultado::Numero(
        Finito(b * (1.0 - Exponencial(-k * Potencia(Dividir(std::abs(x - *xmin), c), p)))))};
}

Evaluacion EvaluarEscalones(double x, const FuncionValor& funcion) {
    if (FueraDeRango(x, funcion))
        return {Resultado::Vacio(), true};
    constexpr double kInfinito = std::numeric_limits<double>::infinity();
    for (std::size_t i = 0; i < funcion.escalones.size(); ++i) {
        const Escalon& escalon = funcion.escalones[i];
        // Bounds compare by their integer part rounded down; a bound the
        // model leaves empty leaves that side of the step open-ended.
        double a = escalon.inicio ? std::floor(escalon.inicio->numero) : -kInfinito;
        double b = escalon.fin ? std::floor(escalon.fin->numero) : kInfinito;
        char s = escalon.inicio ? Relacion(*escalon.inicio) : '\0';
        char e = escalon.fin ? Relacion(*escalon.fin) : '\0';
        // x itself is not floored: bounds 2.7 and 5.9 become 2 and 5, so x = 2.5 falls inside. The
        // first matching step wins.
        if (s == '=' && x == a)
            return {ValorEscalon(funcion, i)};
        // On a '<' end x belongs to the next step, and on an '=' end to this one. Any other sign
        // leaves x to the later steps.
        if (x == b) {
            if (e == '<')
                return {ValorEscalon(funcion, i + 1)};
            if (e == '=')
                return {ValorEscalon(funcion, i)};
        } else if (a < x && x < b) {
            return {ValorEscalon(funcion, i)};
        }
    }
    return {Resultado::Vacio()};
}

} // namespace zenta
