/*
 * Finds header captions and cell texts of a table view that do not fit in the room their rect
 * leaves. TextosRecortados returns nothing when the view has no model; otherwise it checks the
 * horizontal header and then the cells. Both passes compute a room from the view's real rects
 * minus a style margin and hand each text to Recorte. Recorte lays the text out at that width and
 * returns a description when it overflows. Header lines therefore come before cell lines in the
 * result.
 */
#include "support/TextosRecortados.hpp"

#include <QHeaderView>
#include <QStyle>
#include <QTableView>

namespace zenta::prueba {
namespace {

// Height of the layout rect, 1 << 20 = 1048576 pixels, so the measured height is never capped by
// the rect.
constexpr int kSinLimite = 1 << 20;

// The text's size laid out in lines of the room's width; empty when it fits.
QString Recorte(const QFontMetrics& metrica, const QString& texto, QSize hueco, bool ajuste) {
    // With word wrap the text breaks at the room's width, so an overflow shows mostly as extra
    // height; without it, one long line shows as extra width. Empty text always counts as fitting.
    const QSize necesita =
        metrica.boundingRect(QRect(0, 0, hueco.width(), kSinLimite), ajuste ? Qt::TextWordWrap : 0, texto)
            .size();
    if (texto.isEmpty() || (necesita.width() <= hueco.width() && necesita.height() <= hueco.height()))
        return {};
    return QStringLiteral("\"%1\" necesita %2 x %3 y tiene %4 x %5")
        .arg(texto)
        .arg(necesita.width())
        .arg(necesita.height())
        .arg(hueco.width())
        .arg(hueco.height());
}

// Walks column by column, stepping the row by the cell's span so a merged cell is measured once
// over its whole rect. A span of 3 at row 0 moves the walk to row 3; the max with 1 keeps a span
// of 0 from stalling the loop. Only the width loses the margin; the height is the full rect.
void Celdas(const QTableView& rejilla, QStringList& recortados) {
    const QAbstractItemModel& modelo = *rejilla.model();
    // The item delegate draws the text inside a focus-frame margin on each
    // side of the cell's rect (which leaves out the grid line).
    const int margen = rejilla.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &rejilla) + 1;
    const QFontMetrics metrica(rejilla.font());
    for (int c = 0; c < modelo.columnCount(); ++c)
        for (int f = 0; f < modelo.rowCount(); f += std::max(1, rejilla.rowSpan(f, c))) {
            const QModelIndex celda = modelo.index(f, c);
            const QRect rect = rejilla.visualRect(celda);
            const QSize hueco(rect.width() - 2 * margen, rect.height());
            const QString recorte = Recorte(metrica, celda.data().toString(), hueco, rejilla.wordWrap());
            if (!recorte.isEmpty())
                recortados << QStringLiteral("celda %1,%2: ").arg(f).arg(c) + recorte;
        }
}

// Wrapping follows the model's TextAlignmentRole for the section when it gives one, otherwise the
// header's default alignment. The header margin is taken off both sides and both top and bottom.
void Cabeceras(const QTableView& rejilla, QStringList& recortados) {
    const QHeaderView& cabecera = *rejilla.horizontalHeader();
    const int margen = cabecera.style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, &cabecera);
    const QFontMetrics metrica(cabecera.font());
    for (int s = 0; s < cabecera.count(); ++s) {
        const QVariant alineacion = rejilla.model()->headerData(s, Qt::Horizontal, Qt::TextAlignmentRole);
        const int banderas = alineacion.isValid() ? alineacion.toInt() : int(cabecera.defaultAlignment());
        const QSize hueco(cabecera.sectionSize(s) - 2 * margen, cabecera.height() - 2 * margen);
        const QString recorte = Recorte(metrica, rejilla.model()->headerData(s, Qt::Horizontal).toString(),
                                        hueco, banderas & Qt::TextWordWrap);
        if (!recorte.isEmpty())
            recortados << QStringLiteral("cabecera %1: ").arg(s) + recorte;
    }
}

} // namespace

QStringList TextosRecortados(const QTableView& rejilla) {
    QStringList recortados;
    if (!rejilla.model())
        return recortados;
    Cabeceras(rejilla, recortados);
    Celdas(rejilla, recortados);
    return recortados;
}

} // namespace zenta::prueba
