/*
 * Works out what a value-grid cell shows. Celda finds the indicator node and its values for the
 * row and alternative, and picks the cell kind from the node's value function. It then fills in
 * the text, the completeness and, for typed numbers, a range warning. Optional and scoring
 * indicators are only tagged here; their completeness is judged over all their values at the
 * totals.
 */
#include "ui/CeldaValor.hpp"

#include "core/Numeros.hpp"
#include "evaluation/FuncionesValor.hpp"
#include "evaluation/MotivosExclusion.hpp"

namespace zenta {

TipoCelda TipoDeFuncion(const FuncionValor& funcion) {
    switch (funcion.tipo) {
    case TipoFuncion::Optativos:
        return TipoCelda::Optativos;
    case TipoFuncion::Puntuacion:
        return TipoCelda::Puntuacion;
    default:
        return TipoCelda::Numero;
    }
}

bool OptativosCompletos(const ValoresIndicador& valores, const FuncionValor& funcion) {
    int llenos = 0;
    for (int j = 0; j < valores.numValores(); ++j)
        if (!valores.total(j).esVacio())
            ++llenos;
    // The count must match exactly: with optativosAValorar 2, two filled options are complete, but
    // one or three are not.
    return llenos == funcion.optativosAValorar;
}

bool PuntuacionCompleta(const ValoresIndicador& valores) {
    for (int j = 0; j < valores.numValores(); ++j)
        if (valores.total(j).esVacio())
            return false;
    return true;
}

QString TextoValor(const ValorEntrada& valor, char decimal) {
    if (valor.esVacio())
        return {};
    return QString::fromStdString(FormatearNumero(valor.numero(), decimal));
}

namespace {

// The evaluation reads the total cell alone and refuses a value outside the
// function's range: that cell says so as soon as the value is typed.
QString RangoIncumplido(const FuncionValor& funcion, const ValoresIndicador& valores, int componente,
                        int etapa, char decimal) {
    // The total cell is the last slot on both axes: with 3 component slots and 2 stage slots, only
    // slot (2, 1) is checked.
    const bool total = componente == valores.ranurasComponentes() - 1 && etapa == valores.ranurasEtapas() - 1;
    // Only continuous and step functions have a range to check.
    const bool conRango = funcion.tipo == TipoFuncion::Continua || funcion.tipo == TipoFuncion::Escalon;
    const ValorEntrada& valor = valores.valor(componente, etapa, 0);
    if (!total || !conRango || valor.esVacio() || !FueraDeRango(valor.numero(), funcion))
        return {};
    return QString::fromStdString(TextoRangoAdmisible(funcion, decimal));
}

} // namespace

ContenidoCelda Celda(const Proyecto& proyecto, const FilaArbol& fila, int alternativa, int componente,
                     int etapa, bool columnaTotal, char decimal) {
    ContenidoCelda celda;
    // A row that is not an indicator, or an alternative index outside the project, gives an empty
    // SinValores cell.
    if (!fila.esIndicador() || alternativa < 0 ||
        alternativa >= static_cast<int>(proyecto.alternativas.size()))
        return celda;
    const NodoRequerimiento* nodo = Indicador(proyecto.modelo, fila.posicion());
    const ValoresIndicador* valores =
        Valores(proyecto.alternativas[static_cast<std::size_t>(alternativa)], fila.posicion());
    if (!nodo || !valores || componente >= valores->ranurasComponentes() || etapa >= valores->ranurasEtapas())
        return celda;
    celda.tipo = TipoDeFuncion(nodo->funcion);
    switch (celda.tipo) {
    case TipoCelda::Optativos:
        celda.texto = columnaTotal ? QStringLiteral("<optativos>") : QStringLiteral("-");
        celda.completo = OptativosCompletos(*valores, nodo->funcion);
        break;
    case TipoCelda::Puntuacion:
        celda.texto = columnaTotal ? QStringLiteral("<puntuación>") : QStringLiteral("-");
        celda.completo = PuntuacionCompleta(*valores);
        break;
    default:
        // Returns a fresh ContenidoCelda, so the cell falls back to SinValores rather than keeping
        // the kind just set.
        if (valores->numValores() < 1)
            return ContenidoCelda{};
        celda.texto = TextoValor(valores->valor(componente, etapa, 0), decimal);
        // An empty value counts as incomplete.
        celda.completo = !celda.texto.isEmpty();
        celda.fueraDeRango = RangoIncumplido(nodo->funcion, *valores, componente, etapa, decimal);
        break;
    }
    return celda;
}

} // namespace zenta
