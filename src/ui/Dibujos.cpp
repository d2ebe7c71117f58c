/*
 * Draws the program's pictures on a transparent square pixmap through Pintar, which maps a 32 by
 * 32 grid onto the side asked for. Small helpers (page, folder, arrow, star, bars) are combined
 * into the logo, the tool-bar icons, the start images and the warning sign. IconoHerramienta picks
 * its drawing by button name and gathers several sizes into one icon. PintarFondo fills the
 * background gradient and, when there is room, adds a faded logo and caption.
 */
#include "ui/Dibujos.hpp"

#include "ui/Estilo.hpp"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>
#include <algorithm>
#include <cmath>

namespace zenta {
namespace {

// The shared colours; outlines and fills are derived from them with darker() and lighter().
const QColor kAzul(24, 78, 140);
const QColor kVerde(46, 139, 87);
const QColor kAmbar(230, 160, 30);
const QColor kTinta(40, 40, 48);

// Every picture is drawn on a 32 x 32 grid and scaled to the size asked for.
template <typename Dibujo> QPixmap Pintar(int lado, Dibujo&& dibujo) {
    QPixmap imagen(lado, lado);
    // A new QPixmap holds undefined pixels, so the fill is needed for the corners outside the
    // shapes to show what lies behind.
    imagen.fill(Qt::transparent);
    QPainter pintor(&imagen);
    pintor.setRenderHint(QPainter::Antialiasing);
    // Scaling the painter lets every drawing use fixed grid numbers: at lado 16 one unit is half a
    // pixel, at 48 it is 1.5 pixels.
    pintor.scale(lado / 32.0, lado / 32.0);
    dibujo(pintor);
    return imagen;
}

void Pagina(QPainter& p, const QRectF& r) {
    QPainterPath hoja;
    // The folded corner is a third of the width: for QRectF(6, 3, 19, 26) it is about 6.33, so the
    // top edge stops near x 18.67 and the right edge starts near y 9.33.
    const qreal doblez = r.width() / 3;
    hoja.moveTo(r.topLeft());
    hoja.lineTo(r.right() - doblez, r.top());
    hoja.lineTo(r.right(), r.top() + doblez);
    hoja.lineTo(r.bottomRight());
    hoja.lineTo(r.bottomLeft());
    hoja.closeSubpath();
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(Qt::white);
    p.drawPath(hoja);
    // These two lines draw the crease of the fold over the white fill.
    p.drawLine(QPointF(r.right() - doblez, r.top()), QPointF(r.right() - doblez, r.top() + doblez));
    p.drawLine(QPointF(r.right() - doblez, r.top() + doblez), QPointF(r.right(), r.top() + doblez));
}

void Carpeta(QPainter& p, const QRectF& r) {
    QPainterPath carpeta;
    // The left part of the top sits 3 units lower and slopes up between 35% and 45% of the width,
    // forming the tab.
    carpeta.moveTo(r.left(), r.top() + 3);
    carpeta.lineTo(r.left() + r.width() * 0.35, r.top() + 3);
    carpeta.lineTo(r.left() + r.width() * 0.45, r.top());
    carpeta.lineTo(r.right(), r.top());
    carpeta.lineTo(r.bottomRight());
    carpeta.lineTo(r.bottomLeft());
    carpeta.closeSubpath();
    p.setPen(QPen(kTinta, 1.2));
    p.setBrush(kAmbar);
    p.drawPath(carpeta);
}

void Flecha(QPainter& p, bool derecha, const QColor& color) {
    QPolygonF punta;
    // The right-pointing arrow has its shaft from x 6 to 16 and its head reaching x 27; the other
    // one mirrors it around the middle.
    if (derecha)
        punta << QPointF(6, 12) << QPointF(16, 12) << QPointF(16, 6) << QPointF(27, 16) << QPointF(16, 26)
              << QPointF(16, 20) << QPointF(6, 20);
    else
        punta << QPointF(26, 12) << QPointF(16, 12) << QPointF(16, 6) << QPointF(5, 16) << QPointF(16, 26)
              << QPointF(16, 20) << QPointF(26, 20);
    p.setPen(QPen(color.darker(140), 1.2));
    p.setBrush(color);
    p.drawPolygon(punta);
}

void Estrella(QPainter& p, QPointF centro, qreal radio) {
    QPolygonF estrella;
    // Ten points alternate the full radius and 45% of it, 36 degrees apart, starting at -90
    // degrees so the first tip points straight up (y grows downwards).
    for (int i = 0; i < 10; ++i) {
        const qreal r = i % 2 ? radio * 0.45 : radio;
        const qreal angulo = -M_PI / 2 + i * M_PI / 5;
        estrella << centro + QPointF(r * std::cos(angulo), r * std::sin(angulo));
    }
    p.setPen(QPen(kAmbar.darker(150), 0.8));
    p.setBrush(QColor(255, 210, 60));
    p.drawPolygon(estrella);
}

void Barras(QPainter& p, const QRectF& r) {
    const qreal ancho = r.width() / 4;
    const qreal alturas[] = {0.35, 0.6, 0.85};
    for (int i = 0; i < 3; ++i) {
        // Bars are a quarter of the width and start 1.4 widths apart, so the three span 0.25 × 3.8
        // = 0.95 of the width; their heights rise from the bottom at 35%, 60% and 85%.
        QRectF barra(r.left() + i * ancho * 1.4, r.bottom() - r.height() * alturas[i], ancho,
                     r.height() * alturas[i]);
        p.setPen(Qt::NoPen);
        // The tallest bar takes kVerde itself; the others are lightened by 170 and 150, so the
        // shortest is the palest.
        p.setBrush(i == 2 ? kVerde : kVerde.lighter(130 + 20 * (2 - i)));
        p.drawRoundedRect(barra, 1, 1);
    }
}

void DibujarAnagrama(QPainter& p) {
    QLinearGradient degradado(0, 0, 32, 32);
    degradado.setColorAt(0, kAzul.lighter(130));
    degradado.setColorAt(1, kAzul.darker(120));
    p.setPen(Qt::NoPen);
    p.setBrush(degradado);
    p.drawRoundedRect(QRectF(1, 1, 30, 30), 6, 6);
    // The bars go in first so the white Z, stroked afterwards, lies over them.
    Barras(p, QRectF(20, 12, 9, 16));
    QPainterPath zeta;
    zeta.moveTo(5, 6);
    zeta.lineTo(18, 6);
    zeta.lineTo(5, 25);
    zeta.lineTo(18, 25);
    p.setPen(QPen(Qt::white, 3.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(zeta);
}

void DibujarHerramienta(QPainter& p, const QString& nombre) {
    // A name outside this list draws nothing, leaving a transparent icon.
    if (nombre == QLatin1String("Nuevo")) {
        Pagina(p, QRectF(6, 3, 19, 26));
        Estrella(p, QPointF(23, 23), 7);
    } else if (nombre == QLatin1String("Abrir")) {
        Pagina(p, QRectF(9, 3, 16, 18));
        Carpeta(p, QRectF(3, 11, 26, 17));
    } else if (nombre == QLatin1String("Guardar")) {
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(kAzul);
        p.drawRoundedRect(QRectF(4, 4, 24, 24), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 4, 16, 9));
        p.setBrush(QColor(200, 200, 210));
        p.drawRect(QRectF(9, 18, 14, 10));
        p.setBrush(kAzul);
        p.drawRect(QRectF(18, 5.5, 3, 6));
    } else if (nombre == QLatin1String("Vista")) {
        Pagina(p, QRectF(4, 3, 18, 24));
        p.setPen(QPen(kTinta, 2.5, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(22, 22), QPointF(28, 28));
        p.setPen(QPen(kTinta, 1.6));
        p.setBrush(QColor(200, 225, 255, 200));
        p.drawEllipse(QPointF(18, 18), 6, 6);
    } else if (nombre == QLatin1String("Imprimir")) {
        Pagina(p, QRectF(9, 3, 14, 12));
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(QColor(150, 150, 160));
        p.drawRoundedRect(QRectF(3, 12, 26, 11), 2, 2);
        p.setBrush(Qt::white);
        p.drawRect(QRectF(8, 19, 16, 9));
        p.setBrush(kVerde);
        p.drawEllipse(QPointF(25, 15.5), 1.3, 1.3);
    } else if (nombre == QLatin1String("Retroceder") || nombre == QLatin1String("Continuar")) {
        // Both names share one drawing; only "Continuar" turns the arrow to the right.
        Flecha(p, nombre == QLatin1String("Continuar"), kAzul.lighter(140));
    } else if (nombre == QLatin1String("Compilar")) {
        p.setPen(QPen(kTinta, 1.2));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(3, 4, 26, 24));
        Barras(p, QRectF(6, 8, 20, 18));
        p.setPen(QPen(kAzul, 2.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.drawPolyline(QPolygonF() << QPointF(7, 20) << QPointF(14, 13) << QPointF(19, 16) << QPointF(27, 7));
    }
}

} // namespace

QPixmap Anagrama(int lado) {
    return Pintar(lado, DibujarAnagrama);
}

QIcon IconoHerramienta(const QString& nombre) {
    QIcon icono;
    // Four sizes let QIcon pick the nearest pixmap for each use instead of scaling one.
    for (int lado : {16, 24, 32, 48})
        icono.addPixmap(Pintar(lado, [&](QPainter& p) { DibujarHerramienta(p, nombre); }));
    return icono;
}

QIcon IconoFlecha(bool arriba) {
    return QIcon(Pintar(32, [&](QPainter& p) {
        // Rotating about the grid's centre (16, 16) turns the right-pointing arrow up with -90 or
        // down with 90.
        p.translate(16, 16);
        p.rotate(arriba ? -90 : 90);
        p.translate(-16, -16);
        Flecha(p, true, kAzul.lighter(140));
    }));
}

QPixmap ImagenInicio(bool nuevo, int lado) {
    return Pintar(lado, [&](QPainter& p) {
        if (nuevo) {
            Pagina(p, QRectF(6, 3, 19, 26));
            Estrella(p, QPointF(23, 23), 7);
        } else {
            Pagina(p, QRectF(9, 3, 16, 18));
            Barras(p, QRectF(11, 8, 12, 10));
            Carpeta(p, QRectF(3, 11, 26, 17));
        }
    });
}

QPixmap ImagenAviso(int lado) {
    return Pintar(lado, [](QPainter& p) {
        QPolygonF triangulo;
        triangulo << QPointF(16, 3) << QPointF(30, 28) << QPointF(2, 28);
        p.setPen(QPen(kAmbar.darker(160), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(QColor(255, 205, 60));
        p.drawPolygon(triangulo);
        p.setPen(QPen(kTinta, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(16, 11), QPointF(16, 19));
        p.drawPoint(QPointF(16, 24));
    });
}

void PintarFondo(QPainter& pintor, const QRect& area) {
    QLinearGradient degradado(area.topLeft(), area.bottomLeft());
    degradado.setColorAt(0, QColor(236, 241, 247));
    degradado.setColorAt(1, QColor(196, 211, 230));
    pintor.fillRect(area, degradado);
    // Below 32 pixels the logo and caption are skipped and only the gradient shows.
    const int lado = std::min(area.width(), area.height()) / 3;
    if (lado < 32)
        return;
    // Saving and restoring keeps the opacity, pen and font from reaching the caller's painter.
    pintor.save();
    pintor.setOpacity(0.18);
    // The logo is centred horizontally and spans from two thirds of lado above the centre to one
    // third below; for a 600 by 300 area lado is 100, and the caption's band starts 50 below the
    // centre with 33 of height.
    pintor.drawPixmap(area.center() - QPoint(lado / 2, lado * 2 / 3), Anagrama(lado));
    pintor.setOpacity(0.35);
    pintor.setPen(kAzul);
    pintor.setFont(FuenteZenta(lado / 8.0, true));
    pintor.drawText(QRect(area.left(), area.center().y() + lado / 2, area.width(), lado / 3), Qt::AlignCenter,
                    QStringLiteral("ZENTA USUARIO"));
    pintor.restore();
}

} // namespace zenta
