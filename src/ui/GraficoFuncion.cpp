#include "ui/GraficoFuncion.hpp"

#include <QPainter>

#include <cmath>

namespace zenta {
namespace {

constexpr double kYAbajo = -0.05;
constexpr double kYArriba = 1.05;
constexpr int kPuntosCurva = 200;
const QColor kAzul(0, 0, 255);

// Paints in the plot's own coordinates: x from lo - d to hi + d, y from
// -0.05 at the bottom to 1.05 at the top. Line widths are screen pixels.
class Lienzo {
public:
    Lienzo(double lo, double hi, double d)
        : imagen_(kTamanoGrafico * kEscalaGrafico, QImage::Format_RGB32), xIzq_(lo - d), xDer_(hi + d) {
        imagen_.fill(Qt::white);
        pintor_.begin(&imagen_);
        pintor_.setRenderHint(QPainter::Antialiasing);
    }

    void Linea(double x1, double y1, double x2, double y2, const QColor& color, int ancho) {
        QPointF a = Punto(x1, y1), b = Punto(x2, y2);
        if (!Dibujable(a) || !Dibujable(b))
            return;
        pintor_.setPen(QPen(color, ancho * kEscalaGrafico, Qt::SolidLine, Qt::FlatCap));
        pintor_.drawLine(a, b);
    }

    // The base axes and the frame of full satisfaction, in black.
    void Ejes(double lo, double hi, double d) {
        Linea(lo, 0, hi + d / 2, 0, Qt::black, 2);
        Linea(lo, 0, lo, kYArriba, Qt::black, 2);
    }

    QImage Terminar() {
        pintor_.end();
        return imagen_;
    }

private:
    QPointF Punto(double x, double y) const {
        const double ancho = imagen_.width(), alto = imagen_.height();
        return {(x - xIzq_) / (xDer_ - xIzq_) * ancho, (kYArriba - y) / (kYArriba - kYAbajo) * alto};
    }
    // Far-off points of a wild curve are left out rather than overflow the painter.
    static bool Dibujable(const QPointF& p) {
        constexpr double kLimite = 1e6;
        return std::isfinite(p.x()) && std::isfinite(p.y()) && std::abs(p.x()) < kLimite &&
               std::abs(p.y()) < kLimite;
    }

    QImage imagen_;
    QPainter pintor_;
    double xIzq_, xDer_;
};

} // namespace

std::optional<QImage> GraficarContinua(double p, double k, double c, double xMin, double xMax) {
    const double lo = std::min(xMin, xMax), hi = std::max(xMin, xMax);
    const double d = (hi - lo) / 50;
    if (!(d > 0) || !(std::abs(c) > 0))
        return std::nullopt;
    const double e = 1 - std::exp(-k * std::pow(std::abs(xMax - xMin) / c, p));
    if (e == 0 || !std::isfinite(e))
        return std::nullopt;
    auto valor = [&](double x) { return (1 - std::exp(-k * std::pow(std::abs(x - xMin) / c, p))) / e; };

    Lienzo lienzo(lo, hi, d);
    const double paso = (hi - lo) / (kPuntosCurva - 1);
    for (int i = 0; i + 1 < kPuntosCurva; ++i) {
        const double x1 = lo + i * paso, x2 = lo + (i + 1) * paso;
        lienzo.Linea(x1, valor(x1), x2, valor(x2), kAzul, 2);
    }
    lienzo.Ejes(lo, hi, d);
    const double y1 = std::round(valor(xMax) * 10000) / 10000;
    lienzo.Linea(xMax, 0, xMax, y1, Qt::black, 1);
    lienzo.Linea(lo, y1, xMax, y1, Qt::black, 1);
    return lienzo.Terminar();
}

std::optional<QImage> GraficarContinua(const FuncionValor& f) {
    if (!f.p || !f.k || !f.c || !f.puntoMinimo || !f.puntoMaximo)
        return std::nullopt;
    return GraficarContinua(*f.p, *f.k, *f.c, *f.puntoMinimo, *f.puntoMaximo);
}

std::optional<QImage> GraficarEscalones(const FuncionValor& f) {
    const auto& escalones = f.escalones;
    std::optional<double> lo, hi;
    if (f.minimo)
        lo = f.minimo->numero;
    else if (!escalones.empty() && escalones.front().inicio)
        lo = escalones.front().inicio->numero;
    if (f.maximo)
        hi = f.maximo->numero;
    else if (!escalones.empty() && escalones.back().fin)
        hi = escalones.back().fin->numero;
    if (!lo || !hi)
        return std::nullopt;
    const double d = (*hi - *lo) / 50;
    if (!(d > 0))
        return std::nullopt;

    Lienzo lienzo(*lo, *hi, d);
    lienzo.Ejes(*lo, *hi, d);
    lienzo.Linea(*hi, 0, *hi, 1, Qt::black, 1);
    lienzo.Linea(*lo, 1, *hi, 1, Qt::black, 1);
    auto completo = [](const Escalon& e) { return e.inicio && e.fin && e.valor; };
    for (std::size_t i = 0; i < escalones.size(); ++i) {
        const Escalon& e = escalones[i];
        if (!completo(e))
            continue;
        lienzo.Linea(e.inicio->numero, *e.valor, e.fin->numero, *e.valor, kAzul, 3);
        if (i + 1 < escalones.size() && completo(escalones[i + 1]))
            lienzo.Linea(e.fin->numero, *e.valor, e.fin->numero, *escalones[i + 1].valor, kAzul, 1);
    }
    return lienzo.Terminar();
}

} // namespace zenta
