/*
 * Holds one ranking chart and paints it with the shared chart routines. It sizes itself to the
 * chart's height at 480 pixels wide and renders pictures from an 800-unit layout.
 */
#include "ui/VistaClasificacion.hpp"

#include "report/Graficos.hpp"

#include <QPainter>

namespace zenta {

VistaClasificacion::VistaClasificacion(QWidget* padre) : QWidget(padre) {
    setObjectName(QStringLiteral("graficoResultados"));
    setMinimumHeight(200);
    setAutoFillBackground(true);
    QPalette paleta = palette();
    paleta.setColor(QPalette::Window, Qt::white);
    setPalette(paleta);
}

void VistaClasificacion::setGrafico(GraficoClasificacion grafico) {
    grafico_ = std::move(grafico);
    updateGeometry();
    update();
}

double VistaClasificacion::TamanoTexto() const {
    // Text follows the widget's font at 95 percent but never drops below 9; a 12-pixel font gives
    // 11.4.
    return std::max(9.0, QFontInfo(font()).pixelSize() * 0.95);
}

QSize VistaClasificacion::sizeHint() const {
    // The extra 16 pixels are the 8-pixel margin paintEvent leaves above and below.
    return {480, int(AltoClasificacion(grafico_, 480, TamanoTexto())) + 16};
}

void VistaClasificacion::paintEvent(QPaintEvent*) {
    QPainter pintor(this);
    const QRectF zona = QRectF(rect()).adjusted(8, 8, -8, -8);
    PintarClasificacion(pintor, zona, grafico_, TamanoTexto());
}

QImage VistaClasificacion::Imagen(int ancho) const {
    GraficoDocumento documento{grafico_, 800.0, 0.0, {}};
    // The layout is 800 units wide and scaled by ancho/800, so 1600 gives a factor of 2.
    return ImagenGrafico(documento, ancho / 800.0, 12.0);
}

} // namespace zenta
