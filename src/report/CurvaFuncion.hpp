#pragma once
// A value function's curve in its own plot coordinates: x from lo - d to
// hi + d (d = (hi - lo) / 50), y from -0.05 at the bottom to 1.05 at the
// top, the axes in black and the function in blue. The model preview's
// small plots and the report's large ones are both painted by it.
#include "core/Modelo.hpp"

#include <QPainter>
#include <QRectF>

#include <optional>

namespace zenta {

struct EscalaCurva {
    double lo = 0.0, hi = 0.0, d = 0.0;
    double izquierda() const { return lo - d; }
    double derecha() const { return hi + d; }
};

inline constexpr double kCurvaAbajo = -0.05;
inline constexpr double kCurvaArriba = 1.05;

// The x range of a continuous or step function's plot; nothing when the
// function cannot be drawn (a parameter missing, a zero C, K or range).
std::optional<EscalaCurva> EscalaDeFuncion(const FuncionValor& funcion);

// Where a point of the plot falls in the area.
QPointF PuntoCurva(const QRectF& zona, const EscalaCurva& escala, double x, double y);

// Paints the axes and the function over the area; `grosor` is the width of
// a thin line in the painter's units. False, with nothing painted, when the
// function cannot be drawn.
bool PintarCurvaFuncion(QPainter& pintor, const QRectF& zona, const FuncionValor& funcion, double grosor);

} // namespace zenta
