#pragma once
// Column widths from what the columns hold: each column asks for the width
// of its longest text, and when the room is short the longest ones give way
// first, down to a common cap, so short columns keep their whole text.
#include <QString>

#include <vector>

class QAbstractItemModel;
class QFontMetrics;

namespace zenta {

// The width of the widest line of a text (captions carry line feeds).
int AnchoTexto(const QFontMetrics& metrica, const QString& texto);

// The width each column of the model asks for: its header and its cells,
// plus `margen`. Long models are sampled, so the cost stays bounded.
std::vector<int> AnchosDeseados(const QAbstractItemModel& modelo, const QFontMetrics& celdas,
                                const QFontMetrics& cabecera, int margen);

// The width of the widest word of a text: a caption that wraps needs no less.
int AnchoPalabra(const QFontMetrics& metrica, const QString& texto);

// Shares `ancho` among columns that ask for `deseados` and need at least
// `minimos`: all get what they ask when it fits; otherwise every column
// wider than a common cap is cut to it, never below its minimum. Room left
// over is not given out here.
std::vector<int> RepartirAncho(const std::vector<int>& deseados, const std::vector<int>& minimos, int ancho);

} // namespace zenta
