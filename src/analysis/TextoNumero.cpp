/*
 * Turns a double into plain decimal text: snprintf rounds its magnitude to 15 significant digits
 * in exponent form, and the integer and fraction parts are then rebuilt from those digits and the
 * exponent.
 */
#include "analysis/TextoNumero.hpp"

#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace zenta {

std::string TextoNumero(double valor, char decimal) {
    if (!std::isfinite(valor))
        return "0";
    // "d.dddddddddddddde+XX": the 15 significant digits rounded once, by printf.
    char texto[40];
    std::snprintf(texto, sizeof texto, "%.14e", std::abs(valor));
    std::string cifras;
    const char* p = texto;
    for (; *p != 'e'; ++p)
        if (*p != '.')
            cifras += *p;
    const int exponente = std::atoi(p + 1);
    // Zero prints as all zeros, which this trims to nothing, hence the "0" below.
    cifras.erase(cifras.find_last_not_of('0') + 1);
    if (cifras.empty())
        return "0";
    std::string entera, fraccion;
    if (exponente < 0) {
        entera = "0";
        // For 0.00125 the digits "125" and exponent -3 give two leading zeros, so the text is
        // "0.00125".
        fraccion = std::string(std::size_t(-exponente - 1), '0') + cifras;
    } else if (std::size_t(exponente) + 1 >= cifras.size()) {
        entera = cifras + std::string(std::size_t(exponente) + 1 - cifras.size(), '0');
    } else {
        entera = cifras.substr(0, std::size_t(exponente) + 1);
        fraccion = cifras.substr(std::size_t(exponente) + 1);
    }
    return (valor < 0 ? "-" : "") + entera + (fraccion.empty() ? "" : decimal + fraccion);
}

} // namespace zenta
