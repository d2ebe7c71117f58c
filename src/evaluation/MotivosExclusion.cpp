/*
 * Explains why an alternative gets no index, indicator by indicator. For each indicator it first
 * checks the input the way the value functions would read it, without evaluating anything. Only
 * when the input looks complete and admissible does it run AplicarFuncionValor, on a copy of the
 * values with a throwaway Alternativa and a silent interlocutor. It blames the function when no
 * clean number results. Out-of-range descriptions use the same range wording as
 * TextoRangoAdmisible.
 */
#include "evaluation/MotivosExclusion.hpp"

#include "core/Errores.hpp"
#include "core/Numeros.hpp"
#include "evaluation/FuncionesBasicas.hpp"
#include "evaluation/FuncionesValor.hpp"

namespace zenta {
namespace {

// The evaluation's messages are for the compilation; here they would repeat.
class Silencio : public Interlocutor {
public:
    // Every message is accepted, so the evaluation carries on as if Aceptar had been pressed.
    Respuesta Mostrar(const Mensaje&) override { return Respuesta::Aceptar; }
    // Any file dialog reads as cancelled.
    std::optional<std::string> ElegirArchivo(const DialogoArchivo&) override { return std::nullopt; }
};

// A slot beyond the stored values counts as empty, as it does in the evaluation.
bool Vacia(const ValoresIndicador& valores, int ranura) {
    return ranura >= valores.numValores() || valores.total(ranura).esVacio();
}

struct Diagnostico {
    MotivoExclusion motivo;
    std::string detalle;
};

// For example, −5 against a '<' minimum of 0 reads "-5 fuera del rango admisible (valor ≥ 0)".
std::string FueraDeRangoTexto(double x, const FuncionValor& funcion, char decimal) {
    return FormatearNumero(x, decimal) + " fuera del rango admisible (" +
           TextoRangoAdmisible(funcion, decimal) + ")";
}

// What the input lacks before any function runs: a missing value, a value
// outside the range, too many options. Nothing when the input is complete.
std::optional<Diagnostico> DiagnosticoEntrada(const FuncionValor& funcion, const ValoresIndicador& valores,
                                              char decimal) {
    switch (funcion.tipo) {
    case TipoFuncion::Continua:
    case TipoFuncion::Escalon: {
        if (Vacia(valores, 0))
            return Diagnostico{MotivoExclusion::Vacio, "sin valor"};
        const double x = valores.total(0).numero();
        if (FueraDeRango(x, funcion))
            return Diagnostico{MotivoExclusion::FueraDeRango, FueraDeRangoTexto(x, funcion, decimal)};
        return std::nullopt;
    }
    case TipoFuncion::Optativos: {
        const int dados = ContarOptativosSeleccionados(valores);
        const std::string pedidos = std::to_string(funcion.optativosAValorar);
        // Fewer options than asked counts as a missing value, e.g. "2 indicadores optativos con
        // valor de 3"; more than asked has its own reason.
        if (dados < funcion.optativosAValorar)
            return Diagnostico{MotivoExclusion::Vacio,
                               std::to_string(dados) + " indicadores optativos con valor de " + pedidos};
        if (dados > funcion.optativosAValorar)
            return Diagnostico{MotivoExclusion::OptativosDeMas,
                               std::to_string(dados) + " indicadores optativos con valor; se piden " +
                                   pedidos};
        return std::nullopt;
    }
    case TipoFuncion::Puntuacion: {
        // The first empty element is the one reported, numbered from 1.
        for (std::size_t i = 0; i < funcion.elementos.size(); ++i)
            if (Vacia(valores, static_cast<int>(i)))
                return Diagnostico{MotivoExclusion::Vacio,
                                   "elemento de puntuación " + std::to_string(i + 1) + " sin valor"};
        try {
            const auto puntos = PuntosPuntuacion(valores, funcion);
            // A numeric element without its points or limits gives no score here, so that case is
            // left to the evaluation below.
            if (puntos && FueraDeRango(*puntos, funcion))
                return Diagnostico{MotivoExclusion::FueraDeRango,
                                   "la puntuación " + FueraDeRangoTexto(*puntos, funcion, decimal)};
        } catch (const ErrorZenta&) {
            // The function itself fails below.
        }
        return std::nullopt;
    }
    case TipoFuncion::Ninguna:
        break;
    }
    return std::nullopt;
}

std::optional<Diagnostico> Diagnosticar(const std::string& codigo, const FuncionValor& funcion,
                                        const ValoresIndicador* valores, char decimal) {
    if (!valores)
        return Diagnostico{MotivoExclusion::Vacio, "sin valor"};
    if (auto entrada = DiagnosticoEntrada(funcion, *valores, decimal))
        return entrada;
    // The real alternative and its values stay untouched: the evaluation marks marca instead and
    // can rewrite cells only in copia.
    Silencio silencio;
    const ContextoEvaluacion contexto{silencio, decimal};
    Alternativa marca;
    ValoresIndicador copia = *valores;
    const Resultado r = AplicarFuncionValor(codigo, marca, copia, funcion, contexto);
    // An empty result, an Error or an incomplete mark all count as the function's fault, since the
    // input has already passed the checks above.
    if (r.esNumero() && !marca.incompleta)
        return std::nullopt;
    return Diagnostico{MotivoExclusion::ErrorFuncion, "la función de valor no da valor (revise el modelo)"};
}

char Relacion(const std::optional<Cota>& cota) {
    return cota && !cota->signo.empty() ? cota->signo.front() : '\0';
}

} // namespace

std::vector<IndicadorExcluyente> MotivosExclusion(const Modelo& modelo, const Alternativa& alternativa,
                                                  char decimal) {
    std::vector<IndicadorExcluyente> motivos;
    RecorrerIndicadores(modelo, [&](const PosicionIndicador& p, const NodoRequerimiento& indicador) {
        // An indicator without its own code takes the one built from its position.
        const std::string codigo = indicador.codigo.empty() ? CodigoIndicador(p) : indicador.codigo;
        if (auto d = Diagnosticar(codigo, indicador.funcion, Valores(alternativa, p), decimal))
            motivos.push_back({p, codigo, d->motivo, codigo + " " + indicador.nombre + ": " + d->detalle});
    });
    return motivos;
}

std::string TextoRangoAdmisible(const FuncionValor& funcion, char decimal) {
    // As the range test reads the limits: "<" and ">" admit the limit itself,
    // "=" excludes it, any other relation tests nothing.
    const char inferior = Relacion(funcion.minimo);
    const char superior = Relacion(funcion.maximo);
    const bool hayInferior = inferior == '<' || inferior == '=';
    const bool haySuperior = superior == '>' || superior == '=';
    std::string texto;
    // A lower limit alone is written from the value's side, as "valor ≥ 0", instead of leaving "0
    // ≤ " with nothing after it.
    if (hayInferior && !haySuperior)
        return std::string(inferior == '<' ? "valor ≥ " : "valor > ") +
               FormatearNumero(funcion.minimo->numero, decimal);
    if (hayInferior)
        texto = FormatearNumero(funcion.minimo->numero, decimal) + (inferior == '<' ? " ≤ " : " < ");
    // Both limits give for example "0 < valor ≤ 100" from an '=' 0 minimum and a '>' 100 maximum;
    // no limits give an empty text.
    if (haySuperior)
        texto += std::string("valor") + (superior == '>' ? " ≤ " : " < ") +
                 FormatearNumero(funcion.maximo->numero, decimal);
    return texto;
}

} // namespace zenta
