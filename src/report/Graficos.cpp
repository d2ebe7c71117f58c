/*
 * Paints the report's three kinds of chart with a QPainter in whatever units the painter uses, and
 * scales every length from the label size `texto`. PintarGrafico picks the painter that matches
 * the chart variant. TamanoGrafico gives the room a chart needs; for the ranking it computes the
 * height from the same legend layout (Colocar) that PintarClasificacion uses, so the measured and
 * painted sizes agree. ImagenGrafico uses both to render a chart onto a white raster image. Each
 * of the three chart painters saves and restores the painter's state, so callers keep their own
 * pen, brush and font.
 */
#include "report/Graficos.hpp"

#include "core/Numeros.hpp"
#include "report/CurvaFuncion.hpp"

#include <QFontMetricsF>

#include <algorithm>
#include <cmath>

namespace zenta {
namespace {

const QColor kTinta(40, 40, 48);
const QColor kRejilla(205, 205, 212);

QString Q(const std::string& texto) {
    return QString::fromStdString(texto);
}

// Fixed decimals with the caller's separator: Cifra(0.5, 1, ',') gives "0,5".
QString Cifra(double valor, int decimales, char decimal) {
    return QString::number(valor, 'f', decimales).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

// Axis labels of a value function: a few significant digits, no exponent for ordinary sizes.
QString Abscisa(double valor, char decimal) {
    return QString::number(RedondearCifras(valor), 'g', 6).replace(QLatin1Char('.'), QLatin1Char(decimal));
}

// Blends channel by channel: t = 0 gives a, t = 1 gives b, t = 0.5 the midpoint. Alpha is not
// blended; the result is opaque.
QColor Mezcla(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

// Sets font and pen on every call because callers alternate fonts and colours between labels.
void Texto(QPainter& p, const QRectF& r, int alineacion, const QString& texto, const QFont& fuente,
           const QColor& color = kTinta) {
    p.setFont(fuente);
    p.setPen(color);
    p.drawText(r, alineacion, texto);
}

struct Leyenda {
    std::vector<QRectF> cajas; // one per requirement, relative to the legend's top left
    double alto = 0.0;
};

// Flows the legend entries left to right and wraps to a new line when an entry would pass `ancho`.
// The first entry on a line is placed even if it alone is wider. Each entry is a swatch gap of
// 1.4·texto, the name and a trailing 1.5·texto. Example: texto 10 and names 50 wide give w = 79;
// with ancho 200, entries sit at x 0 and 79, and the third (158 + 79 > 200) moves to the next
// line.
Leyenda Colocar(const GraficoClasificacion& g, double ancho, double texto) {
    const QFontMetricsF m(FuenteInforme(texto));
    Leyenda l;
    double x = 0.0, y = 0.0;
    const double alto = m.height() * 1.3;
    for (const auto& nombre : g.requerimientos) {
        const double w = texto * 1.4 + m.horizontalAdvance(Q(nombre)) + texto * 1.5;
        if (x > 0.0 && x + w > ancho) {
            x = 0.0;
            y += alto;
        }
        l.cajas.emplace_back(x, y, w, alto);
        x += w;
    }
    // Zero height with no requirements; otherwise the bottom of the last line.
    l.alto = g.requerimientos.empty() ? 0.0 : y + alto;
    return l;
}

// The widest alternative name plus one text size of gap, capped at 40% of the chart width. Longer
// names are elided when painted.
double AnchoNombres(const GraficoClasificacion& g, double ancho, double texto) {
    const QFontMetricsF m(FuenteInforme(texto));
    double w = 0.0;
    for (const auto& nombre : g.alternativas)
        w = std::max(w, m.horizontalAdvance(Q(nombre)));
    return std::min(w + texto, ancho * 0.4);
}

} // namespace

QFont FuenteInforme(double tamano, bool negrita) {
    QFont fuente(QStringLiteral("DejaVu Sans"));
    fuente.setStyleHint(QFont::SansSerif);
    // A pixel size is in the painter's units, so the text scales with the chart.
    fuente.setPixelSize(std::max(1, int(std::lround(tamano))));
    // Unhinted metrics are the same at every resolution, so texts measured
    // for the page take the room they are given on it.
    fuente.setHintingPreference(QFont::PreferNoHinting);
    // No ligatures: the text copied or searched in the PDF reads "fi", not one glyph.
    fuente.setStyleStrategy(QFont::PreferNoShaping);
    fuente.setBold(negrita);
    return fuente;
}

QColor ColorSatisfaccion(double valor) {
    // A non-finite value counts as 0 and so gets red. Example: 0.75 lies past 0.5, so it is
    // halfway from yellow to green.
    const double t = std::clamp(std::isfinite(valor) ? valor : 0.0, 0.0, 1.0);
    const QColor rojo(244, 143, 143), amarillo(255, 229, 143), verde(139, 207, 139);
    return t < 0.5 ? Mezcla(rojo, amarillo, t * 2) : Mezcla(amarillo, verde, (t - 0.5) * 2);
}

QColor ColorRequerimiento(std::size_t r) {
    static const QColor paleta[] = {{31, 95, 139},  {230, 140, 30}, {60, 150, 80},   {190, 60, 60},
                                    {130, 90, 170}, {140, 100, 70}, {210, 110, 170}, {110, 110, 110},
                                    {170, 170, 40}, {40, 170, 180}};
    // The palette repeats after its ten colours, so requirement 10 shares requirement 0's colour.
    return paleta[r % std::size(paleta)];
}

double AltoClasificacion(const GraficoClasificacion& g, double ancho, double texto) {
    const double barra = texto * 2.2;
    // Mirrors the layout in PintarClasificacion: each alternative gets a row 2.2·texto high. The
    // rest is margins and axis labels (2·texto + 2.5·texto) plus the wrapped legend's height.
    // Example: texto 10 and 3 alternatives give 111 plus the legend.
    return texto * 2 + barra * double(g.alternativas.size()) + texto * 2.5 + Colocar(g, ancho, texto).alto;
}

void PintarClasificacion(QPainter& p, const QRectF& zona, const GraficoClasificacion& g, double texto) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont fuente = FuenteInforme(texto);
    const Leyenda leyenda = Colocar(g, zona.width(), texto);
    const double nombres = AnchoNombres(g, zona.width(), texto);
    const double ejeAlto = texto * 2.0;
    // The name column sits on the left, and 1.8·texto is kept on the right for the half-width
    // "1,0" label. The bottom leaves room for the axis labels, the legend and a margin.
    QRectF barras(zona.left() + nombres, zona.top() + texto * 0.5, zona.width() - nombres - texto * 1.8,
                  zona.height() - leyenda.alto - ejeAlto - texto);
    // Bars no thicker than a few lines of text, however tall the room.
    const double fila =
        g.alternativas.empty() ? 0.0 : std::min(barras.height() / double(g.alternativas.size()), texto * 3.5);
    // Shrinking the bar area moves the axis labels and legend up under the last bar, instead of
    // leaving them at the bottom of a taller zone.
    barras.setHeight(fila * double(g.alternativas.size()));

    // Grid lines and the index axis, 0 to 1 in tenths.
    for (int i = 0; i <= 10; ++i) {
        const double x = barras.left() + barras.width() * i / 10.0;
        // The zero line is drawn in ink as the axis, the other tenths in the grid colour.
        p.setPen(QPen(i == 0 ? kTinta : kRejilla, texto * 0.08));
        p.drawLine(QPointF(x, barras.top()), QPointF(x, barras.bottom()));
        // Labels only at even tenths: 0,0 0,2 … 1,0.
        if (i % 2 == 0)
            Texto(p, QRectF(x - texto * 2, barras.bottom() + texto * 0.3, texto * 4, texto * 1.4),
                  Qt::AlignHCenter | Qt::AlignTop, Cifra(i / 10.0, 1, g.decimal), fuente);
    }
    for (std::size_t a = 0; a < g.alternativas.size(); ++a) {
        const double y = barras.top() + fila * double(a);
        const QFontMetricsF m(fuente);
        Texto(p, QRectF(zona.left(), y, nombres - texto * 0.6, fila), Qt::AlignRight | Qt::AlignVCenter,
              m.elidedText(Q(g.alternativas[a]), Qt::ElideRight, nombres - texto * 0.6), fuente);
        double x = barras.left();
        // Each requirement's value is a share of the full 0–1 width, laid end to end, so the bar's
        // length is the sum of the values. Negative values take no width.
        for (std::size_t r = 0; r < g.valores[a].size(); ++r) {
            const double w = std::max(0.0, g.valores[a][r]) * barras.width();
            // Bars fill the middle 64% of their row, leaving 18% above and below as a gap.
            p.fillRect(QRectF(x, y + fila * 0.18, w, fila * 0.64), ColorRequerimiento(r));
            x += w;
        }
    }
    // The legend boxes are relative; this origin puts them one text size in from the left, below
    // the axis labels.
    const QPointF origen(zona.left() + texto, barras.bottom() + ejeAlto);
    for (std::size_t r = 0; r < leyenda.cajas.size(); ++r) {
        const QRectF caja = leyenda.cajas[r].translated(origen);
        p.fillRect(QRectF(caja.left(), caja.center().y() - texto * 0.45, texto * 0.9, texto * 0.9),
                   ColorRequerimiento(r));
        Texto(p, caja.adjusted(texto * 1.4, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
              Q(g.requerimientos[r]), fuente);
    }
    p.restore();
}

void PintarFuncionValor(QPainter& p, const QRectF& zona, const GraficoFuncionValor& g, double texto) {
    const auto escala = EscalaDeFuncion(g.funcion);
    // Without a scale for the function nothing is drawn, and the painter is left untouched.
    if (!escala)
        return;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QFont fuente = FuenteInforme(texto);
    // Inset margins: 3.2·texto on the left for the value labels, 1.6·texto on top for mark labels
    // near 1, and 2.8·texto at the bottom for the x labels and the unit.
    const QRectF area = zona.adjusted(texto * 3.2, texto * 1.6, -texto * 1.5, -texto * 2.8);
    for (double y : {0.0, 0.5, 1.0}) {
        // Only the y coordinate of this point is used. It places the dashed lines at values 0, 0.5
        // and 1.
        const QPointF punto = PuntoCurva(area, *escala, escala->lo, y);
        p.setPen(QPen(kRejilla, texto * 0.06, Qt::DashLine));
        p.drawLine(QPointF(area.left(), punto.y()), QPointF(area.right(), punto.y()));
        Texto(p, QRectF(zona.left(), punto.y() - texto, texto * 2.8, texto * 2),
              Qt::AlignRight | Qt::AlignVCenter, Cifra(y, 1, g.decimal), fuente);
    }
    // Labels at the scale's two ends and its midpoint.
    for (double x : {escala->lo, (escala->lo + escala->hi) / 2, escala->hi}) {
        const QPointF punto = PuntoCurva(area, *escala, x, 0.0);
        Texto(p, QRectF(punto.x() - texto * 5, area.bottom() + texto * 0.2, texto * 10, texto * 1.4),
              Qt::AlignHCenter | Qt::AlignTop, Abscisa(x, g.decimal), fuente);
    }
    if (!g.unidad.empty())
        Texto(p, QRectF(area.left(), area.bottom() + texto * 1.5, area.width(), texto * 1.4),
              Qt::AlignRight | Qt::AlignTop, Q(g.unidad), fuente);
    // The curve is drawn after the grid so it lies over it, and before the marks so they lie over
    // it.
    PintarCurvaFuncion(p, area, g.funcion, texto * 0.09);

    // Each alternative's point, its number above; values past the plot sit on its edge.
    const QFont negrita = FuenteInforme(texto * 0.9, true);
    for (const MarcaFuncion& marca : g.marcas) {
        const double x = std::clamp(marca.x, escala->izquierda(), escala->derecha());
        const QPointF punto = PuntoCurva(area, *escala, x, marca.y);
        // A white outline sets each point off from the curve beneath it.
        p.setPen(QPen(Qt::white, texto * 0.1));
        p.setBrush(QColor(200, 40, 40));
        p.drawEllipse(punto, texto * 0.38, texto * 0.38);
        Texto(p, QRectF(punto.x() - texto * 3, punto.y() - texto * 1.7, texto * 6, texto * 1.3),
              Qt::AlignHCenter | Qt::AlignBottom, Q(marca.etiqueta), negrita, QColor(160, 20, 20));
    }
    p.restore();
}

void PintarEscala(QPainter& p, const QRectF& zona, const EscalaSatisfaccion& escala, double texto) {
    p.save();
    // One text size is left free on each side so the end labels fit, and 1.8·texto below for the
    // labels.
    const QRectF banda(zona.left() + texto, zona.top(), zona.width() - 2 * texto,
                       zona.height() - texto * 1.8);
    constexpr int kPasos = 50;
    for (int i = 0; i < kPasos; ++i)
        p.fillRect(QRectF(banda.left() + banda.width() * i / kPasos, banda.top(),
                          banda.width() / kPasos + 0.5, banda.height()),
                   ColorSatisfaccion((i + 0.5) / kPasos));
    p.setPen(QPen(kTinta, texto * 0.06));
    p.setBrush(Qt::NoBrush);
    p.drawRect(banda);
    const QFont fuente = FuenteInforme(texto);
    // Labels at the quarters: 0,00 0,25 … 1,00.
    for (int i = 0; i <= 4; ++i) {
        const double x = banda.left() + banda.width() * i / 4.0;
        Texto(p, QRectF(x - texto * 2, banda.bottom() + texto * 0.2, texto * 4, texto * 1.5),
              Qt::AlignHCenter | Qt::AlignTop, Cifra(i / 4.0, 2, escala.decimal), fuente);
    }
    p.restore();
}

void PintarGrafico(QPainter& p, const QRectF& zona, const GraficoDocumento& grafico, double texto) {
    std::visit(
        [&](const auto& g) {
            using T = std::decay_t<decltype(g)>;
            // Any other alternative of the variant is painted as the satisfaction scale.
            if constexpr (std::is_same_v<T, GraficoClasificacion>)
                PintarClasificacion(p, zona, g, texto);
            else if constexpr (std::is_same_v<T, GraficoFuncionValor>)
                PintarFuncionValor(p, zona, g, texto);
            else
                PintarEscala(p, zona, g, texto);
        },
        grafico.grafico);
}

QSizeF TamanoGrafico(const GraficoDocumento& grafico, double anchoMaximo, double texto) {
    // The chart is shrunk to fit and never stretched. The ranking's height is recomputed at the
    // new width, where its legend may wrap more. The other charts keep their aspect: 400×300 with
    // anchoMaximo 200 becomes 200×150.
    const double ancho = std::min(grafico.ancho, anchoMaximo);
    if (const auto* g = std::get_if<GraficoClasificacion>(&grafico.grafico))
        return {ancho, AltoClasificacion(*g, ancho, texto)};
    return {ancho, grafico.alto * ancho / grafico.ancho};
}

QImage ImagenGrafico(const GraficoDocumento& grafico, double escala, double texto) {
    const QSizeF tamano = TamanoGrafico(grafico, grafico.ancho, texto);
    // Pixel sizes are rounded up, so a 300×200 chart at escala 2 gives 600×400, and fractions
    // never cut off an edge.
    QImage imagen(QSize(int(std::ceil(tamano.width() * escala)), int(std::ceil(tamano.height() * escala))),
                  QImage::Format_RGB32);
    // RGB32 has no alpha, and a new image's pixels are undefined, so the background is filled
    // white before painting.
    imagen.fill(Qt::white);
    QPainter pintor(&imagen);
    // Scaling lets the chart be painted in points, the same as on a page.
    pintor.scale(escala, escala);
    PintarGrafico(pintor, QRectF(QPointF(0, 0), tamano), grafico, texto);
    return imagen;
}

} // namespace zenta
