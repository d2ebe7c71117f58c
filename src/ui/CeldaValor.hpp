#pragma once
// What one cell of a value grid shows for an indicator of an alternative at
// a component slot and a stage slot (0-based slots).
#include "core/Proyecto.hpp"
#include "ui/FilasArbol.hpp"

#include <QString>

namespace zenta {

enum class TipoCelda {
    SinValores, // the row has no indicator, or the indicator carries no values
    Numero,     // typed in the grid
    Optativos,  // entered in the optional-indicators window
    Puntuacion, // entered in the scoring window
};

struct ContenidoCelda {
    TipoCelda tipo = TipoCelda::SinValores;
    QString texto;
    bool completo = false;
    // A value the evaluation will refuse: the admissible range, else empty.
    QString fueraDeRango;
};

TipoCelda TipoDeFuncion(const FuncionValor& funcion);

// Optional indicators: exactly as many options hold a value at the totals as
// the function asks to value.
bool OptativosCompletos(const ValoresIndicador& valores, const FuncionValor& funcion);
// Scoring: every element holds a value at the totals.
bool PuntuacionCompleta(const ValoresIndicador& valores);

QString TextoValor(const ValorEntrada& valor, char decimal);

// `columnaTotal`: whether the cell stands for the component total, where the
// optional and scoring indicators show their tag ("-" elsewhere).
ContenidoCelda Celda(const Proyecto& proyecto, const FilaArbol& fila, int alternativa, int componente,
                     int etapa, bool columnaTotal, char decimal);

} // namespace zenta
