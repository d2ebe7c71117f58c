/*
 * Draws the five level icons with QPainter onto a transparent image. Each drawing routine works in
 * a 16-unit space, which the painter's scale doubles to 32 pixels. ImagenNodo picks the routine by
 * number. PixmapNodo wraps the image with a device pixel ratio of kEscala, so it shows at 16
 * logical pixels.
 */
#include "ui/ImagenesNodo.hpp"

#include <QPainter>
#include <QPolygonF>

namespace zenta {
namespace {

// This single value sets the image size, the painter scale and the pixmap's pixel ratio, so those
// three stay consistent.
constexpr int kEscala = 2;

// Draws a blue rounded square crossed by two white bars.
void DibujarRequerimiento(QPainter& p) {
    p.setBrush(QColor(30, 80, 160));
    p.setPen(QPen(QColor(15, 40, 90), 1));
    p.drawRoundedRect(QRectF(2, 2, 12, 12), 2, 2);
    p.setPen(QPen(Qt::white, 1.6));
    p.drawLine(QPointF(5, 6), QPointF(11, 6));
    p.drawLine(QPointF(5, 10), QPointF(11, 10));
}

// Draws a green disc with a white dot in the centre.
void DibujarCriterio(QPainter& p) {
    p.setBrush(QColor(40, 150, 70));
    p.setPen(QPen(QColor(20, 80, 35), 1));
    p.drawEllipse(QRectF(2.5, 2.5, 11, 11));
    p.setBrush(Qt::white);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QRectF(6, 6, 4, 4));
}

void Poligono(QPainter& p, const QPolygonF& puntos, const QColor& relleno, const QColor& borde) {
    p.setBrush(relleno);
    p.setPen(QPen(borde, 1));
    p.drawPolygon(puntos);
}

void DibujarSubcriterio(QPainter& p) {
    Poligono(p, {{8, 2.5}, {14, 13.5}, {2, 13.5}}, QColor(235, 150, 30), QColor(150, 85, 10));
}

void DibujarIndicador(QPainter& p) {
    Poligono(p, {{8, 3}, {13, 8}, {8, 13}, {3, 8}}, QColor(200, 40, 40), QColor(110, 20, 20));
}

void DibujarModelo(QPainter& p) {
    // A closed book: cover, spine and the edge of the pages.
    p.setPen(QPen(QColor(60, 40, 20), 1));
    p.setBrush(QColor(250, 245, 225));
    // The page block is drawn first and the cover is drawn over it, offset up and to the left, so
    // only the right and bottom edges of the pages show.
    p.drawRect(QRectF(4.5, 2.5, 9, 12));
    p.setBrush(QColor(140, 90, 40));
    p.drawRect(QRectF(2.5, 1.5, 9, 12));
    p.setPen(QPen(QColor(250, 230, 160), 1.2));
    p.drawLine(QPointF(5, 5), QPointF(9.5, 5));
    p.drawLine(QPointF(5, 7.5), QPointF(9.5, 7.5));
}

} // namespace

QImage ImagenNodo(int numero) {
    // The check relies on the five constants being consecutive from 1 to 5, so the default branch
    // below only ever receives kImagenModelo.
    if (numero < kImagenRequerimiento || numero > kImagenModelo)
        return {};
    QImage imagen(kLadoImagenNodo * kEscala, kLadoImagenNodo * kEscala, QImage::Format_ARGB32_Premultiplied);
    // A new ARGB image holds undefined pixels, so it is cleared to transparent before painting.
    imagen.fill(Qt::transparent);
    QPainter p(&imagen);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(kEscala, kEscala);
    switch (numero) {
    case kImagenRequerimiento:
        DibujarRequerimiento(p);
        break;
    case kImagenCriterio:
        DibujarCriterio(p);
        break;
    case kImagenSubcriterio:
        DibujarSubcriterio(p);
        break;
    case kImagenIndicador:
        DibujarIndicador(p);
        break;
    default:
        DibujarModelo(p);
        break;
    }
    return imagen;
}

QPixmap PixmapNodo(int numero) {
    // For an out-of-range number, the empty image gives an empty pixmap.
    QPixmap pixmap = QPixmap::fromImage(ImagenNodo(numero));
    pixmap.setDevicePixelRatio(kEscala);
    return pixmap;
}

} // namespace zenta
