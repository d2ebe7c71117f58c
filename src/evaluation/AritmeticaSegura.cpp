/*
 * Guards each operation by passing its inputs and result through Finito, which turns a NaN or
 * infinite value into a numbered ErrorZenta.
 */
#include "evaluation/AritmeticaSegura.hpp"

#include "core/Errores.hpp"

#include <cmath>

namespace zenta::aritmetica {

double Requerido(const Numero& numero) {
    if (!numero)
        throw ErrorZenta(error::kTiposNoCoinciden);
    return *numero;
}

double Finito(double valor) {
    if (std::isnan(valor))
        throw ErrorZenta(error::kArgumentoNoValido);
    if (std::isinf(valor))
        throw ErrorZenta(error::kDesbordamiento);
    return valor;
}

double Dividir(double dividendo, double divisor) {
    if (divisor == 0.0)
        throw ErrorZenta(error::kDivisionPorCero);
    // A quotient of finite numbers can still overflow: 1e308 / 1e-10 is infinite and throws
    // kDesbordamiento.
    return Finito(Finito(dividendo) / divisor);
}

double Potencia(double base, double exponente) {
    // Zero raised to a negative power is reported as division by zero. A negative base with a
    // fractional exponent, such as pow(-8, 0.5), gives NaN and kArgumentoNoValido.
    if (base == 0.0 && exponente < 0.0)
        throw ErrorZenta(error::kDivisionPorCero);
    return Finito(std::pow(Finito(base), Finito(exponente)));
}

double Exponencial(double exponente) {
    return Finito(std::exp(Finito(exponente)));
}

} // namespace zenta::aritmetica
