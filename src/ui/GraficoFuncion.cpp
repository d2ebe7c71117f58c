/*
 * Builds the small plot images of value functions. Each public entry point fills in the function,
 * or copies it with its type forced, and Graficar paints it with the same curve routine the report
 * uses.
 */
#include "ui/GraficoFuncion.hpp"

#include "report/CurvaFuncion.hpp"

#include <QPainter>

namespace zenta {
namespace {

// The plot fills the picture; the report draws its larger ones with the same curve.
std::optional<QImage> Graficar(const FuncionValor& f) {
    // Each side is kEscalaGrafico times the report size: 480 × 303 pixels.
    QImage imagen(kTamanoGrafico * kEscalaGrafico, QImage::Format_RGB32);
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    // When the curve cannot be drawn, the partly painted image is dropped and no picture is
    // returned.
    if (!PintarCurvaFuncion(pintor, QRectF(imagen.rect()), f, kEscalaGrafico))
        return std::nullopt;
    // The painter is ended before the image is returned, so no painting is still open on it.
    pintor.end();
    return imagen;
}

} // namespace

std::optional<QImage> GraficarContinua(double p, double k, double c, double xMin, double xMax) {
    FuncionValor f;
    f.tipo = TipoFuncion::Continua;
    f.p = p;
    f.k = k;
    f.c = c;
    f.puntoMinimo = xMin;
    f.puntoMaximo = xMax;
    return Graficar(f);
}

std::optional<QImage> GraficarContinua(const FuncionValor& f) {
    // The caller's function is copied, so forcing the type does not change it.
    FuncionValor continua = f;
    continua.tipo = TipoFuncion::Continua;
    return Graficar(continua);
}

std::optional<QImage> GraficarEscalones(const FuncionValor& f) {
    FuncionValor escalones = f;
    escalones.tipo = TipoFuncion::Escalon;
    return Graficar(escalones);
}

} // namespace zenta
