#pragma once
// Column widths from what the columns hold: each column asks for the width
// of its longest text, and when the room is short the longest ones give way
// first, down to a common cap, so short columns keep their whole text.
#include <QSize>
#include <QString>

#include <vector>

class QFontMetrics;
class QHeaderView;
class QTableView;

namespace zenta {

// The width of the widest line of a text (captions carry line feeds).
int AnchoTexto(const QFontMetrics& metrica, const QString& texto);

// The width of the widest word of a text: a caption that wraps needs no less.
int AnchoPalabra(const QFontMetrics& metrica, const QString& texto);

// The size a text takes wrapped at word boundaries into lines `ancho` wide,
// as views and headers draw it: wider than `ancho` when a word does not fit.
QSize TamanoEnvuelto(const QFontMetrics& metrica, const QString& texto, int ancho);

// The least width at which a text wraps onto no more than `lineas` lines.
int AnchoEnLineas(const QFontMetrics& metrica, const QString& texto, int lineas);

// What a grid's cells and a header's sections take around their text: the
// style's margins on both sides, plus the grid line.
int MargenCelda(const QTableView& rejilla);
int MargenCabecera(const QHeaderView& cabecera);

// Shares `ancho` among columns that ask for `deseados` and need at least
// `minimos`: all get what they ask when it fits; otherwise every column
// wider than a common cap is cut to it, never below its minimum. Room left
// over is not given out here.
std::vector<int> RepartirAncho(const std::vector<int>& deseados, const std::vector<int>& minimos, int ancho);

} // namespace zenta
