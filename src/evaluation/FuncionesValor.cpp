/*
 * Turns an alternative's entered values for one indicator into its normalised satisfaction.
 * AplicarFuncionValor dispatches on the function type to the simple, optional-indicators or
 * scoring path, then passes the outcome through ComprobarIntervalo, all inside one try that turns
 * an escaping ErrorZenta into the run-time message and no value. The paths share the Alternativa's
 * incompleta flag, set whenever input is missing or inadmissible. The optional-indicators path
 * evaluates each option with AplicarFuncionOptativo, which rewrites that option's cell in place.
 */
#include "evaluation/FuncionesValor.hpp"

#include "core/Errores.hpp"
#include "evaluation/AritmeticaSegura.hpp"
#include "evaluation/FuncionesBasicas.hpp"
#include "evaluation/MensajesEvaluacion.hpp"

namespace zenta {
namespace {

using namespace aritmetica;

// A slot beyond the stored values reads as a default ValorEntrada, so the total cell is never
// indexed out of bounds.
ValorEntrada CeldaTotal(const ValoresIndicador& valores, int ranura) {
    return ranura < valores.numValores() ? valores.total(ranura) : ValorEntrada();
}

// A result a hair outside 0 to 1 is the bound itself; further out it is a
// model fault with its message.
Resultado ComprobarIntervalo(const Resultado& resultado, const std::string& nombre, ClaseIndicador clase,
                             const ContextoEvaluacion& contexto) {
    if (!resultado.esNumero())
        return resultado;
    double v = resultado.valor();
    // For example, 1.0000000000000002 is clamped to 1, while −0.5 shows the below-zero message and
    // becomes Error. Empty and Error results pass through untouched.
    if (v < -kToleranciaLimites) {
        MensajeInferiorACero(nombre, clase, contexto);
        return Resultado::Error();
    }
    if (v > 1.0 + kToleranciaLimites) {
        MensajeSuperiorAUno(nombre, clase, contexto);
        return Resultado::Error();
    }
    return Resultado::Numero(v < 0.0 ? 0.0 : v > 1.0 ? 1.0 : v);
}

// Continuous or step function on the first element of the total cell.
Resultado FuncionSimple(const std::string& nombre, Alternativa& alternativa, const ValoresIndicador& valores,
                        const FuncionValor& funcion, const ContextoEvaluacion& contexto) {
    ValorEntrada celda = CeldaTotal(valores, 0);
    // A missing value is not a model fault: it gets no message, only the incomplete mark.
    if (celda.esVacio()) {
        alternativa.incompleta = true;
        return Resultado::Vacio();
    }
    double x = celda.numero();
    Evaluacion e = funcion.tipo == TipoFuncion::Continua ? EvaluarContinua(nombre, x, funcion, contexto)
                                                         : EvaluarEscalones(x, funcion);
    if (e.fueraDeRango)
        alternativa.incompleta = true;
    return e.resultado;
}

Resultado FuncionOptativos(Alternativa& alternativa, ValoresIndicador& valores, const FuncionValor& funcion,
                           const ContextoEvaluacion& contexto) {
    // The number of filled cells must equal the number to value exactly; too few or too many both
    // leave the alternative incomplete.
    if (ContarOptativosSeleccionados(valores) != funcion.optativosAValorar) {
        alternativa.incompleta = true;
        return Resultado::Vacio();
    }
    double suma = 0.0;
    for (std::size_t i = 0; i < funcion.optativos.size(); ++i) {
        ValorEntrada vacia;
        // Options past the stored cells are evaluated on a local empty cell, which yields no
        // value.
        ValorEntrada& celda =
            static_cast<int>(i) < valores.numValores() ? valores.total(static_cast<int>(i)) : vacia;
        const FuncionValor& propia = funcion.optativos[i].funcion;
        // Each option is labelled O, then its 1-based position, then the indicator's identifier.
        // Its cell is rewritten in place, which is why valores is not const.
        Resultado r = AplicarFuncionOptativo("O" + std::to_string(i + 1) + funcion.identificador, celda,
                                             propia, contexto);
        // A failing option cannot be added: the indicator fails as a whole.
        if (r.esError())
            throw ErrorZenta(error::kTiposNoCoinciden);
        // An option giving no value adds nothing, yet the divisor stays the number to value: with
        // 2 to value, results of 0.8 and an empty one give 0.4.
        if (r.esNumero())
            suma += r.valor();
    }
    return Resultado::Numero(Dividir(suma, funcion.optativosAValorar));
}

// Points of one scoring element; nothing when it has none.
std::optional<double> Puntos(const ElementoPuntuacion& elemento, const ValorEntrada& v) {
    // A yes/no element gives its high points for yes and its low points for no; any other value
    // gives nothing.
    if (elemento.tipo == TipoElemento::Booleana) {
        if (v.esSi())
            return Requerido(elemento.puntosAlto);
        if (v.esNo())
            return Requerido(elemento.puntosBajo);
        return std::nullopt;
    }
    if (v.esVacio() || !elemento.puntosAlto || !elemento.puntosBajo || !elemento.maximo || !elemento.minimo)
        return std::nullopt;
    // The points are proportional to the value and not offset by the minimum: v = 50 with points
    // 10 and 0 over a range of 0 to 100 gives 5.
    return Dividir(v.numero() * (*elemento.puntosAlto - *elemento.puntosBajo),
                   *elemento.maximo - *elemento.minimo);
}

Resultado FuncionPuntuacion(const std::string& nombre, Alternativa& alternativa,
                            const ValoresIndicador& valores, const FuncionValor& funcion,
                            const ContextoEvaluacion& contexto) {
    double suma = 0.0;
    for (std::size_t i = 0; i < funcion.elementos.size(); ++i) {
        // A missing element marks the alternative, but the sum goes on, so the function still runs
        // on the partial score.
        if (auto puntos = Puntos(funcion.elementos[i], CeldaTotal(valores, static_cast<int>(i))))
            suma = Finito(suma + *puntos);
        else
            alternativa.incompleta = true;
    }
    // The score is fed to the continuous function, so that function's range limits apply to the
    // score itself.
    Evaluacion e = EvaluarContinua(nombre, suma, funcion, contexto);
    if (e.fueraDeRango)
        alternativa.incompleta = true;
    return e.resultado;
}

} // namespace

std::optional<double> PuntosPuntuacion(const ValoresIndicador& valores, const FuncionValor& funcion) {
    double suma = 0.0;
    for (std::size_t i = 0; i < funcion.elementos.size(); ++i) {
        const auto puntos = Puntos(funcion.elementos[i], CeldaTotal(valores, static_cast<int>(i)));
        // Unlike the scoring path, the first element without points ends the sum here and gives
        // nothing.
        if (!puntos)
            return std::nullopt;
        suma = Finito(suma + *puntos);
    }
    return suma;
}

int ContarOptativosSeleccionados(const ValoresIndicador& valores) {
    int n = 0;
    for (int i = 0; i < valores.numValores(); ++i)
        if (!valores.total(i).esVacio())
            ++n;
    return n;
}

Resultado AplicarFuncionValor(const std::string& nombre, Alternativa& alternativa, ValoresIndicador& valores,
                              const FuncionValor& funcion, const ContextoEvaluacion& contexto) {
    try {
        Resultado r;
        switch (funcion.tipo) {
        case TipoFuncion::Continua:
        case TipoFuncion::Escalon:
            r = FuncionSimple(nombre, alternativa, valores, funcion, contexto);
            break;
        case TipoFuncion::Optativos:
            r = FuncionOptativos(alternativa, valores, funcion, contexto);
            break;
        case TipoFuncion::Puntuacion:
            r = FuncionPuntuacion(nombre, alternativa, valores, funcion, contexto);
            break;
        case TipoFuncion::Ninguna:
            break;
        }
        return ComprobarIntervalo(r, nombre, ClaseIndicador::Indicador, contexto);
    } catch (const ErrorZenta& e) {
        MensajeFalloEjecucion(e, ClaseIndicador::Indicador, contexto);
        return Resultado::Vacio();
    }
}

Resultado AplicarFuncionOptativo(const std::string& etiqueta, ValorEntrada& valor,
                                 const FuncionValor& funcion, const ContextoEvaluacion& contexto) {
    // An empty cell is left as it is and gives no value, which FuncionOptativos simply does not
    // add.
    if (valor.esVacio())
        return Resultado::Vacio();
    try {
        valor = ValorEntrada::Numero(valor.numero());
        Evaluacion e;
        // Any type other than continuous or step leaves the default Evaluacion. The range flag is
        // dropped, so an out-of-range option gives no value without marking anything.
        if (funcion.tipo == TipoFuncion::Continua)
            e = EvaluarContinua(etiqueta, valor.numero(), funcion, contexto);
        else if (funcion.tipo == TipoFuncion::Escalon)
            e = EvaluarEscalones(valor.numero(), funcion);
        return ComprobarIntervalo(e.resultado, etiqueta, ClaseIndicador::Optativo, contexto);
    } catch (const ErrorZenta& e) {
        MensajeFalloEjecucion(e, ClaseIndicador::Optativo, contexto);
        return Resultado::Vacio();
    }
}

} // namespace zenta
