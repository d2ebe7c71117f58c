/*
 * Paints a value function's curve into a rectangle. EscalaDeFuncion picks the x range, from the
 * step bounds or from the continuous function's minimum and maximum points, and PuntoCurva maps
 * plot coordinates onto the area. A Trazo draws each segment through that mapping and skips
 * segments whose ends are not finite or lie far off. PintarCurvaFuncion checks the scale first and
 * then hands off to the step or continuous painter inside a save/restore pair, so the pen and
 * antialiasing settings do not stay on the caller's painter.
 */
#include "report/CurvaFuncion.hpp"

#include <cmath>

namespace zenta {
namespace {

constexpr int kPuntosCurva = 200;
const QColor kAzul(0, 0, 255);

// The continuous function of its parameters; nothing when it cannot be drawn.
struct Continua {
    double xMin, xMax, c, k, p, e;
    // Divided by e, the raw value at xMax, so the curve reaches 1 there; e.g. with k 1, p 1, c 10,
    // xMin 0 and xMax 10, e = 1 - exp(-1) ≈ 0.632 and the value at 10 is 1. The abs makes distance
    // from xMin count the same on either side.
    double operator()(double x) const { return (1 - std::exp(-k * std::pow(std::abs(x - xMin) / c, p))) / e; }
};

std::optional<Continua> PrepararContinua(const FuncionValor& f) {
    // The negated comparison rejects a NaN C as well as a zero one.
    if (!f.p || !f.k || !f.c || !f.puntoMinimo || !f.puntoMaximo || !(std::abs(*f.c) > 0))
        return std::nullopt;
    const double e = 1 - std::exp(-*f.k * std::pow(std::abs(*f.puntoMaximo - *f.puntoMinimo) / *f.c, *f.p));
    // A zero e (K zero or an empty range) would divide every value by zero; a non-finite e comes
    // from overflowing parameters.
    if (e == 0 || !std::isfinite(e))
        return std::nullopt;
    return Continua{*f.puntoMinimo, *f.puntoMaximo, *f.c, *f.k, *f.p, e};
}

std::optional<EscalaCurva> Escala(double lo, double hi) {
    // d is the margin on each side, a fiftieth of the range; e.g. lo 0 and hi 100 give d 2, so the
    // plot spans -2 to 102. The negated test also turns away hi ≤ lo and NaN bounds.
    const double d = (hi - lo) / 50;
    if (!(d > 0) || !std::isfinite(d))
        return std::nullopt;
    return EscalaCurva{lo, hi, d};
}

class Trazo {
public:
    Trazo(QPainter& pintor, const QRectF& zona, const EscalaCurva& escala, double grosor)
        : pintor_(pintor), zona_(zona), escala_(escala), grosor_(grosor) {}

    void Linea(double x1, double y1, double x2, double y2, const QColor& color, int ancho) {
        const QPointF a = PuntoCurva(zona_, escala_, x1, y1), b = PuntoCurva(zona_, escala_, x2, y2);
        if (!Dibujable(a) || !Dibujable(b))
            return;
        // The width is counted in thin lines and scaled by grosor; flat caps keep each segment
        // from reaching past its end points.
        pintor_.setPen(QPen(color, ancho * grosor_, Qt::SolidLine, Qt::FlatCap));
        pintor_.drawLine(a, b);
    }

    // The base axes, in black.
    void Ejes() {
        // The x axis runs half a margin past hi; the y axis rises to the top of the plot.
        Linea(escala_.lo, 0, escala_.hi + escala_.d / 2, 0, Qt::black, 2);
        Linea(escala_.lo, 0, escala_.lo, kCurvaArriba, Qt::black, 2);
    }

private:
    // Far-off points of a wild curve are left out rather than overflow the painter.
    static bool Dibujable(const QPointF& p) {
        constexpr double kLimite = 1e6;
        return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < kLimite &&
               std::abs(p.y()) < kLimite;
    }
    QPainter& pintor_;
    QRectF zona_;
    EscalaCurva escala_;
    double grosor_;
};

void PintarContinua(Trazo& trazo, const EscalaCurva& e, const Continua& valor) {
    // kPuntosCurva sample points give one fewer segment, spanning lo to hi exactly.
    const double paso = (e.hi - e.lo) / (kPuntosCurva - 1);
    for (int i = 0; i + 1 < kPuntosCurva; ++i) {
        const double x1 = e.lo + i * paso, x2 = e.lo + (i + 1) * paso;
        trazo.Linea(x1, valor(x1), x2, valor(x2), kAzul, 2);
    }
    trazo.Ejes();
    // The value at xMax, rounded to four decimals, is marked by a drop line to the x axis and a
    // guide back to the y axis.
    const double y1 = std::round(valor(valor.xMax) * 10000) / 10000;
    trazo.Linea(valor.xMax, 0, valor.xMax, y1, Qt::black, 1);
    trazo.Linea(e.lo, y1, valor.xMax, y1, Qt::black, 1);
}

void PintarEscalones(Trazo& trazo, const EscalaCurva& e, const std::vector<Escalon>& escalones) {
    trazo.Ejes();
    // Step plots mark the level 1 the same way, at hi.
    trazo.Linea(e.hi, 0, e.hi, 1, Qt::black, 1);
    trazo.Linea(e.lo, 1, e.hi, 1, Qt::black, 1);
    auto completo = [](const Escalon& s) { return s.inicio && s.fin && s.valor; };
    for (std::size_t i = 0; i < escalones.size(); ++i) {
        const Escalon& s = escalones[i];
        if (!completo(s))
            continue;
        // Each complete step is a thick horizontal; a thin vertical at its end joins it to the
        // next step's level, only when that step is complete too.
        trazo.Linea(s.inicio->numero, *s.valor, s.fin->numero, *s.valor, kAzul, 3);
        if (i + 1 < escalones.size() && completo(escalones[i + 1]))
            trazo.Linea(s.fin->numero, *s.valor, s.fin->numero, *escalones[i + 1].valor, kAzul, 1);
    }
}

} // namespace

std::optional<EscalaCurva> EscalaDeFuncion(const FuncionValor& f) {
    if (f.tipo == TipoFuncion::Escalon) {
        std::optional<double> lo, hi;
        // Explicit bounds win; otherwise the first step's start and the last step's end are used,
        // and a missing one makes the function undrawable.
        if (f.minimo)
            lo = f.minimo->numero;
        else if (!f.escalones.empty() && f.escalones.front().inicio)
            lo = f.escalones.front().inicio->numero;
        if (f.maximo)
            hi = f.maximo->numero;
        else if (!f.escalones.empty() && f.escalones.back().fin)
            hi = f.escalones.back().fin->numero;
        return lo && hi ? Escala(*lo, *hi) : std::nullopt;
    }
    if (!PrepararContinua(f))
        return std::nullopt;
    // The points are ordered, so a reversed minimum and maximum still give a positive margin.
    return Escala(std::min(*f.puntoMinimo, *f.puntoMaximo), std::max(*f.puntoMinimo, *f.puntoMaximo));
}

QPointF PuntoCurva(const QRectF& zona, const EscalaCurva& e, double x, double y) {
    // y is flipped: kCurvaArriba lands on the area's top edge and kCurvaAbajo on its bottom edge.
    return {zona.left() + (x - e.izquierda()) / (e.derecha() - e.izquierda()) * zona.width(),
            zona.top() + (kCurvaArriba - y) / (kCurvaArriba - kCurvaAbajo) * zona.height()};
}

bool PintarCurvaFuncion(QPainter& pintor, const QRectF& zona, const FuncionValor& f, double grosor) {
    const auto escala = EscalaDeFuncion(f);
    if (!escala)
        return false;
    pintor.save();
    pintor.setRenderHint(QPainter::Antialiasing);
    Trazo trazo(pintor, zona, *escala, grosor);
    if (f.tipo == TipoFuncion::Escalon)
        PintarEscalones(trazo, *escala, f.escalones);
    else
        PintarContinua(trazo, *escala, *PrepararContinua(f));
    pintor.restore();
    return true;
}

} // namespace zenta
