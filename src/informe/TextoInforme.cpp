/*
 * Turns numbers, weights and entered cells into the report's text in the user's decimal character.
 * TextoPorcentaje scales fractions onto TextoFijo, while weights and entered numbers go through
 * FormatearNumero. TextoEntrada builds its text from TextoValorIntroducido slot by slot, naming
 * each slot after the function's options or scoring elements.
 */
#include "informe/TextoInforme.hpp"

#include "core/Numeros.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace zenta {

std::string TextoFijo(double valor, int decimales, char decimal) {
    char texto[64];
    // printf rounds to the requested decimals with a point, which is then swapped for the user's
    // character: 0.81236 with 4 decimals and ',' gives "0,8124".
    std::snprintf(texto, sizeof texto, "%.*f", decimales, valor);
    std::string s = texto;
    std::replace(s.begin(), s.end(), '.', decimal);
    return s;
}

std::string TextoPorcentaje(double fraccion, char decimal, int decimales) {
    return TextoFijo(fraccion * 100.0, decimales, decimal) + " %";
}

std::string TextoPeso(double porcentaje, char decimal) {
    return FormatearNumero(porcentaje, decimal) + " %";
}

std::string TextoValorIntroducido(const ValorEntrada& valor, char decimal) {
    if (valor.esVacio())
        return kSinValor;
    if (valor.esBooleano())
        return valor.booleano() ? "Sí" : "No";
    return FormatearNumero(valor.numero(), decimal);
}

std::string TextoEntrada(const FuncionValor& funcion, const std::vector<ValorEntrada>& celda, char decimal) {
    auto nombre = [&](std::size_t j) -> std::string {
        if (funcion.tipo == TipoFuncion::Optativos && j < funcion.optativos.size())
            return funcion.optativos[j].nombre;
        if (funcion.tipo == TipoFuncion::Puntuacion && j < funcion.elementos.size())
            return funcion.elementos[j].nombre;
        return {};
    };
    // A lone slot without a name, such as a continuous indicator's, prints just its value.
    if (celda.size() == 1 && nombre(0).empty())
        return TextoValorIntroducido(celda[0], decimal);
    std::string texto;
    for (std::size_t j = 0; j < celda.size(); ++j) {
        // Options left empty are the ones not chosen.
        if (funcion.tipo == TipoFuncion::Optativos && celda[j].esVacio())
            continue;
        if (!texto.empty())
            texto += "; ";
        // Yes/no answers come back from a project file as the numbers -1 and 0.
        const bool siNo = funcion.tipo == TipoFuncion::Puntuacion && j < funcion.elementos.size() &&
                          funcion.elementos[j].tipo == TipoElemento::Booleana;
        // Each slot reads "name = value", with a scoring element's yes/no answer shown as Sí or
        // No.
        texto += nombre(j) + " = " +
                 (siNo && celda[j].esSi()   ? std::string("Sí")
                  : siNo && celda[j].esNo() ? std::string("No")
                                            : TextoValorIntroducido(celda[j], decimal));
    }
    // When every option was left empty, or the cell has no slots, the dash stands for nothing
    // entered.
    return texto.empty() ? kSinValor : texto;
}

std::string NombreFuncion(TipoFuncion tipo) {
    switch (tipo) {
    case TipoFuncion::Continua:
        return "continua";
    case TipoFuncion::Escalon:
        return "escalones";
    case TipoFuncion::Optativos:
        return "indicadores optativos";
    case TipoFuncion::Puntuacion:
        return "puntuación";
    // Ninguna, and any value outside the listed kinds, falls through to "ninguna".
    case TipoFuncion::Ninguna:
        break;
    }
    return "ninguna";
}

} // namespace zenta
