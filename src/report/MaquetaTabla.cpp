/*
 * Measures a report table with Qt font metrics and draws its rows. The constructor gives each
 * column a natural width, taken from its widest cell, and a minimum, taken from its widest word.
 * Partes fits the table to a page width either by shrinking every column between those two bounds
 * or by cutting it into parts by columns. AltoFila and PintarFila then use a part's widths to size
 * and draw each row with the same padding.
 */
#include "report/MaquetaTabla.hpp"

#include "report/Graficos.hpp"

#include <QFontMetricsF>

#include <algorithm>
#include <numeric>

namespace zenta {
namespace {

// Widest a column grows before its texts wrap, and widest a heading makes
// a column of short figures, in units of the text size.
constexpr double kAnchoMaximo = 26.0;
// A heading alone widens a column only up to this many text sizes.
constexpr double kAnchoCabecera = 9.0;
// Shrinking stops at this many text sizes or the widest word, whichever is more, but never above
// the natural width.
constexpr double kAnchoEstrecho = 12.0;
const QColor kFondoCabecera(222, 231, 241);
const QColor kLinea(180, 186, 196);
const QColor kTinta(30, 30, 36);

// Texts that fit by the measure taken are drawn on one line whatever the
// device's own rounding says: only longer ones wrap.
int Banderas(const CeldaDocumento& c, bool ajusta) {
    // Any alignment other than right or centre draws on the left.
    const int horizontal = c.alineacion == Alineacion::Derecha  ? Qt::AlignRight
                           : c.alineacion == Alineacion::Centro ? Qt::AlignHCenter
                                                                : Qt::AlignLeft;
    // A fitting text is drawn unclipped with no wrap flag, so it stays on one line.
    return horizontal | Qt::AlignTop | (ajusta ? Qt::TextDontClip : Qt::TextWordWrap);
}

} // namespace

double ParteTabla::ancho() const {
    return std::accumulate(anchos.begin(), anchos.end(), 0.0);
}

MaquetaTabla::MaquetaTabla(const TablaDocumento& tabla, double texto)
    : tabla_(tabla), texto_(texto), normal_(FuenteInforme(texto)), negrita_(FuenteInforme(texto, true)),
      pequena_(FuenteInforme(texto * 0.85)) {
    // Rows may be shorter than others: the column count is that of the longest row, heading
    // included.
    std::size_t columnas = 0;
    for (const auto& fila : tabla.cabecera)
        columnas = std::max(columnas, fila.size());
    for (const auto& fila : tabla.filas)
        columnas = std::max(columnas, fila.size());
    // Clamped to 0..columns, so a negative or too large count of fixed columns cannot index past
    // the widths.
    fijas_ = std::min(int(columnas), std::max(0, tabla.columnasFijas));
    std::vector<double> cuerpo(columnas, 0.0), cabecera(columnas, 0.0), palabra(columnas, 0.0);
    for (const auto& fila : tabla.filas)
        for (std::size_t c = 0; c < fila.size(); ++c) {
            cuerpo[c] = std::max(cuerpo[c], AnchoCelda(fila[c], false));
            // Each indent level adds 1.2 text sizes, as the padding does in AnchoCelda and
            // PintarFila.
            palabra[c] = std::max(palabra[c], AnchoPalabra(fila[c].texto) + texto * fila[c].sangria * 1.2);
        }
    for (const auto& fila : tabla.cabecera)
        for (std::size_t c = 0; c < fila.size(); ++c) {
            cabecera[c] = std::max(cabecera[c], AnchoCelda(fila[c], true));
            palabra[c] = std::max(palabra[c], AnchoPalabra(fila[c].texto));
        }
    for (std::size_t c = 0; c < columnas; ++c) {
        // A heading may wrap, but never inside a word.
        const double minimo = std::max({cuerpo[c], palabra[c], texto * 3});
        // Example with text size 10: body 300 and word 40 give minimo 300; the natural width is
        // capped at 260, and the narrowest is min(260, max(40, 120)) = 120.
        anchos_.push_back(
            std::min(std::max(minimo, std::min(cabecera[c], std::max(minimo, texto * kAnchoCabecera))),
                     texto * kAnchoMaximo));
        // Narrowest it may be made: long texts wrapped, never inside a word.
        minimos_.push_back(std::min(anchos_.back(), std::max(palabra[c], texto * kAnchoEstrecho)));
    }
}

// The wider of the main text and the smaller second line, plus padding.
double MaquetaTabla::AnchoCelda(const CeldaDocumento& celda, bool cabecera) const {
    const QFontMetricsF m(Fuente(celda, cabecera));
    double ancho = m.horizontalAdvance(QString::fromStdString(celda.texto));
    if (!celda.segunda.empty())
        ancho =
            std::max(ancho, QFontMetricsF(pequena_).horizontalAdvance(QString::fromStdString(celda.segunda)));
    // A little room over the padding, so that the same sum taken apart again never falls short.
    return ancho + texto_ * (1.0 + celda.sangria * 1.2);
}

// Words are split only at spaces and measured in bold, for body and heading cells alike.
double MaquetaTabla::AnchoPalabra(const std::string& texto) const {
    const QFontMetricsF m(negrita_);
    double ancho = 0.0;
    for (const QString& palabra : QString::fromStdString(texto).split(QLatin1Char(' ')))
        ancho = std::max(ancho, m.horizontalAdvance(palabra));
    return ancho + texto_ * 1.0;
}

const QFont& MaquetaTabla::Fuente(const CeldaDocumento& celda, bool cabecera) const {
    return cabecera || celda.destacada ? negrita_ : normal_;
}

double MaquetaTabla::anchoNatural() const {
    return std::accumulate(anchos_.begin(), anchos_.end(), 0.0);
}

double MaquetaTabla::anchoMinimo() const {
    return std::accumulate(minimos_.begin(), minimos_.end(), 0.0);
}

std::vector<ParteTabla> MaquetaTabla::Partes(double ancho) const {
    // Wider than the page but not than its narrowest: the long texts wrap
    // enough to fit, each column giving up a like share of what it can.
    if (anchoNatural() > ancho && anchoMinimo() <= ancho) {
        ParteTabla parte;
        const double f = (ancho - anchoMinimo()) / (anchoNatural() - anchoMinimo());
        for (std::size_t c = 0; c < anchos_.size(); ++c) {
            parte.columnas.push_back(int(c));
            parte.anchos.push_back(minimos_[c] + (anchos_[c] - minimos_[c]) * f);
        }
        // The single part covers every column after the fixed ones.
        parte.primera = 1;
        parte.ultima = columnasVariables();
        return {parte};
    }
    // Too wide even so: split by columns, each at its narrowest.
    const std::vector<double>& anchos = anchoNatural() > ancho ? minimos_ : anchos_;
    ParteTabla fijas;
    for (int c = 0; c < fijas_; ++c) {
        fijas.columnas.push_back(c);
        fijas.anchos.push_back(anchos[std::size_t(c)]);
    }
    // The naming columns take at most half the page.
    const double cabida = ancho - std::min(fijas.ancho(), ancho / 2);
    if (fijas.ancho() > ancho / 2)
        for (double& w : fijas.anchos)
            w *= ancho / 2 / fijas.ancho();
    std::vector<ParteTabla> partes;
    ParteTabla parte = fijas;
    double ocupado = 0.0;
    for (int c = fijas_; c < int(anchos.size()); ++c) {
        // A column wider than the room is cut to it, so it always fits a part alone.
        const double w = std::min(anchos[std::size_t(c)], cabida);
        // The first column of a part is always placed; 1e-6 absorbs rounding when widths add up
        // exactly to the room.
        if (ocupado > 0.0 && ocupado + w > cabida + 1e-6) {
            partes.push_back(parte);
            parte = fijas;
            ocupado = 0.0;
        }
        if (ocupado == 0.0)
            parte.primera = c - fijas_ + 1;
        parte.columnas.push_back(c);
        parte.anchos.push_back(w);
        parte.ultima = c - fijas_ + 1;
        ocupado += w;
    }
    // With no columns beyond the fixed ones, the one part holds only those, with primera and
    // ultima left at 0.
    partes.push_back(parte);
    return partes;
}

double MaquetaTabla::AltoTexto(const QString& texto, const QFont& fuente, double ancho) const {
    const QFontMetricsF m(fuente);
    // A text that fits takes one line, matching Banderas, which draws it unwrapped; 1e6 leaves the
    // height unbounded.
    if (m.horizontalAdvance(texto) <= ancho)
        return m.height();
    return m.boundingRect(QRectF(0, 0, ancho, 1e6), Qt::TextWordWrap, texto).height();
}

double MaquetaTabla::AltoFila(const FilaDocumento& fila, const ParteTabla& parte, bool cabecera) const {
    // At least one line of the normal font, even when the part has none of this row's cells.
    double alto = QFontMetricsF(normal_).height();
    for (std::size_t k = 0; k < parte.columnas.size(); ++k) {
        const std::size_t c = std::size_t(parte.columnas[k]);
        // Short rows have no cell here; it adds no height.
        if (c >= fila.size())
            continue;
        const CeldaDocumento& celda = fila[c];
        // The room left by PintarFila's insets: 0.4 on each side plus the indent.
        const double ancho = parte.anchos[k] - texto_ * (0.8 + celda.sangria * 1.2);
        double h = AltoTexto(QString::fromStdString(celda.texto), Fuente(celda, cabecera), ancho);
        if (!celda.segunda.empty())
            h += AltoTexto(QString::fromStdString(celda.segunda), pequena_, ancho);
        alto = std::max(alto, h);
    }
    // The top inset in PintarFila is 0.3 of this 0.6, which leaves 0.3 below the text.
    return alto + texto_ * 0.6;
}

void MaquetaTabla::PintarFila(QPainter& p, QPointF origen, const FilaDocumento& fila, const ParteTabla& parte,
                              double alto, bool cabecera) const {
    double x = origen.x();
    for (std::size_t k = 0; k < parte.columnas.size(); ++k) {
        const QRectF caja(x, origen.y(), parte.anchos[k], alto);
        x += parte.anchos[k];
        const std::size_t c = std::size_t(parte.columnas[k]);
        const CeldaDocumento* celda = c < fila.size() ? &fila[c] : nullptr;
        if (cabecera)
            p.fillRect(caja, kFondoCabecera);
        else if (celda && celda->tono)
            p.fillRect(caja, ColorSatisfaccion(*celda->tono));
        // The border is drawn even for a missing cell, so the grid has no gaps.
        p.setPen(QPen(kLinea, texto_ * 0.05));
        p.drawRect(caja);
        if (!celda)
            continue;
        const QRectF dentro =
            caja.adjusted(texto_ * (0.4 + celda->sangria * 1.2), texto_ * 0.3, -texto_ * 0.4, 0);
        const QFont& fuente = Fuente(*celda, cabecera);
        p.setPen(kTinta);
        p.setFont(fuente);
        const QString texto = QString::fromStdString(celda->texto);
        // Measured against the inset box, the same room AltoFila wraps in.
        const bool ajusta = QFontMetricsF(fuente).horizontalAdvance(texto) <= dentro.width();
        p.drawText(dentro, Banderas(*celda, ajusta), texto);
        if (!celda->segunda.empty()) {
            // The second line starts below the main text as wrapped, in the main text's font.
            const double arriba = AltoTexto(texto, fuente, dentro.width());
            p.setFont(pequena_);
            p.setPen(QColor(70, 70, 80));
            const QString segunda = QString::fromStdString(celda->segunda);
            p.drawText(dentro.adjusted(0, arriba, 0, 0),
                       Banderas(*celda, QFontMetricsF(pequena_).horizontalAdvance(segunda) <= dentro.width()),
                       segunda);
        }
    }
}

} // namespace zenta
