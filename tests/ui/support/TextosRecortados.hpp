#pragma once
// What a grid cannot show whole, measured against the rects the view really
// gives: a cell's text (a merged cell over all its rows) or a header's
// caption that, wrapped at word boundaries when the grid or header wraps,
// needs more width or height than the room the style leaves inside its rect.
#include <QStringList>

class QTableView;

namespace zenta::prueba {

// One line per text that does not fit: the text, what it needs and the room it has.
QStringList TextosRecortados(const QTableView& rejilla);

} // namespace zenta::prueba
